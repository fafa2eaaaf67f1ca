// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/report_parts.h"
#include "results/report_text.h"

namespace tarvolo::report {

void AppendHeading(std::string& out, const MeetingState& s) {
  // The venue and title belong to a dated meeting; without a date nothing is shown.
  if (s.MtgDate.empty()) return;
  out += ' ';
  out += s.MtgDate;
  if (!s.MtgVenue.empty()) {
    out += "  at ";
    out += s.MtgVenue;
  }
  out += kLineEnd;
  if (!s.MtgTitle.empty()) {
    out += ' ';
    out += s.MtgTitle;
    out += kLineEnd;
  }
  out += kLineEnd;
}

}  // namespace tarvolo::report
