#include "bench/live_program.h"

#include <QApplication>
#include <QScreen>

#include "app/app_title.h"
#include "bench/run_pictures.h"
#include "platform/qt/qsettings_store.h"

namespace vorn::bench {

namespace {

QPoint CentredOnScreen(QSize size) {
  const QRect screen = QApplication::primaryScreen()->geometry();
  return {screen.x() + (screen.width() - size.width()) / 2, screen.y() + (screen.height() - size.height()) / 2};
}

}  // namespace

LiveProgram::LiveProgram(const std::string& run_dir) {
  QApplication::setApplicationName(QString::fromUtf8(kApplicationTitle));
  const std::string folder = run_dir + "/pictures";
  form = std::make_unique<TForm1>(Form1Services{
      scheduler,
      time_of_day,
      host,
      sound_library,
      [] { return std::make_unique<QSettingsStore>(); },
      RunPictures(folder),
  });
  form->FormCreate();
  window = std::make_unique<MainWindow>(*form, driver);
  host.Attach(window.get());

  splash = std::make_unique<TSplashForm>(*form, QString::fromStdString(folder));
  splash->move(CentredOnScreen(splash->size()));
  splash->show();
  about = std::make_unique<TAboutForm>(folder);
  keys = std::make_unique<TKeysForm>(*form);

  menu = std::make_unique<PopupMenu>(*form, *about, *keys);
  menu->AttachShortcutsTo(window.get());
  form->Controls().Surface().on_popup = [this](int x, int y) { menu->PopupAt(window->mapToGlobal(QPoint(x, y))); };

  form->show_splash = [this] {
    if (splash->Played()) return;
    splash->show();
    splash->raise();
    splash->activateWindow();
  };
  splash->show_main_window = [this] {
    const QPoint centre = CentredOnScreen(window->size());
    host.MoveTo(centre.x(), centre.y());
    window->show();
    window->raise();
    window->activateWindow();
  };

  if (QGuiApplication::platformName() == QLatin1String("xcb")) {
    host.MoveTo(-700, -500);
    window->show();
  }
}

void LiveProgram::Play(SoundChoice choice) {
  form->Settings().WriteInteger("FirstRun", 1);
  splash->CB_Sound()->setCurrentIndex(int(choice));
  splash->CB_SoundChange();
  splash->Puls_PlayClick();
}

}  // namespace vorn::bench
