// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SplitFields: splits text at a delimiter into trimmed fields 1..count (element 0 always empty),
// consuming the text; whatever is left after count fields stays in text, not appended to the
// last field. "A, B,C" split at "," into 2 fields gives "A" and "B" and leaves "C" in text.

#include <string>
#include <string_view>
#include <vector>

namespace tarvolo {

void SplitFields(std::string& text, std::string_view delimiter, std::vector<std::string>& fields,
                 int count);

// Leading and trailing spaces removed (spaces only; tabs stay).
std::string TrimSpaces(std::string_view text);

// The same as a view into text, for readers that must not allocate.
inline std::string_view TrimSpacesView(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace tarvolo
