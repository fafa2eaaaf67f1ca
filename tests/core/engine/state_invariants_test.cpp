// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the meeting state after a heat: a heat as the engine leaves it keeps them all,
// and each kind of damage is caught by the check it belongs to, the one for every meeting or
// the one for meetings raced from their start only.

#include "engine/state_invariants.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "engine/ride_codes.h"
#include "support/meeting_fixture.h"
#include "support/scripted_host.h"

namespace tarvolo {
namespace {

// A match heat (riders 1..7 against 8..14) raced by the engine from even draws: riders 1, 8, 2,
// 9 finish in that order, as their falling averages say.
struct RacedHeat {
  MeetingState s;
  TeamList16 before{};  // the team totals as the heat found them
};

RacedHeat RaceMatchHeat(const std::function<void(MeetingState&)>& setUp = {}) {
  RacedHeat heat{test::Meeting(2, 2, 7), {}};
  MeetingState& s = heat.s;
  test::ReadyToRace(s);
  test::StageLineup(s, {1, 8, 2, 9});
  float average = 0.8f;
  for (int r : {1, 8, 2, 9}) {
    s.RiderAvge[r] = average;
    average -= 0.1f;
  }
  s.BonusPts = 2;  // a bonus point counts as one rider more beaten for the team
  if (setUp) setUp(s);
  heat.before = s.TeamPoints;
  test::ScriptedHost host;
  Random random = Random::Scripted({});
  Engine(s, host, random).RunHeat();
  return heat;
}

TEST(StateInvariants, AHeatAsTheEngineLeavesItKeepsEveryRule) {
  const struct {
    const char* name;
    std::function<void(MeetingState&)> setUp;
  } cases[] = {
      {"a fresh match", {}},
      // Totals carried in from a resumed meeting grow by a half-point mark rounded as the
      // scoring rounds it (7 + 2.5 makes 10, not 7 + 3).
      {"a half-point mark onto carried totals",
       [](MeetingState& s) {
         s.ProgMarking[12] = "2.5";
         s.TeamPoints[1] = 7;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const RacedHeat heat = RaceMatchHeat(c.setUp);
    ASSERT_EQ(heat.s.HeatNo, 1);
    EXPECT_EQ(CheckHeatInvariants(heat.s, heat.before), std::nullopt);
    EXPECT_EQ(CheckRacedFromStartInvariants(heat.s), std::nullopt);
  }
}

TEST(StateInvariants, EachDamageIsCaughtByTheCheckItBelongsTo) {
  const struct {
    const char* name;
    std::function<void(MeetingState&)> damage;
    bool everyMeeting;  // caught by CheckHeatInvariants, else by CheckRacedFromStartInvariants
    const char* says;
  } cases[] = {
      {"heat number beyond the meeting", [](MeetingState& s) { s.HeatNo = kMaxHeats + 1; }, true,
       "HeatNo 41"},
      {"a code beyond the marks", [](MeetingState& s) { s.HeatResult[1][2][2] = kLastCode + 1; },
       true, "position 2: code 18"},
      {"a code no race gives", [](MeetingState& s) { s.HeatResult[1][4][2] = kNoRide; }, false,
       "position 4: code 0 no race gives"},
      {"a team total grown by more than the heat's marks",
       [](MeetingState& s) {
         ++s.TeamPoints[2];
         ++s.HeatScores[1][2];
       },
       true, "team 2: total"},
      {"a heat score that is not the total", [](MeetingState& s) { ++s.HeatScores[1][1]; }, true,
       "team 1: heat score"},
      {"a rider's points not the sum of his marks", [](MeetingState& s) { ++s.RideCode(8, 0); },
       false, "rider 8: points"},
      {"a rider at two places", [](MeetingState& s) { s.HeatResult[1][3][1] = 1; }, false,
       "position 3: rider 1 twice"},
      {"a place beyond the heat's size", [](MeetingState& s) { s.HeatResult[1][5][1] = 3; }, false,
       "position 5: filled beyond"},
      {"a team's heat points not its riders' marks", [](MeetingState& s) { ++s.HeatScores[1][4]; },
       false, "team 2: heat points"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RacedHeat heat = RaceMatchHeat();
    c.damage(heat.s);
    const std::optional<std::string> always = CheckHeatInvariants(heat.s, heat.before);
    const std::optional<std::string> fromStart = CheckRacedFromStartInvariants(heat.s);
    const std::optional<std::string>& caught = c.everyMeeting ? always : fromStart;
    ASSERT_TRUE(caught.has_value());
    EXPECT_NE(caught->find(c.says), std::string::npos) << *caught;
    // What a resumed meeting need not keep never stops a check build.
    if (!c.everyMeeting) {
      EXPECT_EQ(always, std::nullopt);
    }
  }
}

TEST(StateInvariantsDeathTest, ACheckBuildStopsAtTheHeatThatBrokeARule) {
  RacedHeat heat = RaceMatchHeat();
  StopOnBrokenHeat(heat.s, heat.before);  // the rules hold: nothing happens
  heat.s.HeatResult[1][3][2] = kLastCode + 1;
  EXPECT_DEATH(StopOnBrokenHeat(heat.s, heat.before),
               "broke a rule after heat 1: position 3: code 18 .*gates 1 8 2 9");
}

}  // namespace
}  // namespace tarvolo
