// Vorn: the program entry. Builds the program's windows in their order
// (Program), which shows the start window, and runs the event loop until the
// program is told to end.
#include <QApplication>
#include <QDir>

#include "app/qt/program.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The pictures lie beside the program, wherever it is started from.
  vorn::Program program(QDir(QApplication::applicationDirPath()).filePath(QStringLiteral("pictures")));
  return QApplication::exec();
}
