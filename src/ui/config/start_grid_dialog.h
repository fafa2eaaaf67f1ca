// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// frmStartGrid: how gate positions are given. OK writes StartGrid; Cancel changes nothing.

#include <array>

#include "engine/meeting_state.h"
#include "ui/config/config_dialog.h"

class QRadioButton;

namespace tarvolo::ui {

class frmStartGrid : public ConfigDialog {
  Q_OBJECT
 public:
  explicit frmStartGrid(MeetingState& state, QWidget* parent = nullptr);

 protected:
  void Apply() override;

 private:
  MeetingState& state_;
  std::array<QRadioButton*, 4> optStartGrid_{};  // 0 random .. 3 all equal
};

// Shows frmStartGrid modally; true when it was closed with OK.
bool ShowStartGridDialog(QWidget* parent, MeetingState& state, HelpHook help = {});

}  // namespace tarvolo::ui
