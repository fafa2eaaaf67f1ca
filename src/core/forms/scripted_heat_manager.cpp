// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/scripted_heat_manager.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <utility>

#include "text/ascii_case.h"

namespace tarvolo {

namespace {

using Kind = HeatMgrAction::Kind;

// Numbers is an exact count: ParseAction refuses an action with more or fewer words, and also uses
// it to decide which fields to fill.
struct ActionWord {
  std::string_view Word;
  Kind What;
  int Numbers;  // how many numbers follow the word
};

// "substitute" is a second word for "reserve". Words are matched whole and in lower case, so
// entries here must be lower case.
constexpr std::array<ActionWord, 10> kWords{{
    {"withdraw", Kind::Withdraw, 1},
    {"restore", Kind::Restore, 1},
    {"reserve", Kind::Reserve, 2},
    {"substitute", Kind::Reserve, 2},
    {"tactical", Kind::Tactical, 2},
    {"replacement", Kind::Replacement, 2},
    {"starters", Kind::Starters, 1},
    {"pick", Kind::Pick, 1},
    {"start", Kind::Start, 0},
    {"cancel", Kind::Cancel, 0},
}};

// Splits at white space and lowers the case, so "Reserve slot 3 with rider 17" becomes reserve, 3,
// 17. The filler words are dropped wherever they stand, which lets ParseAction rely on fixed
// positions.
std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text) {
    // The cast matters: isspace is undefined for negative values, which a plain char may hold.
    if (std::isspace(static_cast<unsigned char>(c))) {
      if (!word.empty()) words.push_back(std::move(word));
      // A moved-from string has no promised content, so it is emptied before the next word is
      // gathered.
      word.clear();
    } else {
      word += LowerAscii(c);
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  // Words that only make an action read like a sentence.
  std::erase_if(words,
                [](const std::string& w) { return w == "slot" || w == "rider" || w == "with"; });
  return words;
}

// The whole word must be a number within the range: "3a" and "+3" are refused, and so is a number
// too large for int.
std::optional<int> Number(const std::string& word, int low, int high) {
  int value = 0;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (ec != std::errc() || end != word.data() + word.size() || value < low || value > high)
    return std::nullopt;
  return value;
}

std::optional<HeatMgrAction> ParseAction(std::string_view text, std::string& error) {
  const std::vector<std::string> words = Words(text);
  const auto bad = [&](const std::string& why) {
    // The message quotes the action as written, for example "jump 3": unknown action. On success
    // error is left as it was.
    error.assign(1, '"').append(text).append("\": ").append(why);
    return std::nullopt;
  };
  if (words.empty()) return bad("no action");
  const auto word = std::find_if(kWords.begin(), kWords.end(),
                                 [&](const ActionWord& w) { return w.Word == words[0]; });
  if (word == kWords.end()) return bad("unknown action");
  if (static_cast<int>(words.size()) != 1 + word->Numbers)
    return bad("takes " + std::to_string(word->Numbers) + " number(s)");
  HeatMgrAction a;
  a.What = word->What;
  // The one number of a pick is a rider, not a slot; the slot is whichever one is selected when
  // the action is played.
  if (a.What == Kind::Pick) {
    const auto rider = Number(words[1], 1, kMaxRiderNo);
    if (!rider) return bad("a rider is 1 to 40");
    a.Rider = *rider;
    return a;
  }
  if (word->Numbers >= 1) {
    // The number of starters travels in the Slot field, with a lower bound of 2 instead of 1. Play
    // passes it on to cboStarters_Click.
    const bool starters = a.What == Kind::Starters;
    const auto n = Number(words[1], starters ? 2 : 1, kMaxSlots);
    if (!n) return bad(starters ? "starters are 2 to 8" : "a slot is 1 to 8");
    a.Slot = *n;
  }
  if (word->Numbers == 2) {
    const auto rider = Number(words[2], 1, kMaxRiderNo);
    if (!rider) return bad("a rider is 1 to 40");
    a.Rider = *rider;
  }
  return a;
}

// The heat manager driven as a player drives the dialog. Each step returns the reason the
// dialog would not allow it, or an empty text when it was done.
class Player {
 public:
  explicit Player(HeatManager& m) : m_(m) {}

  std::string Play(const HeatMgrAction& a) {
    switch (a.What) {
      case Kind::Withdraw:
        return Withdraw(a.Slot);
      case Kind::Restore:
        return Restore(a.Slot);
      case Kind::Reserve:
        // The middle argument is the option's index in the dialog: 1 reserve, 2 tactical, 3
        // replacement.
        return Choose(a.Slot, 1, a.Rider);
      case Kind::Tactical:
        return Choose(a.Slot, 2, a.Rider);
      case Kind::Replacement:
        return Choose(a.Slot, 3, a.Rider);
      case Kind::Starters:
        if (!Form().StartersVisible) return "the number of starters is chosen in scratch racing";
        m_.cboStarters_Click(a.Slot);
        return {};
      case Kind::Pick:
        return DoubleClick(m_.Working().SelSlot, a.Rider);
      case Kind::Start:
        m_.cmdStart_Click();
        return {};
      case Kind::Cancel:
        if (!Form().CancelVisible) return "there is no Cancel during the heat";
        m_.cmdCancel_Click();
        return {};
    }
    return {};
  }

 private:
  const HeatMgrForm& Form() const { return m_.Form(); }

  // Looks the slot up in the lineup first, so a slot that is not listed is reported and its click
  // is not sent.
  bool Select(int slot) {
    const bool shown = std::any_of(Form().Lineup.begin(), Form().Lineup.end(),
                                   [slot](const LineupEntry& e) { return e.Slot == slot; });
    if (shown) m_.lstLineup_Click(slot);
    return shown;
  }

  static std::string NotShown(int slot) {
    return "slot " + std::to_string(slot) + " is not in the dialog";
  }

  // The slot is clicked before the button flags are read, so they are judged after the selection.
  // A refused withdrawal has therefore still clicked the slot.
  std::string Withdraw(int slot) {
    if (!Select(slot)) return NotShown(slot);
    if (!Form().WithdrawVisible) return "riders are not withdrawn during the heat";
    if (!Form().WithdrawEnabled)
      return "the rider of slot " + std::to_string(slot) + " cannot be withdrawn";
    m_.cmdWithdraw_Click();
    return {};
  }

  std::string Restore(int slot) {
    if (!Select(slot)) return NotShown(slot);
    if (!Form().RestoreEnabled) return "slot " + std::to_string(slot) + " has nothing to restore";
    m_.cmdRestore_Click();
    return {};
  }

  // Plays three steps in the order a person would: slot, kind of substitute, rider. The list is
  // checked last, in DoubleClick, after the option click.
  std::string Choose(int slot, int kind, int rider) {
    if (!Select(slot)) return NotShown(slot);
    // The first option stands in the frame as its label when the other kinds are not offered.
    if (kind > 1 && !Form().Layout.OptionVisible[kind])
      return Form().OptionCaption[kind] + " are not offered";
    m_.optSubstitutes_Click(kind);
    return DoubleClick(slot, rider);
  }

  // Without a list, the dialog's own Info text gives the reason. Otherwise a rider must be among
  // the substitutes on show before the double click is sent.
  std::string DoubleClick(int slot, int rider) {
    if (!Form().ListVisible) return "slot " + std::to_string(slot) + ": " + Form().Info;
    const bool offered = std::any_of(Form().Substitutes.begin(), Form().Substitutes.end(),
                                     [rider](const SubEntry& e) { return e.Rider == rider; });
    if (!offered)
      return "rider " + std::to_string(rider) + " is not offered for slot " + std::to_string(slot);
    m_.lstSubstitutes_DblClick(rider);
    return {};
  }

  HeatManager& m_;
};

}  // namespace

// All or nothing: one bad action discards those already read, and error describes the first
// failure.
std::optional<std::vector<HeatMgrAction>> ParseHeatMgrActions(std::string_view text,
                                                              std::string& error) {
  std::vector<HeatMgrAction> actions;
  while (true) {
    const size_t end = text.find(';');
    const std::string_view one = text.substr(0, end);
    // A trailing ";" or an empty text adds nothing.
    if (!Words(one).empty() || end != std::string_view::npos) {
      // An empty piece in front of a ";" does reach ParseAction and fails with "no action", so
      // "start;;cancel" is refused while "start;" gives one action.
      const auto action = ParseAction(one, error);
      if (!action) return std::nullopt;
      actions.push_back(*action);
    }
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return actions;
}

// Runs one complete showing and records it. The heat, slot, caption and lineup are noted before
// the actions, since playing them may change the state and the form.
HeatMgrShowing PlayHeatManager(MeetingState& s, const std::vector<HeatMgrAction>& actions) {
  HeatMgrShowing showing;
  showing.HeatNo = s.HeatNo;
  showing.CurSlot = s.CurSlot;
  HeatManager m(s);
  m.Form_Load();
  showing.Caption = m.Form().Caption;
  for (const LineupEntry& e : m.Form().Lineup) showing.Lineup.push_back(e.Text);
  Player player(m);
  for (const HeatMgrAction& a : actions) {
    // A refused action does not stop the script, but a closed dialog does: it adds one refusal and
    // the remaining actions are skipped.
    if (m.Form().Closed) {
      showing.Refusals.push_back("the dialog has closed already");
      break;
    }
    std::string refusal = player.Play(a);
    if (!refusal.empty()) showing.Refusals.push_back(std::move(refusal));
  }
  // A script that leaves the dialog open ends with Start, so an empty list of actions simply
  // starts the heat.
  if (!m.Form().Closed) m.cmdStart_Click();
  // Read from the state after the dialog is done, not from the script, so a refused cancel does
  // not count by itself.
  showing.Cancelled = s.CurSlot == 0 && s.MtgState == kPausedAtHeat;
  return showing;
}

// One list serves one showing before a heat, in the order added.
void ScriptedHeatManager::AddBeforeHeat(std::vector<HeatMgrAction> actions) {
  before_.push_back(std::move(actions));
}

void ScriptedHeatManager::AddDuringHeat(std::vector<HeatMgrAction> actions) {
  during_.push_back(std::move(actions));
}

// On a parse error nothing is queued, so later showings do not shift.
bool ScriptedHeatManager::AddBeforeHeat(std::string_view text, std::string& error) {
  auto actions = ParseHeatMgrActions(text, error);
  if (actions) AddBeforeHeat(std::move(*actions));
  // Moving the list out leaves the optional engaged, so this still answers whether the text was
  // read.
  return actions.has_value();
}

bool ScriptedHeatManager::AddDuringHeat(std::string_view text, std::string& error) {
  auto actions = ParseHeatMgrActions(text, error);
  if (actions) AddDuringHeat(std::move(*actions));
  return actions.has_value();
}

// CurSlot 0 means the heat has not begun and selects the queue. A showing uses up one list from
// the front; when that queue is empty it plays no actions.
void ScriptedHeatManager::ShowHeatManager(MeetingState& s) {
  auto& queue = s.CurSlot == 0 ? before_ : during_;
  std::vector<HeatMgrAction> actions;
  if (!queue.empty()) {
    actions = std::move(queue.front());
    queue.pop_front();
  }
  showings_.push_back(PlayHeatManager(s, actions));
}

}  // namespace tarvolo
