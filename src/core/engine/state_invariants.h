// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules the meeting state keeps once a heat is recorded. Each check returns the first rule
// it finds broken, in words, or nothing; it allocates nothing while every rule holds, so it may
// run after every heat. In check builds (TARVOLO_CHECK_HEATS: Debug and sanitizer builds) the
// engine runs CheckHeatInvariants after every heat and stops the program when one is broken.

#include <optional>
#include <string>
#include <string_view>

#include "engine/meeting_state.h"

namespace tarvolo {

// Rules that hold after every heat whatever the meeting started from, a fresh meeting or one
// resumed from any meeting file the reader accepts: the heat's number, size and riders within their
// ranges; every slot filed at one place with the code of one of the marks; the heat's riders' ride
// records wide enough for their rides; and with team scoring, each team's total grown by exactly
// the marks its riders scored in the heat and shown as its heat score. teamPointsBefore: TeamPoints
// as the heat found them.
std::optional<std::string> CheckHeatInvariants(const MeetingState& s,
                                               const TeamList16& teamPointsBefore);

// Rules that hold after every heat of a meeting raced from its start, but need not in one resumed
// from a file edited by hand (which may hold any ride records, places or scores in heats still to
// come, runoff tables that name a rider twice, and a coming ride already coded): no rider at two
// places; every place of the heat and every ride of its riders has a code a race gives (1..16), and
// their points are the sum of their marks; the places beyond the heat's size are empty; in a match
// each team's heat points are the marks its riders scored in the heat.
std::optional<std::string> CheckRacedFromStartInvariants(const MeetingState& s);

// A broken rule with where it broke: the heat, its script line and its riders by gate.
std::string DescribeBrokenHeat(const MeetingState& s, std::string_view broken);

// What a check build does after every heat: a broken CheckHeatInvariants rule is a fault of the
// engine, so the program stops at once (abort, with the rule and the heat on stderr) rather
// than race on from a state no later heat can be trusted with.
void StopOnBrokenHeat(const MeetingState& s, const TeamList16& teamPointsBefore);

}  // namespace tarvolo
