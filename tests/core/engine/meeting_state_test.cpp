// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/meeting_state.h"

#include <gtest/gtest.h>

#include "text/checked.h"

namespace tarvolo {
namespace {

// The number is (g - 1) * NumRiders + n, so group 3, rider 2 is 14 + 2 = 16. Group 0 gives 0
// whatever n is, and 60 shows that no limit of 40 applies here.
TEST(RiderNum, MembersOfGroupsAndTheNoGroupCase) {
  MeetingState s;
  s.NumRiders = 7;
  struct Case {
    int g, n, expected;
  } cases[] = {{0, 1, 0}, {0, 7, 0}, {1, 1, 1}, {2, 1, 8}, {3, 2, 16}, {9, 4, 60}};
  for (const auto& c : cases) EXPECT_EQ(s.RiderNum(c.g, c.n), c.expected) << c.g << "," << c.n;
}

TEST(RiderNum, OverflowIsAnError) {
  MeetingState s;
  // Group 3 would start at 60001, too large for 16 bits.
  s.NumRiders = 30000;
  EXPECT_THROW(s.RiderNum(3, 1), OverflowError);
}

TEST(RideTable, GrowingKeepsEveryRideRecorded) {
  RideTable t(3);
  t(5, 1) = 12;
  t(40, 2) = 7;
  t(0, 0) = -4;
  t.Grow(6);
  EXPECT_EQ(t.Columns(), 6);
  EXPECT_EQ(t(5, 1), 12);
  EXPECT_EQ(t(40, 2), 7);
  EXPECT_EQ(t(0, 0), -4);
  // Columns added by Grow read as 0.
  EXPECT_EQ(t(40, 5), 0);
  t.Grow(4);  // never shrinks
  EXPECT_EQ(t.Columns(), 6);
  EXPECT_EQ(t.At(40, 6), 0);  // beyond the table reads as no ride
}

}  // namespace
}  // namespace tarvolo
