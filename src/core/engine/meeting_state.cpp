// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/meeting_state.h"

#include "text/checked.h"

namespace tarvolo {

int16_t MeetingState::CheckedRiderNum(int g, int n) const {
  // Without this exit, group 0 would give n - NumRiders, a negative index for small n.
  if (g == 0) return 0;
  return Add16(Mul16(NumRiders, Sub16(g, 1)), n);
}

}  // namespace tarvolo
