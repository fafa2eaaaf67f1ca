// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/new_meeting.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "engine/headless_host.h"

namespace tarvolo {
namespace {

// A host whose programme editor enters a programme and chooses Start Racing, or closes.
class EditorHost : public HeadlessHost {
 public:
  bool start = true;
  int editorShown = 0;
  bool ShowProgrammeEditor(MeetingState& s, bool) override {
    ++editorShown;
    if (!start) {
      s.MtgState = 0;
      return false;
    }
    for (int r = 1; r <= 4; ++r) {
      s.RiderName[r] = "Rider " + std::to_string(r);
      s.RiderAvge[r] = 0.5f;
    }
    s.HeatSize = 4;
    s.MtgState = -1;
    return true;
  }
};

TEST(NewMeeting, AScriptThatFailsToLoadStopsBeforeTheProgrammeEditor) {
  MeetingState s;
  EditorHost host;
  Random random(1);
  Engine engine(s, host, random);
  const NewMeetingOutcome outcome =
      NewMeeting(engine, 1, std::string(TARVOLO_TEST_DATA) + "/no-such-script.cfg", "Missing");
  EXPECT_FALSE(outcome.Loaded);
  EXPECT_EQ(outcome.Message, "Configuration file not found");
  EXPECT_EQ(host.editorShown, 0);
  EXPECT_EQ(s.Script.size(), 1u);  // nothing of a script to walk
  EXPECT_EQ(host.Menu(), NewMeetingMenu());
}

TEST(NewMeeting, ClosingTheEditorWithoutStartingRunsNothing) {
  MeetingState s;
  EditorHost host;
  host.start = false;
  Random random(1);
  Engine engine(s, host, random);
  const NewMeetingOutcome outcome = NewMeeting(
      engine, 1, std::string(TARVOLO_SOURCE_DIR) + "/data/Scripts/League.cfg", "League Match");
  EXPECT_TRUE(outcome.Loaded);
  EXPECT_FALSE(outcome.Started);
  EXPECT_EQ(s.CompName, "League Match");
  EXPECT_EQ(s.HeatNo, 0);
  EXPECT_FALSE(host.Menu().SuspendEnabled);
  EXPECT_FALSE(host.Menu().SepVisible);
}

TEST(NewMeeting, ScratchRacingStartsOneRaceAtOnce) {
  MeetingState s;
  EditorHost host;
  Random random(7);
  Engine engine(s, host, random);
  const NewMeetingOutcome outcome = NewMeeting(engine, 0, "", "");
  EXPECT_TRUE(outcome.Started);
  EXPECT_EQ(s.CompName, "Scratch Racing");
  EXPECT_EQ(s.NumGroups, 1);
  EXPECT_EQ(s.NumRiders, 40);
  EXPECT_EQ(s.Players[0], 2);
}

}  // namespace
}  // namespace tarvolo
