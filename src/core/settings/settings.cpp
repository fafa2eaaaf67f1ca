// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "text/checked.h"
#include "text/encoding.h"
#include "text/number_mask.h"
#include "text/number_reading.h"
#include "text/split_fields.h"

namespace tarvolo {
namespace {

constexpr int kPlayerFields = 9;
constexpr int kMarkingFields = 18;  // the 17 codes, then DefTmScoring
constexpr size_t kMarkChars = 2;

constexpr int16_t kFallbackMaxAvge = 12;
constexpr const char* kFallbackTeamFile = "TeamInfo.tdb";

constexpr int16_t kMinWindowHeight = 405;
constexpr int16_t kMinWindowWidth = 1680;
constexpr int kUsualWindowWidth = 7000;
constexpr int kHeightMargin = 1000;

// A setting's number; nullopt when it does not fit 16 bits (out of range for every row).
std::optional<int16_t> ReadSetting16(std::string_view text) {
  try {
    return ReadInt16(text);
  } catch (const OverflowError&) {
    return std::nullopt;
  }
}

int16_t ReadInRange(std::string_view text, int lo, int hi, int16_t fallback) {
  const std::optional<int16_t> value = ReadSetting16(text);
  return (value && *value >= lo && *value <= hi) ? *value : fallback;
}

std::vector<std::string> SplitSetting(std::string text, int count) {
  std::vector<std::string> fields;
  SplitFields(text, ",", fields, count);
  fields.resize(static_cast<size_t>(count) + 1);
  return fields;
}

// A screen size rounded to whole twips (halves to even); nonsense sizes count as no screen.
long long WholeTwips(double size) {
  return (size > 0 && size < 1e9) ? std::llround(std::nearbyint(size)) : 0;
}

int16_t ClampTo16(long long value) {
  return static_cast<int16_t>(std::clamp<long long>(value, 0, INT16_MAX));
}

std::vector<Competition> LoadCompetitions(const SettingsStore& store) {
  std::vector<Competition> competitions;
  for (int index = 0; static_cast<int>(competitions.size()) < kMaxCompetitions; ++index) {
    const std::string name = store.GetRegValueName(kCompetitionsKey, index);
    if (name.empty()) break;
    const std::vector<std::string> fields =
        SplitSetting(store.GetRegString(kCompetitionsKey, name), 2);
    if (fields[1].empty() || fields[1] == "-") continue;
    competitions.push_back(Competition{FirstChars(fields[1], kMaxCaptionChars), fields[2]});
  }
  return competitions;
}

}  // namespace

const Marks& BuiltInProgMarking() {
  static const Marks marks = {"",  "N", "Fn", "N2", "E", "R", "F", "Fx", "X",
                              "0", "1", "2",  "3",  "4", "5", "6", "7",  "*"};
  return marks;
}

std::string CompetitionValueName(int position) {
  return std::string("MenuPos") + (position < 10 ? "0" : "") + IntText(position);
}

WindowPlacement PlaceMainWindow(const SettingsStore& store, ScreenTwips screen) {
  const long long screenWidth = WholeTwips(screen.Width);
  const long long screenHeight = WholeTwips(screen.Height);
  auto saved = [&](std::string_view name) {
    return ReadSetting16(store.GetRegString(kMainWindowKey, name));
  };
  auto within = [](std::optional<int16_t> v, long long lo, long long hi) {
    return v && *v >= lo && *v <= hi;
  };

  WindowPlacement place;
  const std::optional<int16_t> left = saved("Left"), top = saved("Top");
  const std::optional<int16_t> height = saved("Height"), width = saved("Width");
  const std::optional<int16_t> windowState = saved("WindowState");
  place.Left = within(left, 0, screenWidth) ? *left : 0;
  place.Top = within(top, 0, screenHeight) ? *top : 0;
  place.Height = within(height, kMinWindowHeight, screenHeight)
                     ? *height
                     : ClampTo16(screenHeight - kHeightMargin);
  place.Width = within(width, kMinWindowWidth, screenWidth)
                    ? *width
                    : ClampTo16(screenWidth >= kUsualWindowWidth ? kUsualWindowWidth : screenWidth);
  // A window closed minimised comes back in the normal state.
  place.WindowState = (windowState == kWindowMaximised) ? kWindowMaximised : kWindowNormal;
  return place;
}

LoadedSettings LoadSettings(const SettingsStore& store, MeetingState& state, ScreenTwips screen,
                            std::string_view decimalSep) {
  LoadedSettings loaded;
  state.DefPlayers = {};
  state.DefProgMarking = {};

  loaded.Competitions = LoadCompetitions(store);
  state.NumCompetitions = static_cast<int16_t>(loaded.Competitions.size());

  state.DefMaxAvge =
      ReadInRange(store.GetRegString(kTarvoloKey, "DefMaxAvge"), 1, 99, kFallbackMaxAvge);
  state.DefHomeAdv = ReadInRange(store.GetRegString(kTarvoloKey, "DefHomeAdv"), 0, 1, 0);
  state.DefStartGrid = ReadInRange(store.GetRegString(kTarvoloKey, "DefStartPrefs"), 0, 3, 0);
  state.TeamFile = store.GetRegString(kTarvoloKey, "TeamFile");
  if (state.TeamFile.empty()) state.TeamFile = kFallbackTeamFile;

  // The window opens where it was; until the window records its own normal placement, that
  // is also the placement saved at exit (so a session spent maximised keeps it).
  loaded.Placement = PlaceMainWindow(store, screen);
  state.WinLeft = loaded.Placement.Left;
  state.WinTop = loaded.Placement.Top;
  state.WinHeight = loaded.Placement.Height;
  state.WinWidth = loaded.Placement.Width;

  const std::vector<std::string> players =
      SplitSetting(store.GetRegString(kTarvoloKey, "DefPlayers"), kPlayerFields);
  for (int t = 1; t <= kPlayerFields; ++t) state.DefPlayers[t] = ReadInRange(players[t], 0, 1, 0);

  const std::vector<std::string> marking =
      SplitSetting(store.GetRegString(kTarvoloKey, "DefProgMarking"), kMarkingFields);
  for (int code = 1; code < kMarkingFields; ++code) {
    state.DefProgMarking[code] = FirstChars(marking[code], kMarkChars);
    if (state.DefProgMarking[code].empty()) {
      state.DefProgMarking[code] = BuiltInProgMarking()[code];
    }
  }
  state.DefTmScoring = ReadSetting16(marking[kMarkingFields]).value_or(0);

  state.DecimalSep = decimalSep.empty() ? std::string(".") : std::string(decimalSep);
  return loaded;
}

void SaveSettings(SettingsStore& store, const MeetingState& state,
                  const std::vector<Competition>& competitions, int16_t windowState) {
  store.DeleteRegKey(kCompetitionsKey);
  const int count = std::min<int>(static_cast<int>(competitions.size()), kMaxCompetitions);
  for (int i = 1; i <= count; ++i) {
    const Competition& c = competitions[static_cast<size_t>(i) - 1];
    store.SetRegString(kCompetitionsKey, CompetitionValueName(i),
                       c.ScriptFile.empty() ? c.Caption : c.Caption + ", " + c.ScriptFile);
  }

  store.SetRegString(kTarvoloKey, "DefMaxAvge", IntText(state.DefMaxAvge));
  store.SetRegString(kTarvoloKey, "DefStartPrefs", IntText(state.DefStartGrid));
  store.SetRegString(kTarvoloKey, "DefHomeAdv", IntText(state.DefHomeAdv));
  store.SetRegString(kTarvoloKey, "TeamFile", state.TeamFile);
  store.SetRegString(kMainWindowKey, "Left", IntText(state.WinLeft));
  store.SetRegString(kMainWindowKey, "Top", IntText(state.WinTop));
  store.SetRegString(kMainWindowKey, "Height", IntText(state.WinHeight));
  store.SetRegString(kMainWindowKey, "Width", IntText(state.WinWidth));
  store.SetRegString(kMainWindowKey, "WindowState", IntText(windowState));

  std::string players;
  for (int t = 1; t <= kPlayerFields; ++t) {
    if (t > 1) players += ',';
    players += IntText(state.DefPlayers[t]);
  }
  store.SetRegString(kTarvoloKey, "DefPlayers", players);

  std::string marking;
  for (int code = 1; code < kMarkingFields; ++code) marking += state.DefProgMarking[code] + ",";
  store.SetRegString(kTarvoloKey, "DefProgMarking", marking + IntText(state.DefTmScoring));
}

}  // namespace tarvolo
