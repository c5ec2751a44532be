// Vorn: the program entry. Creates the main window's logic and its window,
// and runs the event loop until the main window closes.
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <cstdio>
#include <memory>

#include "app/Unit1.h"
#include "app/app_title.h"
#include "app/qt/main_window.h"
#include "platform/picture_file.h"
#include "platform/qt/qsettings_store.h"
#include "platform/qt/scheduler_driver.h"
#include "platform/qt/widget_window_host.h"
#include "platform/sdl_sound_library.h"
#include "platform/time_of_day.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QString::fromUtf8(vorn::kApplicationTitle));
  QApplication::setQuitOnLastWindowClosed(true);

  vorn::Scheduler scheduler;
  vorn::SchedulerDriver driver(scheduler);
  vorn::SystemTimeOfDay time_of_day;
  vorn::WidgetWindowHost host;
  vorn::SdlSoundLibrary sound_library;

  // The pictures lie beside the program, wherever it is started from.
  const std::string picture_folder = QDir(QApplication::applicationDirPath()).filePath("pictures").toStdString();
  vorn::Form1Services services{
      scheduler,
      time_of_day,
      host,
      sound_library,
      [] { return std::make_unique<vorn::QSettingsStore>(); },
      [&picture_folder](const vorn::ControlSpec& spec) {
        auto loaded = vorn::LoadPictureFile(vorn::PictureFileName(picture_folder, spec));
        if (!loaded.ok()) {
          std::fprintf(stderr, "Vorn: %s\n", loaded.error().c_str());
          return vorn::Picture{};
        }
        return std::move(loaded).value();
      },
  };
  vorn::TForm1 form(services);
  form.FormCreate();

  vorn::MainWindow window(form, driver);
  host.Attach(&window);
  // Until the start window exists the main window shows centred at once.
  const QRect screen = QApplication::primaryScreen()->geometry();
  host.MoveTo(screen.x() + (screen.width() - window.width()) / 2, screen.y() + (screen.height() - window.height()) / 2);
  window.show();
  return QApplication::exec();
}
