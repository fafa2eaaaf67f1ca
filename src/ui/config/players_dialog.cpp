// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/config/players_dialog.h"

#include <QGroupBox>
#include <QRadioButton>

namespace tarvolo::ui {

namespace {

// The two options inside a team's frame.
constexpr int kOptionLeft = 120, kOptionWidth = 1170, kOptionHeight = 255;
// The player option starts where the computer option ends, 240 + 255 = 495 twips below the frame's
// top.
constexpr int kComputerTop = 240, kPlayerTop = kComputerTop + kOptionHeight;

}  // namespace

frmPlayers::frmPlayers(MeetingState& state, QWidget* parent)
    : ConfigDialog("frmPlayers", "Players", "Help", kPlayersHelpTopic, parent),
      state_(state),
      form_(LoadPlayers(state)) {
  // Every possible team gets a frame; the form decides which are shown. Team t owns options 2t - 1
  // and 2t, so team 3 has optPlayers5 and optPlayers6.
  for (int t = 1; t <= kMaxGroups; ++t) {
    QGroupBox* frame = new QGroupBox(QString("Team %1:").arg(t), this);
    frame->setObjectName(QString("fraPlayers%1").arg(t));
    fraPlayers_[static_cast<size_t>(t)] = frame;
    // Both options have the frame as parent, which makes Qt treat them as one exclusive pair,
    // separate from the other teams' pairs.
    QRadioButton* computer = new QRadioButton("Computer", frame);
    QRadioButton* player = new QRadioButton("Player", frame);
    computer->setObjectName(QString("optPlayers%1").arg(2 * t - 1));
    player->setObjectName(QString("optPlayers%1").arg(2 * t));
    PlaceTwips(computer, TwipRect{kOptionLeft, kComputerTop, kOptionWidth, kOptionHeight});
    PlaceTwips(player, TwipRect{kOptionLeft, kPlayerTop, kOptionWidth, kOptionHeight});
    optPlayers_[static_cast<size_t>(2 * t - 1)] = computer;
    optPlayers_[static_cast<size_t>(2 * t)] = player;
    const auto index = static_cast<size_t>(t);
    (form_.player[index] ? player : computer)->setChecked(true);
    frame->setVisible(form_.frameVisible[index]);
    PlaceTwips(frame, form_.frames[index]);
  }
  PlaceButtons(form_.buttons);
  FitFormTwips(this, form_.width, form_.height);
}

// The radio buttons have no handlers, so the form still holds the loaded choices until they are
// read here. Entries above numTeams keep their loaded value, and the meeting state changes only in
// ApplyPlayers.
void frmPlayers::Apply() {
  for (int t = 1; t <= form_.numTeams; ++t) {
    form_.player[static_cast<size_t>(t)] = optPlayers_[static_cast<size_t>(2 * t)]->isChecked();
  }
  ApplyPlayers(form_, state_);
}

bool ShowPlayersDialog(QWidget* parent, MeetingState& state, HelpHook help) {
  frmPlayers dialog(state, parent);
  dialog.SetHelpHook(std::move(help));
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace tarvolo::ui
