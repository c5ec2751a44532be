// Vorn: the program entry. Reads the command line first, without a display
// (--help, --version and a wrong argument answer and end here; command_line.h),
// then builds the program's windows in their order (Program), which shows the
// start window, and runs the event loop until the program is told to end: by
// its windows, or by SIGTERM, SIGINT or SIGHUP, which end it as the main
// window's close does (a second SIGTERM or SIGINT within 5 s ends it at once,
// desktop/qt/quit_signals.h). The exit status is 0, but 1 when PLAY finds
// the sound folder missing (desktop/ui/splash_form.h).
#include <QApplication>
#include <cstdio>

#include "desktop/main/command_line.h"
#include "desktop/main/program.h"
#include "desktop/qt/program_data.h"
#include "desktop/qt/program_icon.h"
#include "desktop/qt/quit_signals.h"

int main(int argc, char** argv) {
  const vorn::CommandLine command_line = vorn::ReadCommandLine(argc, argv);
  if (command_line.action != vorn::CommandLine::Action::Run) {
    std::FILE* out = command_line.action == vorn::CommandLine::Action::Print ? stdout : stderr;
    std::fputs(command_line.text.c_str(), out);
    return std::fflush(out) == 0 ? command_line.status : 1;
  }
  QApplication app(argc, argv);
  // The desktop entry that starts the program, so that a dock shows its icon
  // and name for the window.
  QGuiApplication::setDesktopFileName(QStringLiteral(VORN_APP_ID));
  // That entry's icon on every window, from the program's own icon files;
  // without them the system's default stays (on Windows the program's own).
  const QIcon icon = vorn::ProgramIcon(vorn::ProgramDataFolders(), VORN_APP_ID);
  if (!icon.isNull()) QApplication::setWindowIcon(icon);
  // Caught before anything is built: a signal that comes while the program
  // starts waits for the event loop, and none cuts a settings write short.
  const auto quit_signals = vorn::QuitSignals::Install();
  if (!quit_signals.ok()) std::fprintf(stderr, "Vorn: %s\n", quit_signals.error().c_str());
  // The pictures lie with the program, wherever it is started from.
  vorn::Program program(QString::fromStdString(vorn::FindProgramFile(vorn::ProgramDataFolders(), "pictures")));
  if (quit_signals.ok()) quit_signals.value()->on_signal = [&program](int) { program.Close(); };
  return QApplication::exec();
}
