// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/bench_workload.h"

#include <gtest/gtest.h>

#include "config/start_racing.h"
#include "engine/engine.h"
#include "engine/headless_host.h"

namespace tarvolo {
namespace {

// Races programmes made from the shipped scripts and compares checksums, to show that the result
// follows the seed. RacedChecksum works on a copy of the prepared state, so repeated calls start
// from the same point, and it expects the meeting to reach its end before it takes the checksum.
uint64_t RacedChecksum(const MeetingState& prepared, uint64_t seed) {
  MeetingState s = prepared;
  HeadlessHost host;
  Random random(seed);
  Engine engine(s, host, random);
  engine.SetReportEnabled(false);
  StartRacing(engine);
  EXPECT_EQ(s.MtgState, 3);
  return MeetingChecksum(s);
}

TEST(Workload, EveryShippedScriptGetsAProgrammeThatRacesToTheEnd) {
  for (const char* script : {"League.cfg", "Challenge.cfg", "FourTeam.cfg", "Pairs.cfg",
                             "Individual.cfg", "Open.cfg", "Groups.cfg"}) {
    SCOPED_TRACE(script);
    std::string message;
    const MeetingState prepared =
        WorkloadProgramme(std::string(TARVOLO_SOURCE_DIR) + "/data/Scripts/" + script, &message);
    ASSERT_TRUE(message.empty()) << message;
    EXPECT_EQ(prepared.MtgState, -1);
    EXPECT_FALSE(prepared.RiderName[1].empty());
    // The checksum follows the meeting: the same seed the same, another seed another.
    EXPECT_EQ(RacedChecksum(prepared, 5), RacedChecksum(prepared, 5));
    EXPECT_NE(RacedChecksum(prepared, 5), RacedChecksum(prepared, 6));
    // Racing must also move the checksum away from that of the state it started from.
    EXPECT_NE(RacedChecksum(prepared, 5), MeetingChecksum(prepared));
  }
  std::string message;
  WorkloadProgramme("/no/such/script.cfg", &message);
  // A script that cannot be opened has to be told through the message; the returned state is not
  // looked at.
  EXPECT_FALSE(message.empty());
}

}  // namespace
}  // namespace tarvolo
