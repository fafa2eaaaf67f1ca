// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/season_views.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace tarvolo::season {

bool IsTopFour(int position) { return position >= 1 && position <= kTopPlaces; }

const RacedFixture* FindRaced(const SeasonState& season, int number) {
  for (const RacedFixture& raced : season.raced)
    if (raced.fixture == number) return &raced;
  return nullptr;
}

int FixturesLeft(const SeasonState& season) {
  return static_cast<int>(
      std::count_if(season.fixtures.begin(), season.fixtures.end(),
                    [&](const Fixture& f) { return FindRaced(season, f.number) == nullptr; }));
}

namespace {

std::string TeamName(const SeasonState& season, int team) {
  return team >= 0 && team < static_cast<int>(season.setup.teams.size()) ? season.setup.teams[team]
                                                                         : std::string();
}

}  // namespace

std::vector<FixtureLine> FixtureLines(const SeasonState& season) {
  std::vector<FixtureLine> lines;
  lines.reserve(season.fixtures.size());
  for (const Fixture& f : season.fixtures) {
    FixtureLine line{f.number, f.date, TeamName(season, f.home), TeamName(season, f.away),
                     {},       false};
    if (const RacedFixture* raced = FindRaced(season, f.number)) {
      line.raced = true;
      line.score = std::to_string(raced->homeScore) + "-" + std::to_string(raced->awayScore);
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

Shade HeatShade(double chance) {
  const double c = std::clamp(std::isfinite(chance) ? chance : 0.0, 0.0, 1.0);
  // From white towards a dark green (47, 93, 58), the help pages' heading colour.
  auto mix = [c](int full) { return static_cast<int>(std::lround(255 - (255 - full) * c)); };
  return {mix(47), mix(93), mix(58), c >= 0.5};
}

std::string ChanceText(double chance) {
  if (!(chance > 0)) return "-";
  // Tenths of a per cent in whole numbers: the same point whatever the C locale's decimal mark.
  const long tenths = std::lround(1000.0 * std::min(chance, 1.0));
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + "%";
}

PositionHistory LeaguePositionsByMatchDay(const SeasonState& season) {
  PositionHistory history;
  const size_t teams = season.setup.teams.size();
  history.positions.assign(teams, {});
  // The fixtures are numbered in date order, so a match day is a run of fixtures of one date.
  std::vector<std::vector<int>> days;
  for (const Fixture& f : season.fixtures) {
    if (history.matchDays.empty() || history.matchDays.back() != f.date) {
      history.matchDays.push_back(f.date);
      days.emplace_back();
    }
    days.back().push_back(f.number);
  }
  size_t lastRaced = 0;
  for (size_t d = 0; d < days.size(); ++d)
    for (int number : days[d])
      if (FindRaced(season, number)) lastRaced = d + 1;
  history.matchDays.resize(lastRaced);

  SeasonState sofar = season;
  sofar.raced.clear();
  for (size_t d = 0; d < lastRaced; ++d) {
    for (int number : days[d])
      if (const RacedFixture* raced = FindRaced(season, number)) sofar.raced.push_back(*raced);
    for (const TableRow& row : LeagueTable(sofar))
      if (row.team >= 0 && static_cast<size_t>(row.team) < teams)
        history.positions[row.team].push_back(row.position);
  }
  return history;
}

std::vector<std::vector<double>> ChancesByPlace(const SeasonPrediction& prediction) {
  const size_t places = prediction.teams.size();
  std::vector<std::vector<double>> chances(places, std::vector<double>(places, 0.0));
  for (size_t k = 0; k < places; ++k) {
    const std::vector<double>& positions = prediction.teams[k].positions;
    for (size_t p = 0; p < places && p < positions.size(); ++p) chances[p][k] = positions[p];
  }
  return chances;
}

}  // namespace tarvolo::season
