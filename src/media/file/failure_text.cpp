#include "media/file/failure_text.h"

namespace tessilo {

namespace {

QString WithoutFullStop(QString text) {
  while (text.endsWith(QLatin1Char('.'))) text.chop(1);
  return text;
}

}  // namespace

QString ReasonClause(const Failure& failure) {
  return WithoutFullStop(ReasonText(failure));
}

QString Sentence(const QString& phrase) {
  QString sentence = WithoutFullStop(phrase);
  if (sentence.isEmpty()) return sentence;
  sentence[0] = sentence[0].toUpper();
  return sentence + QLatin1Char('.');
}

}  // namespace tessilo
