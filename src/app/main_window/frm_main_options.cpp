// The Design View Options: a value that follows their boxes, and the boxes corrected for the
// Design View's drawings.
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include "app/main_window/frm_main.h"
#include "core/design/number_text.h"
#include "core/model/number_rules.h"

namespace tessilo {

namespace {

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

// Writes to the box only when its number is out of range, so text such as "12.5" stays as typed.
// Each setText fires textChanged, which runs the slot that FollowDesignViewOptions connected.
void ClampTextValue(QLineEdit* textBox, short minimum, short maximum) {
  const double value = TextValue(textBox);
  if (value < minimum) {
    textBox->setText(QString::number(minimum));
  } else if (value > maximum) {
    textBox->setText(QString::number(maximum));
  }
}

namespace {

// A box's number as ClampTextValue leaves it.
double Corrected(const QLineEdit* box, short minimum, short maximum) {
  // Unlike ClampTextValue it leaves the box alone, so a number can still be typed digit by digit:
  // "150" in txtCellSide counts as 100 while the box goes on showing 150.
  const double value = TextValue(box);
  if (value < minimum) return minimum;
  if (value > maximum) return maximum;
  return value;
}

std::int32_t CorrectedRgb(const QLineEdit* red, const QLineEdit* green, const QLineEdit* blue) {
  const auto whole = [](const QLineEdit* box) {
    // Held to 0..255 before the rounding, so no channel can spill into its neighbour in PackRgb.
    return static_cast<int>(RoundHalfEvenToLong(Corrected(box, 0, 255)));
  };
  return PackRgb(whole(red), whole(green), whole(blue));
}

}  // namespace

void frmMain::FollowDesignViewOptions() {
  const auto follow = [this](QLineEdit* box, auto set) {
    // textChanged comes only with a later edit, so the slot is also run once here to take up the
    // text the box starts with.
    connect(box, &QLineEdit::textChanged, this, set);
    set();
  };
  follow(txtCellSide, [this] { designViewOptions_.CellSide = Corrected(txtCellSide, 1, 100); });
  follow(txtCellBetween,
         [this] { designViewOptions_.CellBetween = Corrected(txtCellBetween, 0, 100); });
  follow(txtCellFontSize,
         [this] { designViewOptions_.CellFontSize = Corrected(txtCellFontSize, 1, 100); });
  // The colour is one packed number, so an edit of any one box packs all three again.
  for (QLineEdit* box : {txtR, txtG, txtB}) {
    follow(box, [this] { designViewOptions_.Background = CorrectedRgb(txtR, txtG, txtB); });
  }
  for (QLineEdit* box : {txtRD, txtGD, txtBD}) {
    follow(box, [this] { designViewOptions_.Divisor = CorrectedRgb(txtRD, txtGD, txtBD); });
  }
  const auto tick = [this](QAbstractButton* box, bool& option) {
    connect(box, &QAbstractButton::toggled, this, [held = &option](bool on) { *held = on; });
    option = box->isChecked();
  };
  tick(chkNumbers, designViewOptions_.Numbers);
  tick(chkPrinterFriendly, designViewOptions_.PrinterFriendly);
  tick(chkQuarters, designViewOptions_.Quarters);
  // Changing the option toggles two buttons, so the slot runs twice. It reads the marks instead of
  // the signal's bool, and the last run leaves the right layout.
  for (QRadioButton* layout : {optSolo, optFour, optMix}) {
    connect(layout, &QRadioButton::toggled, this,
            [this] { designViewOptions_.LittleImages = MarkedLayout(optFour, optMix); });
  }
  designViewOptions_.LittleImages = MarkedLayout(optFour, optMix);
}

// Relies on FollowDesignViewOptions having run: a corrected box updates designViewOptions_ through
// its slot before setText returns, so the options returned agree with the boxes.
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
  return designViewOptions_;
}

CellPaintOptions frmMain::CellPaintOptionsNow() const {
  return {designViewOptions_.Numbers, designViewOptions_.LittleImages};
}

}  // namespace tessilo
