#include "bench/live_input.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace vorn::bench {

void PostClick(QWidget& window, const FaceView& face, const TImage& control) {
  const QPointF local(face.WindowX(control.Left() + control.Width() / 2),
                      face.WindowY(control.Top() + control.Height() / 2));
  const QPointF global = window.mapToGlobal(local);
  QCoreApplication::postEvent(&window, new QMouseEvent(QEvent::MouseButtonPress, local, global, Qt::LeftButton,
                                                       Qt::LeftButton, Qt::NoModifier));
  QCoreApplication::postEvent(&window, new QMouseEvent(QEvent::MouseButtonRelease, local, global, Qt::LeftButton,
                                                       Qt::NoButton, Qt::NoModifier));
}

void PostKey(QWidget& window, uint16_t code, bool down) {
  const int key = Qt::Key_A + (code - 'A');
  const QString text(QChar(char16_t(code - 'A' + 'a')));
  QCoreApplication::postEvent(&window,
                              new QKeyEvent(down ? QEvent::KeyPress : QEvent::KeyRelease, key, Qt::NoModifier, text));
}

}  // namespace vorn::bench
