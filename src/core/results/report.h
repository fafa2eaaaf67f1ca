// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The results report, rebuilt whole from the meeting state, and the Meeting menu it sets.

#include <string>

#include "engine/meeting_host.h"
#include "engine/meeting_state.h"

namespace tarvolo {

// The report text with CR LF line ends.
std::string BuildReport(const MeetingState& s);

// Which Meeting menu items are visible and enabled.
MeetingMenu UpdateMeetingMenu(const MeetingState& s);

}  // namespace tarvolo
