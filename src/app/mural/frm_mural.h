#pragma once
// The Mural window ("Mural: Cat (2 × 3)", with a star while changed): the mural made under
// Picture > Make Mural… shown whole (MuralCanvas), zoomable, with the seam check's figures
// under it. It holds the mural (its tiles' cells and palettes, its name and source picture) and
// knows no other window: a press on a tile asks for it to be opened (TileOpenRequested), and
// WindowHub hands an edit of that tile back (SetTile). The mural is changed once a tile holds
// other cells or another palette than when it was made or last kept; closing a changed mural
// first asks MayClose, which WindowHub answers (mural_flow.h).

#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/mural/dlg_mural_into_save.h"
#include "core/mural/mural_order.h"
#include "core/mural/seams.h"

class QLabel;
class QPushButton;
class QScrollArea;

namespace tessilo {

struct Workspace;
class MuralCanvas;

class frmMural : public QWidget {
  Q_OBJECT
 public:
  explicit frmMural(Workspace& ws, QWidget* parent = nullptr);

  // Shows `made` in place of anything before: unchanged, no tile open, no slots. A mural of the
  // 3DS game shows in its tiles' own colours, a transparent cell as a checkerboard.
  void ShowMural(const MadeMural& made);
  const Mural& CurrentMural() const { return mural_; }
  const MadeMural& Made() const { return made_; }
  const std::string& Name() const { return made_.order.name; }
  bool Changed() const { return changed_; }
  const SeamCheck& Seams() const { return seams_; }

  // An edit of tile `index` comes back: its cells and palette; the tile is redrawn and the
  // seams checked again. Marks the mural changed when either differs.
  void SetTile(int index, const Grid& cells, int palette);
  // The tile open in the Design View (outlined); -1 for none.
  void SetOpenTile(int index);
  int OpenTile() const;
  // The slot of each tile by name, row by row (empty: none planned), as the canvas shows them.
  void ShowSlots(std::vector<QString> slotNames);
  const std::vector<QString>& Slots() const;
  // The 3DS game's: each tile's own colours, row by row; empty for the games of fixed palettes.
  const std::vector<OwnColours>& TileColours() const { return own_; }
  // An edit of tile `index` of a 3DS game's mural: its cells and own colours, as SetTile.
  void SetOwnColouredTile(int index, const Grid& cells, const OwnColours& colours);
  // The mural's tiles were kept: unchanged from now on.
  void MarkKept();
  // The mural is changed from now on (a mural restored after a crash holds what no collection
  // does).
  void MarkChanged();
  // Lets a changed mural go without asking (the question was asked elsewhere).
  void Discard() { changed_ = false; }

  // Cells of Zoom() pixels (MuralCanvas's range); "+" and "-" step through it.
  int Zoom() const;
  void SetZoom(int pixelsPerCell);

  // Asked before a changed mural closes; false keeps it open. Unset: it closes.
  std::function<bool()> MayClose;
  // Asks where the tiles go in a save ("Put Into Game Save…"): the dialog by default.
  std::function<std::optional<MuralSlotPlan>(QWidget*, const MuralIntoSaveAsk&)> AskIntoSave =
      AskMuralIntoSave;

 signals:
  void TileOpenRequested(int index);
  void KeepMuralRequested();    // "&Keep Mural"
  void PrintSheetRequested();   // "&Print Sheet…"
  void ExportSheetRequested();  // "Save &Sheet…"
  void IntoSaveRequested();     // "Put Into &Game Save…"
  void CopyGuideRequested();    // "Copy G&uide…"
  // The mural's state changed (changed or kept): the recovery follows.
  void MuralChanged();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  void ShowState();
  void ShowSeams();
  MuralPicture Shown() const;
  void TileEdited();

  MuralCanvas* picMural = nullptr;
  QScrollArea* Scroller = nullptr;
  QPushButton* cmdZoomIn = nullptr;
  QPushButton* cmdZoomOut = nullptr;
  QLabel* lblZoom = nullptr;
  QPushButton* cmdKeepMural = nullptr;
  QPushButton* cmdPrintSheet = nullptr;
  QPushButton* cmdSaveSheet = nullptr;
  QPushButton* cmdIntoSave = nullptr;
  QPushButton* cmdCopyGuide = nullptr;
  QLabel* lblSeams = nullptr;

  Workspace& ws_;
  MadeMural made_;
  Mural mural_;
  std::vector<OwnColours> own_;
  SeamCheck seams_;
  bool changed_ = false;
};

// "Seams: 1.8 on average, 4.2 at most (1-1 | 1-2); 1.1 inside the tiles", CIEDE2000 units; a
// mural of one tile has none.
QString SeamText(const SeamCheck& seams);

}  // namespace tessilo
