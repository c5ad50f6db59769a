/*
 * Turns the words of a failure into phrases and sentences by trimming their end and changing the
 * case of the first letter. Full stops are taken off before one is added, so text that already
 * ends in one does not get two.
 */
#include "media/file/failure_text.h"

namespace tessilo {

namespace {

QString WithoutFullStop(QString text) {
  while (text.endsWith(QLatin1Char('.'))) text.chop(1);
  return text;
}

}  // namespace

QString PhraseOf(const QString& words) {
  QString phrase = WithoutFullStop(words.trimmed());
  // A capital in second place marks a word in capitals: "IDAT" stays, while "No such file" becomes
  // "no such file".
  const bool capitalsWord = phrase.size() > 1 && phrase[1].isUpper();
  if (!phrase.isEmpty() && !capitalsWord) phrase[0] = phrase[0].toLower();
  return phrase;
}

QString WithCapital(const QString& phrase) {
  QString text = WithoutFullStop(phrase);
  if (!text.isEmpty()) text[0] = text[0].toUpper();
  return text;
}

QString ReasonClause(const Failure& failure) {
  return failure.bare ? WithCapital(ReasonText(failure)) : WithoutFullStop(ReasonText(failure));
}

QString FileReasonClause(const Failure& failure) {
  switch (failure.kind) {
    case FailureKind::Missing:
    case FailureKind::Folder:
    case FailureKind::NotAFile:
    case FailureKind::Unreadable:
      return WithCapital(ReasonText(failure));
    default:
      return ReasonClause(failure);
  }
}

QString Sentence(const QString& phrase) {
  const QString sentence = WithCapital(phrase);
  // An empty phrase stays empty and does not become a lone full stop.
  return sentence.isEmpty() ? sentence : sentence + QLatin1Char('.');
}

QString Sentence(const Failure& failure) {
  return failure.bare ? WithCapital(ReasonText(failure)) : Sentence(ReasonText(failure));
}

}  // namespace tessilo
