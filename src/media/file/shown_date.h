#pragma once
// How the program shows a date and time to the player: in the player's locale, the year always
// with four digits (a locale's short form often gives two, which reads ambiguously).

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace tessilo {

// `locale`'s short date and time form with each two-digit year ("yy") written with four.
QString ShownDateTime(const QDateTime& moment, const QLocale& locale = QLocale());

}  // namespace tessilo
