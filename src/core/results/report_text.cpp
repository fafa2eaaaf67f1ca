// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/report_text.h"

#include "text/encoding.h"
#include "text/number_mask.h"

namespace tarvolo::report {

// Pads text into columns on the end of the caller's string: both aligners measure with TextWidth,
// so a multi-byte character counts once, and leave the gap to AppendFill.
void AppendFill(std::string& out, char fill, int count) {
  // Tested before the cast, since a negative count converted to size_t would become a huge length.
  if (count > 0) out.append(static_cast<size_t>(count), fill);
}

void AppendLeft(std::string& out, std::string_view text, int width) {
  out.append(text);
  AppendFill(out, ' ', width - TextWidth(text));
}

void AppendRight(std::string& out, std::string_view text, int width) {
  AppendFill(out, ' ', width - TextWidth(text));
  out.append(text);
}

void AppendRight(std::string& out, long long number, int width) {
  AppendRight(out, IntText(number), width);
}

int DigitCount(long long number) { return static_cast<int>(IntText(number).size()); }

int TextWidth(std::string_view text) { return static_cast<int>(CharCount(text)); }

}  // namespace tarvolo::report
