// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a team database: neither reader may crash, the programme editor's list keeps
// its lengths and averages, and what the team editor writes reads back as the same records
// once written.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "teams/team_database.h"
#include "text/encoding.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (const auto& team : tarvolo::ParseTeamList(bytes, 1)) {
    if (tarvolo::CharCount(team.Name) > tarvolo::kTeamNameChars) std::abort();
    for (int k = 1; k <= tarvolo::kTeamRiderSlots; ++k) {
      const float v = team.RdrAvge[k];
      if (tarvolo::CharCount(team.RdrName[k]) > tarvolo::kTeamRiderNameChars) std::abort();
      if (!(v == 0 || (v >= 2 && v <= 12))) std::abort();
    }
  }
  std::vector<tarvolo::TeamRecord> records;
  if (!tarvolo::ParseTeamFile(bytes, records)) return 0;
  const std::string written = tarvolo::TeamFileBytes(records);
  std::vector<tarvolo::TeamRecord> back;
  if (!written.empty() && !tarvolo::ParseTeamFile(written, back)) std::abort();
  if (!written.empty() && tarvolo::TeamFileBytes(back) != written) std::abort();
  return 0;
}
