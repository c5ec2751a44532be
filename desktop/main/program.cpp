/*
 * Builds the form over the shared services, then gives it a driver and a window, and joins the
 * remaining windows to it through callbacks. The form asks for the start window through
 * show_splash, the start window opens the main window through show_main_window, and the face's
 * surface asks for the menu through on_popup. The callbacks capture `this` and read the members
 * when they run.
 */
#include "desktop/main/program.h"

#include <QApplication>
#include <vector>

#include "app/app_title.h"
#include "art/vector_pictures.h"
#include "codecs/picture_file.h"
#include "desktop/qt/qsettings_store.h"
#include "desktop/qt/screen_centre.h"
#include "platform/report.h"

namespace vorn {

PictureProvider PicturesFromFolder(const std::string& folder) {
  // The folder is captured by value, so the provider may outlive the caller's string.
  return [folder](const ControlSpec& control) {
    auto loaded = LoadPictureFile(PictureFileName(folder, control));
    if (!loaded.ok()) {
      ReportProblem(loaded.error());
      return Picture{};
    }
    return std::move(loaded).value();
  };
}

Program::Program(const QString& picture_folder) {
  QApplication::setApplicationName(QString::fromUtf8(kApplicationTitle));
  const std::string folder = picture_folder.toStdString();
  // The services are members declared ahead of `form`, so they are destroyed after it.
  form = std::make_unique<TForm1>(Form1Services{
      scheduler,
      time_of_day,
      host,
      desktop,
      sound_library,
      [] { return std::make_unique<QSettingsStore>(); },
      PicturesFromFolder(folder),
      data_folders,
      &replay_files,
  });
  form->FormCreate();
  driver = std::make_unique<SchedulerDriver>(*form);
  window = std::make_unique<MainWindow>(
      *form, *driver, [this, folder](double scale) { return art::PicturesAtScale(folder, scale, form->Controls()); });
  host.Attach(window.get());
  SetMainWindow(window.get());
  pad = StartPad(*form, [this] { driver->Sync(); });

  splash = std::make_unique<TSplashForm>(*form, picture_folder);
  splash->move(CentredOnScreen(splash->size()));
  splash->show();
  about = std::make_unique<TAboutForm>(folder);
  keys = std::make_unique<TKeysForm>(*form);

  // A right click anywhere opens the menu at the pointer; its shortcut keys
  // act while the main window has the focus.
  menu = std::make_unique<PopupMenu>(*form, *about, *keys, nullptr, replay_files.Folder());
  menu->AttachShortcutsTo(window.get());
  // The click comes in face coordinates and is converted when it happens, so the menu follows a
  // moved or resized face.
  form->Controls().Surface().on_popup = [this](int x, int y) {
    menu->PopupAt(QPoint(form->Face().ScreenX(x), form->Face().ScreenY(y)));
  };

  form->show_splash = [this] {
    if (splash->Played()) return;
    splash->show();
    splash->raise();
    splash->activateWindow();
  };
  // Screens and window size are read at this call, not at startup, so a screen unplugged meanwhile
  // is not considered.
  splash->show_main_window = [this] {
    const std::vector<WindowRect> screens = UsableScreens();
    const WindowRect place = OpeningPlace(form->View().Place(), window->width(), window->height(), screens);
    window->ShowAt(QPoint(place.left, place.top));
  };
}

void Program::Close() {
  // Comes before exit(), which only tells the event loop to return; the members are still alive
  // here.
  window->Closing();
  QCoreApplication::exit(0);
}

}  // namespace vorn
