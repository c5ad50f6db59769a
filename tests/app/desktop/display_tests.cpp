// Whether the windows can have a display, judged before any application object. The runs of
// the real program without one are in tests/app/cli/command_line_tests.cpp.
#include <gtest/gtest.h>

#include <QProcessEnvironment>

#include "app/desktop/display.h"

namespace tessilo {
namespace {

// The verdict is drawn only from the arguments and the environment passed in, so the cases give
// the same result whether or not the machine running them has a display.
TEST(NoDisplay, OnlyWhenNothingNamesADisplayOrAPlatform) {
  struct Case {
    QStringList arguments;
    QStringList environment;  // NAME=value
    bool missing;
  };
  const Case cases[] = {
      {{}, {}, true},
      {{QStringLiteral("cat.jpg")},
       {QStringLiteral("DISPLAY="), QStringLiteral("WAYLAND_DISPLAY=")},
       true},
      {{}, {QStringLiteral("DISPLAY=:0")}, false},
      {{}, {QStringLiteral("WAYLAND_DISPLAY=wayland-0")}, false},
      {{}, {QStringLiteral("QT_QPA_PLATFORM=offscreen")}, false},
      {{QStringLiteral("-platform"), QStringLiteral("offscreen")}, {}, false},
      {{QStringLiteral("--platform"), QStringLiteral("vnc"), QStringLiteral("cat.jpg")}, {}, false},
      // "-platform" without its value chooses nothing.
      {{QStringLiteral("cat.jpg"), QStringLiteral("-platform")}, {}, true},
  };
  for (const Case& c : cases) {
    QProcessEnvironment environment;
    // Each setting splits at its first equals sign: "DISPLAY=:0" gives the name DISPLAY and the
    // value ":0", while "DISPLAY=" gives an empty value. The second case thus has both variables
    // set but empty, which must count the same as unset.
    for (const QString& setting : c.environment) {
      environment.insert(setting.section(QLatin1Char('='), 0, 0),
                         setting.section(QLatin1Char('='), 1));
    }
    // An empty reason means the windows may open, so a case marked missing needs some text here,
    // whatever its wording.
    const QString reason = NoDisplayReason(c.arguments, environment);
    EXPECT_EQ(!reason.isEmpty(), c.missing)
        << c.arguments.join(' ').toStdString() << " | " << c.environment.join(' ').toStdString();
  }
  EXPECT_EQ(NoDisplayLine(QStringLiteral("why")),
            QStringLiteral("tessilo: no display to open the windows on (why); the command line's "
                           "--chart, --list-save and --into-save work without one"));
}

}  // namespace
}  // namespace tessilo
