#pragma once
// "Your Names": the creator's and the town's names and ids the 3DS game writes into a design,
// typed once and remembered (RememberedOptions::KeepNewLeafPlayer). A design made by another
// player cannot be edited in the game unless these match the player's own. A name the game
// cannot hold (more than 9 characters, a control character, one beyond the Basic Multilingual
// Plane) is refused as it is typed: the key does nothing and the line below says why.
// Opened without blocking (window-modal over its parent); OK hands the names on (NamesChosen).

#include <QDialog>

#include "core/games/new_leaf/design_entries.h"

class QLabel;
class QLineEdit;
class QSpinBox;

namespace tessilo {

class dlgNames : public QDialog {
  Q_OBJECT
 public:
  dlgNames(const new_leaf::Player& now, QWidget* parent = nullptr);
  new_leaf::Player Chosen() const;

 signals:
  void NamesChosen(const new_leaf::Player& player);

 private:
  QLineEdit* txtCreator = nullptr;
  QSpinBox* spnCreatorId = nullptr;
  QLineEdit* txtTown = nullptr;
  QSpinBox* spnTownId = nullptr;
  QLabel* lblWhy = nullptr;  // why the last key typed was refused; empty otherwise
};

}  // namespace tessilo
