#include <QApplication>

#include "ui/app/main_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Tarvolo");
  tarvolo::ui::MainWindow window;
  window.show();
  return QApplication::exec();
}
