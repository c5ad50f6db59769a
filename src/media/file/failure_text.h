#pragma once
// A Failure's reason and Qt's text: the one place media and app code cross between the UTF-8
// of core/model/failure.h and QString, when a reason is made from Qt's or the system's words
// (errorString()) and when it is shown.

#include <QString>

#include "core/model/failure.h"

namespace tessilo {

// A reason of the program's own words, already a phrase.
inline Failure FailureOf(FailureKind kind, const QString& reason) {
  return {kind, reason.toStdString()};
}

// A library's or the system's words ("Permission denied.", "No such file or directory") as a
// phrase: no full stop at the end, the first letter small unless the first word is all
// capitals ("IDAT: incorrect data check" stays). A LibraryFailure is `bare`: Qt's words have
// always been shown as Qt ends them.
QString PhraseOf(const QString& words);
inline Failure LibraryFailure(FailureKind kind, const QString& words) {
  return {kind, PhraseOf(words).toStdString(), true};
}

inline QString ReasonText(const Failure& failure) {
  return QString::fromStdString(failure.reason);
}

// A reason where a sentence goes on after it or ends with it ("…: REASON." "(REASON)"): the
// phrase, with the capital of a library's words shown as they end (`bare`, "Permission
// denied").
QString ReasonClause(const Failure& failure);
// The same after the colon of a message about a file the user named (the Game Save window's):
// a reason about the file as a whole (it is missing, a folder, no file, unreadable) reads as a
// sentence of its own there ("…: The file does not exist."); one about what the file holds
// goes on the sentence ("…: a memory card image cut short …").
QString FileReasonClause(const Failure& failure);

// A phrase where it opens a sentence the caller ends: its first letter a capital, no full stop
// ("…: The file does not exist.").
QString WithCapital(const QString& phrase);

// A phrase (a reason, "the collection is full: …") as a sentence of its own, where it is shown
// alone: its first letter a capital, one full stop at its end. A failure that is `bare` gets
// no full stop of its own.
QString Sentence(const QString& phrase);
QString Sentence(const Failure& failure);

}  // namespace tessilo
