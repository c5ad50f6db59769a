#pragma once
// The Mural window's "Put Into Game Save…": where the mural's tiles would go in the save chosen,
// shown before anything is written. The first slot (every slot of the town, in the order the
// Game Save window and --list-save show them) and "Free slots first" lay the plan
// (PlanMuralSlots) anew at every change: each tile's slot, and every slot that holds a design
// and would be overwritten, by name and title. "Write N Tiles" takes the plan (disabled when the
// tiles do not fit from the first slot on: the line under the plan says why); Cancel (Escape)
// writes nothing.

#include <QDialog>
#include <QString>
#include <optional>
#include <vector>

#include "core/mural/slot_plan.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace tessilo {

// A slot of the save as the dialog shows it.
struct MuralSlotShown {
  QString name;   // "1:3", "storage:40", "flag"
  QString title;  // the design's name in it; empty when blank
  bool blank = false;
};

// What the dialog is asked about: the mural's shape, the save's words ("\"town.gci\", Duckland")
// and its slots, and where it starts (an index into `slots`; "Free slots first" on or off).
struct MuralIntoSaveAsk {
  MuralShape shape;
  QString save;
  std::vector<MuralSlotShown> saveSlots;
  int first = 0;
  bool freeFirst = false;
};

class dlgMuralIntoSave : public QDialog {
  Q_OBJECT
 public:
  dlgMuralIntoSave(const MuralIntoSaveAsk& ask, QWidget* parent);
  // The plan as the controls lay it now; a failure when the tiles do not fit.
  const Result<MuralSlotPlan>& Plan() const { return plan_; }

 private:
  void Replan();

  QLabel* lblSave = nullptr;
  QComboBox* cmbFirst = nullptr;
  QCheckBox* chkFreeFirst = nullptr;
  QListWidget* lstPlan = nullptr;
  QLabel* lblOverwritten = nullptr;
  QPushButton* cmdWrite = nullptr;

  MuralIntoSaveAsk ask_;
  Result<MuralSlotPlan> plan_;
};

// Runs the dialog modal over `parent`: the plan taken, or nothing when the user cancelled.
std::optional<MuralSlotPlan> AskMuralIntoSave(QWidget* parent, const MuralIntoSaveAsk& ask);

// "1-2 → 1:4, over \"Flower\"": a tile's line of the plan.
QString PlannedTileText(const PlannedTile& tile, const MuralSlotShown& slot);

}  // namespace tessilo
