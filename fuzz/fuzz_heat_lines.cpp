// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a competition script, run as a whole meeting with the computer managing every
// team: every heat line is resolved against the meeting as it stands (rankings, heat results,
// transfers, runoffs, the support programme), and after every heat the engine's invariants must
// hold. The input may carry its own programme after a line "%%"; otherwise every row of the
// programme editor gets a rider, a few of them absent, and the support riders too. The random
// generator is seeded from the input, so a finding replays exactly.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "config/new_meeting_reset.h"
#include "config/script_loader.h"
#include "engine/rider_groups.h"
#include "expect.h"
#include "forms/programme_editor.h"
#include "input_seed.h"
#include "settings/settings.h"
#include "support/checked_meeting.h"

namespace {

// An average in the competition's scale with two decimals; every seventh rider is absent.
std::string Average(int maxAverage, uint64_t pick) {
  if (pick % 7 == 0) return "0";
  const int hundredths = static_cast<int>(maxAverage * (20 + pick % 81));  // 0.20 .. 1.00
  char text[32];
  std::snprintf(text, sizeof text, "%d.%02d", hundredths / 100, hundredths % 100);
  return text;
}

// A rider for every row the editor shows for the script, and eight support riders.
std::string FullProgramme(std::string_view script, uint64_t seed) {
  tarvolo::MeetingState s;
  s.DefProgMarking = tarvolo::BuiltInProgMarking();
  tarvolo::ResetForNewMeeting(s);
  if (!tarvolo::LoadCompetitionText(s, script).ok) return {};
  tarvolo::BuildRiderGroups(s);
  tarvolo::ProgrammeEditor editor(s);
  std::string programme;
  for (const tarvolo::EntryRow& row : editor.Layout().rows) {
    if (!row.enabled) continue;
    programme += "rider." + std::to_string(row.slot) + "=Rider " + std::to_string(row.slot) + "," +
                 Average(s.MaxAverage, seed >> (row.slot % 32)) + "\n";
  }
  for (int i = 1; i <= 8; ++i)
    programme += "support." + std::to_string(i) + "=Spare " + std::to_string(i) + "," +
                 Average(s.MaxAverage, seed + static_cast<uint64_t>(i)) + "\n";
  return programme;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const uint64_t seed = tarvolo::fuzz::InputSeed(bytes);
  std::string_view script = bytes;
  std::string programme;
  if (const size_t cut = bytes.find("\n%%\n"); cut != std::string_view::npos) {
    script = bytes.substr(0, cut + 1);
    programme = std::string(bytes.substr(cut + 4));
  } else {
    programme = FullProgramme(script, seed);
  }
  tarvolo::MeetingState s;
  const auto meeting = tarvolo::test::RunCheckedMeeting(s, script, programme, {}, seed);
  for (const std::string& broken : meeting.violations) std::fprintf(stderr, "%s\n", broken.c_str());
  FUZZ_EXPECT(meeting.violations.empty());
  // A meeting that started ends its programme within 40 heats.
  if (meeting.loaded && meeting.programmeErrors.empty() && !meeting.overflow)
    FUZZ_EXPECT(s.MtgState == 3 && s.HeatNo <= 40);
  return 0;
}
