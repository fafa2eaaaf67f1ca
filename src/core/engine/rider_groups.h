// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which group every rider slot belongs to, as the programme's rows lay them out.

#include "engine/meeting_state.h"

namespace tarvolo {

// RiderGroup of member n of group g is g for every group of the meeting; the slots of the
// reserve block and of support riders belong to no group (0).
void BuildRiderGroups(MeetingState& s);

}  // namespace tarvolo
