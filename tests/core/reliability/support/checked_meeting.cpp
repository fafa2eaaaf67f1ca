// SPDX-License-Identifier: GPL-3.0-or-later
#include "checked_meeting.h"

#include "config/meeting_runner.h"
#include "config/new_meeting_reset.h"
#include "config/script_loader.h"
#include "engine/engine.h"
#include "engine/ride_codes.h"
#include "engine/rider_groups.h"
#include "forms/programme_editor.h"
#include "results/report.h"
#include "settings/settings.h"
#include "text/checked.h"
#include "text/number_reading.h"

namespace tarvolo::test {
namespace {

using namespace std::string_literals;

// The points of a mark, added to a 16-bit total as the scoring adds them: whole points
// exactly, anything else rounded halves to even.
int AddMarkPoints(int total, double points) {
  const double sum = total + points;
  if (sum == static_cast<double>(static_cast<int>(sum))) return static_cast<int>(sum);
  return RoundHalfEven16(sum);
}

double MarkPoints(const MeetingState& s, int code) {
  return code >= 0 && code <= kLastCode ? ReadNumber(s.ProgMarking[code]) : 0;
}

std::string RiderViolation(const MeetingState& s, int r) {
  const int rides = s.RiderRides[r];
  if (rides < 0 || rides + 1 >= s.RideCode.Columns()) return "ride count beyond the records";
  int points = 0;
  for (int k = 1; k <= rides; ++k) {
    const int c = s.RideCode(r, k);
    if (c < kNonStarter || c > kLastCode - 1)
      return "ride "s + std::to_string(k) + " has code "s + std::to_string(c);
    if (c > kFinished) points = AddMarkPoints(points, MarkPoints(s, c));
  }
  if (s.RideCode(r, 0) != points)
    return "points "s + std::to_string(s.RideCode(r, 0)) + " but marks give "s +
           std::to_string(points);
  return {};
}

}  // namespace

std::string HeatViolation(const MeetingState& s) {
  const int h = s.HeatNo;
  if (h < 1 || h > kMaxHeats) return "HeatNo "s + std::to_string(h);
  if (s.HeatSize < 0 || s.HeatSize > kMaxSlots) return "HeatSize "s + std::to_string(s.HeatSize);
  for (int slot = 0; slot <= kMaxSlots; ++slot) {
    const int r = s.HeatLineup[slot][1];
    if (r < 0 || r > kMaxRiderNo)
      return "slot "s + std::to_string(slot) + " holds rider "s + std::to_string(r);
  }
  const auto& result = s.HeatResult[h];
  uint64_t seen = 0;
  for (int p = 1; p <= kMaxSlots; ++p) {
    const int r = result[p][1], c = result[p][2];
    const std::string where = "position "s + std::to_string(p) + ": ";
    if (r < 0 || r > kMaxRiderNo) return where + "rider "s + std::to_string(r);
    if (p > s.HeatSize) {
      if (r != 0 || c != 0) return where + "filled beyond the heat's size";
      continue;
    }
    // Every slot of the heat is filed at exactly one position, with the code of its ride.
    if (c < kNonStarter || c > kLastCode - 1) return where + "code "s + std::to_string(c);
    if (r != 0 && (seen >> r & 1)) return where + "rider "s + std::to_string(r) + " twice";
    seen |= uint64_t{1} << r;
  }
  for (int p = 1; p <= s.HeatSize; ++p) {
    const int r = result[p][1];
    if (r == 0) continue;
    const std::string broken = RiderViolation(s, r);
    if (!broken.empty()) return "rider "s + std::to_string(r) + ": "s + broken;
  }
  if (s.Scoring == 1 && s.NumTeams > 1) {
    // The heat's points of each team, as the team totals take them.
    TeamList16 heatPoints{};
    for (int p = 1; p <= s.HeatSize; ++p) {
      const int r = result[p][1], c = result[p][2];
      const int t = s.RiderGroup[r];
      if (c < kFinished || t < 1 || t > s.NumTeams) continue;
      const int b = c + (s.BonusPts == 2 && s.RideBonus(r, s.RiderRides[r]) > 0 ? 1 : 0);
      heatPoints[t] = static_cast<int16_t>(AddMarkPoints(heatPoints[t], MarkPoints(s, b)));
    }
    for (int t = 1; t <= s.NumTeams; ++t) {
      const std::string team = "team "s + std::to_string(t) + ": ";
      if (s.NumTeams <= 4 && s.HeatScores[h][t] != s.TeamPoints[t])
        return team + "heat score "s + std::to_string(s.HeatScores[h][t]) + " but total "s +
               std::to_string(s.TeamPoints[t]);
      if (s.NumTeams == 2 && s.HeatScores[h][t + 2] != heatPoints[t])
        return team + "heat points "s + std::to_string(s.HeatScores[h][t + 2]) + " but riders "s +
               std::to_string(heatPoints[t]);
    }
  }
  return {};
}

void CheckingHost::HeatStatus(const std::string& line) {
  HeadlessHost::HeatStatus(line);
  ++heats_;
  if (!state_) return;
  const MeetingState& s = *state_;
  std::string broken = HeatViolation(s);
  // Team totals grow by exactly what this heat's riders scored for them.
  if (broken.empty() && s.Scoring == 1 && s.NumTeams > 1) {
    for (int t = 1; t <= s.NumTeams; ++t) {
      int gained = 0;
      const auto& result = s.HeatResult[s.HeatNo];
      for (int p = 1; p <= s.HeatSize; ++p) {
        const int r = result[p][1], c = result[p][2];
        if (c < kFinished || s.RiderGroup[r] != t) continue;
        const int b = c + (s.BonusPts == 2 && s.RideBonus(r, s.RiderRides[r]) > 0 ? 1 : 0);
        gained = AddMarkPoints(gained, MarkPoints(s, b));
      }
      if (s.TeamPoints[t] - lastTeamPoints_[t] != gained)
        broken = "team "s + std::to_string(t) + " gained "s +
                 std::to_string(s.TeamPoints[t] - lastTeamPoints_[t]) + " for "s +
                 std::to_string(gained) + " points";
    }
  }
  lastTeamPoints_ = s.TeamPoints;
  if (broken.empty()) return;
  // Where it happened: the script line and the riders of the heat by gate.
  std::string lineup;
  for (int slot = 1; slot <= s.HeatSize && slot <= kMaxSlots; ++slot)
    lineup.append(" ").append(std::to_string(s.HeatLineup[slot][1]));
  const bool inScript = s.ScriptPos >= 1 && static_cast<size_t>(s.ScriptPos) < s.Script.size();
  std::string text = "heat "s + std::to_string(s.HeatNo) + ": ";
  text += broken;
  text += " (line \"";
  if (inScript) text += s.Script[static_cast<size_t>(s.ScriptPos)];
  text += "\", gates";
  text += lineup;
  text += ")";
  violations_.push_back(std::move(text));
}

CheckedMeeting RunCheckedMeeting(MeetingState& s, std::string_view script,
                                 std::string_view programme, const std::vector<TeamListTeam>& teams,
                                 uint64_t seed) {
  CheckedMeeting outcome;
  s.DefProgMarking = BuiltInProgMarking();
  ResetForNewMeeting(s);
  if (!LoadCompetitionText(s, script).ok) return outcome;
  outcome.loaded = true;
  BuildRiderGroups(s);
  {
    ProgrammeEditor editor(s);
    s.Players.fill(0);
    if (editor.NeedsTeamList()) editor.SetTeamList(teams);
    ProgrammeFileOutcome entered = EnterProgrammeFile(programme, editor, CalendarDate{2026, 5, 9});
    if (!entered.errors.empty() || !entered.started) {
      outcome.programmeErrors = std::move(entered.errors);
      return outcome;
    }
  }
  CheckingHost host(programme);
  host.Watch(s);
  Random random(seed);
  Engine engine(s, host, random);
  engine.SetReportEnabled(false);
  try {
    RaceMeeting(engine);
  } catch (const OverflowError&) {
    outcome.overflow = true;
  }
  outcome.violations = host.Violations();
  outcome.supportErrors = host.SupportErrors();
  outcome.heats = host.Heats();
  return outcome;
}

}  // namespace tarvolo::test
