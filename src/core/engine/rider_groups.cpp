// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/rider_groups.h"

namespace tarvolo {

void BuildRiderGroups(MeetingState& s) {
  s.RiderGroup.fill(0);
  for (int g = 1; g <= s.NumGroups && g <= kMaxGroups; ++g) {
    for (int n = 1; n <= s.NumRiders; ++n) {
      const int slot = s.RiderNum(g, n);
      if (slot > kMaxRiderNo) return;
      s.RiderGroup[slot] = static_cast<int16_t>(g);
    }
  }
}

}  // namespace tarvolo
