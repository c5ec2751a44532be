// Vorn: the program entry. Creates the windows in their order, shows the
// start window and runs the event loop until the program is told to end.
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
#include "input/keys_form.h"
#include "ui/about_form.h"
#include "ui/popup_menu.h"
#include "ui/splash_form.h"

namespace {

// The upper-left corner that centres a window of this size on the screen.
QPoint CentredOnScreen(QSize size) {
  const QRect screen = QApplication::primaryScreen()->geometry();
  return {screen.x() + (screen.width() - size.width()) / 2, screen.y() + (screen.height() - size.height()) / 2};
}

vorn::Picture LoadControlPicture(const std::string& folder, const vorn::ControlSpec& spec) {
  auto loaded = vorn::LoadPictureFile(vorn::PictureFileName(folder, spec));
  if (!loaded.ok()) {
    std::fprintf(stderr, "Vorn: %s\n", loaded.error().c_str());
    return vorn::Picture{};
  }
  return std::move(loaded).value();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QString::fromUtf8(vorn::kApplicationTitle));

  vorn::Scheduler scheduler;
  vorn::SchedulerDriver driver(scheduler);
  vorn::SystemTimeOfDay time_of_day;
  vorn::WidgetWindowHost host;
  vorn::SdlSoundLibrary sound_library;

  // The pictures lie beside the program, wherever it is started from.
  const QString picture_folder = QDir(QApplication::applicationDirPath()).filePath(QStringLiteral("pictures"));
  const std::string folder = picture_folder.toStdString();
  vorn::Form1Services services{
      scheduler,
      time_of_day,
      host,
      sound_library,
      [] { return std::make_unique<vorn::QSettingsStore>(); },
      [&folder](const vorn::ControlSpec& spec) { return LoadControlPicture(folder, spec); },
  };

  // The main window first: its creation opens the store the others read.
  vorn::TForm1 form(services);
  form.FormCreate();
  vorn::MainWindow window(form, driver);
  host.Attach(&window);

  vorn::TSplashForm splash(form, picture_folder);
  splash.move(CentredOnScreen(splash.size()));
  splash.show();
  vorn::TAboutForm about(folder);
  vorn::TKeysForm keys(form);

  // The menu of the main window: a right click anywhere opens it at the
  // pointer; its shortcut keys act while the main window has the focus.
  vorn::PopupMenu menu(form, about, keys);
  menu.AttachShortcutsTo(&window);
  form.Controls().Surface().on_popup = [&menu, &window](int x, int y) {
    menu.PopupAt(window.mapToGlobal(QPoint(x, y)));
  };

  form.show_splash = [&splash] {
    if (splash.Played()) return;
    splash.show();
    splash.raise();
    splash.activateWindow();
  };
  splash.show_main_window = [&] {
    const QPoint centre = CentredOnScreen(window.size());
    host.MoveTo(centre.x(), centre.y());
    window.show();
    window.raise();
    window.activateWindow();
  };

  // The main window waits off the screen until PLAY. Where the desktop does
  // not let a window stand off the screen, it stays hidden until then.
  if (QGuiApplication::platformName() == QLatin1String("xcb")) {
    host.MoveTo(-700, -500);
    window.show();
  }
  return QApplication::exec();
}
