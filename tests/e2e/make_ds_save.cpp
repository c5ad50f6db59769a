// Writes a made-up DS save (testing/core/wild_world_save_builder.h: the town "Testtown", two
// players, in DeSmuME's .dsv form) to the path given, for the end-to-end road's step into a DS
// save. Exit 1 when it cannot be written.
#include <cstdio>
#include <fstream>
#include <vector>

#include "testing/core/wild_world_save_builder.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: make_ds_save OUT.dsv\n", stderr);
    return 2;
  }
  const std::vector<std::uint8_t> save =
      tessilo::wild_world::DsvOf(tessilo::wild_world::MakeFlash());
  std::ofstream out(argv[1], std::ios::binary);
  out.write(reinterpret_cast<const char*>(save.data()), static_cast<std::streamsize>(save.size()));
  return out.good() ? 0 : 1;
}
