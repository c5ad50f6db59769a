// Dates as the player reads them: the locale's own order and words, the year with four digits.
#include "media/file/shown_date.h"

#include <gtest/gtest.h>

namespace tessilo {
namespace {

TEST(ShownDateTime, IsTheLocalesShortFormWithAFourDigitYear) {
  const QDateTime moment(QDate(2027, 1, 4), QTime(16, 5));
  struct Case {
    QLocale locale;
    const char* shown;
  };
  const Case cases[] = {
      {QLocale(QLocale::English, QLocale::UnitedStates), "1/4/2027 4:05 PM"},
      {QLocale(QLocale::German, QLocale::Germany), "04.01.2027 16:05"},
      {QLocale(QLocale::English, QLocale::UnitedKingdom), "04/01/2027 16:05"},
      {QLocale(QLocale::Japanese, QLocale::Japan), "2027/01/04 16:05"},
  };
  for (const Case& c : cases) {
    const QString shown = ShownDateTime(moment, c.locale);
    EXPECT_TRUE(shown.contains(QStringLiteral("2027"))) << shown.toStdString();
    // The locale's own form but for the year: its words and order stay.
    EXPECT_EQ(shown.toStdString(), std::string(c.shown)) << c.locale.name().toStdString();
  }
}

}  // namespace
}  // namespace tessilo
