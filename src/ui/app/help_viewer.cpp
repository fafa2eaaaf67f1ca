// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/help_viewer.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/program_folder.h"

namespace tarvolo::ui {
namespace {

constexpr char kViewerName[] = "frmHelp";

QString MissingPage(const QString& message) { return "<h3>" + message.toHtmlEscaped() + "</h3>"; }

// The viewer that belongs to parent's window, or the program's own one.
HelpViewer* ViewerFor(QWidget* parent) {
  static QPointer<HelpViewer> programViewer;
  QWidget* window = parent ? parent->window() : nullptr;
  if (!window) {
    if (!programViewer) {
      programViewer = new HelpViewer(nullptr);
      programViewer->setAttribute(Qt::WA_DeleteOnClose);
    }
    return programViewer;
  }
  auto* viewer = window->findChild<HelpViewer*>(kViewerName, Qt::FindDirectChildrenOnly);
  return viewer ? viewer : new HelpViewer(window);
}

HelpViewer* Present(HelpViewer* viewer) {
  viewer->show();
  viewer->raise();
  viewer->activateWindow();
  return viewer;
}

}  // namespace

QString HelpFolder() { return platform::ProgramFolder() + "/help"; }

QString HelpTopicFile(int context) {
  return HelpFolder() + "/" + QString::number(context) + ".html";
}

QString HelpContentsFile() { return HelpFolder() + "/index.html"; }

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(kViewerName);
  setWindowTitle("Tarvolo Help");
  // An open help window never keeps the program running after the main window has closed.
  setAttribute(Qt::WA_QuitOnClose, false);
  txtHelp_ = new QTextBrowser(this);
  txtHelp_->setObjectName("txtHelp");
  txtHelp_->setOpenExternalLinks(true);
  cmdContents_ = new QPushButton("&Contents", this);
  cmdContents_->setObjectName("cmdContents");
  cmdBack_ = new QPushButton("&Back", this);
  cmdBack_->setObjectName("cmdBack");
  cmdBack_->setEnabled(false);
  auto* close = new QPushButton("Close", this);
  close->setObjectName("cmdClose");

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdContents_);
  buttons->addWidget(cmdBack_);
  buttons->addStretch();
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(txtHelp_);
  resize(560, 480);

  connect(cmdContents_, &QPushButton::clicked, this, &HelpViewer::ShowContents);
  connect(cmdBack_, &QPushButton::clicked, txtHelp_, &QTextBrowser::backward);
  connect(txtHelp_, &QTextBrowser::backwardAvailable, cmdBack_, &QPushButton::setEnabled);
  connect(txtHelp_, &QTextBrowser::sourceChanged, this, [this](const QUrl& url) {
    // Links between topics name them relative to the help folder.
    if (url.isLocalFile()) {
      shownFile_ = url.toLocalFile();
    } else if (url.isRelative()) {
      shownFile_ = QDir(HelpFolder()).filePath(url.path());
    }
  });
  connect(close, &QPushButton::clicked, this, &QWidget::close);
}

void HelpViewer::ShowTopic(int context) {
  Open(HelpTopicFile(context), QString("Help topic %1 is not available: the file %2 was not found.")
                                   .arg(context)
                                   .arg(HelpTopicFile(context)));
}

void HelpViewer::ShowContents() {
  Open(HelpContentsFile(),
       QString("The help contents are not available: the file %1 was not found.")
           .arg(HelpContentsFile()));
}

void HelpViewer::Open(const QString& file, const QString& missingMessage) {
  if (!QFileInfo(file).isFile()) {
    shownFile_.clear();
    txtHelp_->clearHistory();
    txtHelp_->setHtml(MissingPage(missingMessage));
    return;
  }
  txtHelp_->setSearchPaths({HelpFolder()});
  txtHelp_->setSource(QUrl::fromLocalFile(file));
  shownFile_ = file;
}

HelpViewer* ShowHelpTopic(QWidget* parent, int context) {
  HelpViewer* viewer = ViewerFor(parent);
  viewer->ShowTopic(context);
  return Present(viewer);
}

HelpViewer* ShowHelpContents(QWidget* parent) {
  HelpViewer* viewer = ViewerFor(parent);
  viewer->ShowContents();
  return Present(viewer);
}

void InstallHelpKey(QWidget* window, int context) {
  auto* key = new QShortcut(QKeySequence(Qt::Key_F1), window);
  key->setObjectName("helpKey");
  key->setContext(Qt::WidgetWithChildrenShortcut);
  QObject::connect(key, &QShortcut::activated, window,
                   [window, context] { ShowHelpTopic(window, context); });
}

}  // namespace tarvolo::ui
