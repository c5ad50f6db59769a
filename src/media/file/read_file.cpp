#include "media/file/read_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "media/file/failure_text.h"

namespace tessilo {

namespace {

// An open refused by the system; the file may also have gone since it was looked at.
Failure OpenFailure(int error) {
  return {error == ENOENT ? FailureKind::Missing : FailureKind::Unreadable,
          PhraseOf(QString::fromStdString(std::generic_category().message(error))).toStdString()};
}

// Why a path is not a regular file that can be read; Ok when it is one.
Result<void> RegularFile(const QString& path) {
  std::error_code error;
  const std::filesystem::file_status status =
      std::filesystem::status(std::filesystem::path(QFile::encodeName(path).toStdString()), error);
  switch (status.type()) {
    case std::filesystem::file_type::regular:
      return {};
    case std::filesystem::file_type::not_found:
      return Failure{FailureKind::Missing, "the file does not exist"};
    case std::filesystem::file_type::directory:
      return Failure{FailureKind::Folder, "it is a folder, not a file"};
    case std::filesystem::file_type::fifo:
      return Failure{FailureKind::NotAFile, "it is a pipe, not a file"};
    case std::filesystem::file_type::character:
    case std::filesystem::file_type::block:
      return Failure{FailureKind::NotAFile, "it is a device, not a file"};
    case std::filesystem::file_type::socket:
      return Failure{FailureKind::NotAFile, "it is a socket, not a file"};
    default:
      // The path cannot be followed (a folder on the way without permission, a loop of links).
      if (error)
        return LibraryFailure(FailureKind::Missing, QString::fromStdString(error.message()));
      return Failure{FailureKind::NotAFile, "it is not a regular file"};
  }
}

}  // namespace

Result<void> OpenRegularFile(const QString& path, QFile& file) {
  if (Result<void> regular = RegularFile(path); !regular) return regular;
  const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (handle < 0) return OpenFailure(errno);
  if (!file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(handle);
    return LibraryFailure(FailureKind::Unreadable, file.errorString());
  }
  struct stat opened {};
  if (::fstat(handle, &opened) != 0 || !S_ISREG(opened.st_mode)) {
    file.close();
    return Failure{FailureKind::NotAFile, "it is not a regular file"};
  }
  return {};
}

}  // namespace tessilo
