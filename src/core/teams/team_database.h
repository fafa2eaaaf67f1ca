// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The team database (*.tdb): one team a line, "name,type,rider,average,rider,average,...", at
// most eight riders, averages on the 12-point scale (12.00 the highest average there is), no
// header, no quoting. Lines end with CR LF when written; on reading CR LF, LF alone and CR
// alone all end a line. A file is Windows-1252 unless its bytes are valid UTF-8.
//
// Two readers with their own needs: the team editor keeps every record whole with averages as
// fractions of the highest average; the programme editor takes the teams of one competition,
// cut to the lengths of its boxes, with averages kept on the 12-point scale.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/meeting_state.h"
#include "files/atomic_write.h"

namespace tarvolo {

inline constexpr int kTeamRiderSlots = 8;
inline constexpr int kTeamNameChars = 32;
inline constexpr int kTeamRiderNameChars = 24;
inline constexpr float kTeamFileTopAverage = 12.0f;

// The programme editor's message when it cannot read the team database, and its title.
inline constexpr const char* kTeamDatabaseNotFound = "Team Database not found";
inline constexpr const char* kTeamDatabaseNotFoundTitle = "Programme Editor";

// One record of the team editor. Slots 1..8; slots beyond RecNumRdrs keep what they hold but
// are not saved.
struct TeamRecord {
  std::string RecTeamName;
  int16_t RecType = 0;
  int16_t RecNumRdrs = 0;
  Upto<std::string, kTeamRiderSlots> RecRdrName{};
  Upto<float, kTeamRiderSlots> RecRdrAvge{};  // fraction of the highest average, 0 = none
  bool operator==(const TeamRecord&) const = default;
};

// The team editor's records of a team database's bytes, in file order. Fails (with the line)
// on a record type that does not fit a 16-bit number; an empty file is unreadable.
FileOutcome ParseTeamFile(std::string_view bytes, std::vector<TeamRecord>& records);

// ParseTeamFile on the file at path; records is only changed on success. The team editor sets
// StartupAction to 0 itself before it loads, as the file named on the command line is then used.
FileOutcome LoadTeamFile(const std::string& path, std::vector<TeamRecord>& records);

// The file's bytes for the records in display order: one CR LF line each.
std::string TeamFileBytes(const std::vector<TeamRecord>& inDisplayOrder);

// Writes the records to path, replacing the file as a whole or not at all.
FileOutcome SaveTeamFile(const std::string& path, const std::vector<TeamRecord>& inDisplayOrder);

// An average as the file holds it: the fraction times 12 with two decimals when it is 0 or lies
// in 2..12, else "0.00".
std::string TeamAverageText(float fraction);

// A name with the characters that would break a record removed: the field separator ",", the
// rider-replacement mark "*", line ends, and the invisible byte-order mark, which a file's
// reader takes for the mark of a UTF-8 file. Pasted text goes through this before it is stored.
std::string WithoutRecordSeparators(std::string_view name);

// A team of the programme editor's team list; team t is element t of the list.
struct TeamListTeam {
  std::string Name;                              // the first 32 characters
  Upto<std::string, kTeamRiderSlots> RdrName{};  // TeamListRdrName(1..8, t), 24 characters
  Upto<float, kTeamRiderSlots> RdrAvge{};        // TeamListRdrAvge(1..8, t), 12-point scale
  bool operator==(const TeamListTeam&) const = default;
};

struct TeamList {
  std::vector<TeamListTeam> Teams;
  // kTeamDatabaseNotFound when the file could not be read, else empty.
  std::string Message;
};

// The teams of a team database's bytes that suit a competition: record type 0, or the
// competition's TeamRecType, compared as read (5.5 suits no competition).
std::vector<TeamListTeam> ParseTeamList(std::string_view bytes, int16_t teamRecType);

// LoadTeamList: the team list of TeamFile for a competition with teamRecType, a bare name
// found in teamsFolder (FindNamedFile), a path as it stands. A missing,
// unreadable or empty file gives no teams and the message.
TeamList LoadTeamList(const std::string& teamsFolder, const std::string& teamFile,
                      int16_t teamRecType);

}  // namespace tarvolo
