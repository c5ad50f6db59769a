/*
 * Shows the design slots of one save as grids of pictures, sends their designs to the Design View
 * or the collection, and puts designs into them. While game_ is null the save is the GameCube's,
 * held in opened_ and town_; otherwise it is one read through the Game interface, with listing_
 * behind it, and most methods branch on that. A grid item keeps an index into the town's slots,
 * which LookOf turns into what is shown, so the items and the save held must change together.
 * Slots are found across the grids by name. A put runs from cmdPutDesign_Click through PutDesign
 * to PutChecked, which asks, writes, and then has ReadAgain refresh the grids from the file.
 */
#include "app/game_save/frm_game_save.h"

#include <QDir>
#include <QFileSystemWatcher>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "app/desktop/services.h"
#include "app/game_save/design_picture.h"
#include "app/game_save/open_save.h"
#include "app/widgets/game_caption.h"
#include "app/widgets/keyboard.h"
#include "app/widgets/named.h"
#include "core/colour/colour_sets.h"
#include "core/gamesave/collection_name.h"
#include "core/gamesave/game_charset.h"
#include "core/gamesave/save_write.h"
#include "media/file/code_page.h"
#include "media/file/failure_text.h"
#include "media/picture/qt_colour.h"

namespace tessilo {

namespace {

// What each line of a grid holds besides its caption and icon.
constexpr int kSlotRole = Qt::UserRole;         // the index of its slot in designSlots
constexpr int kBlankRole = Qt::UserRole + 1;    // whether it is marked blank
// Kept at its own size, apart from the enlarged icon, so that ThumbnailNamed can hand it out as it
// is.
constexpr int kPictureRole = Qt::UserRole + 2;  // the 32 x 32 picture shown
// The key by which ItemNamed finds a slot in any of the grids, so no two slots shown may share it.
constexpr int kNameRole = Qt::UserRole + 3;     // the slot's name (SlotName)

QString Text(const std::string& utf8) {
  return QString::fromStdString(utf8);
}

QString Name(const SlotId& slot) {
  return Text(SlotName(slot));
}

QString DesignName(const SlotDesign& design) {
  return Text(TrimmedGameText(design.name));
}

// A blank slot: the window's background in a dotted frame, no design.
QImage BlankPicture(const QColor& background, const QColor& frame) {
  QImage picture(kSide, kSide, QImage::Format_RGB32);
  picture.fill(background);
  // Every other pixel of the four edges: with a side of 32, i runs 0, 2 ... 30, and the corner
  // (31, 31) keeps the background.
  for (int i = 0; i < kSide; i += 2) {
    for (const QPoint at :
         {QPoint(i, 0), QPoint(i, kSide - 1), QPoint(0, i), QPoint(kSide - 1, i)}) {
      picture.setPixelColor(at, frame);
    }
  }
  return picture;
}

// Only a count of exactly 1 takes `one`: 1 gives "1 design", 0 gives "0 designs".
QString Plural(qsizetype count, const char* one, const char* many) {
  return QStringLiteral("%1 %2").arg(count).arg(QLatin1String(count == 1 ? one : many));
}

}  // namespace

// Each grid has a selection of its own, and Qt knows nothing of the others. Qt asks here what a
// click or key is to do to the selection, which is the place to notice that it starts a new one;
// AddGroup then clears the other grids.
QItemSelectionModel::SelectionFlags SlotList::selectionCommand(const QModelIndex& index,
                                                               const QEvent* event) const {
  const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
  // A plain click carries Clear, while Ctrl+click toggles one item without it, so a selection can
  // span several grids by Ctrl.
  if (command.testFlag(QItemSelectionModel::Clear)) {
    // Qt declares selectionCommand const, but a signal is a non-const member, hence the cast.
    emit const_cast<SlotList*>(this)->SelectsAlone();
  }
  return command;
}

// Builds the window without a save: there are no grids and no town until ShowSave runs, so nothing
// that goes through Town may be called before it.
frmGameSave::frmGameSave(Workspace& ws, Services& services, DesignOffers offers)
    : QWidget(nullptr),
      ws_(ws),
      services_(services),
      offers_(std::move(offers)),
      writer_(SaveBackupFolder(services.dataFolder)) {
  setObjectName(QStringLiteral("frmGameSave"));
  // Closing the window also deletes it. Code here that runs an event loop must therefore check
  // that the window is still there before it touches a member again.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Game Save"));
  CloseOnEscape(this);
  BuildLayout();
  watcher_ = new QFileSystemWatcher(this);
  connect(watcher_, &QFileSystemWatcher::fileChanged, this, [this] { FileChanged(); });
}

frmGameSave::~frmGameSave() = default;

void frmGameSave::closeEvent(QCloseEvent* event) {
  // The deletion after a close is deferred, so for a while the object still exists though its
  // window is closed; this flag tells the two states apart.
  closed_ = true;
  QWidget::closeEvent(event);
}

void frmGameSave::BuildLayout() {
  auto* column = new QVBoxLayout(this);
  lblTown = Named(new QLabel(this), "lblTown");
  QFont big = lblTown->font();
  big.setBold(true);
  big.setPointSizeF(big.pointSizeF() * 1.4);
  lblTown->setFont(big);
  lblPlayers = Named(new QLabel(this), "lblPlayers");
  lblFile = Named(new QLabel(this), "lblFile");
  lblFile->setWordWrap(true);
  lblFile->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // This wording is for the GameCube. ShowHeader replaces it once it is known which kind of save
  // is shown.
  lblEmulator = Named(
      new QLabel(QStringLiteral("Close Dolphin before you change this save. While the emulator "
                                "runs, it keeps the memory card in memory and later writes it "
                                "back, over any design written here."),
                 this),
      "lblEmulator");
  lblEmulator->setWordWrap(true);
  lblEmulator->setFrameShape(QFrame::StyledPanel);
  lblEmulator->setMargin(6);
  QFont bold = lblEmulator->font();
  bold.setBold(true);
  lblEmulator->setFont(bold);

  Scroller = Named(new QScrollArea(this), "Scroller");
  Scroller->setWidgetResizable(true);
  // The grids have a fixed width and ShowFirstBlank makes a new window wide enough for them, so
  // only vertical scrolling is offered.
  Scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  groups_ = new QWidget(Scroller);
  groupLayout_ = new QVBoxLayout(groups_);
  Scroller->setWidget(groups_);

  cmdDesignView =
      Named(new QPushButton(QStringLiteral("Open in &Design View"), this), "cmdDesignView");
  cmdAddToCollection =
      Named(new QPushButton(QStringLiteral("&Add to Collection"), this), "cmdAddToCollection");
  cmdPutDesign =
      Named(new QPushButton(QStringLiteral("&Put Design Here\u2026"), this), "cmdPutDesign");
  cmdReload = Named(new QPushButton(QStringLiteral("&Reload"), this), "cmdReload");
  cmdReload->setToolTip(QStringLiteral("Reads the file again, as it is on disk now"));
  cmdUndoWrite = Named(new QPushButton(QStringLiteral("&Undo Last Write"), this), "cmdUndoWrite");
  cmdUndoWrite->setToolTip(
      QStringLiteral("Puts the file back as it was before this window last wrote into it"));
  cmdRestore = Named(new QPushButton(QStringLiteral("Restore a &Copy\u2026"), this), "cmdRestore");
  cmdRestore->setToolTip(QStringLiteral("Puts back one of the copies kept of this file"));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdDesignView);
  buttons->addWidget(cmdAddToCollection);
  buttons->addWidget(cmdPutDesign);
  buttons->addStretch();
  auto* fileButtons = new QHBoxLayout;
  fileButtons->addWidget(cmdReload);
  fileButtons->addWidget(cmdUndoWrite);
  fileButtons->addWidget(cmdRestore);
  fileButtons->addStretch();
  lblStatus = Named(new QLabel(this), "lblStatus");
  lblStatus->setWordWrap(true);

  column->addWidget(lblTown);
  column->addWidget(lblPlayers);
  column->addWidget(lblFile);
  column->addWidget(lblEmulator);
  // The stretch of 1 gives the grids all the height left over; the labels and buttons keep theirs.
  column->addWidget(Scroller, 1);
  column->addLayout(buttons);
  column->addLayout(fileButtons);
  column->addWidget(lblStatus);

  connect(cmdDesignView, &QPushButton::clicked, this, [this] { cmdDesignView_Click(); });
  connect(cmdAddToCollection, &QPushButton::clicked, this, [this] { cmdAddToCollection_Click(); });
  connect(cmdPutDesign, &QPushButton::clicked, this, [this] { cmdPutDesign_Click(); });
  connect(cmdReload, &QPushButton::clicked, this, [this] { cmdReload_Click(); });
  connect(cmdUndoWrite, &QPushButton::clicked, this, [this] { cmdUndoWrite_Click(); });
  connect(cmdRestore, &QPushButton::clicked, this, [this] { cmdRestore_Click(); });
  // With no grids yet nothing is selected and there is no write to undo, so this leaves the
  // buttons that need either disabled.
  ShowButtons();
}

// Only for a GameCube save, with town_ a valid index into its towns. The reference points into
// opened_, so it must not be kept across an assignment to opened_.
const TownSave& frmGameSave::Town() const {
  return opened_.save.towns[town_].save;
}

// Switches the window to a GameCube save. `town` counts from 0 and must be one of the towns in
// `opened`. The state is replaced first, then the header, the grids and the selection are made
// from it, in that order.
void frmGameSave::ShowSave(OpenedGameSave opened, std::size_t town) {
  // The bytes kept for undoing belong to one file and must not be written over another. The test
  // has to come first, while PathShown still answers for the save shown until now.
  if (opened.path != PathShown()) beforeLastWrite_.reset();
  game_ = nullptr;
  listing_ = {};
  opened_ = std::move(opened);
  town_ = town;
  const TownSave& save = Town();
  QStringList players;
  // Players are numbered from 1 but stored from 0. One who is absent is skipped and the others
  // keep their numbers, so a town with players 1 and 3 lists "1 ..." and "3 ...".
  for (int p = 1; p <= kPlayers; ++p) {
    if (save.players[p - 1].present) {
      players << QStringLiteral("%1 %2").arg(p).arg(
          Text(TrimmedGameText(save.players[p - 1].name)));
    }
  }
  QString form = QStringLiteral("%1, %2").arg(Text(std::string(SaveFormName(opened_.save.form))),
                                              Text(opened_.save.towns[town_].file.entry.gameCode));
  // town_ counts from 0 and the text from 1: town_ 1 in a file of two towns reads ", town 2 of 2".
  if (opened_.save.towns.size() > 1) {
    form += QStringLiteral(", town %1 of %2").arg(town_ + 1).arg(opened_.save.towns.size());
  }
  QString file = QStringLiteral("%1 (%2)").arg(NativePath(opened_.path), form);
  if (save.secondCopyDiffers) {
    file += QStringLiteral(
        "\nIts second save copy differs from the first (the game was saving): "
        "a change replaces it with the first.");
  }
  ShowHeader(Text(TrimmedGameText(save.townName)), players.join(QStringLiteral(", ")), file);
  // The grids must be filled before ShowFirstBlank, which looks through their items.
  BuildGroups();
  ShowFirstBlank();
}

// Takes texts already made up, so it serves both kinds of save. game_ must be set beforehand,
// since the warning about the emulator is worded by it. It also clears the status line, so a
// status meant to last has to be set afterwards.
void frmGameSave::ShowHeader(const QString& townName, const QString& players, const QString& file) {
  setWindowTitle(InGame(QStringLiteral("Game Save: %1").arg(townName), ws_));
  lblTown->setText(townName);
  lblPlayers->setText(QStringLiteral("Players: %1").arg(players));
  lblFile->setText(file);
  lblEmulator->setText(
      QStringLiteral("Close %1 before you change this save. While the emulator runs, it keeps the "
                     "%2 in memory and later writes it back, over any design written here.")
          .arg(EmulatorWords(),
               game_ == nullptr ? QStringLiteral("memory card") : QStringLiteral("save")));
  lblStatus->clear();
}

void frmGameSave::ShowFirstBlank() {
  // A blank slot is where a design goes without loss; the first slot when there is none.
  const QStringList shown = ShownSlotNames();
  // Searches what the grids show, not the town's whole list, so a slot without an item is not
  // chosen.
  const auto blank = std::find_if(shown.begin(), shown.end(),
                                  [this](const QString& name) { return MarkedBlankNamed(name); });
  if (blank != shown.end()) {
    SelectNamed({*blank});
  } else if (!shown.empty()) {
    SelectNamed({shown.front()});
  }
  Watch();

  // A window already on the screen keeps the size the user gave it; only one not yet shown is
  // sized below.
  if (isVisible()) return;
  // Wide enough for a grid, as tall as the screen allows.
  const int width = groups_->sizeHint().width() + 2 * Scroller->frameWidth() +
                    Scroller->verticalScrollBar()->sizeHint().width() +
                    layout()->contentsMargins().left() + layout()->contentsMargins().right();
  // The size hint counts only a little of the scrolling column, hence the extra 480, kept 80 below
  // the screen's free height. A hint of 500 on a screen with 1040 free gives min(980, 960) = 960.
  const int height =
      std::min(sizeHint().height() + 480, screen()->availableGeometry().height() - 80);
  resize(std::max(width, this->width()), std::max(height, 300));
}

// The one place that decides whose path counts, for both kinds of save. It follows game_, so its
// answer changes as soon as game_ does.
const QString& frmGameSave::PathShown() const {
  return game_ == nullptr ? opened_.path : listing_.path;
}

// The file as it was when read, not as it is on disk now. The reference points into the window's
// state; a caller that needs the bytes after a new reading must copy them, as PutChecked does.
const std::vector<std::uint8_t>& frmGameSave::BytesShown() const {
  return game_ == nullptr ? opened_.bytes : listing_.bytes;
}

QString frmGameSave::EmulatorWords() const {
  return game_ == nullptr ? QStringLiteral("Dolphin")
                          : QStringLiteral("the emulator (melonDS or DeSmuME)");
}

// Deletes the headings and grids, then whatever the layout still holds, such as the stretch at its
// end, which is no widget. Pointers to items got from ItemNamed are dead after this.
void frmGameSave::ClearGroups() {
  for (QLabel* heading : lblGroups) delete heading;
  for (SlotList* grid : Grids) delete grid;
  lblGroups.clear();
  Grids.clear();
  while (QLayoutItem* item = groupLayout_->takeAt(0)) delete item;
}

void frmGameSave::BuildGroups() {
  ClearGroups();
  const TownSave& save = Town();
  // Collects indices into designSlots in the order of the file. The items keep these indices
  // instead of the slots, so a reading that leaves the slots in their places needs no new items.
  const auto slotsWhere = [&save](auto keep) {
    std::vector<int> indices;
    for (std::size_t i = 0; i < save.designSlots.size(); ++i) {
      if (keep(save.designSlots[i].id)) indices.push_back(static_cast<int>(i));
    }
    return indices;
  };
  for (int p = 1; p <= kPlayers; ++p) {
    if (!save.players[p - 1].present) continue;
    AddGroup(
        QStringLiteral("Player %1: %2").arg(p).arg(Text(TrimmedGameText(save.players[p - 1].name))),
        "lstSlots", p, slotsWhere([p](const SlotId& id) {
          return id.kind == SlotKind::Player && id.player == p;
        }));
  }
  AddGroup(QStringLiteral("Able Sisters (4 clothes, then 4 umbrellas)"), "lstSisters", 0,
           slotsWhere([](const SlotId& id) { return id.kind == SlotKind::Sisters; }));
  // With a problem there is a heading but no grid, so no storage slot can be selected or written.
  // The heading joins lblGroups so that ClearGroups deletes it with the rest.
  if (save.storageProblem) {
    auto* heading = Named(
        new QLabel(QStringLiteral("Card storage cannot be used: %1. The game ignores it too, so "
                                  "its designs are not shown.")
                       .arg(ReasonClause(*save.storageProblem)),
                   groups_),
        "lblStorage");
    heading->setWordWrap(true);
    lblGroups.push_back(heading);
    groupLayout_->addWidget(heading);
  } else {
    AddGroup(QStringLiteral("Card storage (in the order of the file; the game most likely shows "
                            "them in its 8 folders, 12 each)"),
             "lstStorage", 0,
             slotsWhere([](const SlotId& id) { return id.kind == SlotKind::Storage; }));
  }
  // Keeps the groups together at the top when the column is taller than they are.
  groupLayout_->addStretch();
}

// Adds one heading and its grid. `indices` point into the designSlots of the town shown and set
// the order of the items; an `index` of 0 is for a group that comes once and takes the name
// without a number.
void frmGameSave::AddGroup(const QString& heading, const char* name, int index,
                           const std::vector<int>& indices) {
  auto* label = new QLabel(heading, groups_);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  lblGroups.push_back(label);

  auto* grid = new SlotList(groups_);
  if (index > 0) {
    Named(grid, name, index);
  } else {
    Named(grid, name);
  }
  grid->setViewMode(QListView::IconMode);
  // In icon mode items could be dragged about; Static pins them, so their places keep the order of
  // the slots.
  grid->setMovement(QListView::Static);
  grid->setResizeMode(QListView::Fixed);
  grid->setWrapping(true);
  grid->setWordWrap(false);
  // Several slots can be added to the collection at once; ShowButtons disables the commands that
  // take just one.
  grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setIconSize(QSize(kSide * kScale, kSide * kScale));
  const QSize cell = CellSize(grid->font());
  grid->setGridSize(cell);
  grid->setSpacing(0);
  // Room for every line, so that the grid never scrolls inside the window's scrolling column.
  const int rows = (static_cast<int>(indices.size()) + kColumns - 1) / kColumns;
  const int margin = 2 * grid->frameWidth() + 8;
  grid->setFixedSize(kColumns * cell.width() + margin, rows * cell.height() + margin);

  for (const int at : indices) {
    auto* item = new QListWidgetItem(grid);
    // The index goes in first, because LookOf on the next line, and then ShowSlot, read the slot
    // through it.
    item->setData(kSlotRole, at);
    item->setData(kNameRole, LookOf(item).name);
    item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
    item->setSizeHint(cell - QSize(4, 4));
    ShowSlot(item);
  }
  Grids.push_back(grid);

  // Grids is read when the signal comes, not now, so the groups added after this one are cleared
  // too.
  connect(grid, &SlotList::SelectsAlone, this, [this, grid] {
    for (SlotList* other : Grids) {
      // clearSelection does not pass through selectionCommand, so the grids do not go on clearing
      // one another.
      if (other != grid) other->clearSelection();
    }
  });
  connect(grid, &QListWidget::itemSelectionChanged, this, [this] { ShowButtons(); });
  // A double click arrives here without the button, so the handler checks for itself that exactly
  // one slot is selected.
  connect(grid, &QListWidget::itemDoubleClicked, this, [this] { cmdDesignView_Click(); });

  groupLayout_->addWidget(label);
  groupLayout_->addWidget(grid);
}

// The size of one cell of a grid. It is measured over the whole town and not over one group, so
// each group gets the same cell and the columns line up from grid to grid.
QSize frmGameSave::CellSize(const QFont& font) const {
  // As wide as the widest line of a caption (a name of 16 characters, most of them narrow).
  const QFontMetrics metrics(font);
  int widest =
      std::max(kSide * kScale, metrics.averageCharWidth() * static_cast<int>(kDesignNameLength));
  // The average width is only a guess; a real caption wider than that widens the cell.
  for (const SlotLook& slot : Looks()) {
    widest = std::max(
        {widest, metrics.horizontalAdvance(slot.name), metrics.horizontalAdvance(slot.title)});
  }
  // Three lines of text go under the picture: the slot's name, the design's name and the palette.
  // A blank slot uses two of them.
  return {widest + 16, kSide * kScale + 3 * metrics.lineSpacing() + 16};
}

// For a GameCube save only, since it looks in Town. The pointer lives as long as the save now in
// opened_.
const TownSlot* frmGameSave::SlotOf(const QListWidgetItem* item) const {
  if (item == nullptr) return nullptr;
  return &Town().designSlots[static_cast<std::size_t>(item->data(kSlotRole).toInt())];
}

// What an item shows, looked up anew in the save now held, for either kind of game. `cells` points
// into that save, so the result must not outlive the next reading.
frmGameSave::SlotLook frmGameSave::LookOf(const QListWidgetItem* item) const {
  const auto at = static_cast<std::size_t>(item->data(kSlotRole).toInt());
  if (game_ != nullptr) {
    const GameSlot& slot = GameTownShown().designSlots[at];
    // A blank slot's title bytes are no title.
    return {Text(slot.name), slot.design.blank ? QString() : Text(slot.design.title),
            slot.design.palette, &slot.design.cells, slot.design.blank};
  }
  const TownSlot& slot = Town().designSlots[at];
  return {Name(slot.id), DesignName(slot.design), slot.design.palette, &slot.design.cells,
          IsBlank(slot.design)};
}

// The same as LookOf for every slot of the town but without items, because CellSize needs the
// captions before the grids are filled.
std::vector<frmGameSave::SlotLook> frmGameSave::Looks() const {
  std::vector<SlotLook> looks;
  if (game_ != nullptr) {
    for (const GameSlot& slot : GameTownShown().designSlots) {
      looks.push_back({Text(slot.name), slot.design.blank ? QString() : Text(slot.design.title),
                       slot.design.palette, &slot.design.cells, slot.design.blank});
    }
    return looks;
  }
  for (const TownSlot& slot : Town().designSlots) {
    looks.push_back({Name(slot.id), DesignName(slot.design), slot.design.palette,
                     &slot.design.cells, IsBlank(slot.design)});
  }
  return looks;
}

// Renews everything an item shows (its blank mark, text, tooltip and picture) from the save now
// held, so it serves a new item and one whose slot was just written alike.
void frmGameSave::ShowSlot(QListWidgetItem* item) const {
  const SlotLook slot = LookOf(item);
  const bool blank = slot.blank;
  item->setData(kBlankRole, blank);
  item->setText(
      blank ? QStringLiteral("%1\nblank").arg(slot.name)
            : QStringLiteral("%1\n%2\npalette %3").arg(slot.name, slot.title).arg(slot.palette));
  item->setToolTip(blank ? QStringLiteral("Slot %1: blank").arg(slot.name)
                         : QStringLiteral("Slot %1: \"%2\", palette %3")
                               .arg(slot.name, slot.title)
                               .arg(slot.palette));
  DrawSlot(item);
}

void frmGameSave::DrawSlot(QListWidgetItem* item) const {
  // A slot's design was made in the game, so it shows in the game's own colours whatever set
  // the conversions use.
  static const ColourTables kGameColours = TablesOfColourSet(ColourSet::GameData);
  const SlotLook slot = LookOf(item);
  const QImage picture =
      slot.blank
          ? BlankPicture(palette().color(QPalette::Window), palette().color(QPalette::Mid))
          : DesignPicture(game_ == nullptr ? kGameColours.PaletteColor : gameColours_.PaletteColor,
                          *slot.cells, slot.palette);
  item->setData(kPictureRole, picture);
  // The same pixels when selected: the style would tint them, and the colours are the point.
  const QPixmap shown = Enlarged(picture, kScale);
  QIcon icon(shown);
  icon.addPixmap(shown, QIcon::Selected);
  item->setIcon(icon);
}

void frmGameSave::ShowStatus(const QString& text) {
  lblStatus->setText(text);
}

// Empty for a save read through the Game interface, whose slots are known by name alone;
// ShownSlotNames works for both kinds. The order is that of the grids, which ReadAgain compares
// with the file's.
std::vector<SlotId> frmGameSave::ShownSlots() const {
  std::vector<SlotId> ids;
  if (game_ != nullptr) return ids;
  for (const SlotList* grid : Grids) {
    for (int i = 0; i < grid->count(); ++i) ids.push_back(SlotOf(grid->item(i))->id);
  }
  return ids;
}

std::vector<SlotId> frmGameSave::SelectedSlots() const {
  std::vector<SlotId> ids;
  if (game_ != nullptr) return ids;
  for (const SlotList* grid : Grids) {
    for (int i = 0; i < grid->count(); ++i) {
      if (grid->item(i)->isSelected()) ids.push_back(SlotOf(grid->item(i))->id);
    }
  }
  return ids;
}

void frmGameSave::Select(const std::vector<SlotId>& ids) {
  QStringList names;
  for (const SlotId& slot : ids) names << Name(slot);
  SelectNamed(names);
}

QStringList frmGameSave::ShownSlotNames() const {
  QStringList names;
  for (const SlotList* grid : Grids) {
    for (int i = 0; i < grid->count(); ++i) names << grid->item(i)->data(kNameRole).toString();
  }
  return names;
}

// In the order of the grids, not of the clicks, which is also the order in which
// cmdAddToCollection_Click appends the designs.
QStringList frmGameSave::SelectedSlotNames() const {
  QStringList names;
  for (const SlotList* grid : Grids) {
    for (int i = 0; i < grid->count(); ++i) {
      if (grid->item(i)->isSelected()) names << grid->item(i)->data(kNameRole).toString();
    }
  }
  return names;
}

// Replaces the selection in all grids by these slots. Names that are not shown are passed over,
// and an empty list just clears the selection.
void frmGameSave::SelectNamed(const QStringList& names) {
  for (SlotList* grid : Grids) grid->clearSelection();
  bool first = true;
  for (const QString& slot : names) {
    QListWidgetItem* item = ItemNamed(slot);
    if (item == nullptr) continue;
    if (first) {
      // NoUpdate makes the item current, for the keyboard, without letting Qt change the
      // selection, which is set item by item below.
      item->listWidget()->setCurrentItem(item, QItemSelectionModel::NoUpdate);
      item->listWidget()->setFocus();
      first = false;
    }
    item->setSelected(true);
  }
  // Called even if no selection changed and so no signal came: the state of Undo depends on
  // beforeLastWrite_, not on the selection.
  ShowButtons();
}

QListWidgetItem* frmGameSave::Item(const SlotId& slot) const {
  return ItemNamed(Name(slot));
}

// Null when no grid shows a slot of that name, which callers must expect of names from outside the
// grids. The item belongs to its grid and goes with it in ClearGroups.
QListWidgetItem* frmGameSave::ItemNamed(const QString& name) const {
  for (const SlotList* grid : Grids) {
    for (int i = 0; i < grid->count(); ++i) {
      if (grid->item(i)->data(kNameRole).toString() == name) return grid->item(i);
    }
  }
  return nullptr;
}

QImage frmGameSave::Thumbnail(const SlotId& slot) const {
  return ThumbnailNamed(Name(slot));
}

// A null image when the slot is not shown.
QImage frmGameSave::ThumbnailNamed(const QString& name) const {
  const QListWidgetItem* item = ItemNamed(name);
  return item == nullptr ? QImage() : item->data(kPictureRole).value<QImage>();
}

bool frmGameSave::MarkedBlank(const SlotId& slot) const {
  return MarkedBlankNamed(Name(slot));
}

// False can mean that the slot holds a design or that it is not shown at all.
bool frmGameSave::MarkedBlankNamed(const QString& name) const {
  const QListWidgetItem* item = ItemNamed(name);
  return item != nullptr && item->data(kBlankRole).toBool();
}

// Must run after each change of the selection and of beforeLastWrite_. It counts names, not
// SlotIds, because SelectedSlots is empty for a save of another game.
void frmGameSave::ShowButtons() {
  const auto selected = static_cast<std::size_t>(SelectedSlotNames().size());
  cmdDesignView->setEnabled(selected == 1);
  cmdAddToCollection->setEnabled(selected >= 1);
  cmdPutDesign->setEnabled(selected == 1);
  cmdUndoWrite->setEnabled(beforeLastWrite_.has_value());
}

void frmGameSave::cmdDesignView_Click() {
  if (game_ != nullptr) {
    const QStringList named = SelectedSlotNames();
    // The buttons are not the only way here: a double click with Ctrl can leave no slot or several
    // selected.
    if (named.size() != 1) return;
    lblStatus->setText(QStringLiteral("Slot %1 is open in the Design View.").arg(named.front()));
    emit DesignOpened(EntryOfSlot(GameSlotNamed(named.front())->design));
    return;
  }
  const std::vector<SlotId> selected = SelectedSlots();
  if (selected.size() != 1) return;
  const TownSlot* slot = Town().Slot(selected.front());
  lblStatus->setText(QStringLiteral("Slot %1 is open in the Design View.").arg(Name(slot->id)));
  emit DesignOpened(CollectionEntryOf(slot->design).entry);
}

// Appends the selected designs one by one and reports at the end. Blank slots are counted and left
// out: with 1:1, 1:2 and 1:3 selected and 1:2 blank, the status says "2 designs added to the
// collection (1:1, 1:3)" and that 1 blank slot was left out.
void frmGameSave::cmdAddToCollection_Click() {
  QStringList added;
  QStringList changed;
  int blanks = 0;
  bool full = false;
  for (const QString& name : SelectedSlotNames()) {
    if (MarkedBlankNamed(name)) {
      ++blanks;
      continue;
    }
    // Another game's title goes into the entry as it stands; a GameCube name into the
    // collection's code page, which may lack some of its characters.
    const SlotDesign* design = game_ == nullptr
                                   ? &Town().Slot(ParseSlotName(name.toStdString()).Value())->design
                                   : nullptr;
    const CollectionEntryFromSlot entry =
        design == nullptr ? CollectionEntryFromSlot{EntryOfSlot(GameSlotNamed(name)->design), false}
                          : CollectionEntryOf(*design);
    // A refused entry means that the collection is full, so the rest are not tried; those added
    // before it stay.
    if (!ws_.Collection.Append(entry.entry)) {
      full = true;
      break;
    }
    added << name;
    // Set only for a GameCube slot, as the entry of another game is made with false; `design` is
    // therefore not null here.
    if (entry.nameChanged) {
      changed << QStringLiteral("%1: \"%2\" became \"%3\"")
                     .arg(name, DesignName(*design), ShownName(entry.entry.Name));
    }
  }
  QString status = added.isEmpty() ? QStringLiteral("Nothing was added to the collection.")
                                   : QStringLiteral("%1 added to the collection (%2).")
                                         .arg(Plural(added.size(), "design", "designs"),
                                              added.join(QStringLiteral(", ")));
  if (blanks > 0) {
    status += QStringLiteral(" %1 left out: a blank slot holds no design.")
                  .arg(Plural(blanks, "blank slot", "blank slots"));
  }
  lblStatus->setText(status);
  // Sent once for the whole batch, only if something was added, and ahead of the messages below.
  if (!added.isEmpty()) emit CollectionChanged();
  if (!changed.isEmpty()) {
    services_.messages.Show(
        QStringLiteral("The collection's names cannot hold every character of the game's, so "
                       "these names changed (each character it lacks is now \"?\"):\n\n%1")
            .arg(changed.join(QLatin1Char('\n'))));
  }
  if (full) {
    services_.messages.Show(Sentence(QString::fromStdString(FullCollectionReason())) +
                            QStringLiteral(" %1 added before it was full.")
                                .arg(added.isEmpty()
                                         ? QStringLiteral("None was")
                                         : Plural(added.size(), "design was", "designs were")));
  }
}

// The designs that may go into this save. offers_ may be unset, which counts as no designs.
std::vector<DesignOffer> frmGameSave::OffersForSave() const {
  std::vector<DesignOffer> offers = offers_ ? offers_() : std::vector<DesignOffer>();
  // For another game, an entry made from an empty design tells by its Game field which game's
  // designs fit.
  const DesignGame own = game_ == nullptr ? DesignGame::GameCube : EntryOfSlot({}).Game;
  std::erase_if(offers, [own](const DesignOffer& offer) { return offer.design.Game != own; });
  return offers;
}

void frmGameSave::cmdPutDesign_Click() {
  const QStringList selected = SelectedSlotNames();
  if (selected.size() != 1) return;
  const QString slot = selected.front();
  // Fetched once, and each turn of the loop below gets the same list, so the index kept in
  // `resumed` still means the same design when the dialog comes back.
  std::vector<DesignOffer> offers = OffersForSave();
  if (offers.empty()) {
    // offers_ is asked again, unfiltered, to tell "there is no design" from "there are designs,
    // but for another game".
    services_.messages.Show(
        QStringLiteral("There is no design to put into slot %1. Open one in the Design View (a "
                       "result, a collection entry or a slot), or select an entry in the "
                       "collection window.")
            .arg(slot) +
        (offers_ && !offers_().empty()
             ? QStringLiteral(" The designs there are are of another game than this save's: "
                              "their colour numbers mean other colours in it.")
             : QString()));
    return;
  }
  // Said before anything is chosen: a file that cannot take the design now.
  if (Result<void> changeable = CheckChangeable(PathShown(), BytesShown()); !changeable) {
    // The last argument leaves out the advice on what to do; the message gives just the reason.
    Refused(QStringLiteral("No design can be put into slot %1 of %2 now")
                .arg(slot, QuotedPath(PathShown())),
            changeable.Error(), false);
    return;
  }
  // The dialog runs an event loop: should the window go in the meantime, so does the dialog.
  // No at the question brings it back as it was left.
  QPointer<frmGameSave> self(this);
  // The chosen offer and the text typed at the last closing; empty on the first turn, when the
  // dialog starts with its own defaults.
  std::optional<std::pair<int, QString>> resumed;
  for (;;) {
    QPointer<dlgPutDesign> dialog =
        game_ == nullptr
            ? new dlgPutDesign(ws_.PaletteColor, slot,
                               Town().Slot(ParseSlotName(slot.toStdString()).Value())->design,
                               offers, this)
            : new dlgPutDesign(gameColours_.PaletteColor, slot, GameSlotNamed(slot)->design, *game_,
                               offers, this);
    if (resumed) dialog->Resume(resumed->first, resumed->second);
    const int answer = dialog->exec();
    // The dialog is a child of this window, so it goes with it. If either is gone, neither may be
    // touched any more.
    if (!self || !dialog) return;
    // A copy, because Chosen returns a reference into the dialog, which is deleted a few lines
    // below before the offer is used.
    const DesignOffer offer = dialog->Chosen();
    const GameName name = dialog->ChosenName();
    const std::string title = dialog->ChosenTitle();
    resumed.emplace(dialog->ChosenOffer(), dialog->TypedName());
    // Deleted by hand: as a child of the window, each dialog would otherwise stay until the window
    // goes.
    delete dialog.data();
    if (answer != QDialog::Accepted) return;
    // True means that the matter is closed, whether written or refused; false means that the user
    // answered No, and the dialog opens again.
    const bool done = game_ == nullptr
                          ? PutDesign(ParseSlotName(slot.toStdString()).Value(), offer, name)
                          : PutGameDesign(slot, offer, title);
    if (done || !self) return;
  }
}

void frmGameSave::Refused(const QString& what, const Failure& failure, bool advise) {
  QString toDo;
  // Without advice each failure is treated as Invalid, the case that adds none; the reason itself
  // is still shown.
  switch (advise ? failure.kind : FailureKind::Invalid) {
    case FailureKind::Invalid:
      break;
    case FailureKind::Unwritable:
      toDo = QStringLiteral(
          " Make the file and its folder writable and see that its disk has room, then try "
          "again.");
      break;
    case FailureKind::Corrupt:
      toDo = QStringLiteral(
                 " Close %1 and any other program that may use the file, then try again; "
                 "Restore a Copy puts back a copy kept of it.")
                 .arg(EmulatorWords());
      break;
    default:
      toDo = QStringLiteral(" Open the file again (File > Open Game Save) once it can be read.");
      break;
  }
  // The pieces supply their own joints: `what` and the reason come without a full stop, and the
  // advice starts with a space or is empty.
  services_.messages.Show(QStringLiteral("%1: %2.%3").arg(what, ReasonClause(failure), toDo));
}

// Puts a design into a GameCube slot. It returns false only when the user answers No; a refusal
// has been shown already and returns true, so that the dialog does not come back.
bool frmGameSave::PutDesign(const SlotId& slot, const DesignOffer& offer, const GameName& name) {
  const SlotWrite write{town_, slot, DesignOfEntry(offer.design, name)};
  // The write's own checks first, on the bytes shown, so that nothing is asked in vain.
  if (const Result<void> checked = CheckSlotPut(opened_, write); !checked) {
    RefusedPut(Name(slot), checked.Error());
    return true;
  }
  // The lambda refers to the local `write` and to opened_; that holds because PutChecked calls it,
  // if at all, before it returns.
  return PutChecked(Name(slot), Text(TrimmedGameText(Town().townName)), DesignName(write.design),
                    write.design.palette, [&] { return PutIntoSlot(writer_, opened_, write); });
}

void frmGameSave::RefusedPut(const QString& slot, const Failure& failure) {
  Refused(QStringLiteral("The design was not put into slot %1 of %2")
              .arg(slot, QuotedPath(PathShown())),
          failure);
}

// The part of a put common to both kinds of save: it asks, calls `write` only after a Yes, keeps
// the old bytes for undoing, reads the file again and reports. `slot` must be shown in a grid,
// since its present design is looked up there. Returns false only on No.
bool frmGameSave::PutChecked(const QString& slot, const QString& townName, const QString& title,
                             int palette, const std::function<Result<SlotWritten>()>& write) {
  // Empty while no copy of this file is kept yet; the text below then says where one will go
  // instead of where it is.
  const QString kept = writer_.BackupOf(PathShown());
  const QString details =
      QStringLiteral("New: \"%1\", palette %2\n\nFile: %3\n%4\n\nClose %5 first.")
          .arg(title)
          .arg(palette)
          .arg(NativePath(PathShown()),
               kept.isEmpty()
                   ? QStringLiteral("Before the change, Tessilo keeps a copy of the file as it "
                                    "is now in %1.")
                         .arg(NativePath(SaveBackupFolder(services_.dataFolder)))
                   : QStringLiteral("The copy of the file as it was before the first change "
                                    "stays in %1.")
                         .arg(NativePath(kept)),
               EmulatorWords());
  // A design the slot holds is named, and No is the default: Enter loses nothing.
  const SlotLook now = LookOf(ItemNamed(slot));
  const QString question =
      now.blank ? QStringLiteral("Replace the design in slot %1 of %2?\n\nNow: blank\n%3")
                      .arg(slot, townName, details)
                : QStringLiteral(
                      "Replace \"%1\"? It will be gone from the game; a copy of the save "
                      "is kept.\n\nSlot %2 of %3 now: \"%1\", palette %4\n%5")
                      .arg(now.title, slot, townName)
                      .arg(now.palette)
                      .arg(details);
  if (services_.messages.Ask(question, QMessageBox::Yes | QMessageBox::No, {},
                             now.blank ? QMessageBox::Yes : QMessageBox::No) != QMessageBox::Yes) {
    return false;
  }
  // A copy, since BytesShown refers to state that ReadAgain replaces. It goes into
  // beforeLastWrite_ only once the write has succeeded, so a failed one leaves the earlier undo as
  // it was.
  const std::vector<std::uint8_t> before = BytesShown();
  const Result<SlotWritten> written = write();
  if (!written) {
    RefusedPut(slot, written.Error());
    return true;
  }
  beforeLastWrite_ = before;
  lastWrite_ = QStringLiteral("\"%1\" went into slot %2").arg(title, slot);
  QString said = QStringLiteral(
                     "Slot %1 of %2 now holds \"%3\" (palette %4), in %5.\n\nThe copy "
                     "of the file as it was before its first change is kept in %6.")
                     .arg(slot, townName, title)
                     .arg(palette)
                     .arg(NativePath(PathShown()), NativePath(written.Value().backup));
  for (const QString& note : written.Value().notes) said += QLatin1Char('\n') + note;
  ReadAgain();
  // After ReadAgain, which may have rebuilt the grids and lost the selection. It also calls
  // ShowButtons, which enables Undo now that beforeLastWrite_ is set.
  SelectNamed({slot});
  // Set this late because ReadAgain may go through ShowHeader, which clears the line.
  lblStatus->setText(QStringLiteral("\"%1\" was written into slot %2.").arg(title, slot));
  services_.messages.Show(said);
  return true;
}

// Brings the window up to date with the file after a write. When the file or the town cannot be
// read, it says so, keeps the old state and returns false.
bool frmGameSave::ReadAgain() {
  if (game_ != nullptr) return ReadGameAgain();
  Result<OpenedGameSave> read = OpenGameSave(opened_.path);
  // The order matters: the value exists only if the reading succeeded, and the town may be looked
  // at only if the file still has that many.
  if (!read || town_ >= read.Value().save.towns.size() ||
      !read.Value().save.towns[town_].Usable()) {
    services_.messages.Show(
        QStringLiteral("%1 was written, but it cannot be read again%2; the window still shows "
                       "it as it was.")
            .arg(SaveFileWords(opened_.path),
                 read ? QString() : QStringLiteral(": ") + FileReasonClause(read.Error())));
    return false;
  }
  // A write changes no player nor card storage: the same slots, shown anew in place.
  const std::vector<SlotId> before = ShownSlots();
  // Only now may the old save go: ShownSlots above still looked up its slots through the items'
  // indices.
  opened_ = std::move(read).Value();
  std::vector<SlotId> now;
  for (const TownSlot& slot : Town().designSlots) now.push_back(slot.id);
  // With the same slots in the same order, the indices in the items still fit. Otherwise they
  // would point to wrong slots, so ShowSave builds the grids anew.
  if (now != before) {
    ShowSave(std::move(opened_), town_);
    return true;
  }
  for (SlotList* grid : Grids) {
    // The items stay and only what they show is renewed, so the selection and the scroll position
    // are kept.
    for (int i = 0; i < grid->count(); ++i) ShowSlot(grid->item(i));
  }
  // QFileSystemWatcher stops watching a file that is renamed or removed, which can happen when a
  // write replaces it, so the watch is set again.
  Watch();
  return true;
}

}  // namespace tessilo
