// TKeysForm: the keys settings dialog, where the player picks the letter of
// each of the four move keys (upper-left, upper-right, lower-left,
// lower-right).
//
// A fixed-size top-level window (no parent), never modal, created once and
// hidden until Open(). Construct it after TForm1::FormCreate: its creation
// selects the letters of KeyIndex. It keeps a reference to the main window's
// logic, which must outlive it, and owns its controls. Open() shows it and
// disables the main window; "- ACCEPT -" is the way out: it hands the four
// letters to TForm1::AcceptMoveKeys, enables the main window and hides the
// dialog.
// Two lists on one letter turn their labels red and disable ACCEPT until the
// clash is gone. A close request from the window manager leaves the keys as
// they were: the lists go back to the accepted letters, the dialog hides and
// the main window is enabled again, so it never stays disabled.
#pragma once

#include <QColor>
#include <QWidget>
#include <array>
#include <cstdint>

#include "app/Unit1.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace vorn {

class TKeysForm : public QWidget {
  Q_OBJECT

 public:
  explicit TKeysForm(TForm1& form);

  // The menu's "Keys settings": centres the dialog over the main window (on
  // the screen without one, desktop/qt/screen_centre.h), shows it and
  // disables the main window.
  void Open();

  // The clash test: colours the labels (red where a list shares its letter
  // with another, white elsewhere); true when at least two lists match.
  bool ControllaTasti();

  // Run when the user picks an item in that list; all four do the same.
  void CB_1Change() { KeysChanged(); }
  void CB_2Change() { KeysChanged(); }
  void CB_3Change() { KeysChanged(); }
  void CB_4Change() { KeysChanged(); }

  // Hands the four letters to the main window's logic (which stores and
  // applies them), enables the main window, hides.
  void Puls_AcceptClick();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // Selects the letters of KeyIndex (nothing for an index outside 1..26).
  void FormCreate();
  void CentreOnScreen();
  void KeysChanged();
  // What each list shows: its letter index 1..26, 0 when nothing is selected.
  std::array<int32_t, 5> ShownLetters() const;
  void SetLabelColor(int i, const QColor& color);

  TForm1& form_;
  // Index 0 unused, as in KeyIndex.
  std::array<QComboBox*, 5> CB_{};
  std::array<QLabel*, 5> La_{};
  QPushButton* Puls_Accept = nullptr;
};

}  // namespace vorn
