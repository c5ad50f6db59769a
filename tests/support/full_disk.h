#pragma once
// A disk with no room left, for one test: a small file system of its own (tmpfs), mounted in a
// process with its own view of the mounts, so nothing outside it sees it. The test runs again
// in such a process (this binary, this test alone, under unshare(1)); there its steps run on
// the full disk and hand their account back as text, which the outer run checks. A process of
// its own, not a fork: the test program has threads, and a forked child of a threaded program
// may wait forever on a lock another thread held. Where such a process cannot be made (no
// unshare, no user namespaces, no tmpfs), there is no account, and the test skips.

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

namespace tessilo::testing {

// Set in the inner run: the file its account goes to.
inline constexpr const char* kFullDiskAccount = "TESSILO_FULL_DISK_ACCOUNT";

// Makes `folder` a disk of `size` bytes holding the file `name` of `bytes`, fills the disk but
// for `leftFree` bytes (so that a larger write fills it part way before it is refused), then
// runs `steps` on the file's path and returns what they said. Nothing when no full disk can be
// made. The steps run in another process: what they return is all that crosses back.
inline std::optional<std::string> OnAFullDisk(
    const QString& folder, std::size_t size, const QString& name, const QByteArray& bytes,
    const std::function<std::string(const QString& path)>& steps, qint64 leftFree = 0) {
  if (const char* accountFile = std::getenv(kFullDiskAccount)) {
    // The inner run, in mounts of its own.
    std::string said = "\x01";
    const std::string options = "size=" + std::to_string(size);
    if (mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options.c_str()) == 0) {
      const QString path = QDir(folder).filePath(name);
      QFile file(path);
      if (file.open(QIODevice::WriteOnly)) file.write(bytes);
      file.close();
      // Fills what room is left, a page at a time, until the system refuses.
      QFile filler(QDir(folder).filePath(QStringLiteral("filler")));
      if (filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const QByteArray page(4096, 'f');
        while (filler.write(page) > 0) {
        }
        filler.resize(std::max<qint64>(0, filler.size() - leftFree));
        filler.close();
      }
      said = steps(path);
    }
    QFile account(QString::fromLocal8Bit(accountFile));
    if (account.open(QIODevice::WriteOnly))
      account.write(said.data(), static_cast<qint64>(said.size()));
    return std::nullopt;  // the inner run checks nothing: the outer one does
  }
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
  QTemporaryDir place;
  if (test == nullptr || self.isEmpty() || !place.isValid()) return std::nullopt;
  const QString accountPath = place.filePath(QStringLiteral("account"));
  QProcess inner;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QString::fromLatin1(kFullDiskAccount), accountPath);
  inner.setProcessEnvironment(environment);
  inner.setProcessChannelMode(QProcess::MergedChannels);
  inner.start(
      QStringLiteral("unshare"),
      {QStringLiteral("--map-root-user"), QStringLiteral("--mount"), QStringLiteral("--"), self,
       QStringLiteral("--gtest_filter=%1.%2")
           .arg(QString::fromUtf8(test->test_suite_name()), QString::fromUtf8(test->name()))});
  if (!inner.waitForFinished(120000)) {
    inner.kill();
    inner.waitForFinished();
    return std::nullopt;
  }
  QFile account(accountPath);
  if (!account.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray said = account.readAll();
  if (said.isEmpty() || said == "\x01") return std::nullopt;
  return said.toStdString();
}

}  // namespace tessilo::testing
