// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The meeting as JSON: a "format" and a "version" key that say what the object is, then every
// variable of the meeting state under its own name except the user's settings (defaults,
// window, start-up file): arrays as lists that include element 0, lists of two or three indexes
// nested by their first index, the ride records as one list per rider (0..40) of his ride
// columns.

#include <string>

#include "engine/meeting_state.h"

namespace tarvolo {

inline constexpr const char* kMeetingJsonFormat = "tarvolo-meeting";
// Goes up when a key changes its meaning or goes; new keys leave it as it is.
inline constexpr int kMeetingJsonVersion = 1;

// One JSON object, without a line end.
std::string MeetingStateToJson(const MeetingState& s);

}  // namespace tarvolo
