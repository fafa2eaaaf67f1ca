// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Meetings for the export tests: the shipped league match raced to its end by the computer,
// with names that need escaping in HTML, and a reader of CSV text that undoes RFC 4180 quoting.

#include <string>
#include <vector>

#include "support/league_match.h"

namespace tarvolo::test {

inline MeetingState RacedLeagueMatch(uint64_t seed) {
  MeetingState s = test::LeagueMatchToEnter();
  s.MtgDate = "21/06/2027";
  s.MtgVenue = "Rose & Crown Stadium";
  s.MtgTitle = "Knock-Out <Cup> \"Final\"";
  s.GroupTitle[1] = "O'HARA FLYERS";
  s.GroupTitle[2] = "BEES";
  const char* const names[] = {"Jack O'Hara", "Ben <b>Bold</b>", "Al & Co", "Dee \"Dash\"",
                               "Eli Eck",     "Finn Frost",      "Gus Gale"};
  for (int team = 1; team <= 2; ++team)
    for (int n = 1; n <= 7; ++n) {
      const int r = s.RiderNum(team, n);
      s.RiderName[r] = team == 1 ? names[n - 1] : "Bee " + std::to_string(n);
      s.RiderAvge[r] = 0.45f + 0.06f * static_cast<float>(n % 4);
    }
  test::RaceToTheEnd(s, seed);
  return s;
}

// Records of CSV text: fields unquoted, each record ended by CR LF.
inline std::vector<std::vector<std::string>> ReadCsv(const std::string& text, bool& wellFormed) {
  std::vector<std::vector<std::string>> records;
  std::vector<std::string> record;
  std::string field;
  bool quoted = false;
  wellFormed = true;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == '"' && field.empty()) {
      quoted = true;
    } else if (c == ',') {
      record.push_back(field);
      field.clear();
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      record.push_back(field);
      field.clear();
      records.push_back(record);
      record.clear();
      ++i;
    } else if (c == '\r' || c == '\n' || c == '"') {
      wellFormed = false;  // a line break or quote outside quotes
    } else {
      field += c;
    }
  }
  if (quoted || !field.empty() || !record.empty()) wellFormed = false;
  return records;
}

}  // namespace tarvolo::test
