// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Points and wins by gate over the scored races of a meeting. Heat scoring keeps the gate of
// every place beside its rider; a heat whose places carry no gate (one scored before gates
// were kept, or read from a file that holds none) is counted apart rather than guessed.

#include <array>

#include "engine/meeting_state.h"

namespace tarvolo {

struct GateRecord {
  int rides = 0;   // named riders who lined up at the gate
  int wins = 0;    // first places by a finisher
  int points = 0;  // race points by the programme marks; bonus points are not a gate's
};

struct GateTable {
  int gates = 0;  // the highest gate any counted heat was ridden from
  std::array<GateRecord, kMaxSlots + 1> gate{};  // gates 1..8; element 0 spare
  int heats = 0;                                 // scored races counted
  int heatsWithoutGates = 0;                     // scored races whose gates are not known
};

GateTable CountGates(const MeetingState& s);

}  // namespace tarvolo
