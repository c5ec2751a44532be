#include "desktop/qt/letter_keys.h"

#include <QGuiApplication>
#include <string>

#include "platform/key_codes.h"

namespace vorn {

uint16_t LetterAtPhysicalKey(uint32_t evdev_code) {
  // Rows of letter keys on a US keyboard and the number of their first key.
  struct Row {
    uint32_t first;
    const char* letters;
  };
  static constexpr Row kRows[] = {{16, "QWERTYUIOP"}, {30, "ASDFGHJKL"}, {44, "ZXCVBNM"}};
  for (const Row& row : kRows) {
    const uint32_t length = uint32_t(std::char_traits<char>::length(row.letters));
    if (evdev_code >= row.first && evdev_code < row.first + length) {
      return uint16_t(row.letters[evdev_code - row.first]);
    }
  }
  return 0;
}

uint16_t DigitAtPhysicalKey(uint32_t evdev_code) {
  static constexpr char kTopRow[] = "1234567890";  // evdev 2 .. 11
  return evdev_code >= 2 && evdev_code < 2 + sizeof kTopRow - 1 ? uint16_t(kTopRow[evdev_code - 2]) : 0;
}

namespace {

// The key's evdev number, where the platform tells it: X11 and Wayland
// number keys as evdev + 8; Windows gives the scan code itself. 0 elsewhere.
uint32_t EvdevCode(const QKeyEvent& event) {
  const uint32_t native = event.nativeScanCode();
  const QString platform = QGuiApplication::platformName();
  if (platform == QLatin1String("xcb") || platform == QLatin1String("wayland")) return native >= 8 ? native - 8 : 0;
  if (platform == QLatin1String("windows")) return native;
  return 0;
}

// The digit 0..9 of a key of the numeric keypad, with Num Lock on or off;
// -1 for any other key.
int KeypadDigit(int key) {
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return key - Qt::Key_0;
  switch (key) {
    case Qt::Key_Insert:
      return 0;
    case Qt::Key_End:
      return 1;
    case Qt::Key_Down:
      return 2;
    case Qt::Key_PageDown:
      return 3;
    case Qt::Key_Left:
      return 4;
    case Qt::Key_Clear:
      return 5;
    case Qt::Key_Right:
      return 6;
    case Qt::Key_Home:
      return 7;
    case Qt::Key_Up:
      return 8;
    case Qt::Key_PageUp:
      return 9;
    default:
      return -1;
  }
}

}  // namespace

uint16_t LetterKeyCode(const QKeyEvent& event) {
  const int key = event.key();
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return uint16_t(kLetterKeyA + (key - Qt::Key_A));
  // Not a Latin letter in the active layout: use the key's place.
  return LetterAtPhysicalKey(EvdevCode(event));
}

uint16_t KeyCode(const QKeyEvent& event) {
  const int key = event.key();
  if (event.modifiers().testFlag(Qt::KeypadModifier)) {
    const int digit = KeypadDigit(key);
    return digit < 0 ? 0 : uint16_t(kKeypadDigit0 + digit);
  }
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return uint16_t(kTopRowDigit0 + (key - Qt::Key_0));
  if (const uint16_t digit = DigitAtPhysicalKey(EvdevCode(event)); digit != 0) return digit;
  return LetterKeyCode(event);
}

}  // namespace vorn
