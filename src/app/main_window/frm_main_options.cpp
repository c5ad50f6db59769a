// The Design View Options: read, and corrected, for the Design View's drawings.
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include "app/main_window/frm_main.h"
#include "core/design/number_text.h"
#include "core/model/number_rules.h"

namespace tessilo {

namespace {

// The cast to int relies on the value being small; ReadDesignViewOptions meets this by clamping
// the colour boxes to 0..255 first.
int WholeValue(const QLineEdit* box) {
  return static_cast<int>(RoundHalfEvenToLong(TextValue(box)));
}

std::int32_t RgbOf(const QLineEdit* red, const QLineEdit* green, const QLineEdit* blue) {
  return PackRgb(WholeValue(red), WholeValue(green), WholeValue(blue));
}

// Solo is the result when neither button is marked, so its own button need not be passed in.
LittleImageLayout MarkedLayout(const QRadioButton* four, const QRadioButton* mix) {
  // One of the three options is always marked.
  if (four->isChecked()) return LittleImageLayout::Four;
  if (mix->isChecked()) return LittleImageLayout::MixItUp;
  return LittleImageLayout::Solo;
}

}  // namespace

double TextValue(const QLineEdit* textBox) {
  return ReadNumber(textBox->text().toStdString());
}

// Both bounds are inclusive, and a value within them leaves the text as typed. With 0..255, a
// value of 300 rewrites the box to 255 and -3 to 0, while 12.5 stays.
void ClampTextValue(QLineEdit* textBox, short minimum, short maximum) {
  const double value = TextValue(textBox);
  if (value < minimum) {
    textBox->setText(QString::number(minimum));
  } else if (value > maximum) {
    textBox->setText(QString::number(maximum));
  }
}

// Clamping comes first because the reads below parse the boxes again and so get the corrected
// numbers, which the user sees too. The cell sizes keep their fractions; only the colour parts
// become whole numbers.
DesignViewOptions frmMain::ReadDesignViewOptions() {
  ClampTextValue(txtR, 0, 255);
  ClampTextValue(txtG, 0, 255);
  ClampTextValue(txtB, 0, 255);
  ClampTextValue(txtRD, 0, 255);
  ClampTextValue(txtGD, 0, 255);
  ClampTextValue(txtBD, 0, 255);
  ClampTextValue(txtCellSide, 1, 100);
  ClampTextValue(txtCellBetween, 0, 100);
  ClampTextValue(txtCellFontSize, 1, 100);

  DesignViewOptions options;
  options.CellSide = TextValue(txtCellSide);
  options.CellBetween = TextValue(txtCellBetween);
  options.CellFontSize = TextValue(txtCellFontSize);
  options.Numbers = chkNumbers->isChecked();
  options.PrinterFriendly = chkPrinterFriendly->isChecked();
  options.Quarters = chkQuarters->isChecked();
  options.Background = RgbOf(txtR, txtG, txtB);
  options.Divisor = RgbOf(txtRD, txtGD, txtBD);
  options.LittleImages = MarkedLayout(optFour, optMix);
  return options;
}

// Reads just the check box and the option buttons, so unlike ReadDesignViewOptions it rewrites no
// text box and can be const.
CellPaintOptions frmMain::CellPaintOptionsNow() const {
  return {chkNumbers->isChecked(), MarkedLayout(optFour, optMix)};
}

}  // namespace tessilo
