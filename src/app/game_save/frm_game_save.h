#pragma once
// The Game Save window: one town of a game save, its players and every design slot as a
// thumbnail in the game's own colours (Game Data, whatever set the conversions use), with its
// slot name (SlotName), design name and palette; blank slots are marked. From it a slot's
// design opens in the Design View, selected designs join the collection, and a design goes into
// a slot (the put dialog, a question, then the safe write of media/gamesave/game_save_file.h).
// It says once, in a line of its own, that Dolphin must be closed while a save is changed.
//
// It opens with the first blank slot selected. Before the put dialog, it checks that the file
// is still as it read it and can be written, and says what to do when not; it watches the file
// and shows it anew by itself (saying so) when another program changes it, and Reload reads it
// again on demand. Undo Last Write puts back the file as it was before the window's last write,
// Restore a Copy puts back one of its kept copies; both keep the file as it is first.
//
// Made on first use by the composition root, deletes itself when closed; opening another save
// shows that one in the same window. It knows no other window: opening a design in the Design
// View and a change of the collection are signals, and the designs it can put into a slot come
// from a function the composition root hands it. One GameSaveWriter serves the window's life,
// so each file gets one kept copy, before its first change. Every message goes through
// Services.
//
// A save of another game (the DS game's) is shown through its Game interface (ShowGameSave):
// its town, players and slots as the game lists them (P:N, sisters:N, flag), in the game's
// colours; Open in Design View and Add to Collection give entries of that game; a put goes
// through the game's plan and check and the same safe writer; Reload, Undo Last Write and
// Restore a Copy work as for a GameCube save. Such a save has no card storage and no town of
// several on one card; a second copy that differs is not replaced by a write but refuses it
// (the game's reason, said in the window).
//
// The slots stand in one grid of thumbnails per group (each present player's 8, the Able
// Sisters' 8, card storage's 96, 8 to a row), in one scrolling column. A selection may span the
// groups: a click (or arrow key) alone selects in its group and clears the others, Ctrl and
// Shift add to it.

#include <QImage>
#include <QListWidget>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "app/game_save/dlg_put_design.h"
#include "core/colour/colour_sets.h"
#include "core/games/game.h"
#include "core/gamesave/slots.h"
#include "core/model/workspace.h"
#include "media/games/game_files.h"
#include "media/gamesave/game_save_file.h"

class QFileSystemWatcher;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace tessilo {

struct Services;

// One group's grid of slots, a list of thumbnails. It says when a selection made in it is to
// stand alone (a click or an arrow key without Ctrl or Shift), so that the window clears the
// other grids' selections.
class SlotList : public QListWidget {
  Q_OBJECT
 public:
  using QListWidget::QListWidget;

 signals:
  void SelectsAlone();

 protected:
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override;
};

class frmGameSave : public QWidget {
  Q_OBJECT
 public:
  // The designs that can be put into a slot now (the Design View's, the collection entry
  // selected); empty when there is none.
  using DesignOffers = std::function<std::vector<DesignOffer>()>;

  // Thumbnails are 2 screen pixels a cell.
  static constexpr int kScale = 2;
  static constexpr int kColumns = 8;

  frmGameSave(Workspace& ws, Services& services, DesignOffers offers);
  ~frmGameSave() override;

  // Shows town `town` of the save, in place of what the window showed; the first blank slot
  // (else the first slot) is selected.
  void ShowSave(OpenedGameSave opened, std::size_t town);
  // Shows town `town` of a save of `game` (which outlives the window) as the game lists it, in
  // place of what the window showed; the first blank slot (else the first) is selected.
  void ShowGameSave(const Game& game, OpenedGameSaveListing opened, std::size_t town);
  // The game whose interface reads the save shown; null for a GameCube save (read by its own
  // code: Opened, Town). And a save of another game as it was read.
  const Game* GameShown() const { return game_; }
  const OpenedGameSaveListing& GameOpened() const { return listing_; }

  // The save shown and its town.
  const OpenedGameSave& Opened() const { return opened_; }
  std::size_t TownIndex() const { return town_; }
  const TownSave& Town() const;

  // Whether the window was closed (it deletes itself soon after): a save to show needs another.
  bool Closed() const { return closed_; }

  // Says `text` in the status line, in place of what the last action did (a request the window
  // sent out that came to nothing).
  void ShowStatus(const QString& text);

  // The slots shown, in the order of their groups; the selected ones, in the same order. Those
  // of a GameCube save only (none while another game's is shown: the ...Named ones below).
  std::vector<SlotId> ShownSlots() const;
  std::vector<SlotId> SelectedSlots() const;
  // Selects exactly these slots (and makes the first current).
  void Select(const std::vector<SlotId>& ids);
  // The line of a slot in its grid, and the 32 x 32 picture its thumbnail shows; null when the
  // window shows no such slot.
  QListWidgetItem* Item(const SlotId& slot) const;
  QImage Thumbnail(const SlotId& slot) const;
  // Whether the thumbnail marks the slot as blank.
  bool MarkedBlank(const SlotId& slot) const;
  // The same by the slots' names (SlotName; "P:N", "sisters:N", "flag"), for a save of any game.
  QStringList ShownSlotNames() const;
  QStringList SelectedSlotNames() const;
  void SelectNamed(const QStringList& names);
  QListWidgetItem* ItemNamed(const QString& name) const;
  QImage ThumbnailNamed(const QString& name) const;
  bool MarkedBlankNamed(const QString& name) const;

  // The buttons' handlers, callable as a click would.
  void cmdDesignView_Click();
  void cmdAddToCollection_Click();
  void cmdPutDesign_Click();
  void cmdReload_Click();
  void cmdUndoWrite_Click();
  void cmdRestore_Click();

 signals:
  // "Open in Design View": the design to open (as a collection entry: its name in the
  // collection's code page, its palette and cells).
  void DesignOpened(const DesignEntry& design);
  // Designs were added to the collection.
  void CollectionChanged();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // Controls, each carrying its name as its object name (tests find them so). The grids are
  // lstSlots(1)..(4) for the players (those present), lstSisters and lstStorage (none when card
  // storage cannot be used: lblStorage says why), in this order among the window's children.
  QLabel* lblTown = nullptr;
  QLabel* lblPlayers = nullptr;
  QLabel* lblFile = nullptr;
  QLabel* lblEmulator = nullptr;  // close Dolphin first
  QScrollArea* Scroller = nullptr;
  std::vector<QLabel*> lblGroups;
  std::vector<SlotList*> Grids;
  QPushButton* cmdDesignView = nullptr;
  QPushButton* cmdAddToCollection = nullptr;
  QPushButton* cmdPutDesign = nullptr;
  QPushButton* cmdReload = nullptr;
  QPushButton* cmdUndoWrite = nullptr;  // enabled once the window has written the file
  QPushButton* cmdRestore = nullptr;
  QLabel* lblStatus = nullptr;  // what the last action did

  // A slot as its thumbnail and caption show it, from whichever save is shown.
  struct SlotLook {
    QString name;
    QString title;
    int palette = 1;
    const EntryData* cells = nullptr;
    bool blank = false;
  };

  void BuildLayout();
  void BuildGroups();
  void BuildGameGroups();
  // A grid of the slots at `indices` of the town's slots.
  void AddGroup(const QString& heading, const char* name, int index,
                const std::vector<int>& indices);
  // What the window shows above the grids, and what it shows a slot as.
  void ShowHeader(const QString& townName, const QString& players, const QString& file);
  void ShowFirstBlank();
  SlotLook LookOf(const QListWidgetItem* item) const;
  std::vector<SlotLook> Looks() const;
  // The file shown and its bytes as read, whichever game's.
  const QString& PathShown() const;
  const std::vector<std::uint8_t>& BytesShown() const;
  // How the window names the emulator to close: "Dolphin", or the DS emulators.
  QString EmulatorWords() const;
  // The designs that can go into a slot of the save shown: those of its game.
  std::vector<DesignOffer> OffersForSave() const;
  // The entry a slot of another game's save gives the Design View and the collection.
  DesignEntry EntryOfSlot(const GameDesign& design) const;
  const GameTown& GameTownShown() const;
  const GameSlot* GameSlotNamed(const QString& name) const;
  bool PutGameDesign(const QString& slot, const DesignOffer& offer, const std::string& title);
  // The question before a design (`title`, `palette`) replaces what slot `slot` holds now, then
  // `write` and what it did said; false when the question was answered No.
  bool PutChecked(const QString& slot, const QString& townName, const QString& title, int palette,
                  const std::function<Result<SlotWritten>()>& write);
  void RefusedPut(const QString& slot, const Failure& failure);
  void ClearGroups();
  // The save read again as its game reads it; false when it cannot be.
  bool ReadGameAgain();
  // Reads the file shown again as its game reads it and shows it; what is wrong when it cannot
  // (a phrase), the window then as it was.
  std::optional<QString> ShowFileAgain();
  // What a kept copy holds other than the town shown, for Restore a Copy.
  QString ChangesOfCopy(const QString& copyPath) const;
  void ShowButtons();
  // The room of one slot in a grid: its thumbnail above three lines of caption.
  QSize CellSize(const QFont& font) const;
  // The slot's caption, tooltip and thumbnail from the save shown; its picture alone.
  void ShowSlot(QListWidgetItem* item) const;
  void DrawSlot(QListWidgetItem* item) const;
  const TownSlot* SlotOf(const QListWidgetItem* item) const;
  // The save read again after a write: the window shows it, its selection kept. False, with a
  // message, when it cannot be read.
  bool ReadAgain();
  // The write's steps after the dialog: check, ask, write, say. False when the question was
  // answered No, so that the dialog comes back.
  bool PutDesign(const SlotId& slot, const DesignOffer& offer, const GameName& name);
  // The refusal of a change to the file: what, why, and what the player can do (unless the
  // reason says it, as every early check's does: `advise` false).
  void Refused(const QString& what, const Failure& failure, bool advise = true);
  // Reads the file again and shows it, the selection kept; `why` goes to the status line. False,
  // with a message, when it cannot be read.
  bool Reload(const QString& why);
  // The file changed on disk: shown anew when it holds other bytes than the window's.
  void FileChanged();
  void Watch();
  // Puts `bytes` back in place of the file after the question `question`; says `done`.
  void PutBack(const std::vector<std::uint8_t>& bytes, const QString& question,
               const QString& done);

  Workspace& ws_;
  Services& services_;
  DesignOffers offers_;
  const Game* game_ = nullptr;  // the game of listing_; null while a GameCube save is shown
  OpenedGameSaveListing listing_;
  ColourTables gameColours_;  // game_'s own colours
  OpenedGameSave opened_;
  std::size_t town_ = 0;
  GameSaveWriter writer_;
  // The file as it was before the window's last write into it, and what that write was.
  std::optional<std::vector<std::uint8_t>> beforeLastWrite_;
  QString lastWrite_;
  bool closed_ = false;
  QFileSystemWatcher* watcher_ = nullptr;
  QWidget* groups_ = nullptr;
  QVBoxLayout* groupLayout_ = nullptr;
};

}  // namespace tessilo
