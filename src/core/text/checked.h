// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// 16-bit arithmetic of the meeting state. Every sum, difference or product that must fit a
// 16-bit value goes through these helpers: a result outside -32768..32767 is an error of the
// operation in hand (OverflowError), never a silent wrap.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace tarvolo {

class OverflowError : public std::runtime_error {
 public:
  explicit OverflowError(const std::string& what) : std::runtime_error(what) {}
};

// Narrows a wider integer into 16 bits, throwing when it does not fit.
inline int16_t Checked16(long long value) {
  if (value < INT16_MIN || value > INT16_MAX) {
    throw OverflowError("Overflow: " + std::to_string(value) + " does not fit a 16-bit number");
  }
  return static_cast<int16_t>(value);
}

inline int16_t Add16(long long a, long long b) { return Checked16(a + b); }
inline int16_t Sub16(long long a, long long b) { return Checked16(a - b); }
inline int16_t Mul16(long long a, long long b) { return Checked16(a * b); }

}  // namespace tarvolo
