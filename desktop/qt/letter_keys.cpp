#include "desktop/qt/letter_keys.h"

#include <QGuiApplication>
#include <string>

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

uint16_t LetterKeyCode(const QKeyEvent& event) {
  const int key = event.key();
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return uint16_t('A' + (key - Qt::Key_A));
  // Not a Latin letter in the active layout: use the key's place. X11 and
  // Wayland number keys as evdev + 8; Windows gives the scan code itself.
  const uint32_t native = event.nativeScanCode();
  const QString platform = QGuiApplication::platformName();
  if (platform == QLatin1String("xcb") || platform == QLatin1String("wayland")) {
    return native >= 8 ? LetterAtPhysicalKey(native - 8) : 0;
  }
  if (platform == QLatin1String("windows")) return LetterAtPhysicalKey(native);
  return 0;
}

}  // namespace vorn
