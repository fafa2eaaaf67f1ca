#include "ui/app/main_window.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QStatusBar>

namespace tarvolo::ui {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  setObjectName("frmMainWin");
  setWindowTitle("Tarvolo");
  txtResults_ = new QPlainTextEdit(this);
  txtResults_->setObjectName("txtResults");
  txtResults_->setReadOnly(true);
  txtResults_->setLineWrapMode(QPlainTextEdit::NoWrap);
  txtResults_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  setCentralWidget(txtResults_);
  sbrResults_ = new QStatusBar(this);
  sbrResults_->setObjectName("sbrResults");
  setStatusBar(sbrResults_);
  resize(640, 480);
}

}  // namespace tarvolo::ui
