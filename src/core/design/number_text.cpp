#include "core/design/number_text.h"

#include <charconv>
#include <limits>
#include <string>

namespace tessilo {

namespace {

bool Skipped(char c) {
  return c == ' ' || c == '\t' || c == '\n';
}
bool Digit(char c) {
  return c >= '0' && c <= '9';
}

// Walks the text with the skipped characters left out.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) { SkipBlanks(); }
  bool AtEnd() const { return at_ >= text_.size(); }
  char Peek() const { return AtEnd() ? '\0' : text_[at_]; }
  void Take() {
    ++at_;
    SkipBlanks();
  }

 private:
  void SkipBlanks() {
    while (!AtEnd() && Skipped(text_[at_])) ++at_;
  }
  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace

double ReadNumber(std::string_view text) {
  Reader in(text);
  std::string clean;  // the number without blanks, in the form from_chars reads
  bool negative = false;
  if (in.Peek() == '+' || in.Peek() == '-') {
    negative = in.Peek() == '-';
    in.Take();
  }
  bool anyDigit = false;
  // Decimal magnitude of the mantissa's leading non-zero digit, to tell overflow from underflow.
  long long magnitude = 0;
  bool leadingSeen = false;
  while (Digit(in.Peek())) {
    clean += in.Peek();
    if (leadingSeen || in.Peek() != '0') {
      leadingSeen = true;
      ++magnitude;
    }
    anyDigit = true;
    in.Take();
  }
  if (in.Peek() == '.') {
    in.Take();
    clean += '.';
    while (Digit(in.Peek())) {
      clean += in.Peek();
      if (!leadingSeen) {
        if (in.Peek() == '0') {
          --magnitude;
        } else {
          leadingSeen = true;
        }
      }
      anyDigit = true;
      in.Take();
    }
  }
  if (!anyDigit) return 0.0;
  // Nothing is read after the exponent, so one without digits ("1E", "1E+") is simply left out
  // of the number.
  if (in.Peek() == 'E' || in.Peek() == 'e') {
    std::string exponent = "e";
    in.Take();
    if (in.Peek() == '+' || in.Peek() == '-') {
      exponent += in.Peek();
      in.Take();
    }
    if (Digit(in.Peek())) {
      long long value = 0;
      bool minus = exponent.size() > 1 && exponent[1] == '-';
      while (Digit(in.Peek())) {
        exponent += in.Peek();
        if (value < 1'000'000'000) value = value * 10 + (in.Peek() - '0');
        in.Take();
      }
      clean += exponent;
      magnitude += minus ? -value : value;
    }
  }
  if (!leadingSeen) return negative ? -0.0 : 0.0;
  double value = 0.0;
  const auto [end, error] = std::from_chars(clean.data(), clean.data() + clean.size(), value);
  (void)end;
  if (error == std::errc::result_out_of_range) {
    value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (error != std::errc()) {
    value = 0.0;
  }
  return negative ? -value : value;
}

}  // namespace tessilo
