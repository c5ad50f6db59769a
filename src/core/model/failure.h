#pragma once
// The one way a file or decoder boundary says it failed: a Failure (what kind, and the reason in
// words, UTF-8), inside a Result that holds either the value or the failure. Pure code. Every
// reader, writer and decoder returns one; the caller decides what to tell the user, and a
// message shows the reason as it stands.

#include <cassert>
#include <string>
#include <utility>
#include <variant>

namespace tessilo {

enum class FailureKind {
  Missing,     // no file of that name
  NotAFile,    // a folder, a pipe, a device or a socket
  Unreadable,  // it exists but could not be opened or read
  Unwritable,  // it could not be written (a missing folder, no permission, a full disk)
  CutShort,    // the bytes end before the format says they do
  Corrupt,     // the bytes break the format's own checks
  TooLarge,    // more than the program takes in
  Invalid,     // not what was asked for (another format, a value out of range)
};

struct Failure {
  FailureKind kind = FailureKind::Invalid;
  std::string reason;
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
