#include "results/report_parts.h"
#include "results/report_text.h"
#include "text/number_mask.h"

namespace tarvolo::report {

namespace {

constexpr int kMarkWidth = 3;

// The programme mark of a ride code; a code outside the marking shows no mark.
std::string_view MarkOf(const MeetingState& s, int code) {
  if (code < 1 || code >= static_cast<int>(s.ProgMarking.size())) return {};
  return s.ProgMarking[code];
}

void AppendRideMarks(std::string& out, const MeetingState& s, int slot) {
  // Team scoring marks the winner who was not credited for a team-mate with an apostrophe.
  const std::string_view bonusMark = s.TmScoring == 1 ? std::string_view("'") : s.ProgMarking[17];
  for (int ride = 1; ride <= s.MaxRides; ++ride) {
    const int code = s.RideCode.At(slot, ride);
    if (code == 0) {
      AppendLeft(out, "-", kMarkWidth);
      continue;
    }
    const size_t start = out.size();
    out += MarkOf(s, code);
    if (s.RideBonus.At(slot, ride) > 0) out += bonusMark;
    AppendFill(out, ' ', kMarkWidth - TextWidth(std::string_view(out).substr(start)));
  }
}

// Spaces before "(A)" or "(I)", so that the marks line up one character beyond the widest
// bonus text of the meeting.
int AbsenceGap(const MeetingState& s, int bonus) {
  if (s.MaxRiderBonus < 1) return 1;
  const int widest = DigitCount(s.MaxRiderBonus);
  const int gap = bonus > 0 ? widest - DigitCount(bonus) + 1 : widest + 2;
  return gap < 1 ? 1 : gap;
}

}  // namespace

void AppendScorecard(std::string& out, const MeetingState& s, int slot, int k) {
  if (slot == s.TeamRR[k][1]) {
    out += "Rider replacement";
    return;
  }
  if (s.RiderRides[slot] == 0 && s.MainHeats > 0) {
    out += "Did not ride";
    return;
  }
  AppendRideMarks(out, s, slot);
  const int points = s.RideCode.At(slot, 0);
  AppendRight(out, points, s.MaxRiderPts < 100 ? 2 : DigitCount(s.MaxRiderPts));
  const int bonus = s.RideBonus.At(slot, 0);
  if (bonus > 0) {
    out += '+';
    out += IntText(bonus);
  }
  const int absent = s.RiderAbsent[slot];
  if (absent == 1 || absent == 2) {
    AppendFill(out, ' ', AbsenceGap(s, bonus));
    out += absent == 1 ? "(A)" : "(I)";
  }
}

}  // namespace tarvolo::report
