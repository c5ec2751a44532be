#include "desktop/qt/screen_centre.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace vorn {

namespace {

QPointer<QWidget>& MainWindow() {
  static QPointer<QWidget> window;
  return window;
}

}  // namespace

QPoint CentredOnScreen(QSize size) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  return {screen.x() + (screen.width() - size.width()) / 2, screen.y() + (screen.height() - size.height()) / 2};
}

WindowRect ToWindowRect(const QRect& rect) { return {rect.x(), rect.y(), rect.width(), rect.height()}; }

std::vector<WindowRect> UsableScreens() {
  std::vector<WindowRect> screens;
  QScreen* primary = QGuiApplication::primaryScreen();
  if (primary != nullptr) screens.push_back(ToWindowRect(primary->availableGeometry()));
  for (QScreen* screen : QGuiApplication::screens()) {
    if (screen != primary) screens.push_back(ToWindowRect(screen->availableGeometry()));
  }
  return screens;
}

WindowRect UsableAreaOf(const QWidget& widget) { return ToWindowRect(widget.screen()->availableGeometry()); }

void SetMainWindow(QWidget* window) { MainWindow() = window; }

bool MainWindowShown() { return MainWindow() != nullptr && MainWindow()->isVisible(); }

QPoint CentredOverMainWindow(QSize size) {
  const QWidget* window = MainWindow();
  if (window == nullptr || !window->isVisible()) return CentredOnScreen(size);
  const WindowRect place =
      CentredOver(ToWindowRect(window->frameGeometry()), size.width(), size.height(), UsableAreaOf(*window));
  return {place.left, place.top};
}

WindowRect MainWindowUsableArea() {
  const QWidget* window = MainWindow();
  if (window != nullptr) return UsableAreaOf(*window);
  return ToWindowRect(QGuiApplication::primaryScreen()->availableGeometry());
}

}  // namespace vorn
