/*
 * Moves a design between a file and ReadDesign or WriteDesign, which do the decoding and encoding.
 */
#include "media/games/new_leaf/design_file.h"

#include <QFile>
#include <vector>

#include "media/file/read_file.h"
#include "media/file/save_file.h"

namespace tessilo::new_leaf {

Result<Design> ReadDesignFile(const QString& path) {
  QFile file;
  if (Result<void> opened = OpenRegularFile(path, file); !opened) return opened.Error();
  const auto size = static_cast<std::size_t>(file.size());
  // This also bounds the buffer below, whatever the file's size.
  if (size != kNormalDesignBytes && size != kProDesignBytes) return WrongDesignSize(size);
  std::vector<std::uint8_t> bytes(size);
  // read gives -1 on an error and a smaller count if the file shrank after its size was taken;
  // both fail this comparison.
  if (file.read(reinterpret_cast<char*>(bytes.data()), static_cast<qint64>(size)) !=
      static_cast<qint64>(size)) {
    return Failure{FailureKind::Unreadable, "the file could not be read to its end"};
  }
  return ReadDesign(bytes);
}

Result<void> SaveDesignFile(const QString& path, const Design& design) {
  const Result<std::vector<std::uint8_t>> bytes = WriteDesign(design);
  if (!bytes) return bytes.Error();
  return SaveWholeFile(path, std::span<const std::uint8_t>(bytes.Value()));
}

}  // namespace tessilo::new_leaf
