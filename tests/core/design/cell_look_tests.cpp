// How a cell and a legend label look, by the full drawing's rule and by a tool's repaint.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

#include "core/colour/colour_arithmetic.h"
#include "core/design/cell_look.h"

namespace tessilo {

// Lets a failed comparison print the look field by field. It stands outside the unnamed namespace,
// beside the type, because GoogleTest finds a printing operator through the namespace of the
// value's type.
std::ostream& operator<<(std::ostream& out, const CellLook& look) {
  // Generic because the optional fields hold different types. An unset field prints as "unset",
  // which keeps it apart from a border that is set to false and prints as 0.
  const auto opt = [&out](const char* name, const auto& value) {
    out << " " << name << "=";
    if (value) {
      out << *value;
    } else {
      out << "unset";
    }
  };
  out << "case " << static_cast<int>(look.Case) << " fill " << look.Fill << " text "
      << static_cast<int>(look.Text);
  opt("number colour", look.NumberColour);
  opt("bordered", look.Bordered);
  opt("font size", look.FontSize);
  return out;
}

namespace {

// Handed in as an option and expected back unchanged wherever a look sets its size. 9.5 is exact
// in binary, so comparing with == is sound.
constexpr double kFont = 9.5;
// Typed empty values for the expected looks. Unset is a result of its own: a border of false and
// no border at all compare as different.
const std::optional<std::int32_t> kUnsetColour;
const std::optional<bool> kUnsetBorder;
const std::optional<double> kUnsetSize;

ColourTable<std::int32_t> Table() {
  ColourTable<std::int32_t> table;
  for (int p = 1; p <= kPalettes; ++p) {
    // Red carries the colour number and green the palette, so a look taken from the wrong entry,
    // or with the two indexes swapped, has another fill. Colour 4 of palette 9 is (64, 90, 200).
    // The largest values, 240 and 160, still fit a byte.
    for (int k = 1; k <= kColours; ++k) table(k, p) = PackRgb(16 * k, 10 * p, 200);
  }
  return table;
}

TEST(CellLook, NumberColourIsTheFillShiftedBy100) {
  // Each component wraps at 256 by itself, with no carry into its neighbour: 200 + 100 = 300 gives
  // 44, 0 gives 100, and 255 + 100 = 355 gives 99.
  EXPECT_EQ(NumberColourOn(PackRgb(200, 0, 255)), PackRgb(44, 100, 99));
  EXPECT_EQ(NumberColourOn(PackRgb(200, 0, 255)), ShiftColor(PackRgb(200, 0, 255), 100));
}

TEST(CellLook, EachCaseByBothRules) {
  const ColourTable<std::int32_t> table = Table();
  const std::int32_t k4 = table(4, 9);  // colour 4 of palette 9
  // For (64, 90, 200) this is (164, 190, 44), which differs from the fill and from the black used
  // by the other looks.
  const std::int32_t shifted = NumberColourOn(k4);
  // The value comes before the palette here, while LookOfCell takes the palette first; the call in
  // the loop turns them round.
  struct Cell {
    int value;
    int palette;
    bool shown;
  };
  struct Case {
    const char* name;
    Cell cell;
    CellLookOptions options;  // rule, printer friendly, numbers, font size
    CellLook expected;        // case, fill, text, number colour, border, font size
  };
  constexpr CellLookRule kFull = CellLookRule::FullDrawing;
  constexpr CellLookRule kRepaint = CellLookRule::Repaint;
  using enum CellCase;
  using enum CellText;
  // Rows that combine conditions fix which one wins. An unknown value or palette comes before
  // hidden (value 16 in a hidden cell still gets the mark), and hidden comes before printer
  // friendly. The printer-friendly look of a full drawing keeps its number and font size even with
  // numbers off.
  const std::vector<Case> cases = {
      {"coloured, numbers",
       {4, 9, true},
       {kFull, false, true, kFont},
       {Coloured, k4, Number, shifted, false, kFont}},
      // The repaint sets neither border nor font size.
      {"coloured, numbers, repaint",
       {4, 9, true},
       {kRepaint, false, true, kFont},
       {Coloured, k4, Number, shifted, kUnsetBorder, kUnsetSize}},
      {"coloured, no numbers",
       {4, 9, true},
       {kFull, false, false, kFont},
       {Coloured, k4, Empty, kUnsetColour, false, kUnsetSize}},
      // The repaint gives the number colour also without numbers.
      {"coloured, no numbers, repaint",
       {4, 9, true},
       {kRepaint, false, false, kFont},
       {Coloured, k4, Empty, shifted, kUnsetBorder, kUnsetSize}},
      {"printer friendly",
       {4, 9, true},
       {kFull, true, true, kFont},
       {PrinterFriendly, kWhite, Number, kBlack, true, kFont}},
      {"printer friendly, no numbers",
       {4, 9, true},
       {kFull, true, false, kFont},
       {PrinterFriendly, kWhite, Number, kBlack, true, kFont}},
      // The repaint applies no printer-friendly look.
      {"printer friendly, repaint",
       {4, 9, true},
       {kRepaint, true, true, kFont},
       {Coloured, k4, Number, shifted, kUnsetBorder, kUnsetSize}},
      {"printer friendly, no numbers, repaint",
       {4, 9, true},
       {kRepaint, true, false, kFont},
       {Coloured, k4, Empty, shifted, kUnsetBorder, kUnsetSize}},
      // Hidden: white and empty, nothing else set, whatever the options.
      {"hidden",
       {4, 9, false},
       {kFull, false, true, kFont},
       {Hidden, kWhite, Empty, kUnsetColour, kUnsetBorder, kUnsetSize}},
      {"hidden, printer friendly",
       {4, 9, false},
       {kFull, true, true, kFont},
       {Hidden, kWhite, Empty, kUnsetColour, kUnsetBorder, kUnsetSize}},
      {"hidden, repaint",
       {4, 9, false},
       {kRepaint, false, true, kFont},
       {Hidden, kWhite, Empty, kUnsetColour, kUnsetBorder, kUnsetSize}},
      // Unknown values and palettes: the "?" look whatever the box and the options say.
      {"value 0",
       {0, 9, true},
       {kFull, false, false, kFont},
       {Unknown, kWhite, UnknownMark, kBlack, true, kFont}},
      {"value 16, hidden",
       {16, 9, false},
       {kFull, false, true, kFont},
       {Unknown, kWhite, UnknownMark, kBlack, true, kFont}},
      {"value -7, printer friendly",
       {-7, 9, true},
       {kFull, true, true, kFont},
       {Unknown, kWhite, UnknownMark, kBlack, true, kFont}},
      {"palette 0",
       {4, 0, true},
       {kFull, false, true, kFont},
       {Unknown, kWhite, UnknownMark, kBlack, true, kFont}},
      {"palette 17",
       {4, 17, true},
       {kFull, false, true, kFont},
       {Unknown, kWhite, UnknownMark, kBlack, true, kFont}},
      {"value 200, repaint",
       {200, 9, true},
       {kRepaint, false, false, kFont},
       {Unknown, kWhite, UnknownMark, kBlack, true, kUnsetSize}},
  };
  for (const Case& c : cases) {
    // Names the row in a failure, since the rows share one comparison.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LookOfCell(table, c.cell.palette, c.cell.value, c.cell.shown, c.options), c.expected);
  }
}

// "Contrasting numbers" changes a coloured cell's number only: black on light, white on dark,
// sized to the cell when its side is given (a full drawing), its size kept when not (a repaint).
TEST(CellLook, ContrastingNumbersTurnOnlyAColouredCellsNumber) {
  // One palette with only the two entries the test looks up: number 1 light, number 2 dark.
  ColourTable<std::int32_t> table;
  table(1, 1) = PackRgb(250, 240, 200);  // light
  table(2, 1) = PackRgb(20, 30, 90);     // dark
  const CellLookOptions full{CellLookRule::FullDrawing, false, true, kFont};
  const CellLook light = WithContrastingNumber(LookOfCell(table, 1, 1, true, full), 20.0);
  EXPECT_EQ(light.NumberColour, kBlack);
  // A share of the cell's side, turned from pixels at 96 to the inch into points at 72: a side of
  // 20 is 15 points before the share is taken. The product is worked from the left in floating
  // point; 72 / 96 on its own would be 0 in integers.
  EXPECT_EQ(light.FontSize, 20.0 * kContrastingNumberShare * 72 / 96);
  EXPECT_EQ(light.Fill, table(1, 1));
  const CellLook dark = WithContrastingNumber(LookOfCell(table, 1, 2, true, full), 2.0);
  EXPECT_EQ(dark.NumberColour, kWhite);
  // A side of 2 is only 1.5 points before the share is taken, so the lower limit decides the size.
  EXPECT_EQ(dark.FontSize, 1.0) << "never below a point";
  CellLookOptions repaint = full;
  repaint.Rule = CellLookRule::Repaint;
  // No side is given, and a repaint's look has no font size to begin with, so the size must remain
  // unset while the colour still turns.
  const CellLook painted = WithContrastingNumber(LookOfCell(table, 1, 2, true, repaint), {});
  EXPECT_EQ(painted.NumberColour, kWhite);
  EXPECT_EQ(painted.FontSize, kUnsetSize);
  // Hidden, unknown, printer-friendly and number-less cells stay as they are.
  CellLookOptions printer = full;
  printer.PrinterFriendly = true;
  CellLookOptions noNumbers = full;
  noNumbers.Numbers = false;
  // In order: hidden, unknown (value 0), printer friendly, and without numbers. A side is passed
  // for each, so a size or colour wrongly applied would break the equality.
  for (const CellLook& look :
       {LookOfCell(table, 1, 2, false, full), LookOfCell(table, 1, 0, true, full),
        LookOfCell(table, 1, 2, true, printer), LookOfCell(table, 1, 2, true, noNumbers)}) {
    EXPECT_EQ(WithContrastingNumber(look, 20.0), look) << look;
  }
}

TEST(CellLook, LegendFollowsNumbersOnly) {
  const ColourTable<std::int32_t> table = Table();
  const std::int32_t k3 = table(3, 6);
  // Unlike a coloured cell of a full drawing, whose border is false, a legend label with its
  // number is bordered.
  EXPECT_EQ(LookOfLegend(table, 6, 3, true, kFont),
            (CellLook{CellCase::Coloured, k3, CellText::Number, NumberColourOn(k3), true, kFont}));
  // Without numbers the fill remains, but number colour, border and size are all left unset.
  EXPECT_EQ(
      LookOfLegend(table, 6, 3, false, kFont),
      (CellLook{CellCase::Coloured, k3, CellText::Empty, kUnsetColour, kUnsetBorder, kUnsetSize}));
  // Just below, just above and well outside the valid palettes 1 to 16; the colour number 3 is
  // valid throughout, so the palette alone makes the label unknown.
  for (int palette : {0, 17, -1}) {
    SCOPED_TRACE(palette);
    EXPECT_EQ(LookOfLegend(table, palette, 3, true, kFont),
              (CellLook{CellCase::Unknown, kWhite, CellText::UnknownMark, kBlack, true, kFont}));
    // Here the legend parts from the cells: with numbers off an unknown palette gives an empty
    // white label, where a cell would still show the mark.
    EXPECT_EQ(LookOfLegend(table, palette, 3, false, kFont),
              (CellLook{CellCase::Unknown, kWhite, CellText::Empty, kUnsetColour, kUnsetBorder,
                        kUnsetSize}));
  }
}

}  // namespace
}  // namespace tessilo
