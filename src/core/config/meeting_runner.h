// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A whole meeting with the computer managing every team, run as the user would run it who takes
// every choice the Meeting menu offers: Start Racing, then Support Competition for as long as
// the menu offers it (once with support riders, whom the host's programme editor enters; once
// for every line of a support programme without them). The command line, the tests of the
// shipped competitions and the randomised meetings all race through it.

#include "engine/engine.h"

namespace tarvolo {

// From a programme entered with Start Racing chosen (MtgState -1) to the end of the script.
// Stops early when the support competition does not start (its editor was not closed with
// Start Racing). The engine's errors (OverflowError) propagate.
void RaceMeeting(Engine& engine);

}  // namespace tarvolo
