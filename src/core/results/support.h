#pragma once
// The support competition: a lighter programme after the main meeting, with riders of its own.

#include <string>

#include "engine/meeting_state.h"

namespace tarvolo {

// The SUPPORT directive's argument: the number of additional riders, taken only when it is 1..8
// and they fit in the rider slots left after the groups and the track-reserve block. Otherwise
// SupportRiders keeps its value.
void SetSupportRiders(MeetingState& s, const std::string& argument);

}  // namespace tarvolo
