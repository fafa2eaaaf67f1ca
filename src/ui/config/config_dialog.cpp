// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/config/config_dialog.h"

#include <QFocusEvent>
#include <QPushButton>
#include <QShortcut>

#include "ui/app/help_viewer.h"

namespace tarvolo::ui {

// Gives modal dialogs a common frame of OK, Cancel and Help buttons. The constructor creates and
// connects them, and PlaceButtons gives them their positions. The Help button and F1 both end in
// ShowHelp, which hands the dialog and its topic to the help hook; ProgramHelp makes the hook that
// opens the help viewer.
HelpHook ProgramHelp() {
  return [](QWidget* window, int topic) { ShowHelpTopic(window, topic); };
}

// Opening a context menu or switching to another window takes the focus only for a while, so
// neither counts as leaving the field.
bool LosesFocus(const QFocusEvent* event) {
  return event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason;
}

ConfigDialog::ConfigDialog(const char* objectName, const char* caption, const char* helpCaption,
                           int helpTopic, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      helpTopic_(helpTopic) {
  setObjectName(objectName);
  setWindowTitle(caption);
  setModal(true);
  cmdOK_ = new QPushButton("OK", this);
  cmdOK_->setObjectName("cmdOK");
  cmdOK_->setDefault(true);
  cmdCancel_ = new QPushButton("Cancel", this);
  cmdCancel_->setObjectName("cmdCancel");
  cmdHelp_ = new QPushButton(helpCaption, this);
  cmdHelp_->setObjectName("cmdHelp");
  // Only OK answers Enter, whichever button has the focus.
  cmdCancel_->setAutoDefault(false);
  cmdHelp_->setAutoDefault(false);
  // Apply runs before accept, so its work is done by the time the dialog closes as accepted;
  // Cancel goes straight to reject.
  connect(cmdOK_, &QPushButton::clicked, this, [this] {
    Apply();
    accept();
  });
  connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdHelp_, &QPushButton::clicked, this, &ConfigDialog::ShowHelp);
  // F1 anywhere in the dialog shows the same topic as its Help button.
  auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
  connect(f1, &QShortcut::activated, this, &ConfigDialog::ShowHelp);
}

// The order is fixed: OK, Cancel, Help.
void ConfigDialog::PlaceButtons(const std::array<TwipRect, 3>& places) {
  PlaceTwips(cmdOK_, places[0]);
  PlaceTwips(cmdCancel_, places[1]);
  PlaceTwips(cmdHelp_, places[2]);
}

void ConfigDialog::ShowHelp() {
  // With no hook set, the button and F1 do nothing.
  if (help_) help_(this, helpTopic_);
}

}  // namespace tarvolo::ui
