/*
 * Makes the texts of cells and labels. CaptionOf chooses by the look's CellText and leaves the
 * wording to the two functions before it, which share strings made on first use.
 */
#include "media/chart/cell_text.h"

#include <array>

namespace tessilo {

QString ColourNumberText(int k) {
  // The numbers in use are made once and then shared.
  static const std::array<QString, kColours + 1> numbers = [] {
    std::array<QString, kColours + 1> made;
    for (int i = 0; i <= kColours; ++i) made[static_cast<std::size_t>(i)] = QString::number(i);
    return made;
  }();
  // The range test guards the index; a number outside it, such as -1, gets a new string on each
  // call.
  if (k >= 0 && k <= kColours) return numbers[static_cast<std::size_t>(k)];
  return QString::number(k);
}

QString UnknownColourText() {
  static const QString mark = QString::fromUtf8(kUnknownColourMark.data(),
                                                static_cast<qsizetype>(kUnknownColourMark.size()));
  return mark;
}

QString CaptionOf(CellText text, int value) {
  switch (text) {
    case CellText::Empty:
      break;
    case CellText::Number:
      return ColourNumberText(value);
    case CellText::UnknownMark:
      return UnknownColourText();
  }
  return {};
}

}  // namespace tessilo
