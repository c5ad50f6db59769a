#include "app/collection/frm_acs.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QPointer>
#include <QUrl>

#include "app/collection/entry_list_model.h"
#include "app/collection/saving.h"
#include "app/desktop/remembered_options.h"
#include "app/desktop/services.h"
#include "app/dialogs/cdlg_ex.h"
#include "app/widgets/game_caption.h"
#include "app/widgets/keyboard.h"
#include "app/widgets/named.h"
#include "app/widgets/pixel_surface.h"
#include "app/widgets/place.h"
#include "app/widgets/push_button.h"
#include "core/collection/entries.h"
#include "core/design_colours/design_colours.h"
#include "core/games/new_leaf/design.h"
#include "media/file/code_page.h"
#include "media/file/collection_file.h"
#include "media/file/failure_text.h"
#include "media/file/read_file.h"
#include "media/picture/qt_colour.h"

namespace tessilo {

namespace {

// The name list, which behaves as a list box: once a line is selected only another line takes
// the selection (a click beside the lines, or Ctrl with a click or Space, would leave the name
// box and the preview showing an entry that no action reaches). And focus that comes by the
// keyboard does not make the first line current unselected: it would look half selected and
// the first arrow key would move past it; with no current line an arrow key selects the first.
class NameList final : public QListView {
 public:
  using QListView::QListView;

 protected:
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override {
    if (!index.isValid() || selectionModel()->isSelected(index)) {
      return QItemSelectionModel::NoUpdate;
    }
    return QListView::selectionCommand(index, event);
  }
  void focusInEvent(QFocusEvent* event) override {
    QListView::focusInEvent(event);
    if (selectionModel()->hasSelection() || !currentIndex().isValid()) return;
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
  }
};

}  // namespace

frmACS::frmACS(Workspace& ws, Services& services, CdlgEx& dialog)
    : QWidget(nullptr), ws_(ws), services_(services), dialog_(dialog) {
  setObjectName(QStringLiteral("frmACS"));
  setAttribute(Qt::WA_DeleteOnClose);
  MayReplaceCollection = [this] {
    return SavedOrDiscarded(ws_, services_, dialog_, kSaveBeforeLoadingQuestion);
  };
  ColoursOf = [this](DesignGame game, ColourTable<std::int32_t>&) {
    return game == ws_.GameInUse ? &ws_.PaletteColor : nullptr;
  };
  TakeLoaded = [](std::vector<DesignEntry> entries, const QString&) {
    return std::optional<LoadedEntries>(LoadedEntries{std::move(entries), false});
  };
  setAcceptDrops(true);
  CloseOnEscape(this);
  BuildLayout();
  ShowModified();
}

void frmACS::BuildLayout() {
  setFixedSize(kWidth, kHeight);

  lstNames = Place(new NameList(this), "lstNames", 8, 8, 185, 251);
  lines_ = new EntryListModel(ws_.Collection, ws_.GameInUse, lstNames);
  lstNames->setModel(lines_);
  lstNames->setSelectionMode(QAbstractItemView::SingleSelection);
  // Every line is one name in one font: measuring one is enough, which keeps a refill of
  // 32,768 names as cheap as one of 10.
  lstNames->setUniformItemSizes(true);
  Label1 = Place(new QLabel(QStringLiteral("Name: "), this), "Label1", 216, 24, 41, 17);
  Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  txtName = Place(new QLineEdit(this), "txtName", 264, 24, 185, 19);
  txtName->setTextMargins(0, 0, 0, 0);
  txtName->setMaxLength(kNameLength);  // what a name holds; a longer text would be cut
  cmdChangeName =
      Place(new PushButton(QStringLiteral("Change Name"), this), "cmdChangeName", 312, 48, 113, 25);
  picACS = Named(new PixelSurface(this), "picACS");
  picACS->move(304, 104);
  cmdDesignView = Place(new PushButton(QStringLiteral("Design &View"), this), "cmdDesignView", 280,
                        144, 81, 33);
  cmdMoveUp = Place(new PushButton(QStringLiteral("Move &Up"), this), "cmdMoveUp", 64, 264, 81, 25);
  cmdMoveDown =
      Place(new PushButton(QStringLiteral("Move &Down"), this), "cmdMoveDown", 64, 296, 81, 25);
  cmdLoad = Place(new PushButton(QStringLiteral("&Load ACS"), this), "cmdLoad", 264, 264, 81, 33);
  cmdSave = Place(new PushButton(QStringLiteral("&Save ACS"), this), "cmdSave", 352, 264, 81, 33);
  cmdRemove =
      Place(new PushButton(QStringLiteral("&Remove Image"), this), "cmdRemove", 192, 336, 81, 33);
  cmdCopyGuide = Place(new PushButton(QStringLiteral("Copy &Guide\u2026"), this), "cmdCopyGuide",
                       280, 184, 81, 33);
  // Below Copy Guide: the column right of it holds the 3DS game's code buttons.
  cmdOpenMural = Place(new PushButton(QStringLiteral("Open as &Mural"), this), "cmdOpenMural", 280,
                       224, 81, 33);
  cmdOpenMural->setToolTip(
      QStringLiteral("Open the mural whose tile is selected (kept as \"Cat 1-1\" \u2026) in the "
                     "Mural window"));
  // Says what the two buttons need while nothing is selected (ShowWhatTheButtonsNeed).
  lblStatus = Place(new QLabel(this), "lblStatus", 280, 304, 165, 62);
  lblStatus->setWordWrap(true);
  lblStatus->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  BuildQrButtons();
  ShowWhatTheButtonsNeed();
  ClearPreview();
  picACS->Present();

  connect(lstNames->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    ShowWhatTheButtonsNeed();
    ShowSelectedEntry();
  });
  // A click on the line already selected shows it again (after the name box was edited, say).
  connect(lstNames, &QListView::clicked, this, [this] { ShowSelectedEntry(); });
  connect(lstNames, &QListView::doubleClicked, this, [this] { cmdDesignView_Click(); });
  connect(picACS, &PixelSurface::DoubleClicked, this, [this] { cmdDesignView_Click(); });
  connect(cmdChangeName, &QPushButton::clicked, this, [this] { cmdChangeName_Click(); });
  connect(txtName, &QLineEdit::returnPressed, this, [this] { cmdChangeName_Click(); });
  connect(cmdDesignView, &QPushButton::clicked, this, [this] { cmdDesignView_Click(); });
  connect(cmdMoveUp, &QPushButton::clicked, this, [this] { cmdMoveUp_Click(); });
  connect(cmdMoveDown, &QPushButton::clicked, this, [this] { cmdMoveDown_Click(); });
  connect(cmdRemove, &QPushButton::clicked, this, [this] { cmdRemove_Click(); });
  connect(cmdLoad, &QPushButton::clicked, this, [this] { cmdLoad_Click(); });
  connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
  connect(cmdCopyGuide, &QPushButton::clicked, this, [this] {
    if (const int i = SelectedIndex(); i >= 0) {
      emit CopyGuideRequested(i);
    } else {
      lblStatus->setText(kSelectFirstStatus);
    }
  });
  connect(cmdOpenMural, &QPushButton::clicked, this, [this] {
    if (const int i = SelectedIndex(); i >= 0) {
      emit MuralOpenRequested(i);
    } else {
      lblStatus->setText(kSelectFirstStatus);
    }
  });
  auto* guideKey = new QAction(this);
  guideKey->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
  connect(guideKey, &QAction::triggered, cmdCopyGuide, &QPushButton::click);
  addAction(guideKey);
}

namespace {

QString DroppedFile(const QMimeData& data) {
  for (const QUrl& url : data.urls()) {
    if (url.isLocalFile()) return url.toLocalFile();
  }
  return {};
}

}  // namespace

void frmACS::dragEnterEvent(QDragEnterEvent* event) {
  if (!DroppedFile(*event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void frmACS::dropEvent(QDropEvent* event) {
  const QString path = DroppedFile(*event->mimeData());
  if (path.isEmpty()) return;
  event->acceptProposedAction();
  // After the drag has ended, as the main window's drops: a message inside the drop would hold
  // the program the drag came from.
  QMetaObject::invokeMethod(
      this, [this, path] { emit FileDropped(path); }, Qt::QueuedConnection);
}

void frmACS::FillList() {
  lines_->Refill();
  ShowQrButtons();
}

int frmACS::SelectedIndex() const {
  const QModelIndexList selected = lstNames->selectionModel()->selectedIndexes();
  return selected.isEmpty() ? -1 : selected.first().row();
}

void frmACS::Select(int i) {
  if (i < 0) {
    lstNames->clearSelection();
    return;
  }
  lstNames->selectionModel()->setCurrentIndex(lines_->index(i),
                                              QItemSelectionModel::ClearAndSelect);
}

void frmACS::ShowSelectedEntry() {
  const int i = SelectedIndex();
  if (i < 0) return;
  const DesignEntry& entry = ws_.Collection.Entry(i);
  txtName->setMaxLength(entry.Game == DesignGame::GameCube
                            ? kNameLength
                            : static_cast<int>(EntryTitleLimit(entry.Game)));
  txtName->setText(ShownName(entry));
  if (entry.Game == DesignGame::NewLeaf) {
    // In its own colours.
    Grid cells;
    UnpackData(entry.Data, cells);
    picACS->SetPicture(PictureOf(ColoursOfEntry(entry, ws_.PaletteColor), cells));
    picACS->Present();
    return;
  }
  // In its own game's colours, never another's: blank for a game whose colours are not known.
  ColourTable<std::int32_t> other;
  const ColourTable<std::int32_t>* colours = ColoursOf(entry.Game, other);
  if (colours == nullptr) {
    ClearPreview();
  } else {
    for (int r = 1; r <= kSide; ++r) {
      for (int c = 1; c <= kSide; ++c) {
        picACS->SetPixel(c - 1, r - 1,
                         DrawnColour(*colours, CellColour(entry.Data, r, c), entry.Palette));
      }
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
  if (const DesignEntry& entry = ws_.Collection.Entry(i); entry.Game == DesignGame::NewLeaf) {
    if (!RetitleNewLeafEntry(i)) return;
  } else if (entry.Game != DesignGame::GameCube) {
    ws_.Collection.Retitle(i, TitleFromText(txtName->text(), EntryTitleLimit(entry.Game)));
  } else {
    ws_.Collection.Rename(i, NameFromText(txtName->text()));
  }
  FillList();
  Select(i);
}

bool frmACS::RetitleNewLeafEntry(int i) {
  const std::string title =
      txtName->text().trimmed().normalized(QString::NormalizationForm_C).toStdString();
  const Result<void> holds = new_leaf::CheckName(title, new_leaf::kTitleCharacters, "The title");
  if (!holds) {
    services_.messages.Show(Sentence(holds.Error()) + QStringLiteral(" The name is unchanged."));
    return false;
  }
  EntryTitle stored{};
  std::copy(title.begin(), title.end(), stored.begin());
  ws_.Collection.Retitle(i, stored);
  return true;
}

void frmACS::cmdMoveUp_Click() {
  const int i = SelectedIndex();
  if (i <= 0) return;
  ws_.Collection.SwapEntries(i - 1, i);
  FillList();
  lstNames->setFocus();
  Select(i - 1);
}

void frmACS::cmdMoveDown_Click() {
  const int i = SelectedIndex();
  if (i < 0 || i >= ws_.Collection.LastEntry()) return;
  ws_.Collection.SwapEntries(i, i + 1);
  FillList();
  lstNames->setFocus();
  Select(i + 1);
}

void frmACS::cmdRemove_Click() {
  const int i = SelectedIndex();
  if (i < 0) return;
  const int next = ws_.Collection.Remove(i);
  FillList();
  Select(next);
}

void frmACS::cmdDesignView_Click() {
  const int i = SelectedIndex();
  if (i < 0) {
    lblStatus->setText(kSelectFirstStatus);
    return;
  }
  emit EntryOpenRequested(i);
}

void frmACS::ShowWhatTheButtonsNeed() {
  const bool selected = SelectedIndex() >= 0;
  cmdDesignView->setToolTip(selected
                                ? QStringLiteral("Open the selected design in the Design View")
                                : QStringLiteral("Select a design in the list first, to open it "
                                                 "in the Design View"));
  cmdCopyGuide->setToolTip(
      selected ? QStringLiteral("Copy the selected design into the game in the Copy Guide (Ctrl+G)")
               : QStringLiteral("Select a design in the list first, to copy it into the game in "
                                "the Copy Guide (Ctrl+G)"));
  if (selected) lblStatus->clear();
}

void frmACS::ShowModified() {
  // "ACS", or "ACS*" while the collection has unsaved changes; and the game in use.
  setWindowTitle(InGame(QStringLiteral("ACS"), ws_) + QStringLiteral("[*]"));
  const bool modified = ws_.Collection.Modified();
  if (modified != isWindowModified()) setWindowModified(modified);
}

void frmACS::cmdLoad_Click() {
  // The dialog runs an event loop; should the window go in the meantime, its work ends there.
  QPointer<frmACS> self(this);
  // Cancel, or a save that did not happen, leaves everything as it was.
  if (!MayReplaceCollection() || !self) return;
  cmdSave->setEnabled(false);
  dialog_.CancelError = false;
  dialog_.Filter = kAnyCollectionFilter;
  dialog_.InitDir = services_.folders.StartFolder(Folders::Kind::Collections);
  dialog_.ShowOpen();
  if (!self) return;
  if (!dialog_.FileName.isEmpty()) {
    services_.folders.Remember(Folders::Kind::Collections, dialog_.FileName);
    LoadCollectionFile(dialog_.FileName);
  }
  if (!self) return;
  FillList();
  cmdSave->setEnabled(true);
}

void frmACS::LoadFile(const QString& path) {
  QPointer<frmACS> self(this);
  if (!MayReplaceCollection() || !self) return;
  LoadCollectionFile(path);
  FillList();
}

void frmACS::LoadCollectionFile(const QString& path) {
  // A bad file leaves the collection held so far: it must not cost unsaved work.
  QFile file;
  if (!OpenRegularFile(path, file)) {
    services_.messages.Show(kNotValidMessage);
    return;
  }
  // The preview is blank once the file was opened, whatever its content.
  ClearPreview();
  picACS->Present();
  Result<std::vector<DesignEntry>> read = ReadAnyCollectionFrom(file);
  if (!read || read.Value().size() > static_cast<std::size_t>(kMaxEntries)) {
    services_.messages.Show(kNotValidMessage);
    return;
  }
  QPointer<frmACS> self(this);
  std::optional<LoadedEntries> taken = TakeLoaded(std::move(read).Value(), path);
  if (!self || !taken) return;
  if (taken->matched) {
    // Not what the file holds: saved only under a name chosen for it.
    ws_.Collection.MarkSaved({});
    ws_.Collection.ReplaceAll(std::move(taken->entries));
    return;
  }
  ws_.Collection.ReplaceAll(std::move(taken->entries));
  ws_.Collection.MarkSaved(path.toStdString());
  services_.options.KeepRecentFile(path);
}

void frmACS::cmdSave_Click() {
  QPointer<frmACS> self(this);
  cmdLoad->setEnabled(false);
  const int count = ws_.Collection.Count();
  const int selected = SelectedIndex();
  SaveCollection(ws_, services_, dialog_);
  if (!self) return;
  // Added to a file: the file's other designs came in after the entries.
  if (ws_.Collection.Count() != count) {
    FillList();
    Select(selected);
  }
  cmdLoad->setEnabled(true);
}

}  // namespace tessilo
