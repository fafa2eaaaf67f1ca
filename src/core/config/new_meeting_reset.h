// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The first steps of a new meeting: the competition rules go back to an individual meeting of
// one group of 40 riders with the user's defaults copied in, and every list of the programme and
// of the meeting's records is created anew, empty. What a script does not set keeps these values.

#include "engine/meeting_state.h"

namespace tarvolo {

// Reads the defaults DefMaxAvge, DefTmScoring, DefStartGrid and DefHomeAdv from the state.
void ResetForNewMeeting(MeetingState& s);

}  // namespace tarvolo
