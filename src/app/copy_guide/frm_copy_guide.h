#pragma once
// The Copy Guide "Copy Guide": a window made for copying one design into the game by hand.
// The design large (scaled to the window, zoomed with the wheel, Ctrl++ and Ctrl+-), its
// numbers black or white by contrast, the row and column numbers on all four edges and the
// quarter lines; the player's place (a cursor, cells marked done, one colour highlighted) with
// the progress overall and per colour, also in the title; the progress kept between sittings.
//
// What to do in the game's editor, as far as it is known: the palette to choose there (the
// same number), the colour being copied ("now: colour N", large) and its place among the
// palette's 15 in the game's numbering (a small picture of the column). The order the cursor
// follows, colour by colour or row by row (the player's choice, row by row at first), each
// with the colour changes it needs. Ctrl+Z (and "Undo Mark") takes back the last change of
// the marks (a cell, a row, a drag, Start Over), kGuideUndoSteps of them.
//
// Keys (the window holds the keyboard; none of its controls takes the focus, so Space never
// presses a button): the arrows move the cursor, Home and End to the ends of its row; Space
// marks the cursor's cell done and moves on (CopyProgress::MarkCursorAndMoveOn); Backspace and
// Delete unmark it; 1..9, 0 and A..F highlight a colour (ColourOfKey), the same key again shows
// all; N goes to the next undone cell (of the colour highlighted, if any); R marks the
// cursor's row done; Ctrl++ (or Ctrl+=), Ctrl+- and Ctrl+0 zoom in, out and back to the fit;
// Escape closes. Mouse: a click puts the cursor on a cell, a right click marks or unmarks one
// cell, a drag with the left button marks every cell it passes (or unmarks them, when it
// started on a done cell), the wheel zooms about the point under it.
//
// Progress is stored per design (its palette and cells) in the data folder by ProgressStore,
// at most once a second while it changes, and when the window closes or shows another design.
// Opening a design with stored progress offers it (Yes goes on, No starts afresh and deletes
// it). A write that fails changes nothing here: the progress stays in the window, the next
// change tries again, and a note in the window says so, once.
//
// Made by the composition root on first use, deleted when closed. It knows no other window.

#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/colour/colour_sets.h"
#include "core/copy_guide/copy_order.h"
#include "core/copy_guide/copy_progress.h"
#include "core/model/design_entry.h"
#include "core/model/tables.h"

class QLabel;
class QProgressBar;
class QVBoxLayout;
class QPushButton;
class QRadioButton;
class QScrollArea;

namespace tessilo {

class GameColumn;
class GuideCanvas;
class GuideLegendEntry;
class ProgressStore;
struct Services;
struct Workspace;

// What the Copy Guide copies: a design, the colours it is shown in, and what it is called.
struct GuideDesign {
  Grid cells;
  int palette = 1;
  ColourTable<std::int32_t> paletteColour;  // the colour table of the colour set chosen
  QString colourSetName;
  QString designName;  // empty: a design that has none
  QString gameEnding;  // after the window's title: the game in use (GameEnding)
  // A design with colours of its own (palette 1 of `paletteColour`): what is said in place of
  // "Palette N" (OwnColoursLabel); empty for a design in a palette of a set.
  QString paletteLabel;
  // Whether a cell of 0 is transparent (the 3DS game's): drawn as a checkerboard.
  bool clearZero = false;
};

// A design of the program as the Copy Guide shows it: in the colour set loaded into the
// workspace's table, of the game in use, named by the collection entry it came from (trimmed),
// if any.
GuideDesign MakeGuideDesign(const Grid& cells, int palette, const Workspace& ws,
                            const std::optional<EntryName>& name);
// The design the Design View shows, in its own colours where it has them (design_colours.h);
// and a collection entry of the 3DS game in its own colours.
GuideDesign GuideDesignShown(const Workspace& ws);
GuideDesign GuideDesignOfEntry(const DesignEntry& entry, const Workspace& ws);

// A mural walked tile by tile: each tile as the guide shows a design, with its place ("1-2").
struct GuideMural {
  QString name;
  std::vector<GuideDesign> tiles;  // row by row
  std::vector<QString> places;
};

class frmCopyGuide : public QWidget {
  Q_OBJECT
 public:
  explicit frmCopyGuide(Services& services, QWidget* parent = nullptr);
  ~frmCopyGuide() override;

  // Shows `design` where its player left off: stored progress of exactly this design is
  // offered first. The progress of a design shown before is written first. A design already
  // shown stays as it is.
  void Open(const GuideDesign& design);
  // Walks `mural` tile by tile from tile `tile` (frm_copy_guide_mural.cpp): each tile opens as
  // Open opens a design (its own stored progress offered), "Previous Tile" and "Next Tile" step
  // through them, and a line says the whole mural's progress: the tile shown's cells done and
  // every other tile's stored progress (tiles alike share theirs, as any two designs alike do).
  // Open ends the walk.
  void OpenMural(GuideMural mural, int tile = 0);
  void OpenMuralTile(int tile);
  // The tile shown of the mural walked; -1 outside a walk.
  int MuralTileShown() const { return walk_ ? walkTile_ : -1; }
  // The cells done over the whole mural walked (0 outside a walk).
  int MuralCellsDone() const;
  bool Shows(const Grid& cells, int palette) const;
  const CopyProgress& Progress() const { return *progress_; }
  ProgressStore& Store() { return *store_; }

  // The zoom: 1 fits the window, up to kGuideZooms.back(). Setting it from outside (the
  // settings) is the same as zooming with the keys.
  double Zoom() const { return zoom_; }
  void SetZoom(double zoom);

  // What the keys and buttons do, callable as they are.
  void MoveCursor(int columns, int rows);
  void PutCursor(CellAddress cell);
  void MarkCursorAndMoveOn();
  void UnmarkCursor();
  void MarkRowDone();
  void GoToNextUndone();
  // A colour's key or legend entry: highlights it, or shows all again when it was highlighted.
  void ToggleHighlight(int colour);
  // Asks first; nothing changes unless the answer is Yes.
  void StartOver();
  // Ctrl+Z: the marks (and the cursor) as they were before their last change; the colour
  // highlighted stays.
  void UndoMark();
  // The order N and, with no colour highlighted, Space follow.
  CopyOrder Order() const { return order_; }
  void SetOrder(CopyOrder order);

  // The guide's scroll area, its canvas and its legend; its other controls are its own.
  QScrollArea* Scroller = nullptr;
  GuideCanvas* Canvas = nullptr;
  std::array<GuideLegendEntry*, kColours + 1> Legend{};  // 1..15

 signals:
  void ZoomChanged(double zoom);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Controls, named as in the layout table, each by its name as its object name; tests find
  // them by that name (testing/desktop/controls.h).
  QLabel* lblDesign = nullptr;   // the design's name, or "Untitled design"
  QLabel* lblPalette = nullptr;  // "Palette 7 · Brasswick's New"
  QProgressBar* barDone = nullptr;
  QLabel* lblDone = nullptr;                  // "312 of 1024 done (30 %)"
  QLabel* lblGame = nullptr;                  // "In the game: palette 7"
  GameColumn* picGameColumn = nullptr;        // the palette's 15 colours, the cursor's framed
  QLabel* lblNow = nullptr;                   // "now: colour 5", large
  QRadioButton* optColourByColour = nullptr;  // "Colour by colour: 4 (fewest)", its changes
  QRadioButton* optRowByRow = nullptr;
  QPushButton* cmdNextUndone = nullptr;
  QPushButton* cmdMarkRow = nullptr;
  QPushButton* cmdStartOver = nullptr;
  QPushButton* cmdUndoMark = nullptr;
  QPushButton* cmdZoomOut = nullptr;
  QPushButton* cmdZoomIn = nullptr;
  QLabel* lblZoom = nullptr;
  QLabel* lblNote = nullptr;    // a write that failed, said once
  QWidget* pnlMural = nullptr;  // shown while a mural is walked
  QLabel* lblMural = nullptr;   // "Mural Cat: tile 1-2, 2 of 6 · 1,500 of 6,144 cells done (24 %)"
  QPushButton* cmdPreviousTile = nullptr;
  QPushButton* cmdNextTile = nullptr;

  void BuildControls();
  QWidget* BuildSidePanel();
  // The steps of the side panel, top to bottom; each adds its controls to `column`.
  void AddProgress(QWidget* panel, QVBoxLayout* column);
  void AddGame(QWidget* panel, QVBoxLayout* column);
  void AddLegend(QWidget* panel, QVBoxLayout* column);
  void AddOrder(QWidget* panel, QVBoxLayout* column);
  void AddActions(QWidget* panel, QVBoxLayout* column);
  void AddZoom(QWidget* panel, QVBoxLayout* column);
  void AddNotes(QWidget* panel, QVBoxLayout* column);
  void AddMuralWalk(QWidget* panel, QVBoxLayout* column);
  void ShowMuralWalk();
  void OpenDesign(const GuideDesign& design);
  void AddShortcuts();
  void OfferStored();
  void ApplyZoom(std::optional<QPoint> anchor = std::nullopt);
  // After every change of the progress: what it shows, and the store.
  void CellsChanged();
  void ShowProgress();
  // The colour under the cursor, large and in the game's column.
  void ShowNow();
  // Runs a change of the marks; when it changed them, the progress before it can be undone.
  bool Undoable(const std::function<bool()>& change);
  void CursorMoved(CellAddress from);
  void Dragged(CellAddress from, CellAddress to);
  void WriteFailed(const QString& path, const QString& reason);

  Services& services_;
  std::optional<GuideMural> walk_;
  int walkTile_ = 0;
  std::vector<int> walkDone_;  // each tile's cells done as stored when the tile shown was opened
  std::unique_ptr<ProgressStore> store_;
  std::unique_ptr<CopyProgress> progress_;
  GuideDesign design_;
  double zoom_ = 1.0;
  std::optional<bool> dragMarks_;  // while a drag marks (true) or unmarks (false)
  bool dragKept_ = false;          // the drag's progress before it is kept for undo
  MarkHistory history_;
  CopyOrder order_ = CopyOrder::RowByRow;
  bool noteSaid_ = false;
};

}  // namespace tessilo
