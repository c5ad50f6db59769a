// Feeds arbitrary bytes to the 3DS game's design reader as a design of 620 or 2160 bytes. Every
// input must either be read or be refused, without a crash or a sanitizer report; a refused
// one must say why; what is read must hold only colours of the game, and written back it must
// be the very bytes it came from.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

#include "core/games/new_leaf/colours.h"
#include "core/games/new_leaf/design.h"

namespace {

void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "new_leaf_design_fuzz: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tessilo::new_leaf;
  const std::span<const std::uint8_t> bytes(data, size);
  const tessilo::Result<Design> read = ReadDesign(bytes);
  if (!read) {
    Require(!read.Error().reason.empty(), "a refusal without a reason");
    return 0;
  }
  const Design& design = read.Value();
  Require(size == kNormalDesignBytes || size == kProDesignBytes, "a design of another size");
  Require(design.parts.size() == (size == kProDesignBytes ? 4u : 1u), "parts for the size");
  for (const std::uint8_t index : design.palette) Require(IsGameColour(index), "no colour read");
  for (const Cells& cells : design.parts) {
    for (const std::uint8_t cell : cells) Require(cell <= kTransparentCell, "a cell past 15");
  }
  const tessilo::Result<std::vector<std::uint8_t>> back = WriteDesign(design);
  Require(back.Ok(), "a design read cannot be written");
  Require(back.Value() == std::vector<std::uint8_t>(bytes.begin(), bytes.end()),
          "written back, the bytes differ");
  return 0;
}
