// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/config/start_grid_dialog.h"

#include <QRadioButton>

#include "forms/grid_players_dialogs.h"

namespace tarvolo::ui {

namespace {

// Offers four ways of giving gate positions as radio buttons, one of which can be chosen. The
// constructor places everything at fixed twip positions and checks the option that LoadStartGrid
// reads from the meeting state. The state is written only in Apply, which turns the checked button
// back into its index for ApplyStartGrid. That index, 0 to 3, is the value used both ways, so the
// order of the captions must not change on its own.
constexpr int kFormWidth = 3480, kFormHeight = 2175;
constexpr int kOptionLeft = 240, kOptionTop = 180, kOptionPitch = 360;
constexpr int kOptionWidth = 1650, kOptionHeight = 285;
constexpr int kButtonLeft = 2160, kButtonWidth = 1095, kButtonHeight = 375;
constexpr std::array<int, 3> kButtonTops{180, 585, 990};

}  // namespace

frmStartGrid::frmStartGrid(MeetingState& state, QWidget* parent)
    : ConfigDialog("frmStartGrid", "Starting Grid", "Help", kStartGridHelpTopic, parent),
      state_(state) {
  const char* captions[] = {"&Random", "Favour &Inside", "Favour &Outside", "&All Equal"};
  for (int i = 0; i < 4; ++i) {
    optStartGrid_[i] = new QRadioButton(captions[i], this);
    optStartGrid_[i]->setObjectName(QString("optStartGrid%1").arg(i));
    PlaceTwips(optStartGrid_[i],
               TwipRect{kOptionLeft, kOptionTop + i * kOptionPitch, kOptionWidth, kOptionHeight});
  }
  const int selected = LoadStartGrid(state_);
  // A negative value means no option is preselected.
  if (selected >= 0) optStartGrid_[static_cast<size_t>(selected)]->setChecked(true);
  std::array<TwipRect, 3> buttons{};
  for (size_t i = 0; i < 3; ++i) {
    buttons[i] = TwipRect{kButtonLeft, kButtonTops[i], kButtonWidth, kButtonHeight};
  }
  PlaceButtons(buttons);
  FitFormTwips(this, kFormWidth, kFormHeight);
}

void frmStartGrid::Apply() {
  // Stays -1 when no button is checked, and is passed on like that.
  int selected = -1;
  for (int i = 0; i < 4; ++i) {
    if (optStartGrid_[static_cast<size_t>(i)]->isChecked()) selected = i;
  }
  ApplyStartGrid(selected, state_);
}

bool ShowStartGridDialog(QWidget* parent, MeetingState& state, HelpHook help) {
  frmStartGrid dialog(state, parent);
  dialog.SetHelpHook(std::move(help));
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace tarvolo::ui
