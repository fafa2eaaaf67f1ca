// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <utility>

#include "season/season.h"

namespace tarvolo::season {
namespace {

// "dd/mm/yyyy" as yyyymmdd, which orders like the dates.
int Sortable(const std::string& date) {
  int d = 0, m = 0, y = 0;
  std::sscanf(date.c_str(), "%d/%d/%d", &d, &m, &y);
  return y * 10000 + m * 100 + d;
}

TEST(SeasonFixtures, EveryPairMeetsOnceARoundWithHomeAndAwayAlternating) {
  struct Case {
    int teams, rounds;
  };
  for (const Case c : {Case{2, 2}, Case{4, 2}, Case{5, 2}, Case{7, 1}, Case{6, 3}, Case{12, 2}}) {
    SCOPED_TRACE(std::to_string(c.teams) + " teams, " + std::to_string(c.rounds) + " rounds");
    const std::vector<Fixture> fixtures = MakeFixtures(c.teams, c.rounds, "30/12/2026");
    ASSERT_EQ(fixtures.size(), static_cast<size_t>(c.rounds * c.teams * (c.teams - 1) / 2));

    std::map<std::pair<int, int>, std::vector<int>> homeOf;  // pair -> home team, round by round
    std::map<std::string, std::set<int>> playing;            // match day -> teams
    std::map<std::pair<int, int>, int> homeLess;             // (round, team) -> away - home
    for (size_t i = 0; i < fixtures.size(); ++i) {
      const Fixture& f = fixtures[i];
      EXPECT_EQ(f.number, static_cast<int>(i) + 1);
      ASSERT_NE(f.home, f.away);
      ASSERT_GE(std::min(f.home, f.away), 0);
      ASSERT_LT(std::max(f.home, f.away), c.teams);
      if (i > 0) {
        EXPECT_LE(Sortable(fixtures[i - 1].date), Sortable(f.date)) << "numbered by date";
      }
      std::vector<int>& homes = homeOf[{std::min(f.home, f.away), std::max(f.home, f.away)}];
      EXPECT_EQ(static_cast<int>(homes.size()) + 1, f.round) << "once a round, rounds in order";
      homes.push_back(f.home);
      --homeLess[{f.round, f.home}];
      ++homeLess[{f.round, f.away}];
      EXPECT_TRUE(playing[f.date].insert(f.home).second) << "twice on " << f.date;
      EXPECT_TRUE(playing[f.date].insert(f.away).second) << "twice on " << f.date;
    }
    EXPECT_EQ(homeOf.size(), static_cast<size_t>(c.teams * (c.teams - 1) / 2));
    for (const auto& [pair, homes] : homeOf)
      for (size_t r = 1; r < homes.size(); ++r) EXPECT_NE(homes[r], homes[r - 1]);
    // Within a round each team is at home about as often as away.
    for (const auto& [roundTeam, more] : homeLess) EXPECT_LE(std::abs(more), 1);

    // Match days: an even number of teams all ride each one; an odd number rest one by one.
    const int perRound = c.teams % 2 == 0 ? c.teams - 1 : c.teams;
    EXPECT_EQ(playing.size(), static_cast<size_t>(c.rounds * perRound));
    std::map<int, int> rests;
    for (const auto& [day, teams] : playing) {
      EXPECT_EQ(teams.size(), static_cast<size_t>(c.teams - c.teams % 2));
      for (int t = 0; t < c.teams; ++t) rests[t] += teams.count(t) == 0 ? 1 : 0;
    }
    for (const auto& [team, rested] : rests) EXPECT_EQ(rested, c.teams % 2 * c.rounds);
  }
}

TEST(SeasonFixtures, MatchDaysAreAWeekApartFromTheStartDate) {
  // Across the end of February of a leap year and the end of the calendar year.
  struct Case {
    const char* start;
    std::vector<std::string> days;
  };
  for (const Case& c :
       {Case{"15/02/2028",
             {"15/02/2028", "22/02/2028", "29/02/2028", "07/03/2028", "14/03/2028", "21/03/2028"}},
        Case{"18/12/26",
             {"18/12/2026", "25/12/2026", "01/01/2027", "08/01/2027", "15/01/2027",
              "22/01/2027"}}}) {
    std::vector<std::string> days;
    for (const Fixture& f : MakeFixtures(4, 2, c.start))
      if (days.empty() || days.back() != f.date) days.push_back(f.date);
    EXPECT_EQ(days, c.days) << c.start;
  }
}

TEST(SeasonFixtures, NoFixturesForASeasonThatCannotBe) {
  EXPECT_TRUE(MakeFixtures(1, 2, "01/04/2027").empty());
  EXPECT_TRUE(MakeFixtures(4, 0, "01/04/2027").empty());
  EXPECT_TRUE(MakeFixtures(4, 2, "").empty());
  EXPECT_TRUE(MakeFixtures(4, 2, "01/12/9999").empty());
  EXPECT_TRUE(MakeFixtures(182, 2, "01/04/2027").empty());  // 32942 fixtures
  EXPECT_EQ(MakeFixtures(182, 1, "01/04/2027").size(), 16471u);
}

}  // namespace
}  // namespace tarvolo::season
