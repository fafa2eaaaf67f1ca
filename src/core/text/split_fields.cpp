// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/split_fields.h"

namespace tarvolo {

std::string TrimSpaces(std::string_view text) { return std::string(TrimSpacesView(text)); }

void SplitFields(std::string& text, std::string_view delimiter, std::vector<std::string>& fields,
                 int count) {
  // A negative count asks for no fields at all (it could never be reached by counting up).
  if (count < 0) count = 0;
  fields.assign(static_cast<size_t>(count) + 1, std::string());
  int i = 0;
  while (!text.empty() && i != count) {
    ++i;
    const size_t at = delimiter.empty() ? std::string::npos : text.find(delimiter);
    if (at != std::string::npos) {
      fields[i] = TrimSpaces(std::string_view(text).substr(0, at));
      text.erase(0, at + delimiter.size());
    } else {
      fields[i] = TrimSpaces(text);
      text.clear();
    }
  }
}

}  // namespace tarvolo
