#pragma once
// A disk with no room left, for one test: a small file system of its own (tmpfs), mounted in a
// child process's own view of the mounts, so nothing outside the child sees it. The child runs
// the test's steps there and hands back their account as text; the test checks that text.
// Where such a file system cannot be made (no user namespaces, no tmpfs), there is no account,
// and the test skips.

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

namespace tessilo::testing {

namespace full_disk {

inline bool WriteWhole(const char* path, const std::string& text) {
  std::ofstream out(path);
  return static_cast<bool>(out << text);
}

// The child's own mounts, as root of a namespace of its own when it is not root already.
inline bool OwnMounts() {
  if (unshare(CLONE_NEWNS) == 0) return true;
  const uid_t uid = getuid();
  const gid_t gid = getgid();
  if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
  WriteWhole("/proc/self/setgroups", "deny");
  return WriteWhole("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") &&
         WriteWhole("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
}

}  // namespace full_disk

// Runs `prepare` in `folder`, a disk of `size` bytes, while it has room (the files there before
// the disk fills), fills the disk, then runs `steps` and returns what they said. Nothing when no
// full disk can be made.
inline std::optional<std::string> OnAFullDisk(
    const QString& folder, std::size_t size,
    const std::function<void(const QString& folder)>& prepare,
    const std::function<std::string(const QString& folder)>& steps) {
  int pipe[2];
  if (::pipe(pipe) != 0) return std::nullopt;
  const pid_t child = fork();
  if (child < 0) return std::nullopt;
  if (child == 0) {
    ::close(pipe[0]);
    std::string said = "\x01";
    const QByteArray where = QFile::encodeName(folder);
    const std::string options = "size=" + std::to_string(size);
    if (full_disk::OwnMounts() && mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
        mount("tmpfs", where.constData(), "tmpfs", 0, options.c_str()) == 0) {
      prepare(folder);
      // Fills what room is left, a page at a time, until the system refuses.
      QFile filler(QDir(folder).filePath(QStringLiteral("filler")));
      if (filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const QByteArray page(4096, 'f');
        while (filler.write(page) > 0) {
        }
        filler.close();
      }
      said = steps(folder);
    }
    const ssize_t written = ::write(pipe[1], said.data(), said.size());
    ::close(pipe[1]);
    _exit(written == static_cast<ssize_t>(said.size()) ? 0 : 1);
  }
  ::close(pipe[1]);
  std::string said;
  char buffer[4096];
  for (ssize_t n = 0; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;) said.append(buffer, n);
  ::close(pipe[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (said.empty() || said == "\x01") return std::nullopt;
  return said;
}

}  // namespace tessilo::testing
