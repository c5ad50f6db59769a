#include "collection/frm_acs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QSaveFile>
#include <QStringList>
#include <span>

#include "collection/acs_file.h"
#include "collection/entries.h"
#include "designview/frm_template.h"
#include "platform/bring_to_front.h"
#include "platform/code_page.h"
#include "platform/pixel_surface.h"
#include "platform/place.h"
#include "platform/push_button.h"
#include "platform/qt_colour.h"
#include "workbench/forms.h"

namespace tessilo {

namespace {

// A stored name as the name box shows it: without leading and trailing blanks. Only blanks:
// other white space (a no-break space, say) is part of the name.
QString WithoutBlanks(const QString& text) {
  qsizetype first = 0;
  qsizetype last = text.size();
  while (first < last && text.at(first) == QLatin1Char(' ')) ++first;
  while (last > first && text.at(last - 1) == QLatin1Char(' ')) --last;
  return text.mid(first, last - first);
}

// The name list, which behaves as a list box: once a line is selected only another line takes
// the selection (a click beside the lines, or Ctrl with a click or Space, would leave the name
// box and the preview showing an entry that no action reaches). And focus that comes by the
// keyboard does not make the first line current unselected: it would look half selected and
// the first arrow key would move past it; with no current line an arrow key selects the first.
class NameList final : public QListWidget {
 public:
  using QListWidget::QListWidget;

 protected:
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override {
    if (!index.isValid() || selectionModel()->isSelected(index)) {
      return QItemSelectionModel::NoUpdate;
    }
    return QListWidget::selectionCommand(index, event);
  }
  void focusInEvent(QFocusEvent* event) override {
    QListWidget::focusInEvent(event);
    if (selectionModel()->hasSelection() || !currentIndex().isValid()) return;
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
  }
};

}  // namespace

frmACS::frmACS(Forms& forms) : QWidget(nullptr), forms_(forms) {
  setObjectName(QStringLiteral("frmACS"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("ACS"));
  BuildLayout();
}

void frmACS::BuildLayout() {
  setFixedSize(kWidth, kHeight);

  lstNames = Place(new NameList(this), 8, 8, 185, 251);
  lstNames->setSelectionMode(QAbstractItemView::SingleSelection);
  // Every line is one name in one font: measuring one is enough, which keeps a refill of
  // 32,768 names fast.
  lstNames->setUniformItemSizes(true);
  Label1 = Place(new QLabel(QStringLiteral("Name: "), this), 216, 24, 41, 17);
  Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  txtName = Place(new QLineEdit(this), 264, 24, 185, 19);
  txtName->setTextMargins(0, 0, 0, 0);
  cmdChangeName = Place(new PushButton(QStringLiteral("Change Name"), this), 312, 48, 113, 25);
  picACS = new PixelSurface(this);
  picACS->move(304, 104);
  cmdDesignView = Place(new PushButton(QStringLiteral("Design &View"), this), 280, 144, 81, 33);
  cmdMoveUp = Place(new PushButton(QStringLiteral("Move &Up"), this), 64, 264, 81, 25);
  cmdMoveDown = Place(new PushButton(QStringLiteral("Move &Down"), this), 64, 296, 81, 25);
  cmdLoad = Place(new PushButton(QStringLiteral("&Load ACS"), this), 264, 264, 81, 33);
  cmdSave = Place(new PushButton(QStringLiteral("&Save ACS"), this), 352, 264, 81, 33);
  cmdRemove = Place(new PushButton(QStringLiteral("&Remove Image"), this), 192, 336, 81, 33);
  ClearPreview();
  picACS->Present();

  connect(lstNames, &QListWidget::itemSelectionChanged, this, [this] { ShowSelectedEntry(); });
  // A click on the line already selected shows it again (after the name box was edited, say).
  connect(lstNames, &QListWidget::itemClicked, this, [this] { ShowSelectedEntry(); });
  connect(lstNames, &QListWidget::itemDoubleClicked, this, [this] { cmdDesignView_Click(); });
  connect(picACS, &PixelSurface::DoubleClicked, this, [this] { cmdDesignView_Click(); });
  connect(cmdChangeName, &QPushButton::clicked, this, [this] { cmdChangeName_Click(); });
  connect(cmdDesignView, &QPushButton::clicked, this, [this] { cmdDesignView_Click(); });
  connect(cmdMoveUp, &QPushButton::clicked, this, [this] { cmdMoveUp_Click(); });
  connect(cmdMoveDown, &QPushButton::clicked, this, [this] { cmdMoveDown_Click(); });
  connect(cmdRemove, &QPushButton::clicked, this, [this] { cmdRemove_Click(); });
  connect(cmdLoad, &QPushButton::clicked, this, [this] { cmdLoad_Click(); });
  connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
}

void frmACS::FillList() {
  const Workspace& ws = forms_.ws;
  QStringList names;
  names.reserve(ws.LastEntry + 1);
  for (int i = 0; i <= ws.LastEntry; ++i) {
    names.append(NameText(ws.Entries[static_cast<std::size_t>(i)].Name));
  }
  lstNames->setUpdatesEnabled(false);
  lstNames->clear();
  lstNames->addItems(names);
  lstNames->setUpdatesEnabled(true);
}

int frmACS::SelectedIndex() const {
  const QList<QListWidgetItem*> selected = lstNames->selectedItems();
  return selected.isEmpty() ? -1 : lstNames->row(selected.first());
}

void frmACS::Select(int i) {
  if (i < 0) {
    lstNames->clearSelection();
    return;
  }
  lstNames->setCurrentRow(i, QItemSelectionModel::ClearAndSelect);
}

void frmACS::ShowSelectedEntry() {
  const int i = SelectedIndex();
  if (i < 0) return;
  const Workspace& ws = forms_.ws;
  const DesignEntry& entry = ws.Entries[static_cast<std::size_t>(i)];
  txtName->setText(WithoutBlanks(NameText(entry.Name)));
  for (int r = 1; r <= kSide; ++r) {
    for (int c = 1; c <= kSide; ++c) {
      picACS->SetPixel(c - 1, r - 1,
                       DrawnColour(ws.PaletteColor, CellColour(entry.Data, r, c), entry.Palette));
    }
  }
  picACS->Present();
}

void frmACS::ClearPreview() {
  picACS->FillAll(PackedFromQColor(palette().color(QPalette::Window)));
}

void frmACS::cmdChangeName_Click() {
  const int i = SelectedIndex();
  if (i < 0) return;
  forms_.ws.Entries[static_cast<std::size_t>(i)].Name = NameFromText(txtName->text());
  RefreshEntryList(forms_);
  Select(i);
}

void frmACS::cmdMoveUp_Click() {
  const int i = SelectedIndex();
  if (i <= 0) return;
  SwapEntries(forms_.ws, i - 1, i);
  RefreshEntryList(forms_);
  lstNames->setFocus();
  Select(i - 1);
}

void frmACS::cmdMoveDown_Click() {
  const int i = SelectedIndex();
  if (i < 0 || i >= forms_.ws.LastEntry) return;
  SwapEntries(forms_.ws, i, i + 1);
  RefreshEntryList(forms_);
  lstNames->setFocus();
  Select(i + 1);
}

void frmACS::cmdRemove_Click() {
  const int i = SelectedIndex();
  if (i < 0) return;
  const int next = RemoveEntry(forms_.ws, i);
  RefreshEntryList(forms_);
  Select(next);
}

void frmACS::cmdDesignView_Click() {
  const int i = SelectedIndex();
  if (i < 0) return;
  LoadEntryIntoDesign(forms_.ws, i);
  DrawDesignView(forms_);
}

void frmACS::cmdLoad_Click() {
  // The dialog runs an event loop; should the window go in the meantime, its work ends there.
  QPointer<frmACS> self(this);
  cmdSave->setEnabled(false);
  CdlgEx& dialog = forms_.CommonDialog;
  dialog.CancelError = false;
  dialog.Filter = kCollectionFilter;
  dialog.InitDir = forms_.services.folders.StartFolder(Folders::Kind::Collections);
  dialog.ShowOpen();
  if (!self) return;
  if (!dialog.FileName.isEmpty()) {
    forms_.services.folders.Remember(Folders::Kind::Collections, dialog.FileName);
  }
  if (!dialog.FileName.isEmpty()) LoadCollectionFile(dialog.FileName);
  if (!self) return;
  RefreshEntryList(forms_);
  cmdSave->setEnabled(true);
}

void frmACS::LoadCollectionFile(const QString& path) {
  QFile file(path);
  // Only plain files: opening a pipe for reading would wait for a writer.
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
    forms_.services.messages.Show(kNotValidMessage);
    return;
  }
  ClearPreview();
  picACS->Present();
  AcsReadResult read;
  read.problem = AcsProblem::TooManyRecords;
  if (static_cast<std::uint64_t>(file.size()) <= kLongestReadableLength) {
    // One byte more than any valid file holds: a file that grew since its size was taken still
    // counts as too long.
    const QByteArray bytes = file.read(static_cast<qint64>(kLongestReadableLength) + 1);
    if (file.error() == QFileDevice::NoError) {
      read = ReadCollection(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                      static_cast<std::size_t>(bytes.size())));
    } else {
      read.problem = AcsProblem::NoRecord;
    }
  }
  file.close();
  if (!read.Valid()) {
    // The collection held so far stays: a bad file must not cost unsaved work.
    forms_.services.messages.Show(kNotValidMessage);
    return;
  }
  Workspace& ws = forms_.ws;
  ws.Entries = std::move(read.entries);
  ws.LastEntry = static_cast<std::int16_t>(ws.Entries.size() - 1);
}

void frmACS::cmdSave_Click() {
  QPointer<frmACS> self(this);
  cmdLoad->setEnabled(false);
  CdlgEx& dialog = forms_.CommonDialog;
  dialog.CancelError = false;
  dialog.Filter = kCollectionFilter;
  dialog.InitDir = forms_.services.folders.StartFolder(Folders::Kind::Collections);
  dialog.ShowSave();
  if (!self) return;
  if (!dialog.FileName.isEmpty()) {
    forms_.services.folders.Remember(Folders::Kind::Collections, dialog.FileName);
  }
  if (!dialog.FileName.isEmpty()) SaveCollectionFile(dialog.FileName);
  if (!self) return;
  cmdLoad->setEnabled(true);
}

void frmACS::SaveCollectionFile(const QString& path) {
  const Workspace& ws = forms_.ws;
  const std::vector<std::uint8_t> bytes =
      WriteCollection(std::span(ws.Entries.data(), static_cast<std::size_t>(ws.LastEntry + 1)));
  QSaveFile file(path);
  QString reason;
  if (!file.open(QIODevice::WriteOnly)) {
    reason = file.errorString();
  } else if (file.write(reinterpret_cast<const char*>(bytes.data()),
                        static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
    reason = file.errorString();
    file.cancelWriting();
  } else if (!file.commit()) {
    reason = file.errorString();
  } else {
    return;
  }
  forms_.services.messages.Show(
      QStringLiteral("The collection could not be saved to \"%1\".\nReason: %2\n"
                     "Any file of that name is as it was, and the collection is unchanged.")
          .arg(QDir::toNativeSeparators(path), reason));
}

void ShowCollectionWindow(Forms& forms) {
  if (!forms.Collection) forms.Collection = new frmACS(forms);
  BringToFront(forms.Collection);
  RefreshEntryList(forms);
}

void RefreshEntryList(Forms& forms) {
  if (forms.Collection) forms.Collection->FillList();
}

void KeepCurrentDesign(Forms& forms) {
  Workspace& ws = forms.ws;
  if (ws.LastEntry + 1 >= kMaxEntries) {
    forms.services.messages.Show(
        QStringLiteral("The collection is full: it already holds 32,768 designs, the most a "
                       "collection can hold. Remove a design in the collection window before "
                       "keeping another."));
    return;
  }
  std::array<int, 5> digits{};
  for (int& digit : digits) digit = KeptNameDigit(forms.services.random.Next());
  AppendEntry(ws, EntryFromDesign(ws, KeptEntryName(digits)));
  RefreshEntryList(forms);
}

}  // namespace tessilo
