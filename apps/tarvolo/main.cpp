#include "ui/app/desktop_program.h"

int main(int argc, char** argv) { return tarvolo::ui::RunDesktopProgram(argc, argv); }
