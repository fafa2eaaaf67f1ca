// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a complete results report of a finished meeting must show, checked against the meeting
// state that the same run writes as JSON.

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "cli/run_cli.h"

namespace tarvolo::test {

// From the state: "heats N", then per heat its riders' names in finishing order ("h|a|b|c"),
// then per titled team "team TITLE|points". Asserts that the state adds up: the meeting is over,
// every heat was run, and the running team scores end at the team totals.
inline const char kStateSummary[] = R"(
import json, sys
s = json.load(sys.stdin)
assert s["MtgState"] == 3, "meeting not over"
assert len(s["RiderName"]) == 41 and len(s["HeatResult"]) == 41 and len(s["RideCode"]) == 41
assert all(len(h) == 9 and all(len(p) == 3 for p in h) for h in s["HeatResult"])
n = s["HeatNo"]
assert n >= 1, "no heats"
print("heats", n)
for h in range(1, n + 1):
    riders = [p[1] for p in s["HeatResult"][h][1:] if p[1] != 0]
    print("|".join([str(h)] + [s["RiderName"][r] for r in riders]))
if s["NumTeams"] > 1:
    for k in range(1, s["NumTeams"] + 1):
        # Running team scores are kept for 2 to 4 teams.
        kept = s["NumTeams"] <= 4
        scored = [s["HeatScores"][h][k] for h in range(1, n + 1) if kept and s["HeatScores"][h][0] == 0]
        if scored:
            assert max(scored) == s["TeamPoints"][k], "team %d: %s vs %d" % (k, scored, s["TeamPoints"][k])
        if s["GroupTitle"][k]:
            print("team %s|%d" % (s["GroupTitle"][k], s["TeamPoints"][k]))
)";

inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

inline std::vector<std::string> Split(const std::string& text, char at) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, at)) parts.push_back(part);
  return parts;
}

// Points of one mark: the number it starts with ("2*" is 2, "Fx" and "-" nothing).
inline int MarkPoints(const std::string& mark) {
  int points = 0;
  for (char c : mark) {
    if (c < '0' || c > '9') break;
    points = points * 10 + (c - '0');
  }
  return points;
}

// A rider line " 3. Name......... 3  2* R  -   5+1": its marks add up to its total.
inline void ExpectRiderLinesAddUp(const std::vector<std::string>& lines) {
  static const std::regex kRiderLineStart("^ +[0-9]+\\. ");
  int checked = 0;
  for (const std::string& line : lines) {
    if (!std::regex_search(line, kRiderLineStart)) continue;
    const size_t dot = line.rfind('.');
    std::vector<std::string> tokens;
    std::istringstream rest(line.substr(dot + 1));
    for (std::string token; rest >> token;) tokens.push_back(token);
    const bool totalIsNumber =
        !tokens.empty() && tokens.back()[0] >= '0' && tokens.back()[0] <= '9';
    if (tokens.size() < 2 || !totalIsNumber) continue;
    int sum = 0;
    for (size_t i = 0; i + 1 < tokens.size(); ++i) sum += MarkPoints(tokens[i]);
    EXPECT_EQ(sum, MarkPoints(tokens.back())) << line;
    ++checked;
  }
  EXPECT_GT(checked, 0) << "no rider lines";
}

// The report holds every heat of the state in order, each with its riders in finishing order,
// every rider line adds up, and every team's heading shows its total.
inline void ExpectCompleteReport(const std::string& report, const std::string& stateJson) {
  ASSERT_TRUE(AllLinesEndCrLf(report));
  const std::string summary = Python(kStateSummary, stateJson);
  ASSERT_EQ(summary.rfind("heats ", 0), 0u) << summary;
  const std::vector<std::string> lines = Lines(report);
  const std::vector<std::string> facts = Lines(summary);
  size_t at = 0;
  int heats = 0;
  for (size_t f = 1; f < facts.size(); ++f) {
    const std::vector<std::string> parts = Split(facts[f], '|');
    if (facts[f].rfind("team ", 0) == 0) {
      std::string heading(" ");
      heading.append(parts[0], 5).append(" ").append(parts[1]);
      bool found = false;
      for (const std::string& line : lines) found = found || line.rfind(heading, 0) == 0;
      EXPECT_TRUE(found) << "no heading \"" << heading << "\"\n" << report;
      continue;
    }
    ++heats;
    // The heat's line: the first line from here on that names its riders in order.
    bool found = false;
    for (; at < lines.size() && !found; ++at) {
      size_t pos = lines[at].find(':');
      bool all = pos != std::string::npos;
      for (size_t p = 1; p < parts.size() && all; ++p) {
        pos = lines[at].find(parts[p], pos);
        all = pos != std::string::npos;
      }
      found = all;
    }
    EXPECT_TRUE(found) << "heat " << facts[f] << " missing or out of order\n" << report;
  }
  EXPECT_EQ("heats " + std::to_string(heats), facts[0]);
  ExpectRiderLinesAddUp(lines);
}

}  // namespace tarvolo::test
