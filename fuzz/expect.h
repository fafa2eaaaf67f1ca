// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A property of a fuzz target: when it fails, the condition and its place are printed before
// the abort, so a finding says at once what broke.

#include <cstdio>
#include <cstdlib>

namespace tarvolo::fuzz {

[[noreturn]] inline void Fail(const char* condition, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: property broken: %s\n", file, line, condition);
  std::abort();
}

}  // namespace tarvolo::fuzz

#define FUZZ_EXPECT(condition) \
  ((condition) ? void() : ::tarvolo::fuzz::Fail(#condition, __FILE__, __LINE__))
