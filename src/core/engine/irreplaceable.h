// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a rider may be substituted: shared by the computer team manager and the heat manager.

#include "engine/meeting_state.h"

namespace tarvolo {

// True when rider r may not be substituted. He may be when he is his team's marked rider, when
// his rides taken (not replaced) plus his programmed rides still to come reach MinRides, or
// when he was injured during the meeting.
bool IsIrreplaceable(const MeetingState& s, int r);

}  // namespace tarvolo
