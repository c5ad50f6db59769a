// The file dialog object over scripted platform dialogs.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <optional>

#include "app/dialogs/cdlg_ex.h"
#include "testing/desktop/fakes.h"

namespace tessilo {
namespace {

// The filter text is a row of label and pattern pairs, all parted by "|", with semicolons between
// the patterns of one pair. This one holds six pairs.
const QString kPictureFilter = QStringLiteral(
    "All Valid Image Types|*.jpg;*.bmp;*.gif;*.ico|*.jpg|*.jpg|*.bmp|*.bmp|*.gif|*.gif|*.ico|*.ico|"
    "All files|*.*");
const QString kCollectionFilter =
    QStringLiteral("Animal Crossing Simple file (*.acs)|*.acs|All files|*.*");

TEST(CdlgEx, FilterTextBecomesQtNameFilters) {
  // A pattern goes in brackets after its label, with spaces for semicolons and "*" for "*.*". It
  // is not added again when the label already shows it, as in "(*.acs)" or a bare "*.jpg". A last
  // label without a pattern is dropped, as "dangling" is.
  const std::pair<QString, QStringList> cases[] = {
      {kPictureFilter,
       {"All Valid Image Types (*.jpg *.bmp *.gif *.ico)", "*.jpg", "*.bmp", "*.gif", "*.ico",
        "All files (*)"}},
      {kCollectionFilter, {"Animal Crossing Simple file (*.acs)", "All files (*)"}},
      {QString(), {}},
      {QStringLiteral("Text|*.txt|dangling"), {"Text (*.txt)"}},
  };
  for (const auto& [filter, expected] : cases) {
    EXPECT_EQ(CdlgEx::NameFilters(filter), expected) << qPrintable(filter);
  }
}

TEST(CdlgEx, TheRequestCarriesTheSettings) {
  // No answers are scripted, so both dialogs end as cancelled; only the requests they received
  // matter here.
  ScriptedFileDialogs dialogs;
  // One object serves both calls, so whatever the save leaves in its fields is carried into the
  // open request.
  CdlgEx dialog(dialogs);
  dialog.Filter = kCollectionFilter;
  dialog.FileName = QStringLiteral("/home/someone/designs.acs");
  dialog.ShowSave();
  dialog.InitDir = QStringLiteral("/srv/pictures");
  dialog.DialogTitle = QStringLiteral("Pick one");
  dialog.FilterIndex = 2;
  dialog.DefaultExt = QStringLiteral(".acs");
  dialog.ShowOpen();

  ASSERT_EQ(dialogs.requests.size(), 2u);
  const FileDialogRequest& save = dialogs.requests[0];
  EXPECT_EQ(save.kind, FileDialogRequest::Kind::Save);
  EXPECT_EQ(save.nameFilters, CdlgEx::NameFilters(kCollectionFilter));
  EXPECT_EQ(save.filterIndex, 0);
  EXPECT_EQ(save.fileName, QStringLiteral("/home/someone/designs.acs"));
  // With InitDir unset the request falls back to the program's own folder; the second request
  // shows that a set InitDir wins.
  EXPECT_EQ(save.startFolder, QCoreApplication::applicationDirPath());
  EXPECT_TRUE(save.title.isEmpty());
  EXPECT_TRUE(save.defaultSuffix.isEmpty());
  EXPECT_TRUE(save.confirmOverwrite);  // every save asks before it replaces a file
  const FileDialogRequest& open = dialogs.requests[1];
  EXPECT_EQ(open.kind, FileDialogRequest::Kind::Open);
  EXPECT_TRUE(open.fileName.isEmpty());  // the cancelled save emptied it
  EXPECT_EQ(open.startFolder, QStringLiteral("/srv/pictures"));
  EXPECT_EQ(open.title, QStringLiteral("Pick one"));
  EXPECT_EQ(open.filterIndex, 1);                        // FilterIndex counts pairs from 1
  EXPECT_EQ(open.defaultSuffix, QStringLiteral("acs"));  // for the dialog to add, without a dot
}

TEST(CdlgEx, OutcomesOfBothDialogs) {
  // 5 + 300 + 4 = 309 characters, which must come back uncut. Dropping the first five, "/tmp/",
  // leaves the expected title.
  const QString longPath = QStringLiteral("/tmp/") + QString(300, QLatin1Char('n')) + ".acs";
  struct Case {
    const char* name;
    bool save;
    bool cancelError;
    QString defaultExt;
    std::optional<QString> answer;  // nothing: cancel
    bool throws;
    QString fileName;   // afterwards
    QString fileTitle;  // afterwards
  };
  const QString before = QStringLiteral("/old/before.bmp");
  // A cancel has two outcomes. Without CancelError the FileName is emptied but the FileTitle keeps
  // its old text; with it DialogCancelled is thrown and both stay as they were. The default
  // extension is added only to a name that has none: "plain" becomes "plain.acs", while "x.txt" is
  // kept.
  const Case cases[] = {
      {"open confirmed", false, false, {}, "/p/cat.jpg", false, "/p/cat.jpg", "cat.jpg"},
      {"save confirmed", true, false, {}, "/p/c.acs", false, "/p/c.acs", "c.acs"},
      {"missing file typed in open",
       false,
       false,
       {},
       "/p/none.gif",
       false,
       "/p/none.gif",
       "none.gif"},
      {"name without extension", true, false, {}, "/p/plain", false, "/p/plain", "plain"},
      {"longer than 254 characters", true, false, {}, longPath, false, longPath, longPath.mid(5)},
      {"open cancelled", false, false, {}, std::nullopt, false, "", "before.bmp"},
      {"save cancelled", true, false, {}, std::nullopt, false, "", "before.bmp"},
      {"empty answer counts as cancel", false, false, {}, QString(""), false, "", "before.bmp"},
      {"cancel raised", false, true, {}, std::nullopt, true, before, "before.bmp"},
      {"save cancel raised", true, true, {}, std::nullopt, true, before, "before.bmp"},
      {"default extension added", true, false, "acs", "/p/plain", false, "/p/plain.acs",
       "plain.acs"},
      {"default extension with dot", true, false, ".acs", "/p/plain", false, "/p/plain.acs",
       "plain.acs"},
      {"default extension not added to one", true, false, "acs", "/p/x.txt", false, "/p/x.txt",
       "x.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedFileDialogs dialogs;
    // A cancel is scripted as a null string and the "empty answer" case as an empty one; both must
    // end the same way.
    dialogs.answers.push_back(c.answer ? *c.answer : QString());
    CdlgEx dialog(dialogs);
    dialog.FileName = before;
    dialog.FileTitle = QStringLiteral("before.bmp");
    dialog.CancelError = c.cancelError;
    dialog.DefaultExt = c.defaultExt;
    bool threw = false;
    try {
      c.save ? dialog.ShowSave() : dialog.ShowOpen();
    } catch (const DialogCancelled&) {
      threw = true;
    }
    EXPECT_EQ(threw, c.throws);
    EXPECT_EQ(dialog.FileName, c.fileName);
    EXPECT_EQ(dialog.FileTitle, c.fileTitle);
    // Stops the case here unless exactly one dialog was asked for, since the next line reads the
    // first request.
    ASSERT_EQ(dialogs.requests.size(), 1u);
    // The old name is offered to the dialog in every case, even where the field is emptied
    // afterwards.
    EXPECT_EQ(dialogs.requests[0].fileName, before);
  }
}

}  // namespace
}  // namespace tessilo
