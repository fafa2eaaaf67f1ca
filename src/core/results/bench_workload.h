// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fixed workload for measuring the engine's speed and noticing any change in what it does: a
// competition with a made-up programme (every rider slot of the programme's groups named, with
// averages that follow from the slot alone), and a checksum of everything a raced meeting
// records.

#include <cstdint>
#include <string>

#include "engine/meeting_state.h"

namespace tarvolo {

// The competition in `script` (loaded into a new meeting with the built-in settings) with its
// made-up programme, as Start Racing finds it; an empty state (no script) when the script
// cannot be loaded, and the loader's message in `message`.
MeetingState WorkloadProgramme(const std::string& script, std::string* message = nullptr);

// FNV-1a (a 16-bit value a step) over the heats, their results and scores, every rider's record and
// the rankings.
uint64_t MeetingChecksum(const MeetingState& s, uint64_t checksum = 14695981039346656037ull);

}  // namespace tarvolo
