// SPDX-License-Identifier: GPL-3.0-or-later
// LoadTeamList: the programme editor's view of the team database.

#include "files/file_search.h"
#include "teams/team_database.h"
#include "teams/team_database_lines.h"
#include "text/encoding.h"
#include "text/number_reading.h"

namespace tarvolo {
namespace {

// A positive average below 2 is refused as well as one above 12: 1.5 and 12.01 fail, while 0, 2
// and 12 pass.
bool IsAllowedFileAverage(double value) {
  return value == 0 || (value >= 2 && value <= kTeamFileTopAverage);
}

}  // namespace

std::vector<TeamListTeam> ParseTeamList(std::string_view bytes, int16_t teamRecType) {
  std::vector<TeamListTeam> teams;
  team_lines::ForEachRecord(DecodeOutsideText(bytes), [&](int, const auto& fields) {
    // A line with no type field leaves this field empty, which reads as 0, so such a team suits
    // every competition.
    const double recordType = ReadNumber(fields[2]);
    if (recordType != teamRecType && recordType != 0) return;
    TeamListTeam team;
    team.Name = FirstChars(fields[1], kTeamNameChars);
    for (int k = 1; k <= kTeamRiderSlots; ++k) {
      // Rider 1 is in fields 3 and 4, rider 8 in 17 and 18. SplitFields sizes the vector for all
      // 18, so a short line gives empty names here, not an index out of range.
      team.RdrName[k] = FirstChars(fields[2 * k + 1], kTeamRiderNameChars);
      const double average = ReadNumber(fields[2 * k + 2]);
      if (IsAllowedFileAverage(average)) team.RdrAvge[k] = static_cast<float>(average);
    }
    teams.push_back(std::move(team));
  });
  return teams;
}

TeamList LoadTeamList(const std::string& teamsFolder, const std::string& teamFile,
                      int16_t teamRecType) {
  TeamList list;
  std::string bytes;
  std::vector<std::string> folders;
  if (!teamsFolder.empty()) folders.push_back(teamsFolder);
  // Emptiness is tested on the raw bytes, so a file without a suitable team gives an empty list
  // and no message.
  if (!ReadWholeFile(FindNamedFile(teamFile, folders), bytes) || bytes.empty()) {
    list.Message = kTeamDatabaseNotFound;
    return list;
  }
  list.Teams = ParseTeamList(bytes, teamRecType);
  return list;
}

}  // namespace tarvolo
