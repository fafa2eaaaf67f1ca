// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The heat manager's working copy of the line-up, and the few facts about line-up slots and team
// positions that the substitution rules and the dialog's handlers both need. Nothing here writes
// the meeting state: the dialog keeps its choices in HeatMgrWorking until the race is started.

#include <cstdint>

#include "engine/lineup.h"
#include "engine/meeting_state.h"

namespace tarvolo {

using SlotList16 = Upto<int16_t, kMaxSlots>;  // per line-up slot 0..8, slot 0 spare

struct HeatMgrWorking {
  int16_t SelSlot = 1;  // line-up slot selected in lstLineup
  int16_t SubKind =
      1;  // 1 reserves / nominated riders, 2 tactical substitutes, 3 rider replacement
  int16_t Starters = 0;        // number of line-up slots of the heat
  SlotList16 SlotRider{};      // rider now in slot i, 0 for none
  SlotList16 SlotTeam{};       // team of the rider originally programmed in slot i
  SlotList16 SlotRR{};         // the team's marked rider when he is the rider of slot i, else 0
  SlotList16 SlotSubKind{};    // kind with which slot i was last filled from the list, 0 unchanged
  SlotList16 SlotWithdrawn{};  // 1 = the rider of slot i will be a non-starter
};

// What the heat line gave a slot in columns 2 and 3 of HeatLineup.
enum class SlotKind {
  Ordinary,   // a rider named directly
  Nominated,  // the team manager nominates the rider
  Ranked,     // the rider of a rank in the team's ranking order
  Placing,    // the rider of a place in an earlier heat's result
};

SlotKind LineupSlotKind(const MeetingState& s, int slot);

// The bands of a team's average order: positions 1..M are the main riders, M + 1..NumRiders - N
// the team reserves and, when N = 1, position NumRiders the team's extra slot. A marked rider
// standing beyond the main riders turns the extra slot (or the last main position) into one more
// reserve position. K counts the meeting's reserves only where they are the team's own (not
// track reserves); the computer manager's MarkedBeyondRegulars (engine/computer_manager.cpp)
// takes NumReserves off the regular riders whatever ResPlacings says.
struct PositionBands {
  int K = 0;  // team reserve positions
  int N = 0;  // 1 when the last position is the extra rider-replacement slot
  int M = 0;  // main riders
};

PositionBands TeamBands(const MeetingState& s, int team);

// The meeting's reserves form a separate block of track reserves after the last group.
bool HasTrackReserves(const MeetingState& s);

// Rider r is in the dialog's line-up when some slot 1..Starters holds him in the working copy
// now or was programmed with him (the meeting state's line-up, which the dialog leaves as the
// heat line staged it). Not the engine's InLineup (engine/lineup.h), which asks only the meeting
// state's line-up, the one the race is run with.
bool InWorkingLineup(const HeatMgrWorking& w, const MeetingState& s, int r);

}  // namespace tarvolo
