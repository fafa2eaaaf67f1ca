// SPDX-License-Identifier: GPL-3.0-or-later
// Heat lines: a title, a colon and up to eight entries that name the riders of a heat in gate
// order. Each entry is resolved against the current rankings and heat results.

#include <string_view>

#include "engine/engine.h"
#include "engine/line_fields.h"
#include "text/checked.h"
#include "text/encoding.h"
#include "text/number_reading.h"

namespace tarvolo {
namespace {

// Group number of a group letter of this meeting (A = 1 ..), 0 for any other character.
int GroupOfLetter(const MeetingState& s, char c) {
  const int g = c - 'A' + 1;
  return (g >= 1 && g <= s.NumGroups) ? g : 0;
}

bool IsRowLetter(char c) { return c == 'N' || c == 'R' || c == 'S' || c == 'T'; }

// What an accepted entry puts into its slot.
struct Slot {
  bool accepted = false;
  int rider = 0;
  int chain = 0;            // column 2
  int followed = 0;         // column 3
  bool programmed = false;  // an L n entry: counts as one of the rider's programmed rides
};

// The rows "L N n", "L R n", "L S n", "L T n" and "L n" for group g, or with byTeamPlace the
// rows "S L ..." for the team now placed L-th (g = that team).
Slot GroupRow(const MeetingState& s, int g, char row, double n, bool byTeamPlace) {
  Slot slot;
  if (!(n >= 1 && n <= s.NumRiders)) return slot;
  const int place = Round16(n);
  const int member = s.RiderNum(g, place);
  slot.accepted = true;
  switch (row) {
    case 'N':
      slot.rider = s.RiderOrder[member];
      slot.followed = byTeamPlace ? place : s.NomFirst;
      break;
    case 'R':
      slot.rider = s.AvgeOrder[member];
      break;
    case 'S':
      slot.rider = s.RiderOrder[member];
      break;
    case 'T':
      slot.rider = s.RiderOrder[member];
      slot.chain = place;
      break;
    default:
      slot.rider = member;
      slot.programmed = !byTeamPlace;
      break;
  }
  return slot;
}

}  // namespace

void Engine::RunHeatLine() {
  const int pos = s_.ScriptPos;
  const std::vector<std::string>& text = ScriptText();
  const bool inRange = pos >= 1 && pos < static_cast<int>(text.size());
  // Walking the script, the line is already cut; called on its own, it is cut here.
  if (inRange && lines_ != nullptr && pos < static_cast<int>(lines_->size()))
    RunCutHeatLine((*lines_)[static_cast<size_t>(pos)]);
  else
    RunCutHeatLine(CutScript::Cut(inRange ? std::string_view(text[static_cast<size_t>(pos)]) : ""));
  s_.LastScriptPos = s_.ScriptPos;
}

void Engine::RunCutHeatLine(const CutLine& line) {
  if (!line.heat) return;
  for (auto& row : s_.HeatLineup) row.fill(0);
  s_.HeatSize = 0;
  s_.HeatTitle.clear();
  if (line.titled) s_.HeatTitle.assign(line.title);  // into the title's own storage
  for (int i = 0; i < line.entryCount; ++i) StageEntry(line.entries[static_cast<size_t>(i)]);

  const bool runnable = s_.HeatSize > 1 && s_.HeatNo < kMaxHeats;
  if (runnable && s_.MtgState == kStepMode) {
    s_.MtgState = kPausedAtHeat;  // step mode: staged, waiting for Continue
  } else if (runnable) {
    RunHeat();
  }
}

void Engine::StageEntry(const CutEntry& entry) {
  const char first = entry.upper[0];
  const char second = entry.upper[1];
  Slot slot;

  // The rows of a group, or of the team now placed L-th (S L n and S L N/R/S/T n), are read
  // in one place.
  const int group = GroupOfLetter(s_, first);
  const int placedGroup = group == 0 && first == 'S' ? GroupOfLetter(s_, second) : 0;
  if (group != 0 || placedGroup != 0) {
    const bool byTeamPlace = group == 0;
    const int at = byTeamPlace ? 2 : 1;  // the row letter, if any, follows the letters
    const char letter = entry.upper[static_cast<size_t>(at)];
    const bool rowLetter = IsRowLetter(letter);
    slot = GroupRow(s_, byTeamPlace ? s_.TeamOrder[placedGroup] : group, rowLetter ? letter : 'n',
                    entry.numberFrom[static_cast<size_t>(rowLetter ? at + 1 : at)], byTeamPlace);
  } else if (first == 'S' || first == 'T') {
    // A ranking place p (one group), or place p of programme heat h.
    const double p = entry.place;
    const double h = entry.heat;
    if (h == 0) {
      if (p > 0 && p <= s_.NumRiders && s_.NumGroups == 1) {
        const int place = Round16(p);
        slot.accepted = true;
        slot.rider = s_.RiderOrder[place];
        if (first == 'T') slot.chain = place;
      }
    } else if (p > 0 && p <= kMaxSlots && h >= 1 && h <= s_.ProgHeats[0]) {
      // A place that rounds to 0 would read the heat's list length, not a rider.
      const int place = Round16(p);
      const int heat = s_.ProgHeats[Round16(h)];
      if (place >= 1) {
        slot.accepted = true;
        slot.rider = s_.HeatResult[heat][place][1];
        if (first == 'T') {
          slot.chain = place;
          slot.followed = heat;
        }
      }
    }
  } else if (first == 'R') {
    const double n = entry.numberFrom[1];
    if (s_.NumGroups == 1 && n >= 0 && n <= s_.NumRiders) {
      slot.accepted = true;
      slot.rider = s_.AvgeOrder[Round16(n)];
    }
  } else {
    // A rider number; with several groups it counts from the end of the last group. An entry
    // that reads 0 there names nobody and is ignored.
    const double n = entry.numberFrom[0];
    if (s_.NumGroups == 1) {
      if (n >= 0 && n <= kMaxRiderNo) {
        slot.accepted = true;
        slot.rider = Round16(n);
      }
    } else if (n >= 1 && n <= kMaxRiderNo - s_.GroupSlots()) {
      slot.accepted = true;
      slot.rider = s_.GroupSlots() + Round16(n);
    }
  }

  if (!slot.accepted || s_.HeatSize >= kMaxSlots) return;
  const int size = ++s_.HeatSize;
  auto& row = s_.HeatLineup[size];
  row[1] = static_cast<int16_t>(slot.rider);
  row[2] = static_cast<int16_t>(slot.chain);
  row[3] = static_cast<int16_t>(slot.followed);

  if (slot.programmed && s_.Scoring == 1 && s_.ScriptPos != s_.LastScriptPos)
    s_.RiderProgRides[slot.rider] = Sub16(s_.RiderProgRides[slot.rider], 1);

  // A rider named twice rides once: the later slot is emptied but still counts. Every earlier
  // slot is compared, an empty one included, so an empty slot between them cannot let a rider
  // into two gates.
  for (int j = 1; j <= size - 1; ++j) {
    if (s_.HeatLineup[j][1] == row[1]) {
      row[1] = 0;
      break;
    }
  }
}

}  // namespace tarvolo
