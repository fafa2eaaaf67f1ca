// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/state_json.h"

#include <array>
#include <vector>

#include "files/json_writer.h"

namespace tarvolo {
namespace {

// Writes the meeting state as one JSON object by pairing each member's name with the Value
// overload that fits its type. Scalars and strings go straight to the JsonWriter, a std::array
// recurses element by element, and a RideTable becomes one list per rider. MeetingStateToJson
// opens the object, writes two identifying keys, then the fields in groups, and only reads the
// state. Its writer is local, so no text carries over between calls.
void Value(JsonWriter& json, int16_t value) { json.Int(value); }
void Value(JsonWriter& json, float value) { json.Float(value); }
void Value(JsonWriter& json, const std::string& text) { json.String(text); }

// The element call finds this template and the overloads declared above it, so an overload for a
// new element type must stand above it too. An array of 3 arrays of 2 comes out as three lists of
// two.
template <class T, size_t N>
void Value(JsonWriter& json, const std::array<T, N>& list) {
  json.BeginArray();
  for (const T& element : list) Value(json, element);
  json.EndArray();
}

void Value(JsonWriter& json, const std::vector<std::string>& lines) { json.StringArray(lines); }

// Rider by rider, each rider's columns 0..MaxRides + 1 as the table holds them.
void Value(JsonWriter& json, const RideTable& table) {
  json.BeginArray();
  for (int rider = 0; rider < RideTable::kRiders; ++rider) {
    json.BeginArray();
    // The table's own width sets the length, because one table can grow without the others:
    // RideCell in the heat manager widens just the table it is given, so the lists of RideCode may
    // be longer than those of RideBonus.
    for (int ride = 0; ride < table.Columns(); ++ride) json.Int(table.At(rider, ride));
    json.EndArray();
  }
  json.EndArray();
}

}  // namespace

std::string MeetingStateToJson(const MeetingState& s) {
  JsonWriter json;
  json.BeginObject();
  // The member's name is its key, so the names can never drift from the state's.
#define TARVOLO_STATE_FIELD(name) \
  json.Key(#name);                \
  Value(json, s.name)

  json.Key("format").String(kMeetingJsonFormat);
  json.Key("version").Int(kMeetingJsonVersion);

  // The user's settings (defaults, window, start-up file) are no part of the meeting and stay
  // out: the same meeting reads the same on every machine.

  // Competition rules.
  TARVOLO_STATE_FIELD(NumTeams);
  // Each such line expands to two statements, so under an if it needs braces. Renaming a member
  // renames its key, which calls for a higher kMeetingJsonVersion.
  TARVOLO_STATE_FIELD(NumGroups);
  // ProgGroups, like RdrRepUse, SpclRaceTitle, HomeAdv, CompName, HeatTitle and CurSlot, is not
  // among the items VisitMeetingItems walks, so it appears here but not as an item of the meeting
  // file.
  TARVOLO_STATE_FIELD(ProgGroups);
  TARVOLO_STATE_FIELD(NumRiders);
  TARVOLO_STATE_FIELD(ResPlacings);
  TARVOLO_STATE_FIELD(NumReserves);
  TARVOLO_STATE_FIELD(MinRides);
  TARVOLO_STATE_FIELD(MaxRides);
  TARVOLO_STATE_FIELD(ResMaxRides);
  TARVOLO_STATE_FIELD(ResUse);
  TARVOLO_STATE_FIELD(Runoffs);
  TARVOLO_STATE_FIELD(RunoffCheckPos);
  TARVOLO_STATE_FIELD(BonusPts);
  TARVOLO_STATE_FIELD(TacSubUse);
  TARVOLO_STATE_FIELD(TacSubPts);
  TARVOLO_STATE_FIELD(RdrRepUse);
  TARVOLO_STATE_FIELD(RRExtraSlot);
  TARVOLO_STATE_FIELD(SpclRaces);
  TARVOLO_STATE_FIELD(SpclRaceTitle);
  TARVOLO_STATE_FIELD(MaxAverage);
  TARVOLO_STATE_FIELD(TmScoring);
  TARVOLO_STATE_FIELD(ProgMarking);
  TARVOLO_STATE_FIELD(TeamRecType);
  TARVOLO_STATE_FIELD(Players);
  TARVOLO_STATE_FIELD(StartGrid);
  TARVOLO_STATE_FIELD(HomeAdv);
  TARVOLO_STATE_FIELD(CompName);

  // Programme.
  TARVOLO_STATE_FIELD(MtgDate);
  TARVOLO_STATE_FIELD(MtgVenue);
  TARVOLO_STATE_FIELD(MtgTitle);
  TARVOLO_STATE_FIELD(RiderName);
  TARVOLO_STATE_FIELD(RiderAvge);
  TARVOLO_STATE_FIELD(RiderGroup);
  TARVOLO_STATE_FIELD(GroupTitle);
  TARVOLO_STATE_FIELD(TeamExtraPts);
  TARVOLO_STATE_FIELD(TeamRR);

  // Rankings and orders.
  TARVOLO_STATE_FIELD(RiderOrder);
  TARVOLO_STATE_FIELD(TeamOrder);
  TARVOLO_STATE_FIELD(AvgeOrder);

  // Run state of the interpreter and the current heat.
  TARVOLO_STATE_FIELD(Script);
  TARVOLO_STATE_FIELD(ScriptPos);
  TARVOLO_STATE_FIELD(LastScriptPos);
  TARVOLO_STATE_FIELD(MtgState);
  TARVOLO_STATE_FIELD(HeatNo);
  TARVOLO_STATE_FIELD(MainHeats);
  TARVOLO_STATE_FIELD(HeatTitle);
  TARVOLO_STATE_FIELD(HeatSize);
  // Nested by slot, so element [g][1] is the rider in slot g, as in the code; the meeting file
  // runs through the slots first.
  TARVOLO_STATE_FIELD(HeatLineup);
  TARVOLO_STATE_FIELD(CurSlot);
  TARVOLO_STATE_FIELD(Scoring);
  TARVOLO_STATE_FIELD(CurResUse);
  TARVOLO_STATE_FIELD(NomFirst);
  TARVOLO_STATE_FIELD(NomLast);
  TARVOLO_STATE_FIELD(CurTacSubs);
  TARVOLO_STATE_FIELD(CurRdrRep);
  TARVOLO_STATE_FIELD(CurStartGrid);
  TARVOLO_STATE_FIELD(SupportFlag);
  TARVOLO_STATE_FIELD(SupportRiders);
  TARVOLO_STATE_FIELD(RunoffsPending);
  TARVOLO_STATE_FIELD(RunoffStage);
  TARVOLO_STATE_FIELD(RunoffTable);

  // Ride records.
  TARVOLO_STATE_FIELD(RideCode);
  TARVOLO_STATE_FIELD(RideBonus);
  TARVOLO_STATE_FIELD(RideReplaced);

  // Per-rider values.
  TARVOLO_STATE_FIELD(RiderRides);
  TARVOLO_STATE_FIELD(RiderProgRides);
  TARVOLO_STATE_FIELD(RiderAbsent);
  TARVOLO_STATE_FIELD(NomUsed);
  TARVOLO_STATE_FIELD(RRUsed);
  TARVOLO_STATE_FIELD(TacSubUsed);
  TARVOLO_STATE_FIELD(RiderCountback);

  // Per-team values.
  TARVOLO_STATE_FIELD(TeamPoints);
  TARVOLO_STATE_FIELD(TeamCountback);

  // Heat records.
  TARVOLO_STATE_FIELD(ProgHeats);
  TARVOLO_STATE_FIELD(HeatResult);
  TARVOLO_STATE_FIELD(HeatScores);

  // Report sizes.
  TARVOLO_STATE_FIELD(MaxRiderPts);
  TARVOLO_STATE_FIELD(MaxRiderBonus);
  TARVOLO_STATE_FIELD(MaxTeamTotal);
  TARVOLO_STATE_FIELD(MaxHeatScore);
  TARVOLO_STATE_FIELD(MaxRidesTaken);
  TARVOLO_STATE_FIELD(NameWidth);
#undef TARVOLO_STATE_FIELD

  json.EndObject();
  return json.Text();
}

}  // namespace tarvolo
