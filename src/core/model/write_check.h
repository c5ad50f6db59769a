#pragma once
// The words a save write's plan and its independent check use, shared by every game's writer:
// an offset in hexadecimal, a write refused before anything changes, a file that does not hold
// what was written, and the count of cells a design would write without a colour.

#include <cstddef>
#include <cstdio>
#include <string>
#include <utility>

#include "core/model/design_entry.h"
#include "core/model/failure.h"

namespace tessilo {

inline std::string Hex(std::size_t value) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%zX", value);
  return text;
}

inline Failure Refused(std::string reason) {
  return {FailureKind::Invalid, std::move(reason)};
}

inline Failure Differs(const std::string& what) {
  return {FailureKind::Corrupt, "the file does not hold what was written: " + what};
}

// Cells of 0 (no colour) among the 1024 packed two to a byte.
inline int CellsWithoutColour(const EntryData& cells) {
  int count = 0;
  for (const std::uint8_t b : cells) count += ((b & 0xF0) == 0) + ((b & 0x0F) == 0);
  return count;
}

}  // namespace tessilo
