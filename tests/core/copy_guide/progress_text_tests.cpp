// The progress file: written and read back whole, refused as a whole when any line is wrong, and
// named by its design alone.
#include <gtest/gtest.h>

#include <string>

#include "core/copy_guide/progress_text.h"
#include "support/grid_sketch.h"

namespace tessilo {
namespace {

using designview_testing::AllColours;
using designview_testing::Sketch;

// Gives the parts of the file unlike values, with a whole done row as well as single done cells,
// the last cell of the grid among them, so that a part lost or swapped in writing or reading shows
// up in the comparison.
CopyProgress Marked() {
  Grid design = AllColours();
  design(3, 4) = 0;  // a collection file may bring a cell of no colour
  CopyProgress progress(design, 11);
  progress.MarkRow(1);
  progress.SetDone({3, 4}, true);
  progress.SetDone({32, 32}, true);
  // Row 12, column 7. The file puts the column first ("cursor 7 12"), and equal numbers would hide
  // a swap.
  progress.SetCursor({12, 7});
  progress.SetHighlight(5);
  return progress;
}

// Line `line` (from 1) of a text.
std::string LineOf(const std::string& text, int line) {
  // The line must exist: once find gives npos, adding 1 brings start back to 0, the first line
  // again.
  std::size_t start = 0;
  for (int i = 1; i < line; ++i) start = text.find('\n', start) + 1;
  return text.substr(start, text.find('\n', start) - start);
}

// The text with line `line` (from 1) replaced.
std::string WithLine(std::string text, int line, const std::string& replacement) {
  std::size_t start = 0;
  for (int i = 1; i < line; ++i) start = text.find('\n', start) + 1;
  const std::size_t end = text.find('\n', start);
  // The newline stays in place, so the later lines keep their numbers and a refusal can be held to
  // the very line replaced.
  return text.replace(start, end - start, replacement);
}

TEST(ProgressText, ReadsBackWhatItWrote) {
  const CopyProgress progress = Marked();
  const std::string text = WriteProgressText(progress);
  const std::string head =
      "Tessilo copy progress 1\npalette 11\ncursor 7 12\nhighlight 5\ncells\n3 4 5 ";
  EXPECT_EQ(text.substr(0, head.size()), head);
  EXPECT_EQ(LineOf(text, 38), "done");
  EXPECT_EQ(LineOf(text, 39), std::string(32, 'x'));
  EXPECT_EQ(LineOf(text, 40), std::string(32, '.'));
  EXPECT_EQ(LineOf(text, 41), "..." + std::string(1, 'x') + std::string(28, '.'));
  const Result<CopyProgress> read = ReadProgressText(text);
  ASSERT_TRUE(read) << read.Error().reason;
  EXPECT_EQ(read.Value(), progress);
  // The cell of no colour is counted like the others: one cell, and it is done.
  EXPECT_EQ(read.Value().OfColour(0), (ColourProgress{1, 1}));
  // Writing again must give the same text, which checks the reading without relying on the
  // comparison of two progresses.
  EXPECT_EQ(WriteProgressText(read.Value()), text);
}

TEST(ProgressText, AnyWrongLineMakesTheWholeFileInvalid) {
  const std::string good = WriteProgressText(Marked());
  // The number is both the line to spoil and the line the error must name. The rows cover another
  // version, missing and surplus numbers, values just out of range (column or row 33 of 32,
  // highlight 16 of 15) and stray characters or blanks.
  const struct {
    int line;
    std::string text;
  } cases[] = {
      {1, "Tessilo copy progress 2"},
      {2, "palette"},
      {2, "palette 99999"},
      {3, "cursor 0 5"},
      {3, "cursor 7 33"},
      {3, "cursor 7"},
      {4, "highlight 16"},
      {4, "highlight -1"},
      {5, "cell"},
      {6, "3 4 5"},
      {6, LineOf(good, 6) + " 1"},
      {6, LineOf(good, 6) + "x"},
      {7, "1  2"},
      {38, "done "},
      {39, std::string(31, 'x')},
      {39, std::string(31, 'x') + "o"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const Result<CopyProgress> read = ReadProgressText(WithLine(good, c.line, c.text));
    ASSERT_FALSE(read);
    EXPECT_EQ(read.Error().kind, FailureKind::Invalid);
    EXPECT_EQ(read.Error().reason,
              "the progress file is not valid: line " + std::to_string(c.line) + " is wrong");
  }
  // No single line is replaced here, so only the refusal is checked, not the line it names.
  EXPECT_FALSE(ReadProgressText(good.substr(0, good.size() / 2))) << "cut short";
  EXPECT_FALSE(ReadProgressText(good + "x\n")) << "a line too many";
  EXPECT_FALSE(ReadProgressText(""));
}

TEST(ProgressText, KeepsTheColoursItWasCopiedInAndReadsAnOlderFileWithout) {
  CopyProgress progress = Marked();
  CopyColours colours{"Brasswick's New", {}};
  for (std::size_t k = 0; k < colours.colours.size(); ++k) {
    // Multiples of one number keep the entries apart, so a changed order would show. The first two
    // are 0x102030 = 1056816 and twice that, 2113632, as the file must write them in decimal.
    colours.colours[k] = static_cast<std::int32_t>(0x102030 * (k + 1));
  }
  // Written before the colours are set, so this text has neither a "set" nor a "colours" line and
  // stands for the older form.
  const std::string older = WriteProgressText(progress);
  progress.SetColours(colours);
  const std::string text = WriteProgressText(progress);
  EXPECT_EQ(LineOf(text, 5), "set Brasswick's New");
  EXPECT_EQ(LineOf(text, 6).substr(0, 24), "colours 1056816 2113632 ");
  EXPECT_EQ(LineOf(text, 7), "cells");
  const Result<CopyProgress> read = ReadProgressText(text);
  ASSERT_TRUE(read) << read.Error().reason;
  EXPECT_EQ(read.Value(), progress);
  EXPECT_EQ(read.Value().Colours(), colours);

  const Result<CopyProgress> old = ReadProgressText(older);
  ASSERT_TRUE(old) << old.Error().reason;
  EXPECT_FALSE(old.Value().Colours()) << "read as today: the colours in use";

  // An empty set name, too few colours, and a "set" line with no "colours" line after it: once the
  // first of the pair is there, the second is required.
  for (const auto& [line, wrong] :
       {std::pair{5, std::string("set ")}, std::pair{6, std::string("colours 1 2 3")},
        std::pair{6, std::string("cells")}}) {
    SCOPED_TRACE(wrong);
    const Result<CopyProgress> bad = ReadProgressText(WithLine(text, line, wrong));
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.Error().reason,
              "the progress file is not valid: line " + std::to_string(line) + " is wrong");
  }
}

TEST(ProgressText, AFileIsNamedByItsDesignAlone) {
  const Grid design = AllColours();
  const std::string name = ProgressFileName(design, 4);
  EXPECT_EQ(name.size(), 20u);
  EXPECT_EQ(name.substr(16), ".txt");
  // The first character that is not a lowercase hex digit is the dot at 16, so the 16 before it
  // are all hex digits.
  EXPECT_EQ(name.find_first_not_of("0123456789abcdef"), 16u);
  EXPECT_EQ(ProgressFileName(AllColours(), 4), name) << "the same design, the same name";
  EXPECT_NE(ProgressFileName(design, 5), name) << "another palette";
  Grid changed = design;
  // Gives another colour from 1 to 15 whatever the cell held: 4 becomes 5, and 15 wraps to 1.
  changed(32, 32) = static_cast<short>(changed(32, 32) % 15 + 1);
  EXPECT_NE(ProgressFileName(changed, 4), name) << "one cell changed";
  // The same two colours with their parts exchanged: a single 2 among 1s against a single 1 among
  // 2s.
  EXPECT_NE(ProgressFileName(Sketch(1, {"2"}), 4), ProgressFileName(Sketch(2, {"1"}), 4));
}

}  // namespace
}  // namespace tessilo
