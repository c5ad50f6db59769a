#pragma once
// Picture > Make Mural…: the mural's rows and columns (1..8 each), the tiles' palettes (one for
// the whole mural, each tile its best, or the joint choice, the default), the fit (Stretch, the
// centred rectangle of the mural's shape, or a rectangle of its shape chosen next in the Choose
// Rectangle dialog) and the name its tiles are kept under. OK takes the order, Cancel (Escape)
// changes nothing. For the 3DS game (an order whose ownColours is not 0) the palettes are its
// own: one choice of colours for the whole mural (the default) or each tile its own, and the
// colour count (15, 12, 9 or 6).

#include <QDialog>
#include <optional>

#include "core/mural/mural_order.h"

class QComboBox;
class QLineEdit;
class QSpinBox;

namespace tessilo {

class dlgMakeMural : public QDialog {
  Q_OBJECT
 public:
  dlgMakeMural(const MuralOrder& start, QWidget* parent);
  // The order as the controls say now (the name cut to what a tile's name holds with its place).
  MuralOrder Order() const;

 private:
  QSpinBox* spnRows = nullptr;
  QSpinBox* spnColumns = nullptr;
  QComboBox* cmbTiles = nullptr;
  QComboBox* cmbFit = nullptr;
  QComboBox* cmbColours = nullptr;  // the 3DS game's colour count; null for the others
  QLineEdit* txtName = nullptr;
};

// Runs the dialog modal over `parent`: the order, or nothing when the user cancelled.
std::optional<MuralOrder> AskMuralOrder(QWidget* parent, const MuralOrder& start);

}  // namespace tessilo
