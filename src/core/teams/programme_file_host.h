// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A host for meetings run from a programme file without a window: the computer decides
// everything, and when the support competition asks for its riders the file's support entries
// are typed into the programme editor, which then starts racing.

#include <string_view>
#include <vector>

#include "engine/headless_host.h"
#include "teams/programme_entry_date.h"
#include "teams/programme_entry_file.h"

namespace tarvolo {

class ProgrammeFileHost : public HeadlessHost {
 public:
  ProgrammeFileHost(std::string_view programme, const CalendarDate& today)
      : programme_(programme), today_(today) {}

  bool ShowProgrammeEditor(MeetingState& state, bool supportMode) override;

  // The lines of the file that the support competition's editor refused.
  const std::vector<ProgrammeFileError>& SupportErrors() const { return supportErrors_; }

 private:
  std::string_view programme_;
  CalendarDate today_;
  std::vector<ProgrammeFileError> supportErrors_;
};

}  // namespace tarvolo
