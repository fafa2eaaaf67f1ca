// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdio>

#include "config/script_diagnostics.h"
#include "text/ascii_case.h"
#include "text/number_mask.h"
#include "text/number_reading.h"
#include "text/split_fields.h"

namespace tarvolo {

namespace {

std::string Range(int low, int high) { return IntText(low) + ".." + IntText(high); }

// A number as read from an entry, for messages: whole numbers without decimals.
std::string NumberText(double n) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.10g", n);
  return buf;
}

HeatEntryCheck Result(HeatEntryForm form, bool accepted, const std::string& problem) {
  HeatEntryCheck c;
  c.form = form;
  c.accepted = accepted;
  if (!accepted) c.problem = problem;
  return c;
}

// Forms that end in a member number n with 1 <= n <= NumRiders.
HeatEntryCheck MemberNumber(HeatEntryForm form, std::string_view number, const MeetingState& s) {
  const double n = ReadNumber(number);
  return Result(form, n >= 1 && n <= s.NumRiders,
                "the member number " + NumberText(n) + " is not " + Range(1, s.NumRiders));
}

// The second letter N, R, S or T of the group forms; 0 for any other character.
int RankingLetter(char c) {
  switch (UpperAscii(c)) {
    case 'N':
      return 1;
    case 'R':
      return 2;
    case 'S':
      return 3;
    case 'T':
      return 4;
    default:
      return 0;
  }
}

constexpr HeatEntryForm kGroupForms[] = {HeatEntryForm::Member, HeatEntryForm::NominatedInGroup,
                                         HeatEntryForm::ByAverageInGroup,
                                         HeatEntryForm::RankedInGroup, HeatEntryForm::ChainInGroup};
constexpr HeatEntryForm kPlacedTeamForms[] = {
    HeatEntryForm::MemberOfPlacedTeam, HeatEntryForm::NominatedInPlacedTeam,
    HeatEntryForm::ByAverageInPlacedTeam, HeatEntryForm::RankedInPlacedTeam,
    HeatEntryForm::ChainInPlacedTeam};

// L n, L N n, L R n, L S n, L T n, and the same after S: entry starts at the group letter.
HeatEntryCheck GroupForms(std::string_view entry, const MeetingState& s,
                          const HeatEntryForm (&forms)[5]) {
  const int kind = entry.size() > 1 ? RankingLetter(entry[1]) : 0;
  return MemberNumber(forms[kind], entry.substr(kind == 0 ? 1 : 2), s);
}

// S p / S p.h and T p / T p.h: a place, and the programme heat it is taken from.
HeatEntryCheck PlaceForms(std::string_view afterLetter, const MeetingState& s, int heatsBefore,
                          HeatEntryForm inMeeting, HeatEntryForm inHeat) {
  std::string text(afterLetter);
  std::vector<std::string> fields;
  SplitFields(text, ".", fields, 2);
  const double p = ReadNumber(fields[1]);
  const double h = ReadNumber(fields[2]);
  if (h == 0) {
    if (s.NumGroups != 1) {
      return Result(inMeeting, false,
                    "a place in the meeting's ranking needs a meeting of one group");
    }
    return Result(inMeeting, p > 0 && p <= s.NumRiders,
                  "the place " + NumberText(p) + " is not " + Range(1, s.NumRiders));
  }
  if (!(p > 0 && p <= kMaxSlots)) {
    return Result(inHeat, false, "the place " + NumberText(p) + " is not " + Range(1, kMaxSlots));
  }
  if (h < 1 || h > heatsBefore) {
    return Result(inHeat, false,
                  "programme heat " + NumberText(h) +
                      (h < 1 ? " does not exist"
                             : " cannot have been run yet (at most " + IntText(heatsBefore) +
                                   " heat lines come before this one)"));
  }
  return Result(inHeat, true, "");
}

}  // namespace

int GroupOfLetter(char c, int numGroups) {
  const int g = UpperAscii(c) - 'A' + 1;
  return g >= 1 && g <= numGroups ? g : 0;
}

int MemberSlotOfEntry(std::string_view entry, const MeetingState& s) {
  if (entry.empty()) return 0;
  const int g = GroupOfLetter(entry[0], s.NumGroups);
  const double n = ReadNumber(entry.substr(1));
  if (g == 0 || n < 1 || n > s.NumRiders) return 0;
  return s.RiderNum(g, RoundHalfEven16(n));
}

HeatEntryCheck CheckHeatEntry(std::string_view entry, const MeetingState& s, int heatsBefore) {
  if (entry.empty()) return Result(HeatEntryForm::RiderNumber, false, "the entry is empty");
  const char first = UpperAscii(entry[0]);
  if (GroupOfLetter(first, s.NumGroups) != 0) return GroupForms(entry, s, kGroupForms);
  if (first == 'S') {
    if (entry.size() == 1)
      return Result(HeatEntryForm::MeetingPlace, false, "S alone names no rider");
    if (GroupOfLetter(entry[1], s.NumGroups) != 0) {
      return GroupForms(entry.substr(1), s, kPlacedTeamForms);
    }
    return PlaceForms(entry.substr(1), s, heatsBefore, HeatEntryForm::MeetingPlace,
                      HeatEntryForm::HeatPlace);
  }
  if (first == 'T') {
    return PlaceForms(entry.substr(1), s, heatsBefore, HeatEntryForm::ChainPlace,
                      HeatEntryForm::ChainHeatPlace);
  }
  if (first == 'R') {
    const double n = ReadNumber(entry.substr(1));
    if (s.NumGroups != 1) {
      return Result(HeatEntryForm::ByAverage, false,
                    "R n (by average in the meeting) needs a meeting of one group");
    }
    return Result(HeatEntryForm::ByAverage, n >= 0 && n <= s.NumRiders,
                  "the average place " + NumberText(n) + " is not " + Range(0, s.NumRiders));
  }
  const double n = ReadNumber(entry);
  const bool startsWithNumber = NumberTextLength(entry) > 0;
  const std::string what =
      startsWithNumber
          ? "the rider number " + NumberText(n)
          : "it begins with no group letter of this meeting and reads as rider number 0, which";
  if (s.NumGroups == 1) {
    return Result(HeatEntryForm::RiderNumber, n >= 0 && n <= kMaxRiderNo,
                  what + " is not " + Range(0, kMaxRiderNo));
  }
  const int outside = kMaxRiderNo - s.GroupSlots();
  if (outside < 1) {
    return Result(HeatEntryForm::RiderNumber, false,
                  what + " is not allowed: every rider slot belongs to a group");
  }
  return Result(HeatEntryForm::RiderNumber, n >= 1 && n <= outside,
                what + " is not " + Range(1, outside) + " (riders after the groups)");
}

}  // namespace tarvolo
