// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The heat manager answered from a written list of the player's actions instead of a window.
// Every action goes through the heat manager's own handlers, exactly as clicks in the dialog
// would, so a scripted player can do only what the dialog lets him do; an action the dialog
// would not allow is refused and noted, and the showing goes on.
//
// Actions, separated by ";" (the words "slot", "rider" and "with" may be written for reading):
//   withdraw S            withdraw the rider of slot S
//   restore S             undo what was done to slot S
//   reserve S R           slot S gets rider R from the first option (reserves, track reserves,
//                         nominated riders); "substitute S R" is the same
//   tactical S R          slot S gets rider R as a tactical substitute
//   replacement S R       slot S gets rider R under rider replacement
//   starters N            scratch racing: N starters (the line-up is rebuilt)
//   pick R                scratch racing: the selected slot gets rider R, the next is selected
//   start                 "&Start Race"
//   cancel                "Cancel"
// A showing that ends without start or cancel is started, as Enter would.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/meeting_state.h"
#include "forms/heat_manager.h"

namespace tarvolo {

struct HeatMgrAction {
  enum class Kind {
    Withdraw,
    Restore,
    Reserve,
    Tactical,
    Replacement,
    Starters,
    Pick,
    Start,
    Cancel
  };
  Kind What = Kind::Start;
  int Slot = 0;   // line-up slot, or the number of starters
  int Rider = 0;  // rider slot
  bool operator==(const HeatMgrAction&) const = default;
};

// Reads a list of actions; nullopt and a message naming the faulty action when one is unsound.
std::optional<std::vector<HeatMgrAction>> ParseHeatMgrActions(std::string_view text,
                                                              std::string& error);

// What one showing of the heat manager looked like and what became of the player's actions.
struct HeatMgrShowing {
  int16_t HeatNo = 0;   // heats run before this one
  int16_t CurSlot = 0;  // 0 before the heat, else the slot of the pre-race pass
  std::string Caption;
  std::vector<std::string> Lineup;    // lstLineup as shown when the dialog opened
  std::vector<std::string> Refusals;  // one line per action the dialog did not allow
  bool Cancelled = false;
};

// Plays the actions on a freshly loaded heat manager; the heat manager writes the result into
// the state as its Start or Cancel does.
HeatMgrShowing PlayHeatManager(MeetingState& s, const std::vector<HeatMgrAction>& actions);

// A host's heat manager for a player whose every showing is written in advance. Showings before a
// heat and showings for one slot during the pre-race pass are queued apart, because the second
// kind depends on what happens at the start; an unqueued showing starts the race as staged.
class ScriptedHeatManager {
 public:
  void AddBeforeHeat(std::vector<HeatMgrAction> actions);
  void AddDuringHeat(std::vector<HeatMgrAction> actions);
  // The written forms; false and a message when the text does not read.
  bool AddBeforeHeat(std::string_view text, std::string& error);
  bool AddDuringHeat(std::string_view text, std::string& error);

  // Answers one call of the heat runner.
  void ShowHeatManager(MeetingState& s);

  const std::vector<HeatMgrShowing>& Showings() const { return showings_; }
  size_t PendingBeforeHeat() const { return before_.size(); }
  size_t PendingDuringHeat() const { return during_.size(); }

 private:
  std::deque<std::vector<HeatMgrAction>> before_, during_;
  std::vector<HeatMgrShowing> showings_;
};

}  // namespace tarvolo
