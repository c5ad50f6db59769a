/*
 * Asks for a mural's shape, colours, fit and name, starting from an earlier order. The constructor
 * turns a MuralOrder into controls, and Order turns the controls back into one, with kChoices and
 * kFits translating list positions into values. Whether cmbColours exists, settled once from
 * ownColours, tells the 3DS game's form from the others throughout. AskMuralOrder runs the dialog
 * and reads the order only after OK.
 */
#include "app/mural/dlg_make_mural.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/widgets/named.h"
#include "core/games/new_leaf/palette_choice.h"
#include "core/model/design_entry.h"

namespace tessilo {

namespace {

// In the order of cmbTiles' items, which Order uses as the index. The 3DS list has only the first
// two, so a new choice must go into the table and the lists at the same position.
constexpr TileChoice kChoices[] = {TileChoice::OnePalette, TileChoice::EachBest, TileChoice::Joint};
// In the order of cmbFit's items; the constructor's setCurrentIndex spells out the same positions.
constexpr PictureFit kFits[] = {PictureFit::Stretch, PictureFit::CropToSquare,
                                PictureFit::ChooseSquare};

QSpinBox* TileCount(int value, QWidget* parent) {
  auto* box = new QSpinBox(parent);
  // The range comes before the value, because setValue holds a number to the range in force: a
  // start of 0 becomes 1.
  box->setRange(1, kMostMuralTiles);
  box->setValue(value);
  return box;
}

// The 3DS game's colour counts, `count` chosen (15 when it is none of them).
QComboBox* NewLeafColourCounts(int count, QWidget* parent) {
  auto* box = new QComboBox(parent);
  for (const int n : new_leaf::kColourCounts) {
    box->addItem(QStringLiteral("%1 colours").arg(n));
    // The first item added to an empty combo box becomes current by itself, so a count that
    // matches nothing leaves that one chosen.
    if (n == count) box->setCurrentIndex(box->count() - 1);
  }
  return box;
}

}  // namespace

dlgMakeMural::dlgMakeMural(const MuralOrder& start, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("dlgMakeMural"));
  setWindowTitle(QStringLiteral("Make Mural"));
  auto* form = new QFormLayout;
  spnRows = Named(TileCount(start.shape.rows, this), "spnRows");
  spnColumns = Named(TileCount(start.shape.columns, this), "spnColumns");
  cmbTiles = Named(new QComboBox(this), "cmbTiles");
  if (start.ownColours > 0) {
    cmbColours = Named(NewLeafColourCounts(start.ownColours, this), "cmbColours");
    cmbTiles->addItems({QStringLiteral("One choice of colours for the whole mural"),
                        QStringLiteral("Each tile its own colours")});
    // Joint has no item in this list, so it falls back to the single choice of colours.
    cmbTiles->setCurrentIndex(start.choice == TileChoice::EachBest ? 1 : 0);
  } else {
    cmbTiles->addItems({QStringLiteral("One palette for the whole mural"),
                        QStringLiteral("Each tile its best palette"),
                        QStringLiteral("Palettes chosen together (seams that do not show)")});
    // Uses the enum's number as the position, so TileChoice's values must run in the order of
    // kChoices.
    cmbTiles->setCurrentIndex(static_cast<int>(start.choice));
  }
  cmbFit = Named(new QComboBox(this), "cmbFit");
  cmbFit->addItems({QStringLiteral("Stretch the whole picture"),
                    QStringLiteral("Crop to the mural's shape"),
                    QStringLiteral("Choose a rectangle of the mural's shape\u2026")});
  cmbFit->setCurrentIndex(start.fit == PictureFit::Stretch        ? 0
                          : start.fit == PictureFit::ChooseSquare ? 2
                                                                  : 1);
  // The limit set next takes off the four characters of " 8-8" and also cuts a starting name that
  // is too long. It depends on cmbColours, which must be settled by now.
  txtName = Named(new QLineEdit(QString::fromStdString(start.name), this), "txtName");
  // What is left of a kept name once " 8-8" is added.
  txtName->setMaxLength(
      (cmbColours ? static_cast<int>(EntryTitleLimit(DesignGame::NewLeaf)) : kNameLength) - 4);
  form->addRow(QStringLiteral("&Rows:"), spnRows);
  form->addRow(QStringLiteral("&Columns:"), spnColumns);
  if (cmbColours) {
    form->addRow(QStringLiteral("&Colours:"), cmbTiles);
    form->addRow(QStringLiteral("Colours &each:"), cmbColours);
  } else {
    form->addRow(QStringLiteral("&Palettes:"), cmbTiles);
  }
  form->addRow(QStringLiteral("&Fit:"), cmbFit);
  form->addRow(QStringLiteral("&Name:"), txtName);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
}

MuralOrder dlgMakeMural::Order() const {
  MuralOrder order;
  order.shape = {spnRows->value(), spnColumns->value()};
  order.choice = kChoices[cmbTiles->currentIndex()];
  // Without the colour list, ownColours keeps MuralOrder's own default.
  if (cmbColours) {
    order.ownColours =
        new_leaf::kColourCounts[static_cast<std::size_t>(cmbColours->currentIndex())];
  }
  order.fit = kFits[cmbFit->currentIndex()];
  // A name of nothing but spaces comes out empty.
  order.name = txtName->text().trimmed().toStdString();
  return order;
}

std::optional<MuralOrder> AskMuralOrder(QWidget* parent, const MuralOrder& start) {
  dlgMakeMural dialog(start, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Order();
}

}  // namespace tessilo
