/*
 * Formats a moment in a locale's short form after widening the year field.
 */
#include "media/file/shown_date.h"

#include <QRegularExpression>

namespace tessilo {

QString ShownDateTime(const QDateTime& moment, const QLocale& locale) {
  // The lookarounds match exactly two y's: "dd/MM/yy" becomes "dd/MM/yyyy", while "yyyy" stays.
  static const QRegularExpression kTwoDigitYear(QStringLiteral("(?<!y)yy(?!y)"));
  QString format = locale.dateTimeFormat(QLocale::ShortFormat);
  format.replace(kTwoDigitYear, QStringLiteral("yyyy"));
  return locale.toString(moment, format);
}

}  // namespace tessilo
