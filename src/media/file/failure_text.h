#pragma once
// A Failure's reason and Qt's text: the one place media and app code cross between the UTF-8
// of core/model/failure.h and QString, when a reason is made from Qt's words (errorString())
// and when it is shown.

#include <QString>

#include "core/model/failure.h"

namespace tessilo {

inline Failure FailureOf(FailureKind kind, const QString& reason) {
  return {kind, reason.toStdString()};
}

inline QString ReasonText(const Failure& failure) {
  return QString::fromStdString(failure.reason);
}

// A reason where a sentence goes on after it or ends with it ("…: REASON." "(REASON)"): without
// a full stop of its own, which the system's words and the file readers' reasons carry
// ("Permission denied.", "The file does not exist."), so that the sentence has one.
QString ReasonClause(const Failure& failure);

// A phrase (a reason, "the collection is full: …") as a sentence of its own, where it is shown
// alone: its first letter a capital, one full stop at its end.
QString Sentence(const QString& phrase);

}  // namespace tessilo
