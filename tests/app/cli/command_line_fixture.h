#pragma once
// The command line through the real program, run as a user runs it in a terminal without an X
// server: no DISPLAY, no platform chosen, the data folder inside the test's folder.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <vector>

#include "core/model/design_entry.h"
#include "support/test_support.h"

namespace tessilo {

struct Finished {
  int exitCode = -1;
  QString out;
  QString err;
};

class CommandLineRun : public ::testing::Test {
 protected:
  QTemporaryDir dir;

  QString Path(const QString& name) const { return dir.filePath(name); }

  // The program in a terminal without a display; `locale` is what LC_ALL says, and `more`
  // ("NAME=value") is set besides.
  Finished Tessilo(const QStringList& arguments, const QString& locale = QStringLiteral("C"),
                   const QStringList& more = {}) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"}) {
      environment.remove(QString::fromLatin1(name));
    }
    environment.insert(QStringLiteral("LC_ALL"), locale);
    // The data folder, where the copies of saves go, inside the test's folder.
    environment.insert(QStringLiteral("XDG_DATA_HOME"), Path(QStringLiteral("data")));
    for (const QString& setting : more) {
      environment.insert(setting.section(QLatin1Char('='), 0, 0),
                         setting.section(QLatin1Char('='), 1));
    }
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(dir.path());
    process.start(QStringLiteral(TESSILO_BINARY), arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << arguments.join(' ').toStdString();
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << "no crash, no abort";
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
  }

  QString Collection(const std::vector<DesignEntry>& entries,
                     const QString& name = QStringLiteral("designs.acs")) {
    const QString path = testing::WriteFile(dir, name, testing::FileBytes(entries));
    EXPECT_FALSE(path.isEmpty()) << qPrintable(name);
    return path;
  }

  // A picture with smooth colours and some edges, like a small photograph.
  QString Picture(const QString& name, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor(250, 200, 40));
    gradient.setColorAt(0.5, QColor(200, 40, 90));
    gradient.setColorAt(1, QColor(30, 60, 200));
    painter.fillRect(image.rect(), gradient);
    painter.setBrush(QColor(20, 140, 40));
    painter.drawEllipse(
        QRect(size.width() / 4, size.height() / 4, size.width() / 2, size.height() / 3));
    painter.end();
    EXPECT_TRUE(image.save(Path(name)));
    return Path(name);
  }

  // A run that must fail: its exit code, one line on standard error that says `says`, nothing
  // on standard output, and the folder's files as `before`.
  void ExpectRefused(const QStringList& arguments, int exitCode, const QString& says,
                     const QStringList& before) {
    const std::string shown = arguments.join(' ').toStdString();
    const Finished run = Tessilo(arguments);
    EXPECT_EQ(run.exitCode, exitCode) << shown << "\n" << run.err.toStdString();
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("tessilo: "))) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(says)) << shown << "\n" << run.err.toStdString();
    EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << "one line: " << run.err.toStdString();
    EXPECT_EQ(run.out, QString()) << shown;
    EXPECT_EQ(Files(), before) << shown;
  }

  // The program's data folder, as Tessilo finds it with XDG_DATA_HOME above.
  QString DataFolder() const { return Path(QStringLiteral("data/Tessilo")); }

  // Every file of the folder, to see that a failure leaves none behind.
  QStringList Files() const {
    return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
  }
};

}  // namespace tessilo
