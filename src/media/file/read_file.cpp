#include "media/file/read_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <filesystem>
#include <system_error>

namespace tessilo {

namespace {

// Why a path is not a regular file that can be read, or empty when it is one.
QString NotARegularFile(const QString& path) {
  std::error_code error;
  const std::filesystem::file_status status =
      std::filesystem::status(std::filesystem::path(QFile::encodeName(path).toStdString()), error);
  switch (status.type()) {
    case std::filesystem::file_type::regular:
      return {};
    case std::filesystem::file_type::not_found:
      return QStringLiteral("The file does not exist.");
    case std::filesystem::file_type::directory:
      return QStringLiteral("It is a folder, not a file.");
    case std::filesystem::file_type::fifo:
      return QStringLiteral("It is a pipe, not a file.");
    case std::filesystem::file_type::character:
    case std::filesystem::file_type::block:
      return QStringLiteral("It is a device, not a file.");
    case std::filesystem::file_type::socket:
      return QStringLiteral("It is a socket, not a file.");
    default:
      if (error) return QString::fromStdString(error.message()) + QLatin1Char('.');
      return QStringLiteral("It is not a regular file.");
  }
}

}  // namespace

QString OpenRegularFile(const QString& path, QFile& file) {
  if (QString reason = NotARegularFile(path); !reason.isEmpty()) return reason;
  const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (handle < 0) {
    return QString::fromStdString(std::generic_category().message(errno)) + QLatin1Char('.');
  }
  if (!file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(handle);
    return file.errorString();
  }
  struct stat opened {};
  if (::fstat(handle, &opened) != 0 || !S_ISREG(opened.st_mode)) {
    file.close();
    return QStringLiteral("It is not a regular file.");
  }
  return {};
}

}  // namespace tessilo
