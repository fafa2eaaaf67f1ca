// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rides a rider won: heats of the meeting that score (runoffs and other unscored heats are
// no rides) in which he finished first. A full maximum is every ride won.

#include "engine/meeting_state.h"

namespace tarvolo {

// Per rider slot 1..40, the rides won in the meeting so far.
Upto<int, kMaxRiderNo> RidesWon(const MeetingState& raced);

}  // namespace tarvolo
