#pragma once
// The real files of the DS game beside the project (TESSILO_DS_DATA), read in place for a test;
// never copied into the project. No Qt, for the core's tests too.
//
//   const DsFile file = ReadDsFile("hat-design.acww");
//   if (!file.bytes) GTEST_SKIP() << file.missing;

#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace tessilo::testing {

struct DsFile {
  std::optional<std::vector<std::uint8_t>> bytes;  // nothing when it cannot be read
  std::string missing;                             // then why, for GTEST_SKIP
};

inline std::string DsDataPath(const std::string& name) {
  return std::string(TESSILO_DS_DATA) + "/" + name;
}

inline DsFile ReadDsFile(const std::string& name) {
  const std::string path = DsDataPath(name);
  std::ifstream in(path, std::ios::binary);
  DsFile file;
  if (!in) {
    file.missing = "the DS game's real files are not there: " + path +
                   " cannot be opened (a clone without ../shared/data/ds)";
    return file;
  }
  file.bytes.emplace(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return file;
}

}  // namespace tessilo::testing
