/*
 * Turns a copy progress into lines of text and back, and derives a file name from a design's
 * content. The writer emits its sections in one fixed order. The reader splits the text into
 * lines, works out from the fifth one where the sections must begin, and checks the line count
 * before it goes further. Values wait in locals until the whole design is read, because a
 * CopyProgress is built from a finished design; marks, cursor, highlight and colours are put on it
 * afterwards. The first wrong line ends the reading, so no half-filled progress gets out.
 */
#include "core/copy_guide/progress_text.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <vector>

namespace tessilo {

namespace {

constexpr std::string_view kFirstLine = "Tessilo copy progress 1";
constexpr std::string_view kSetWord = "set ";
constexpr char kDoneMark = 'x';
constexpr char kUndoneMark = '.';

// Feeds the low byte, then the high one, so the hash does not depend on the machine's byte order.
// Changing this order would give every design another file name, and progress already saved would
// no longer be found.
std::uint64_t Fnv1a(std::uint64_t hash, std::uint16_t value) {
  constexpr std::uint64_t prime = 1099511628211ULL;
  for (const int shift : {0, 8}) {
    hash ^= static_cast<std::uint8_t>(value >> shift);
    hash *= prime;
  }
  return hash;
}

// The views point into `text`, which must outlive them. A final line end adds no empty line:
// "a\nb\n" and "a\nb" both give two lines, while "a\n\n" gives "a" and an empty one.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// The whole numbers of a line after its keyword, separated by single blanks; exactly `count`.
bool ReadNumbers(std::string_view line, std::string_view keyword, int count, int* out) {
  if (!keyword.empty()) {
    if (line.substr(0, keyword.size()) != keyword) return false;
    line.remove_prefix(keyword.size());
  }
  for (int i = 0; i < count; ++i) {
    // After a keyword the first number needs its blank too. For "cursor 12 5" the keyword leaves "
    // 12 5", and each round takes one blank and one number until nothing is left.
    if (i > 0 || !keyword.empty()) {
      if (line.empty() || line.front() != ' ') return false;
      line.remove_prefix(1);
    }
    // from_chars takes a minus sign but neither a plus nor leading blanks, so a doubled blank
    // fails here, as does a number too large for an int.
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), out[i]);
    if (error != std::errc() || end == line.data()) return false;
    line.remove_prefix(static_cast<std::size_t>(end - line.data()));
  }
  return line.empty();
}

// Grid cells are shorts; without this check the casts below would turn a larger number into a
// different value.
bool FitsShort(int value) {
  return value >= std::numeric_limits<short>::min() && value <= std::numeric_limits<short>::max();
}

Failure WrongLine(std::size_t line) {
  return {FailureKind::Invalid,
          "the progress file is not valid: line " + std::to_string(line + 1) + " is wrong"};
}

}  // namespace

std::string ProgressFileName(const Grid& design, int palette) {
  std::uint64_t hash = 14695981039346656037ULL;
  // The cast gives negative values a defined pattern to hash: -1 goes in as 65535.
  hash = Fnv1a(hash, static_cast<std::uint16_t>(palette));
  for (int r = 1; r <= kSide; ++r) {
    for (int c = 1; c <= kSide; ++c) hash = Fnv1a(hash, static_cast<std::uint16_t>(design(r, c)));
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string name(16, '0');
  // Fills the name from its end, lowest four bits first, so leading zeros are kept: a hash of 0x1f
  // would give fourteen zeros and then "1f".
  for (int i = 15; i >= 0; --i, hash >>= 4) name[static_cast<std::size_t>(i)] = kHex[hash & 0xF];
  return name + ".txt";
}

std::string WriteProgressText(const CopyProgress& progress) {
  std::string text;
  text.reserve(8192);
  const std::optional<CopyColours>& colours = progress.Colours();
  text.append(kFirstLine).append("\n");
  text.append("palette ").append(std::to_string(progress.Palette())).append("\n");
  const CellAddress cursor = progress.Cursor();
  text.append("cursor ")
      .append(std::to_string(cursor.Column))
      .append(" ")
      .append(std::to_string(cursor.Row))
      .append("\n");
  text.append("highlight ").append(std::to_string(progress.Highlight())).append("\n");
  if (colours) {
    text.append(kSetWord).append(colours->setName).append("\ncolours");
    for (const std::int32_t colour : colours->colours)
      text.append(" ").append(std::to_string(colour));
    text.append("\n");
  }
  text.append("cells\n");
  for (int r = 1; r <= kSide; ++r) {
    for (int c = 1; c <= kSide; ++c) {
      if (c > 1) text.push_back(' ');
      text.append(std::to_string(progress.Design()(r, c)));
    }
    text.push_back('\n');
  }
  text.append("done\n");
  for (int r = 1; r <= kSide; ++r) {
    for (int c = 1; c <= kSide; ++c) {
      text.push_back(progress.Done({r, c}) ? kDoneMark : kUndoneMark);
    }
    text.push_back('\n');
  }
  return text;
}

Result<CopyProgress> ReadProgressText(std::string_view text) {
  const std::vector<std::string_view> lines = Lines(text);
  if (lines.empty() || lines[0] != kFirstLine) return WrongLine(0);
  constexpr std::size_t coloursAt = 4;
  const bool withColours =
      lines.size() > coloursAt && lines[coloursAt].substr(0, kSetWord.size()) == kSetWord;
  // The lines of the cells' values, of the marks, and all of them.
  const std::size_t cellsAt = withColours ? 7 : 5;
  // With the colours the marks start at index 40 of 72 lines, without them at index 38 of 70.
  const std::size_t doneAt = cellsAt + kSide + 1;
  const std::size_t count = doneAt + kSide;
  // Guards every index used below. A text that is too short is reported at its first missing line,
  // one that is too long at its first extra line.
  if (lines.size() != count) return WrongLine(std::min(lines.size(), count));
  int palette = 0;
  int cursor[2] = {};
  int highlight = 0;
  if (!ReadNumbers(lines[1], "palette", 1, &palette) || !FitsShort(palette)) return WrongLine(1);
  if (!ReadNumbers(lines[2], "cursor", 2, cursor) || cursor[0] < 1 || cursor[0] > kSide ||
      cursor[1] < 1 || cursor[1] > kSide) {
    return WrongLine(2);
  }
  // SetHighlight would quietly take a number above 15 as no highlight, so it is refused here
  // instead.
  if (!ReadNumbers(lines[3], "highlight", 1, &highlight) || highlight < 0 || highlight > kColours) {
    return WrongLine(3);
  }
  std::optional<CopyColours> colours;
  if (withColours) {
    const std::string_view setLine = lines[coloursAt];
    if (setLine.size() == kSetWord.size()) return WrongLine(coloursAt);
    CopyColours read;
    read.setName = std::string(setLine.substr(kSetWord.size()));
    int values[kColours] = {};
    if (!ReadNumbers(lines[coloursAt + 1], "colours", kColours, values)) {
      return WrongLine(coloursAt + 1);
    }
    std::copy(std::begin(values), std::end(values), read.colours.begin());
    colours = std::move(read);
  }
  if (lines[cellsAt - 1] != "cells") return WrongLine(cellsAt - 1);
  Grid design;
  for (int r = 1; r <= kSide; ++r) {
    const std::size_t at = cellsAt + static_cast<std::size_t>(r - 1);
    int values[kSide] = {};
    if (!ReadNumbers(lines[at], {}, kSide, values)) return WrongLine(at);
    for (int c = 1; c <= kSide; ++c) {
      if (!FitsShort(values[c - 1])) return WrongLine(at);
      design(r, c) = static_cast<short>(values[c - 1]);
    }
  }
  if (lines[doneAt - 1] != "done") return WrongLine(doneAt - 1);
  CopyProgress progress(design, palette);
  for (int r = 1; r <= kSide; ++r) {
    const std::size_t at = doneAt + static_cast<std::size_t>(r - 1);
    const std::string_view marks = lines[at];
    if (marks.size() != kSide) return WrongLine(at);
    for (int c = 1; c <= kSide; ++c) {
      const char mark = marks[static_cast<std::size_t>(c - 1)];
      if (mark != kDoneMark && mark != kUndoneMark) return WrongLine(at);
      // The counts per colour are not in the file; SetDone builds them up again from the marks.
      progress.SetDone({r, c}, mark == kDoneMark);
    }
  }
  // The file has the column first and CellAddress the row, hence the swap: "cursor 12 5" becomes
  // row 5, column 12.
  progress.SetCursor({cursor[1], cursor[0]});
  progress.SetHighlight(highlight);
  if (colours) progress.SetColours(std::move(*colours));
  return progress;
}

}  // namespace tessilo
