// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The random generator's seed of a fuzz input: a hash of its bytes, so that a finding replays
// with the very draws that found it.

#include <cstdint>
#include <string_view>

namespace tarvolo::fuzz {

inline uint64_t InputSeed(std::string_view bytes) {
  uint64_t h = 1469598103934665603ull;
  for (const char c : bytes) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return h;
}

}  // namespace tarvolo::fuzz
