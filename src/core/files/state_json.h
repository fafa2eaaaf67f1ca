// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole meeting state as JSON, every variable under its own name: arrays as lists that
// include element 0, lists of two or three indexes nested by their first index, the ride
// records as one list per rider (0..40) of his ride columns.

#include <string>

#include "engine/meeting_state.h"

namespace tarvolo {

// One JSON object, without a line end.
std::string MeetingStateToJson(const MeetingState& s);

}  // namespace tarvolo
