// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/preferences_dialog.h"

#include <array>
#include <optional>

#include "text/checked.h"
#include "text/encoding.h"
#include "text/number_mask.h"
#include "text/number_reading.h"
#include "text/split_fields.h"

namespace tarvolo {
namespace {

// Holds the Preferences dialog's logic on a form that is separate from the meeting state.
// OpenPreferences copies the defaults into the form and keeps some opened values as fallbacks. The
// Type, Leave and Browse functions then edit only the form, and ApplyPreferences writes it back to
// the state and the competitions. Leaving a field is where unusable input gets replaced by its
// opened value.
constexpr int kLowestMaxAvge = 1;
constexpr int kHighestMaxAvge = 99;

std::string ProgMarkingLine(int line, std::string_view code) {
  return std::string(ProgMarkingLabel(line)) + '\t' + std::string(code);
}

bool ValidLine(int line) { return line >= 1 && line <= kProgMarkingLines; }

// Returns nothing for a number outside 1 to 99 and for one too large for 16 bits, so callers
// handle both cases the same way.
std::optional<int16_t> MaxAvgeOf(std::string_view text) {
  try {
    const int16_t value = ReadInt16(text);
    if (value >= kLowestMaxAvge && value <= kHighestMaxAvge) return value;
  } catch (const OverflowError&) {
  }
  return std::nullopt;
}

}  // namespace

std::string_view ProgMarkingLabel(int line) {
  return ValidLine(line) ? RideCodeLabel(line) : std::string_view();
}

std::string ProgMarkingCode(std::string_view line) {
  const size_t tab = line.find('\t');
  // The code is what follows the first tab, so labels must not contain one. A line without a tab
  // yields an empty code.
  return tab == std::string_view::npos ? std::string() : std::string(line.substr(tab + 1));
}

PreferencesForm OpenPreferences(const MeetingState& state,
                                const std::vector<Competition>& competitions) {
  PreferencesForm form;
  form.StartGrid = state.DefStartGrid;
  form.HomeAdv = state.DefHomeAdv == 1;
  form.MaxAvge = IntText(state.DefMaxAvge);
  // Only 1 means team scoring; an edited registry's other values show as no team scoring.
  form.TmScoring = state.DefTmScoring == 1;
  form.TeamFileBox = state.TeamFile;
  for (int line = 1; line <= kProgMarkingLines; ++line) {
    form.ProgMarkingList[line] = ProgMarkingLine(line, state.DefProgMarking[line]);
  }
  // Must come after the loop, because the box is filled from the finished list line.
  SelectProgMarkingLine(form, 1);
  for (int team = 1; team <= kMaxGroups; ++team) {
    form.Players[team] = state.DefPlayers[team] == 1 ? 1 : 0;
  }
  for (const Competition& competition : competitions) {
    form.CompList.push_back(competition.Caption);
    form.CompFiles.push_back(competition.ScriptFile);
  }
  if (!form.CompList.empty()) SelectCompetition(form, 0);
  form.OpenedProgMarking = state.DefProgMarking;
  form.OpenedMaxAvge = state.DefMaxAvge;
  form.OpenedTeamFile = state.TeamFile;
  return form;
}

void SelectProgMarkingLine(PreferencesForm& form, int line) {
  if (!ValidLine(line)) return;
  form.ProgMarkingSelected = line;
  form.ProgMarkingBox = ProgMarkingCode(form.ProgMarkingList[line]);
}

void TypeProgMarking(PreferencesForm& form, std::string_view text) {
  form.ProgMarkingBox = std::string(text);
  if (!ValidLine(form.ProgMarkingSelected)) return;
  // The text is cut to length before it is trimmed, so leading spaces use up part of the
  // allowance. The box keeps the raw text until it is left.
  form.ProgMarkingList[form.ProgMarkingSelected] = ProgMarkingLine(
      form.ProgMarkingSelected, TrimSpaces(FirstChars(text, kProgMarkingCodeChars)));
}

void LeaveProgMarking(PreferencesForm& form) {
  form.ProgMarkingBox = TrimSpaces(form.ProgMarkingBox);
  const int line = form.ProgMarkingSelected;
  // A blank mark is not accepted: the one from when the dialog was opened returns to both the box
  // and the list line.
  if (!form.ProgMarkingBox.empty() || !ValidLine(line)) return;
  form.ProgMarkingBox = form.OpenedProgMarking[line];
  form.ProgMarkingList[line] = ProgMarkingLine(line, form.ProgMarkingBox);
}

// Checks characters only, so empty text and "100" both pass here. The range is checked when the
// field is left.
bool IsMaxAvgeText(std::string_view text) {
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

void LeaveMaxAvge(PreferencesForm& form) {
  if (!MaxAvgeOf(form.MaxAvge)) form.MaxAvge = IntText(form.OpenedMaxAvge);
}

void LeaveTeamFile(PreferencesForm& form) {
  form.TeamFileBox = TrimSpaces(form.TeamFileBox);
  if (form.TeamFileBox.empty()) form.TeamFileBox = form.OpenedTeamFile;
}

std::string NameInFolder(std::string_view path, std::string_view folder) {
  auto separator = [](char c) { return c == '/' || c == '\\'; };
  while (!folder.empty() && separator(folder.back())) folder.remove_suffix(1);
  // The path needs a separator and at least one more character after the folder. This also keeps
  // the index path[folder.size()] below in range.
  if (folder.empty() || path.size() <= folder.size() + 1) return std::string(path);
  // The separator test keeps "/x/TeamsOld/a" from counting as inside "/x/Teams". The comparison is
  // case-sensitive.
  if (path.substr(0, folder.size()) != folder || !separator(path[folder.size()])) {
    return std::string(path);
  }
  return std::string(path.substr(folder.size() + 1));
}

void BrowseTeamFile(PreferencesForm& form, std::string_view chosen,
                    std::string_view programFolder) {
  form.TeamFileBox = NameInFolder(chosen, std::string(programFolder) + "/Teams");
}

void ApplyPreferences(const PreferencesForm& form, MeetingState& state,
                      std::vector<Competition>& competitions) {
  // Works on a copy since form is const. The team file is tidied again here in case its box was
  // not left before the dialog was accepted.
  PreferencesForm taken = form;
  LeaveTeamFile(taken);

  state.DefStartGrid = taken.StartGrid;
  for (int line = 1; line <= kProgMarkingLines; ++line) {
    state.DefProgMarking[line] = ProgMarkingCode(taken.ProgMarkingList[line]);
    // The list line can still hold an empty code if the box was not left, so the opened mark is
    // used again.
    if (state.DefProgMarking[line].empty()) {
      state.DefProgMarking[line] = taken.OpenedProgMarking[line];
    }
  }
  for (int team = 1; team <= kMaxGroups; ++team) state.DefPlayers[team] = taken.Players[team];
  state.DefHomeAdv = taken.HomeAdv ? 1 : 0;
  // An unusable number falls back to the opened value, as it does on leaving the field.
  state.DefMaxAvge = MaxAvgeOf(taken.MaxAvge).value_or(taken.OpenedMaxAvge);
  state.DefTmScoring = taken.TmScoring ? 1 : 0;
  state.TeamFile = taken.TeamFileBox;

  competitions.clear();
  for (size_t line = 0; line < taken.CompList.size() && line < taken.CompFiles.size(); ++line) {
    // Lines without a caption are dropped before the limit is tested, so they don't count towards
    // kMaxCompetitions.
    if (taken.CompList[line].empty()) continue;
    if (static_cast<int>(competitions.size()) == kMaxCompetitions) break;
    competitions.push_back(Competition{taken.CompList[line], taken.CompFiles[line]});
  }
  // Taken from the rebuilt list, so the count excludes dropped lines.
  state.NumCompetitions = static_cast<int16_t>(competitions.size());
}

}  // namespace tarvolo
