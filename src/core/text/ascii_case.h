// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Case of the program's own words: script words, keywords, group letters, programme-file keys,
// setting and registry names are ASCII. Only A-Z and a-z change, so every other byte (UTF-8
// included) stays as it is, whatever the C locale says.

#include <cstddef>
#include <string_view>

namespace tarvolo {

constexpr char UpperAscii(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// True when text equals upperName (already upper case) without regard to ASCII case.
constexpr bool EqualsNoCase(std::string_view text, std::string_view upperName) {
  if (text.size() != upperName.size()) return false;
  for (size_t i = 0; i < text.size(); ++i)
    if (UpperAscii(text[i]) != upperName[i]) return false;
  return true;
}

// True when a and b are the same but for the case of ASCII letters.
constexpr bool SameTextNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  return true;
}

}  // namespace tarvolo
