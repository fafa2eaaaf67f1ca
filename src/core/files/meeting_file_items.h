// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 76 items of the meeting file in their binding order, walked once for writing and once for
// reading by the same template, so the two can never disagree. Lists are written from index 0,
// the first index varying fastest.
//
// Io provides Item(v) for 16-bit integers, floats and strings, Head(s) for items 1 to 3 (the
// script's last index, MaxRides and the script lines) and Rides(table, maxRides) for the ride
// records, whose shape the head gives.

#include <cstddef>

namespace tarvolo {

namespace meeting_items {

template <class Io, class List>
void List1(Io& io, List& list) {
  for (auto& value : list) io.Item(value);
}

// list[i][j] with i varying fastest.
template <class Io, class List>
void List2(Io& io, List& list) {
  for (size_t j = 0; j < list[0].size(); ++j)
    for (size_t i = 0; i < list.size(); ++i) io.Item(list[i][j]);
}

// list[i][j][k] with i varying fastest, then j.
template <class Io, class List>
void List3(Io& io, List& list) {
  for (size_t k = 0; k < list[0][0].size(); ++k)
    for (size_t j = 0; j < list[0].size(); ++j)
      for (size_t i = 0; i < list.size(); ++i) io.Item(list[i][j][k]);
}

}  // namespace meeting_items

// State is MeetingState or const MeetingState.
template <class Io, class State>
void VisitMeetingItems(Io& io, State& s) {
  using namespace meeting_items;
  io.Head(s);                            // 1 NS, 2 MaxRides, 3 Script
  io.Item(s.NumTeams);                   // 4
  io.Item(s.NumGroups);                  // 5
  io.Item(s.NumRiders);                  // 6
  io.Item(s.ResPlacings);                // 7
  io.Item(s.NumReserves);                // 8
  io.Item(s.MinRides);                   // 9
  io.Item(s.ResMaxRides);                // 10
  io.Item(s.ResUse);                     // 11
  io.Item(s.Runoffs);                    // 12
  io.Item(s.RunoffCheckPos);             // 13
  io.Item(s.BonusPts);                   // 14
  io.Item(s.TacSubUse);                  // 15
  io.Item(s.TacSubPts);                  // 16
  io.Item(s.RRExtraSlot);                // 17
  io.Item(s.SpclRaces);                  // 18
  io.Item(s.SupportFlag);                // 19
  io.Item(s.SupportRiders);              // 20
  io.Item(s.TeamRecType);                // 21
  io.Item(s.MainHeats);                  // 22
  io.Item(s.CurStartGrid);               // 23
  io.Item(s.HeatSize);                   // 24
  io.Item(s.MaxAverage);                 // 25
  io.Item(s.MtgDate);                    // 26
  io.Item(s.MtgVenue);                   // 27
  io.Item(s.MtgTitle);                   // 28
  List1(io, s.RiderName);                // 29
  List1(io, s.RiderAvge);                // 30
  List1(io, s.AvgeOrder);                // 31
  List1(io, s.RiderGroup);               // 32
  List1(io, s.RiderRides);               // 33
  List1(io, s.RiderProgRides);           // 34
  List1(io, s.RiderAbsent);              // 35
  List1(io, s.NomUsed);                  // 36
  List1(io, s.RRUsed);                   // 37
  List1(io, s.TacSubUsed);               // 38
  List1(io, s.GroupTitle);               // 39
  List1(io, s.TeamPoints);               // 40
  List1(io, s.TeamExtraPts);             // 41
  List2(io, s.RiderCountback);           // 42
  List2(io, s.TeamCountback);            // 43
  List2(io, s.TeamRR);                   // 44
  List1(io, s.ProgHeats);                // 45
  List3(io, s.HeatResult);               // 46
  List2(io, s.HeatScores);               // 47
  List1(io, s.ProgMarking);              // 48
  io.Rides(s.RideCode, s.MaxRides);      // 49
  io.Rides(s.RideBonus, s.MaxRides);     // 50
  io.Rides(s.RideReplaced, s.MaxRides);  // 51
  List1(io, s.TeamOrder);                // 52
  List1(io, s.RiderOrder);               // 53
  List1(io, s.Players);                  // 54
  io.Item(s.ScriptPos);                  // 55
  io.Item(s.LastScriptPos);              // 56
  io.Item(s.NameWidth);                  // 57
  io.Item(s.MaxRidesTaken);              // 58
  io.Item(s.HeatNo);                     // 59
  io.Item(s.Scoring);                    // 60
  io.Item(s.CurResUse);                  // 61
  io.Item(s.NomFirst);                   // 62
  io.Item(s.NomLast);                    // 63
  io.Item(s.CurTacSubs);                 // 64
  io.Item(s.CurRdrRep);                  // 65
  io.Item(s.StartGrid);                  // 66
  io.Item(s.RunoffsPending);             // 67
  io.Item(s.RunoffStage);                // 68
  List2(io, s.HeatLineup);               // 69
  List2(io, s.RunoffTable);              // 70
  io.Item(s.MaxTeamTotal);               // 71
  io.Item(s.MaxHeatScore);               // 72
  io.Item(s.MaxRiderPts);                // 73
  io.Item(s.MaxRiderBonus);              // 74
  io.Item(s.MtgState);                   // 75
  io.Item(s.TmScoring);                  // 76
}

}  // namespace tarvolo
