// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/about_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "forms/about_text.h"

namespace tarvolo::ui {
namespace {

QLabel* Label(const QString& text, const char* name, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setWordWrap(true);
  return label;
}

}  // namespace

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("frmAbout");
  setWindowTitle(kAboutCaption);

  QLabel* lblTitle = Label(kProgramName, "lblTitle", this);
  QFont titleFont = lblTitle->font();
  titleFont.setBold(true);
  titleFont.setPointSizeF(13.5);
  lblTitle->setFont(titleFont);
  QLabel* lblVersion = Label(QString::fromStdString(ProgramVersionText()), "lblVersion", this);
  QLabel* lblNotice = Label(QString::fromUtf8(kLegalNotice), "lblNotice", this);
  QLabel* lblLicence = Label(kLicenceNotice, "lblLicence", this);
  QLabel* lblDisclaimer = Label(kDisclaimer, "lblDisclaimer", this);
  QLabel* lblContact = Label(kContactLine, "lblContact", this);

  auto* cmdOK = new QPushButton("OK", this);
  cmdOK->setObjectName("cmdOK");
  cmdOK->setDefault(true);
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdOK);
  auto* layout = new QVBoxLayout(this);
  for (QLabel* label : {lblTitle, lblVersion, lblNotice, lblLicence, lblDisclaimer, lblContact}) {
    layout->addWidget(label);
  }
  layout->addLayout(buttons);
  setMinimumWidth(420);
}

void ShowAbout(QWidget* parent) {
  AboutDialog dialog(parent);
  dialog.exec();
}

}  // namespace tarvolo::ui
