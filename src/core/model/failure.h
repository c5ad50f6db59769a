#pragma once
// The one way a file or decoder boundary says it failed: a Failure (what kind, and the reason in
// words, UTF-8), inside a Result that holds either the value or the failure. Pure code, used by
// the core, the media and the windows alike.
//
// How failures travel:
// - The boundary that meets a failure makes it, once, with its own words: opening a file
//   (OpenRegularFile: Missing, Folder, NotAFile, Unreadable; "the file does not exist" and the
//   like), the picture readers and the decoder (CutShort, Corrupt, TooLarge, Invalid, with the
//   library's or Qt's words), the collection file (the parser's AcsProblem becomes one in
//   CollectionOf), the atomic save and its staged files (Unwritable, the system's words), the
//   PNG writer and the chart's drawing ("it could not be drawn"), the command line's parse.
// - Every reason is written in one grammar: a phrase, without a capital at its start or a full
//   stop at its end ("the file is cut short"), whoever wrote it (a library's words are made one
//   as they are taken in: PhraseOf in media/file/failure_text.h).
// - Everything between passes it on as it is (`return read.Error();`). Nobody looks at the path
//   again to find out what went wrong, and nobody rewrites a reason on the way.
// - Only the code that talks to the user turns it into a message: the windows' message boxes
//   (SaveFailedMessage, "Not a valid ACS file.", the thumbnails' trap) and the command line's one
//   line on standard error (UnreadInputLine; the kind Arguments picks its exit status 2). The
//   kind is for that code to pick its words and what it does next (whether the file was opened
//   at all); the reason is for people. Media and app code make the reason a QString there and
//   only there (ReasonText in media/file/failure_text.h; FailureOf makes Qt's own words a
//   reason). Where a sentence goes on after the reason or ends with it, it is shown as it is
//   (ReasonClause); where it stands alone, as a Sentence: a capital, a full stop.
// - The main window's thumbnail trap (frmMain::Trapped) takes the intake's Failure as its
//   result and reports it with the path before the reason; it also catches what is no
//   boundary's failure (memory running out, a failure inside the Design View's drawing), in the
//   slot that meets it, so that no exception crosses a Qt signal.

#include <cassert>
#include <string>
#include <utility>
#include <variant>

namespace tessilo {

enum class FailureKind {
  Missing,     // no file of that name, or a path that cannot be followed to one
  Folder,      // a folder where a file was wanted
  NotAFile,    // a pipe, a device or a socket
  Unreadable,  // it exists but could not be opened or read
  Unwritable,  // it could not be written (a missing folder, no permission, a full disk)
  CutShort,    // the bytes end before the format says they do
  Corrupt,     // the bytes break the format's own checks
  TooLarge,    // more than the program takes in (or than memory holds)
  Invalid,     // not what was asked for (another format, a value out of range)
  Arguments,   // a command's arguments that do not fit the files they name (an entry, a town or
               // a player the file lacks, an output onto the input): the command line's exit 2
};

struct Failure {
  FailureKind kind = FailureKind::Invalid;
  std::string reason;  // a phrase: "the file does not exist"
  // Shown alone, the sentence ends as the library's words it holds end, without a full stop of
  // its own: Qt's refusal of a picture has been shown so ("Unsupported image format").
  bool bare = false;
  friend bool operator==(const Failure&, const Failure&) = default;
};

// Either a T or the Failure that stood in its way. Result<void> holds only the failure, or
// nothing on success.
template <typename T>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::move(value)) {}            // NOLINT: a value converts to its result
  Result(Failure failure) : state_(std::move(failure)) {}  // NOLINT

  bool Ok() const { return state_.index() == 0; }
  explicit operator bool() const { return Ok(); }

  const T& Value() const& {
    assert(Ok());
    return std::get<0>(state_);
  }
  T& Value() & {
    assert(Ok());
    return std::get<0>(state_);
  }
  T&& Value() && {
    assert(Ok());
    return std::get<0>(std::move(state_));
  }
  const Failure& Error() const {
    assert(!Ok());
    return std::get<1>(state_);
  }

 private:
  std::variant<T, Failure> state_;
};

template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Failure failure) : failure_(std::move(failure)), ok_(false) {}  // NOLINT

  bool Ok() const { return ok_; }
  explicit operator bool() const { return Ok(); }
  const Failure& Error() const {
    assert(!Ok());
    return failure_;
  }

 private:
  Failure failure_;
  bool ok_ = true;
};

}  // namespace tessilo
