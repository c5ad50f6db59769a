/*
 * Unpacks gzip files from the TESSILO_GAME_DATA folder wholly into memory. A failure is returned
 * as text in `missing` with `bytes` left unset, so the calling test can decide to skip.
 */
#include "support/game_data.h"

#include <zlib.h>

namespace tessilo::testing {

namespace {

GameFile Unpacked(const std::string& name) {
  const std::string path = std::string(TESSILO_GAME_DATA) + "/" + name;
  GameFile file;
  gzFile packed = gzopen(path.c_str(), "rb");
  if (packed == nullptr) {
    file.missing = "the game's real files are not there: " + path +
                   " cannot be opened (a clone without ../shared/data/game)";
    return file;
  }
  std::vector<std::uint8_t> bytes;
  std::uint8_t buffer[1 << 16];
  int read = 0;
  while ((read = gzread(packed, buffer, sizeof buffer)) > 0) {
    bytes.insert(bytes.end(), buffer, buffer + read);
  }
  // gzread returns 0 at the end and a negative number on an error; after an error the bytes
  // gathered so far are dropped.
  const bool complete = read == 0;
  gzclose(packed);
  if (!complete) {
    file.missing = path + " cannot be unpacked";
    return file;
  }
  file.bytes = std::move(bytes);
  return file;
}

}  // namespace

GameFile RealTownGci() {
  return Unpacked("01-GAFE-DobutsunomoriP_MURA.gci.gz");
}

GameFile RealEmptyCard() {
  return Unpacked("usa-empty-251-blocks.raw.gz");
}

}  // namespace tessilo::testing
