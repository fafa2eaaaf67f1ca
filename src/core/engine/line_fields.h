// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fields of a script line read in place: the text between delimiters, trimmed of spaces, the
// way SplitFields cuts them, but as views into the line, so that walking the script allocates
// nothing. Used where every line of every meeting passes through.

#include <cstdint>
#include <string_view>

#include "text/ascii_case.h"
#include "text/number_reading.h"
#include "text/split_fields.h"

namespace tarvolo {

class LineFields {
 public:
  LineFields(std::string_view text, char delimiter) : rest_(text), delimiter_(delimiter) {}

  // The next field, trimmed of spaces; empty once the text is used up.
  // Fields are a few characters long: a plain scan beats a call to memchr.
  std::string_view Next() {
    if (rest_.empty()) return {};
    const char* p = rest_.data();
    const size_t size = rest_.size();
    size_t at = 0;
    while (at < size && p[at] != delimiter_) ++at;
    const std::string_view field(p, at);
    rest_ = at < size ? std::string_view(p + at + 1, size - at - 1) : std::string_view();
    return TrimSpacesView(field);
  }

 private:
  std::string_view rest_;
  char delimiter_;
};

// A number of a script line by the number-reading rule. Plain digits, nearly every number a
// script holds, are read on the spot.
inline double ReadLineNumber(std::string_view text) {
  if (text.empty() || text.size() > 4) return ReadNumber(text);
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return ReadNumber(text);
    value = value * 10 + (c - '0');
  }
  return value;
}

// A number stored into a 16-bit value: rounded halves to even, an error beyond 16 bits. Whole
// numbers, the usual case, need no rounding.
inline int16_t Round16(double value) {
  if (value >= INT16_MIN && value <= INT16_MAX &&
      value == static_cast<double>(static_cast<int>(value)))
    return static_cast<int16_t>(value);
  return RoundHalfEven16(value);
}

}  // namespace tarvolo
