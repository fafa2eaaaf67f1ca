// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings_startup.h"

#include "text/encoding.h"
#include "text/split_fields.h"

namespace tarvolo {

void ReadStartupCommand(MeetingState& state, const std::vector<std::string>& arguments) {
  state.StartupFile = arguments.empty() ? std::string() : TrimSpaces(arguments.front());
  const std::string& file = state.StartupFile;
  const std::string extension = UpperCase(file.size() >= 4 ? file.substr(file.size() - 4) : "");
  if (extension == ".MTG") {
    state.StartupAction = kStartupResumeMeeting;
  } else if (extension == ".TDB") {
    state.StartupAction = kStartupOpenTeamFile;
  } else if (extension == ".TSN") {
    state.StartupAction = kStartupOpenSeason;
  }
}

}  // namespace tarvolo
