// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/rides_won.h"

#include "engine/ride_codes.h"

namespace tarvolo {

// Tallies wins per slot over the heats run so far, each heat adding at most one.
Upto<int, kMaxRiderNo> RidesWon(const MeetingState& raced) {
  Upto<int, kMaxRiderNo> won{};
  const int heats = raced.HeatNo < kMaxHeats ? raced.HeatNo : kMaxHeats;
  for (int h = 1; h <= heats; ++h) {
    if (raced.HeatScores[h][0] != 0) continue;
    const int winner = raced.HeatResult[h][1][1];
    // Being listed first is not enough: a code below kFinished earns no win.
    if (winner >= 1 && winner <= kMaxRiderNo && raced.HeatResult[h][1][2] >= kFinished)
      ++won[winner];
  }
  return won;
}

}  // namespace tarvolo
