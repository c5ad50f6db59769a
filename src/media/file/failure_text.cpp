#include "media/file/failure_text.h"

namespace tessilo {

QString Sentence(const QString& phrase) {
  if (phrase.isEmpty()) return phrase;
  QString sentence = phrase;
  sentence[0] = sentence[0].toUpper();
  return sentence + QLatin1Char('.');
}

}  // namespace tessilo
