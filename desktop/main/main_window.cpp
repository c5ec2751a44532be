#include "desktop/main/main_window.h"

#include <QCloseEvent>
#include <QScreen>
#include <QWindow>
#include <cmath>
#include <utility>

#include "app/app_title.h"
#include "desktop/qt/letter_keys.h"
#include "desktop/qt/screen_centre.h"
#include "desktop/qt/window_shape.h"
#include "render/face_outline.h"

namespace vorn {

namespace {

// How long the window stays still before its move counts as ended.
constexpr int kMoveEndMs = 400;

bool IsModifierKey(int key) {
  switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
      return true;
    default:
      return false;
  }
}

}  // namespace

MainWindow::MainWindow(TForm1& form, SchedulerDriver& driver, PicturesAt pictures_at)
    : CanvasWidget(form.Face(), form.Repaints(), form.Lcd(), std::move(pictures_at)), form_(form), driver_(driver) {
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  setWindowTitle(QString::fromUtf8(kApplicationTitle));
  setFocusPolicy(Qt::StrongFocus);
  before_input = [this] { driver_.Sync(); };
  form_.on_pause_changed = [this] { pause_mark_.setVisible(form_.Paused()); };
  form_.on_watching_changed = [this] {
    replay_mark_.setText(QString::fromStdString(ReplayMarkText(form_.ReplaySpeed())));
    replay_mark_.setVisible(form_.Watching());
  };
  form_.on_view_change = [this] { ShowView(); };
  move_end_.setSingleShot(true);
  move_end_.setInterval(kMoveEndMs);
  connect(&move_end_, &QTimer::timeout, this, [this] { StorePlace(); });
  ShowView();
}

void MainWindow::ShowAt(QPoint corner) {
  move(corner);
  settled_at_ = corner;
  show();
  raise();
  activateWindow();
}

void MainWindow::StorePlace() {
  if (!settled_at_) return;
  const QPoint at = full_screen_ ? windowed_at_ : pos();
  // Not moved since it opened or was last stored: the store stays as it is.
  if (at == *settled_at_) return;
  settled_at_ = at;
  form_.View().StorePlace({at.x(), at.y()});
}

void MainWindow::moveEvent(QMoveEvent* event) {
  CanvasWidget::moveEvent(event);
  if (settled_at_ && !full_screen_) move_end_.start();
}

void MainWindow::ShowView() {
  if (form_.View().FullScreen()) {
    // A zoom chosen in full screen shows when full screen ends.
    if (!full_screen_) EnterFullScreen();
    return;
  }
  const WindowRect usable = UsableAreaOf(*this);
  const WindowSize size = MainWindowSize(FittingZoom(form_.View().Zoom(), usable));
  if (full_screen_) {
    full_screen_ = false;
    setWindowState(windowed_states_);
    // Also on the native window: where the desktop never confirmed full
    // screen the widget already counts it left, and a window made again for
    // a flag ("Always on top") would take the native window's state.
    if (QWindow* native = windowHandle()) native->setWindowStates(windowed_states_);
    const WindowRect back = KeptInside({windowed_at_.x(), windowed_at_.y(), size.width, size.height}, usable);
    move(back.left, back.top);
  } else if (isVisible() && QSize(size.width, size.height) != this->size()) {
    const WindowRect place = ResizedAboutCentre(ToWindowRect(frameGeometry()), size.width, size.height, usable);
    move(place.left, place.top);
  }
  setFixedSize(size.width, size.height);
}

void MainWindow::EnterFullScreen() {
  full_screen_ = true;
  windowed_at_ = pos();
  windowed_states_ = windowState();
  move_end_.stop();
  setMinimumSize(0, 0);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  showFullScreen();
  setGeometry(screen()->geometry());  // also where no window manager sees to it
}

MainWindow::~MainWindow() {
  form_.on_pause_changed = nullptr;
  form_.on_watching_changed = nullptr;
  form_.on_view_change = nullptr;
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  CanvasWidget::resizeEvent(event);  // places the face first
  pause_mark_.Place(form_.Face());
  replay_mark_.Place(form_.Face());
  // Windowed, the window has the case's shape; full screen shows its surround.
  ShapeWindow(*this, full_screen_ ? std::vector<Rect>{} : FaceOutline(width(), height(), double(width()) / kMainWidth));
}

void MainWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange) {
    driver_.Sync();
    if (isActiveWindow()) {
      form_.FormActivate();
    } else {
      form_.FormDeactivate();
    }
  }
  CanvasWidget::changeEvent(event);
}

void MainWindow::Closing() {
  move_end_.stop();
  StorePlace();
  driver_.Sync();
  form_.FormClose();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  Closing();
  event->accept();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  // Auto-repeat arrives as further key-downs, which is what the keys expect.
  const uint16_t code = KeyCode(*event);
  if (code == 0) {
    // A key of no code of its own still ends watching a replay; a modifier
    // alone is no key yet.
    if (!IsModifierKey(event->key())) {
      driver_.Sync();
      form_.OtherKeyDown();
    }
    CanvasWidget::keyPressEvent(event);
    return;
  }
  driver_.Sync();
  form_.FormKeyDown(code);
}

void MainWindow::keyReleaseEvent(QKeyEvent* event) {
  // On X11 auto-repeat also sends a release before each repeated press; the
  // key is still held, so that release must not reach the key-up handler.
  const uint16_t code = KeyCode(*event);
  if (code == 0 || event->isAutoRepeat()) {
    CanvasWidget::keyReleaseEvent(event);
    return;
  }
  driver_.Sync();
  form_.FormKeyUp(code);
}

}  // namespace vorn
