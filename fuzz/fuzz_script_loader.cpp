// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a configuration script: the loader must not crash, and a script it accepts must
// leave the competition within the limits the meeting relies on.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "config/new_meeting_reset.h"
#include "config/script_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tarvolo::MeetingState s;
  tarvolo::ResetForNewMeeting(s);
  const auto result =
      tarvolo::LoadCompetitionText(s, std::string_view(reinterpret_cast<const char*>(data), size));
  if (!result.ok) {
    if (s.Script.size() != 1) std::abort();
    return 0;
  }
  const bool sound = s.NumGroups >= 1 && s.NumGroups <= 9 && s.NumRiders >= 2 &&
                     s.NumGroups * s.NumRiders <= 40 && s.ProgGroups >= 1 &&
                     s.ProgGroups <= s.NumGroups && s.NumReserves >= 0 && s.NumReserves <= 4 &&
                     s.MaxRides >= 0 && s.MaxRides <= 9 && s.MaxAverage >= 1 &&
                     s.MaxAverage <= 99 && s.Runoffs >= 0 && s.Runoffs <= 4;
  if (!sound) std::abort();
  // Programmed rides belong to the groups' rider slots only.
  for (int r = 0; r <= 40; ++r) {
    const bool inGroups = r >= 1 && r <= s.NumGroups * s.NumRiders;
    if (s.RiderProgRides[r] < 0 || (!inGroups && s.RiderProgRides[r] != 0)) std::abort();
  }
  return 0;
}
