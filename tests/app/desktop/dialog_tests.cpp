// The real save dialog, driven as a user would drive it: pick a file type, type a name, confirm,
// answer the question before a file is replaced; and the real question box. Every step runs
// inside the dialog's own loop.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>
#include <vector>

#include "app/desktop/qt_services.h"

namespace tessilo {
namespace {

// Runs the steps one after the other, each once the modal window it expects is up: a step gets
// the active modal window and returns whether it acted (else it is tried again shortly).
class Script {
 public:
  explicit Script(std::vector<std::function<bool(QWidget*)>> steps) : steps_(std::move(steps)) {
    timer_.setInterval(20);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (next_ < steps_.size() && modal != nullptr && steps_[next_](modal)) ++next_;
      // A window the script does not expect would wait for ever: close it and fail.
      if (++ticks_ > 250 && modal != nullptr) {
        ADD_FAILURE() << "step " << next_ << " never found its window; closing a "
                      << modal->metaObject()->className();
        QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
      }
    });
    timer_.start();
  }
  bool Done() const { return next_ == steps_.size(); }

 private:
  std::vector<std::function<bool(QWidget*)>> steps_;
  std::size_t next_ = 0;
  int ticks_ = 0;
  QTimer timer_;
};

// The user picks file type `index` in the dialog's list.
bool PickType(QWidget* modal, int index) {
  auto* dialog = qobject_cast<QFileDialog*>(modal);
  if (dialog == nullptr) return false;
  auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
  types->setCurrentIndex(index);
  // What a pick in the list sends (the dialog listens to both).
  emit types->activated(index);
  emit types->textActivated(types->itemText(index));
  return true;
}

bool TypeAndConfirm(QWidget* modal, const QString& name) {
  auto* dialog = qobject_cast<QFileDialog*>(modal);
  if (dialog == nullptr) return false;
  dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(name);
  // As the Save button does; queued, so that a question it asks is answered by a later step.
  QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
  return true;
}

bool Answer(QWidget* modal, QMessageBox::StandardButton button, QString* asked) {
  auto* box = qobject_cast<QMessageBox*>(modal);
  if (box == nullptr) return false;
  *asked = box->text();
  box->button(button)->click();
  return true;
}

bool Cancel(QWidget* modal) {
  auto* dialog = qobject_cast<QFileDialog*>(modal);
  if (dialog == nullptr) return false;
  dialog->reject();
  return true;
}

FileDialogRequest SaveChart(const QString& folder) {
  FileDialogRequest request;
  request.kind = FileDialogRequest::Kind::Save;
  request.nameFilters = {QStringLiteral("PDF document (*.pdf)"),
                         QStringLiteral("PNG picture (*.png)")};
  request.startFolder = folder;
  request.defaultSuffix = QStringLiteral("pdf");
  request.confirmOverwrite = true;
  return request;
}

TEST(SaveDialog, ANameWithoutExtensionTakesThatOfTheChosenType) {
  QTemporaryDir dir;
  QtFileDialogs dialogs;
  {
    Script user({[](QWidget* m) { return TypeAndConfirm(m, QStringLiteral("chart")); }});
    const std::optional<FileChoice> chosen = dialogs.Choose(SaveChart(dir.path()));
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->path.toStdString(), dir.filePath(QStringLiteral("chart.pdf")).toStdString());
    EXPECT_EQ(chosen->filterIndex, 0);
  }
  {
    Script user({[](QWidget* m) { return PickType(m, 1); },
                 [](QWidget* m) { return TypeAndConfirm(m, QStringLiteral("chart")); }});
    const std::optional<FileChoice> chosen = dialogs.Choose(SaveChart(dir.path()));
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->path.toStdString(), dir.filePath(QStringLiteral("chart.png")).toStdString());
    EXPECT_EQ(chosen->filterIndex, 1);
    EXPECT_TRUE(user.Done());
  }
  {
    Script user({[](QWidget* m) { return TypeAndConfirm(m, QStringLiteral("chart.png")); }});
    const std::optional<FileChoice> chosen = dialogs.Choose(SaveChart(dir.path()));
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->path, dir.filePath(QStringLiteral("chart.png"))) << "typed extension kept";
  }
}

TEST(SaveDialog, ItAsksBeforeReplacingAFileWhenTheRequestSaysSo) {
  QTemporaryDir dir;
  QFile existing(dir.filePath(QStringLiteral("chart.pdf")));
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  existing.close();
  QtFileDialogs dialogs;
  QString asked;
  {
    // "No" keeps the dialog open; the user then cancels.
    Script user({[](QWidget* m) { return TypeAndConfirm(m, QStringLiteral("chart")); },
                 [&](QWidget* m) { return Answer(m, QMessageBox::No, &asked); },
                 [](QWidget* m) { return Cancel(m); }});
    EXPECT_FALSE(dialogs.Choose(SaveChart(dir.path())).has_value());
    EXPECT_TRUE(user.Done());
    EXPECT_TRUE(asked.contains(QStringLiteral("chart.pdf"))) << asked.toStdString();
  }
  {
    asked.clear();
    Script user({[](QWidget* m) { return TypeAndConfirm(m, QStringLiteral("chart")); },
                 [&](QWidget* m) { return Answer(m, QMessageBox::Yes, &asked); }});
    const std::optional<FileChoice> chosen = dialogs.Choose(SaveChart(dir.path()));
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->path, existing.fileName());
    EXPECT_FALSE(asked.isEmpty());
  }
  {
    // A request that turns the question off gets none (no save of the program does).
    FileDialogRequest quiet = SaveChart(dir.path());
    quiet.confirmOverwrite = false;
    quiet.defaultSuffix.clear();
    Script user({[](QWidget* m) { return TypeAndConfirm(m, QStringLiteral("chart.pdf")); }});
    const std::optional<FileChoice> chosen = dialogs.Choose(quiet);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->path, existing.fileName());
  }
}

TEST(QuestionBox, TheAnswersHaveAccessKeysAndEscapeIsCancelOrNo) {
  const QMessageBox::StandardButtons saveDiscardCancel =
      QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel;
  struct Case {
    QMessageBox::StandardButtons buttons;
    std::optional<QMessageBox::StandardButton> pressed;  // nothing: Escape
    QMessageBox::StandardButton answer;
    // A caption of its own on a button ("Keep the changed design …?": Keep is Save), which
    // answers as the button does.
    std::vector<ButtonCaption> own = {};
  };
  const std::vector<ButtonCaption> keep = {{QMessageBox::Save, QStringLiteral("&Keep")}};
  const Case cases[] = {
      {saveDiscardCancel, std::nullopt, QMessageBox::Cancel},
      {saveDiscardCancel, QMessageBox::Discard, QMessageBox::Discard},
      {saveDiscardCancel, QMessageBox::Save, QMessageBox::Save},
      {QMessageBox::Yes | QMessageBox::No, std::nullopt, QMessageBox::No},
      {QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, QMessageBox::Yes},
      {saveDiscardCancel, QMessageBox::Save, QMessageBox::Save, keep},
      {saveDiscardCancel, std::nullopt, QMessageBox::Cancel, keep},
  };
  QtMessageBoxes boxes;
  for (const Case& c : cases) {
    QStringList captions;
    QString defaultCaption;
    Script user({[&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      if (box == nullptr) return false;
      for (QAbstractButton* button : box->buttons()) captions << button->text();
      if (box->defaultButton() != nullptr) defaultCaption = box->defaultButton()->text();
      if (c.pressed) {
        box->button(*c.pressed)->click();
      } else {
        QTest::keyClick(box, Qt::Key_Escape);
      }
      return true;
    }});
    EXPECT_EQ(boxes.Ask(QStringLiteral("A question?"), c.buttons, c.own), c.answer);
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(defaultCaption, !c.own.empty()                          ? c.own[0].text
                              : c.buttons.testFlag(QMessageBox::Save) ? QStringLiteral("&Save")
                                                                      : QStringLiteral("&Yes"));
    if (!c.own.empty()) {
      EXPECT_TRUE(captions.contains(c.own[0].text));
      EXPECT_FALSE(captions.contains(QStringLiteral("&Save"))) << "in place of its own";
    }
    // Every answer but Cancel (Escape) has an access key.
    for (const QString& caption : captions) {
      EXPECT_TRUE(caption.contains(QLatin1Char('&')) || caption == QStringLiteral("Cancel"))
          << caption.toStdString();
    }
  }
}

}  // namespace
}  // namespace tessilo
