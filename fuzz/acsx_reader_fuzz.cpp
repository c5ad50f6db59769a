// Feeds arbitrary bytes to the reader of collections of several games as the bytes of a whole
// file. Every input must either load or be refused, without a crash or a sanitizer report; what
// loads must write back to exactly the file's bytes, and a file of the form must never read as
// a ".acs" collection (its designs would show in the GameCube's colours).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "core/acs/acs_file.h"
#include "core/acs/acsx_file.h"

namespace {

void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "acsx_reader_fuzz: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tessilo;
  const std::span<const std::uint8_t> bytes(data, size);
  const Result<std::vector<DesignEntry>> read = ReadAcsxCollection(bytes);
  if (LooksLikeAcsx(bytes)) Require(!ReadCollection(bytes).Valid(), "the form read as .acs");
  if (!read.Ok()) {
    Require(!read.Error().reason.empty(), "a refusal without a reason");
    return 0;
  }
  Require(LooksLikeAcsx(bytes), "read without the form's start");
  Require(read.Value().size() <= kMaxEntries, "too many designs read");
  const Result<std::vector<std::uint8_t>> back = AcsxCollectionBytes(read.Value());
  Require(back.Ok(), "what was read cannot be written");
  Require(back.Value().size() == size, "written back to another length");
  for (std::size_t i = 0; i < size; ++i) Require(back.Value()[i] == data[i], "bytes differ");
  return 0;
}
