// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/programme_check.h"

#include "forms/programme_rows.h"

namespace tarvolo {
namespace {

// Turns the gaps in a meeting state into messages for the user and changes nothing in it. The
// groups are walked once in order; each gives its missing name, then its clashes with earlier
// teams, then its unnamed riders. Letter maps 1 to A, so it must be given group numbers counted
// from 1.
std::string Letter(int group) { return std::string(1, static_cast<char>('A' + group - 1)); }

// The rider slots of group g that ride in the programme's heats but have no name. The rider
// marked for rider replacement (his rides go to team-mates) is not missing.
std::string EmptyProgrammedSlots(const MeetingState& s, int g) {
  std::string slots;
  for (int n = 1; n <= s.NumRiders; ++n) {
    const int r = s.RiderNum(g, n);
    // The range test stands first because r indexes both arrays after it.
    if (r < 1 || r > kMaxRiderNo || s.RiderProgRides[r] <= 0 || !s.RiderName[r].empty()) continue;
    if (!slots.empty()) slots += ", ";
    slots += std::to_string(n);
  }
  return slots;
}

}  // namespace

std::vector<std::string> ProgrammeProblems(const MeetingState& s) {
  std::vector<std::string> problems;
  const ProgrammeMode mode = ProgrammeModeOf(s);
  if (mode == ProgrammeMode::Support || mode == ProgrammeMode::ScratchRacing) return problems;
  const int groups = s.ProgGroups < kMaxGroups ? s.ProgGroups : kMaxGroups;
  const bool team = s.NumTeams > 1;
  for (int g = 1; g <= groups; ++g) {
    const std::string name = team ? "Team " + Letter(g) : "Group " + Letter(g);
    if (team && s.GroupTitle[g].empty()) problems.push_back(name + " has no name.");
    // Looking only at earlier teams reports each pair once: if A, B and C share a name, B gives
    // A-B and C gives A-C and B-C.
    for (int other = 1; team && other < g; ++other) {
      if (!s.GroupTitle[g].empty() && s.GroupTitle[g] == s.GroupTitle[other])
        problems.push_back("Teams " + Letter(other) + " and " + Letter(g) + " are both " +
                           s.GroupTitle[g] + ".");
    }
    const std::string empty = EmptyProgrammedSlots(s, g);
    if (!empty.empty()) {
      // A comma appears only between two slots, so "3" reads as one rider and "3, 5" as several.
      const bool one = empty.find(',') == std::string::npos;
      const std::string riders = one ? "rider " : "riders ";
      std::string line =
          mode == ProgrammeMode::OneGroup ? (one ? "Rider " : "Riders ") : name + ": " + riders;
      line += empty + (one ? " rides in the heats but has no name."
                           : " ride in the heats but have no name.");
      problems.push_back(line);
    }
  }
  return problems;
}

}  // namespace tarvolo
