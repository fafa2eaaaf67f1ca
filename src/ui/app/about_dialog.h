// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// frmAbout: the program's name, its version and its notices.

#include <QDialog>

namespace tarvolo::ui {

class AboutDialog : public QDialog {
  Q_OBJECT
 public:
  explicit AboutDialog(QWidget* parent = nullptr);
};

// Shows the About box modally.
void ShowAbout(QWidget* parent);

}  // namespace tarvolo::ui
