#pragma once
// The texts of a cell, a legend label and a chart's cell: one rule, so that the screen and the
// chart read alike.

#include <QString>

#include "core/design/cell_look.h"

namespace tessilo {

// The text of a cell or legend label that shows colour k; the mark of an unknown colour.
QString ColourNumberText(int k);
QString UnknownColourText();

// The caption a look's text stands for, `value` being the number a Number shows: empty, the
// number, or the mark of an unknown colour.
QString CaptionOf(CellText text, int value);

}  // namespace tessilo
