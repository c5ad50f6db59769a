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

// A reason (a phrase without a capital or a full stop) as a sentence of its own, where it is
// shown alone: its first letter a capital, a full stop at its end.
QString Sentence(const QString& phrase);
inline QString SentenceOf(const Failure& failure) {
  return Sentence(ReasonText(failure));
}

}  // namespace tessilo
