// Vorn: the program entry. Builds the program's windows in their order
// (Program), which shows the start window, and runs the event loop until the
// program is told to end.
#include <QApplication>
#include <QString>

#include "app/qt/program.h"
#include "platform/qt/program_data.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The pictures lie with the program, wherever it is started from.
  vorn::Program program(QString::fromStdString(vorn::FindProgramFile(vorn::ProgramDataFolders(), "pictures")));
  return QApplication::exec();
}
