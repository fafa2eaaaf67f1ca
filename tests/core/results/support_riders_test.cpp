#include <gtest/gtest.h>

#include "results/support.h"

namespace tarvolo {
namespace {

TEST(SetSupportRiders, TakenOnlyWhenTheyFitInTheSlotsLeftOver) {
  struct Case {
    const char* argument;
    int groups, riders, resPlacings, reserves;
    int before, after;
  } cases[] = {
      {"", 2, 7, 0, 0, 3, 3},    // no argument keeps the earlier value
      {"5", 2, 7, 2, 2, 0, 5},   // 5 <= 40 - 2 - 14
      {"4", 4, 7, 0, 0, 0, 4},   // 4 <= 40 - 28
      {"9", 4, 7, 0, 0, 0, 0},   // never more than 8
      {"0", 2, 7, 0, 0, 2, 2},   // nor fewer than 1
      {"-3", 2, 7, 0, 0, 2, 2},  // nor negative
      {"x", 2, 7, 0, 0, 2, 2},   // no number reads as 0
      {"1", 5, 8, 0, 0, 0, 0},   // 40 slots in the groups: none left
      {"4", 4, 9, 0, 2, 0, 4},   // team reserves sit inside the teams
      {"4", 4, 9, 2, 4, 0, 0},   // a block of 4 track reserves fills the last 4 slots
      {"4", 4, 9, 2, 3, 1, 1},   // one slot left
      {"1", 4, 9, 2, 3, 0, 1},
      {"3.5", 2, 7, 0, 0, 0, 4},  // rounded halves to even when stored
      {"2.5", 2, 7, 0, 0, 0, 2},
      {"8.4", 2, 7, 0, 0, 0, 0},  // tested as read
      {"6 extra", 1, 20, 2, 4, 0, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.argument);
    MeetingState s;
    s.NumGroups = static_cast<int16_t>(c.groups);
    s.NumTeams = static_cast<int16_t>(c.groups);
    s.NumRiders = static_cast<int16_t>(c.riders);
    s.ResPlacings = static_cast<int16_t>(c.resPlacings);
    s.NumReserves = static_cast<int16_t>(c.reserves);
    s.SupportRiders = static_cast<int16_t>(c.before);
    SetSupportRiders(s, c.argument);
    EXPECT_EQ(s.SupportRiders, c.after);
  }
}

}  // namespace
}  // namespace tarvolo
