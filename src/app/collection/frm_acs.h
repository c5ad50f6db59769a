#pragma once
// The collection window "ACS": lists the entries of the collection by name, previews the
// selected one, and renames, moves, removes and reopens entries; "&Load ACS" and "&Save ACS"
// read and write the whole collection as a collection file. The window keeps no data of its
// own: the collection is Workspace::Collection, so closing the window loses nothing. Made on
// first use by ShowCollectionWindow, deletes itself when closed. It knows no other window:
// opening an entry in the Design View is a signal, and what is asked before a load replaces
// the collection is handed in (MayReplaceCollection).
//
// Entries may be of several games (DesignEntry::Game): "&Load ACS" reads both forms of
// collection file (".acs", ".acsx"), the preview draws an entry in its own game's colours
// (ColoursOf), never another's, and the list marks an entry of another game than the one in use.
//
// The list's selected position is the index of the selected entry (-1: none). Any change of
// the selection, by mouse, keyboard or the window's own code, shows that entry: its name
// without surrounding blanks in txtName, its design in picACS.

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "core/model/workspace.h"

class QLabel;
class QLineEdit;
class QListView;
class QPushButton;

namespace tessilo {

class CdlgEx;
class EntryListModel;
class PixelSurface;
struct Services;

inline const QString kNotValidMessage = QStringLiteral("Not a valid ACS file.");
// In the status line when "Design View" or "Copy Guide..." is pressed with nothing selected.
inline const QString kSelectFirstStatus =
    QStringLiteral("Select a design in the list first: Design View and Copy Guide work on it.");

class frmACS : public QWidget {
  Q_OBJECT
 public:
  // The window's size is its client area (the outer size of the layout, frame not counted).
  static constexpr int kWidth = 452;
  static constexpr int kHeight = 383;

  // `dialog` is the program's one file dialog object.
  frmACS(Workspace& ws, Services& services, CdlgEx& dialog);

  // Refills lstNames from the collection (RefreshEntryList's work): every name exactly as
  // stored, trailing blanks included, and nothing selected. The preview and txtName keep what
  // they show. Costs the same whatever the collection holds: lines are made as they are shown.
  void FillList();
  // The selected position, -1 when nothing is selected.
  int SelectedIndex() const;
  // Selects position i (-1: nothing), which shows the entry as a click does.
  void Select(int i);
  // The title marks unsaved changes of the collection ("ACS*"); to be called after each change.
  void ShowModified();

  // Asked before a load replaces the collection; a load goes on only on true. At first: with
  // unsaved changes, whether to save them (Save, Discard, Cancel; SavedOrDiscarded).
  std::function<bool()> MayReplaceCollection;

  // The colour table an entry of `game` is drawn in (the preview), or null for none (the
  // preview stays blank); `other` may hold it. At first: the loaded colours for the game in use.
  std::function<const ColourTable<std::int32_t>*(DesignGame game, ColourTable<std::int32_t>& other)>
      ColoursOf;
  // The entries of a file just read, before they replace the collection (a collection of
  // other games asked about: other_game_flow.h); nothing: the load is cancelled, all as it was.
  // `matched`: they are not what the file holds, and the collection then has no file of its own.
  struct LoadedEntries {
    std::vector<DesignEntry> entries;
    bool matched = false;
  };
  std::function<std::optional<LoadedEntries>(std::vector<DesignEntry> entries, const QString& path)>
      TakeLoaded;

  // File > Open Collection...: "&Load ACS", which first asks MayReplaceCollection.
  void ChooseAndLoad() { cmdLoad_Click(); }
  // Loads the collection file at `path` as "&Load ACS" loads the one chosen in its dialog (a
  // file given from outside: the command line, a drop).
  void LoadFile(const QString& path);

 signals:
  // A local file dropped on the window (the first of several), once the drop has returned: a
  // game's design file to add to the collection, any other file to open as a dropped one.
  void FileDropped(const QString& path);
  // "Design &View" (or a double-click) on entry `index`: it is to be opened in the Design View.
  void EntryOpenRequested(int index);
  // "Copy &Guide…" with entry `index` selected: it is to be shown in the Copy Guide. The
  // Design View's design is left alone.
  void CopyGuideRequested(int index);
  // "Open as &Mural" with entry `index` selected: the mural its tile belongs to ("Cat 1-2") is
  // to be opened in the Mural window.
  void MuralOpenRequested(int index);
  // "&QR Code…" with entry `index` selected (a 3DS design, or a part of one): its code is to be
  // shown. "QR S&heet…": a sheet of the codes of every 3DS design the collection holds.
  void QrCodeRequested(int index);
  void QrSheetRequested();

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // The handlers of the buttons.
  void cmdChangeName_Click();
  // A 3DS entry's title from txtName, refused (saying why) where the game cannot hold it.
  bool RetitleNewLeafEntry(int i);
  void cmdMoveUp_Click();
  void cmdMoveDown_Click();
  void cmdRemove_Click();
  void cmdDesignView_Click();
  void cmdLoad_Click();
  void cmdSave_Click();

  // Controls, named as in the layout table, each by its name as its object name; tests find
  // them by that name (testing/desktop/controls.h).
  QListView* lstNames = nullptr;
  QLabel* Label1 = nullptr;
  QLineEdit* txtName = nullptr;
  QPushButton* cmdChangeName = nullptr;
  PixelSurface* picACS = nullptr;
  QPushButton* cmdDesignView = nullptr;
  QPushButton* cmdMoveUp = nullptr;
  QPushButton* cmdMoveDown = nullptr;
  QPushButton* cmdLoad = nullptr;
  QPushButton* cmdSave = nullptr;
  QPushButton* cmdRemove = nullptr;
  // Under "Design &View": the selected entry in the Copy Guide (also Ctrl+G).
  QPushButton* cmdCopyGuide = nullptr;
  QPushButton* cmdOpenMural = nullptr;
  // The status line, right of "&Remove Image": what a button pressed needs. Empty at first, and
  // again once an entry is selected.
  QLabel* lblStatus = nullptr;

  void BuildLayout();
  // The 3DS game's two buttons (frm_acs_qr.cpp), right of "Design &View" and "Copy &Guide…",
  // shown only while the collection holds a design of that game.
  QPushButton* cmdQrCode = nullptr;
  QPushButton* cmdQrSheet = nullptr;
  void BuildQrButtons();
  void ShowQrButtons();
  void ShowSelectedEntry();
  // The tooltips of "Design &View" and "Copy &Guide…" say what they need while nothing is
  // selected, and what they do once an entry is; a selection clears the status line.
  void ShowWhatTheButtonsNeed();
  void ClearPreview();
  // Replaces the collection by the file's records, which it then holds unchanged; on any
  // failure says "Not a valid ACS file." and leaves the collection as it was.
  void LoadCollectionFile(const QString& path);

  Workspace& ws_;
  Services& services_;
  CdlgEx& dialog_;
  EntryListModel* lines_ = nullptr;
};

}  // namespace tessilo
