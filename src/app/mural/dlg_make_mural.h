#pragma once
// Picture > Make Mural…: the mural's rows and columns (1..8 each), the tiles' palettes (one for
// the whole mural, each tile its best, or the joint choice, the default), the fit (Stretch, the
// centred rectangle of the mural's shape, or a rectangle of its shape chosen next in the Choose
// Rectangle dialog) and the name its tiles are kept under. OK takes the order, Cancel (Escape)
// changes nothing.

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
  QLineEdit* txtName = nullptr;
};

// Runs the dialog modal over `parent`: the order, or nothing when the user cancelled.
std::optional<MuralOrder> AskMuralOrder(QWidget* parent, const MuralOrder& start);

}  // namespace tessilo
