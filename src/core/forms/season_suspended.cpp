// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/season_suspended.h"

#include <charconv>

namespace tarvolo::season {

std::string LinkText(const FixtureLink& link) {
  return std::to_string(link.fixture) + "|" + link.seasonFile;
}

std::optional<FixtureLink> ParseLink(std::string_view text) {
  const size_t bar = text.find('|');
  if (bar == std::string_view::npos || bar == 0 || bar + 1 >= text.size()) return std::nullopt;
  FixtureLink link;
  const auto [end, error] = std::from_chars(text.data(), text.data() + bar, link.fixture);
  if (error != std::errc() || end != text.data() + bar || link.fixture < 1) return std::nullopt;
  link.seasonFile = std::string(text.substr(bar + 1));
  return link;
}

std::string LinkValueName(std::string_view meetingFile) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string name;
  name.reserve(meetingFile.size() * 2);
  for (const char c : meetingFile) {
    const auto byte = static_cast<unsigned char>(c);
    name += kDigits[byte >> 4];
    name += kDigits[byte & 15];
  }
  return name;
}

void RememberSuspendedFixture(SettingsStore& store, std::string_view meetingFile,
                              const FixtureLink& link) {
  store.SetRegString(kSuspendedFixturesKey, LinkValueName(meetingFile), LinkText(link));
}

std::optional<FixtureLink> SuspendedFixture(const SettingsStore& store,
                                            std::string_view meetingFile) {
  return ParseLink(store.GetRegString(kSuspendedFixturesKey, LinkValueName(meetingFile)));
}

void ForgetSuspendedFixture(SettingsStore& store, std::string_view meetingFile) {
  // The store deletes keys, not single values: an empty value is no link.
  store.SetRegString(kSuspendedFixturesKey, LinkValueName(meetingFile), "");
}

}  // namespace tarvolo::season
