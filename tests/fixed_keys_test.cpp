// The fixed keys on the main window's logic alone: the top row's 1, 2 and 3
// against the left mouse button on GAME A, GAME B and TIME, the keypad's
// 7, 9, 1 and 3 against the stored move keys. Each case plays the same steps
// on two windows, one by the fixed keys and one by the mouse or the stored
// keys, and compares everything the player sees after each step.
#include <gtest/gtest.h>

#include <string>

#include "input/fixed_keys.h"
#include "tests/play_helpers.h"

namespace vorn {
namespace {

using testing::kMoveKey;
using testing::Play;

// Drives the main window's key handlers and checks the result against the same steps made with the
// mouse or the stored move keys. Seen flattens a window's state into one string, so a single
// comparison covers every control's visibility, the game state, the pause and the clock. Mouse and
// Click call a control's handlers directly. Paired windows get separate settings stores, so
// neither can influence the other, and they must be stepped alike before each comparison.
constexpr uint16_t kDigit1 = '1', kDigit2 = '2', kDigit3 = '3';
// A keypad digit's code is 96 plus the digit, so kPad7 is 103, whereas the top row uses the
// character's own code.
constexpr uint16_t kPad7 = 96 + 7, kPad9 = 96 + 9, kPad1 = 96 + 1, kPad3 = 96 + 3;

// Every control's look, the state the keys change and the pause.
std::string Seen(Play& p) {
  std::string seen;
  // One character per control in id order, so the place of the first difference in a failure
  // message is the id of the control that differs.
  for (size_t id = 0; id < kControlCount; ++id) seen += p.h.form.Controls()[ControlId(id)].Visible() ? '1' : '0';
  seen += " mode " + std::to_string(p.s.GameMode) + (p.s.Playing ? " playing" : " idle");
  seen += " wolf " + std::to_string(p.s.WolfPos) + (p.s.KeyHeld ? " held" : " free");
  seen += p.h.form.Paused() ? " paused" : " running";
  seen += p.t.TimerClock.Enabled() ? " clock" : "";
  return seen;
}

// Calls the handler without looking at position or visibility. That matters for releases: a face
// button's image is hidden while it is pressed, yet it must still receive its mouse up.
void Mouse(Play& p, ControlId id, bool down) {
  TImage& control = p.h.form.Controls()[id];
  TShiftState held;
  held.left = down;
  (down ? control.OnMouseDown : control.OnMouseUp)(control, TMouseButton::Left, held, 0, 0);
}

void Click(Play& p, ControlId id) {
  Mouse(p, id, true);
  Mouse(p, id, false);
}

struct FaceCase {
  uint16_t key;
  ControlId button;
};
constexpr FaceCase kFaceCases[] = {{kDigit1, Puls_GameA}, {kDigit2, Puls_GameB}, {kDigit3, Puls_Time}};

TEST(FixedKeysTableTest, TheTopRowPressesTheFaceButtonsTheKeypadMoves) {
  EXPECT_EQ(FixedKeyControl(kDigit1), PadControl::GameA);
  EXPECT_EQ(FixedKeyControl(kDigit2), PadControl::GameB);
  EXPECT_EQ(FixedKeyControl(kDigit3), PadControl::Time);
  EXPECT_EQ(FixedKeyControl(kPad7), PadControl::NW);
  EXPECT_EQ(FixedKeyControl(kPad9), PadControl::NE);
  EXPECT_EQ(FixedKeyControl(kPad1), PadControl::SW);
  EXPECT_EQ(FixedKeyControl(kPad3), PadControl::SE);
  // Includes the direct neighbours of the top row's range, '0' and '4', and keypad keys lying
  // between the mapped ones, so a range check in place of exact matches would fail here.
  for (int other : {0, int('0'), int('4'), int('9'), int('A'), int('Q'), 96, 96 + 5, 96 + 8, 0x74 /* F5 */, 0x1B}) {
    EXPECT_EQ(FixedKeyControl(uint16_t(other)), PadControl::None) << other;
  }
}

TEST(FaceKeysTest, HeldAndReleasedAsTheMouseDoesTheRepeatPressesNothing) {
  for (const FaceCase& c : kFaceCases) {
    SCOPED_TRACE(kCatalogue[c.button].name);
    MemorySettingsStore key_store;
    MemorySettingsStore mouse_store;
    Play by_key(key_store);
    Play by_mouse(mouse_store);
    by_key.h.form.FormKeyDown(c.key);
    Mouse(by_mouse, c.button, true);
    EXPECT_EQ(Seen(by_key), Seen(by_mouse));
    // The button's image disappears while held, and no game runs yet because the start belongs to
    // the release.
    EXPECT_FALSE(by_key.h.form.Controls()[c.button].Visible());
    EXPECT_FALSE(by_key.s.Playing);
    // A second key down with no key up between them is what counts as a repeat. The mouse window
    // gets no matching step, so equality means the repeat changed nothing.
    by_key.h.form.FormKeyDown(c.key);  // auto-repeat
    EXPECT_EQ(Seen(by_key), Seen(by_mouse));
    by_key.h.form.FormKeyUp(c.key);
    Mouse(by_mouse, c.button, false);
    EXPECT_EQ(Seen(by_key), Seen(by_mouse));
    EXPECT_TRUE(by_key.h.form.Controls()[c.button].Visible());
  }
}

TEST(FaceKeysTest, OneShowsGameAsBestWhileHeldAndItsReleaseStartsGameA) {
  struct Case {
    uint16_t key;
    ControlId best;
    int mode;
  };
  // Both keys follow one pattern: the press only lights the game's indicator, and the release sets
  // the mode and starts play.
  for (const Case& c : {Case{kDigit1, Im_GameA, kModeGameA}, Case{kDigit2, Im_GameB, kModeGameB}}) {
    MemorySettingsStore store;
    Play p(store);
    p.h.form.FormKeyDown(c.key);
    EXPECT_TRUE(p.h.form.Controls()[c.best].Visible()) << "the best score while held";
    EXPECT_FALSE(p.s.Playing);
    p.h.form.FormKeyUp(c.key);
    EXPECT_EQ(p.s.GameMode, c.mode);
    EXPECT_TRUE(p.s.Playing);
  }
  MemorySettingsStore store;
  Play p(store);
  p.Start(kModeGameA);
  Click(p, Puls_ACL);
  // Pins the clock as stopped after ACL, so the running clock at the end can only come from
  // pressing and releasing 3.
  ASSERT_FALSE(p.t.TimerClock.Enabled());
  p.h.form.FormKeyDown(kDigit3);
  p.h.form.FormKeyUp(kDigit3);
  EXPECT_EQ(p.s.GameMode, kModeClock);
  EXPECT_TRUE(p.t.TimerClock.Enabled());
}

TEST(FaceKeysTest, APressEndsAPauseAsTheMouseDoesItsRepeatDoesNot) {
  MemorySettingsStore key_store;
  MemorySettingsStore mouse_store;
  Play by_key(key_store);
  Play by_mouse(mouse_store);
  for (Play* p : {&by_key, &by_mouse}) {
    // Game B is running when key 1 is pressed, so the press has a real pause to end.
    p->Start(kModeGameB);
    p->h.form.PauseGame();
  }
  by_key.h.form.FormKeyDown(kDigit1);
  Mouse(by_mouse, Puls_GameA, true);
  EXPECT_EQ(Seen(by_key), Seen(by_mouse));
  EXPECT_FALSE(by_key.h.form.Paused());
  // Paused again (F5) while 1 is held: its auto-repeat must not resume.
  for (Play* p : {&by_key, &by_mouse}) p->h.form.PauseGame();
  // Key 1 has not been released since its first press, so this is a repeat and the new pause must
  // survive it.
  by_key.h.form.FormKeyDown(kDigit1);
  EXPECT_EQ(Seen(by_key), Seen(by_mouse));
  EXPECT_TRUE(by_key.h.form.Paused());
  by_key.h.form.FormKeyUp(kDigit1);
  Mouse(by_mouse, Puls_GameA, false);
  EXPECT_EQ(Seen(by_key), Seen(by_mouse));
}

TEST(FaceKeysTest, AKeyHeldWhenTheWindowWentInactiveIsPressedAnewAfterwards) {
  MemorySettingsStore key_store;
  MemorySettingsStore mouse_store;
  Play by_key(key_store);
  Play by_mouse(mouse_store);
  for (Play* p : {&by_key, &by_mouse}) p->Start(kModeGameA);
  by_key.h.form.FormKeyDown(kDigit3);  // during a game: only TIME's look
  Mouse(by_mouse, Puls_Time, true);
  // The window loses the keyboard; TIME's release goes elsewhere.
  by_key.h.form.FormDeactivate();
  // Losing the keyboard must make the form forget that 3 is down, since its key up never arrives.
  // Otherwise the next press would be taken for a repeat and ignored.
  by_key.h.form.FormActivate();
  // The mouse window gets an ordinary release instead, which brings both windows to the same
  // point.
  Mouse(by_mouse, Puls_Time, false);
  // ACL ends the game in both windows, so that TIME can start the clock instead of only changing
  // its look.
  for (Play* p : {&by_key, &by_mouse}) Click(*p, Puls_ACL);
  by_key.h.form.FormKeyDown(kDigit3);
  Mouse(by_mouse, Puls_Time, true);
  EXPECT_EQ(Seen(by_key), Seen(by_mouse));
  by_key.h.form.FormKeyUp(kDigit3);
  Mouse(by_mouse, Puls_Time, false);
  EXPECT_EQ(Seen(by_key), Seen(by_mouse));
  EXPECT_TRUE(by_key.t.TimerClock.Enabled());
}

TEST(KeypadMoveTest, SevenNineOneAndThreeDoWhatTheStoredKeyOfTheirPlaceDoes) {
  struct Case {
    uint16_t key;
    int position;
  };
  for (const Case& c : {Case{kPad7, 1}, Case{kPad9, 2}, Case{kPad1, 3}, Case{kPad3, 4}}) {
    SCOPED_TRACE(c.position);
    MemorySettingsStore keypad_store;
    MemorySettingsStore letter_store;
    Play by_keypad(keypad_store);
    Play by_letter(letter_store);
    // The wolf must start away from the tested place, or a key that did nothing would pass: place
    // 1 is approached from 2, the others from 1. For keypad 3 the wolf goes from 1 to 4.
    const int elsewhere = c.position == 1 ? 2 : 1;
    for (Play* p : {&by_keypad, &by_letter}) {
      p->Start(kModeGameA);
      p->Move(elsewhere);
      ASSERT_EQ(p->s.WolfPos, elsewhere);
    }
    by_keypad.h.form.FormKeyDown(c.key);
    by_letter.h.form.FormKeyDown(kMoveKey[c.position]);
    EXPECT_EQ(by_keypad.s.WolfPos, c.position);
    EXPECT_EQ(by_letter.s.WolfPos, c.position) << "the stored key moves too";
    EXPECT_EQ(Seen(by_keypad), Seen(by_letter));
    by_keypad.h.form.FormKeyUp(c.key);
    by_letter.h.form.FormKeyUp(kMoveKey[c.position]);
    EXPECT_EQ(Seen(by_keypad), Seen(by_letter));
    // While paused the press does nothing; its release still lets go.
    for (Play* p : {&by_keypad, &by_letter}) {
      // Moves the wolf away again before pausing, so a press wrongly accepted during the pause
      // would show as a changed position.
      p->Move(elsewhere);
      p->h.form.PauseGame();
    }
    by_keypad.h.form.FormKeyDown(c.key);
    by_letter.h.form.FormKeyDown(kMoveKey[c.position]);
    EXPECT_EQ(by_keypad.s.WolfPos, elsewhere);
    EXPECT_EQ(Seen(by_keypad), Seen(by_letter));
    // Seen includes whether a key is held, so this also compares how the release is handled during
    // the pause.
    by_keypad.h.form.FormKeyUp(c.key);
    by_letter.h.form.FormKeyUp(kMoveKey[c.position]);
    EXPECT_EQ(Seen(by_keypad), Seen(by_letter));
  }
}

TEST(FixedKeysTest, OtherDigitsChangeNothing) {
  MemorySettingsStore store;
  Play p(store);
  p.Start(kModeGameB);
  // Taken once, before the loop, so a lasting change made by one key would also fail the checks
  // for the keys after it.
  const std::string before = Seen(p);
  for (int key : {int('0'), int('4'), int('9'), 96, 96 + 5, 96 + 8}) {
    p.h.form.FormKeyDown(uint16_t(key));
    p.h.form.FormKeyUp(uint16_t(key));
    EXPECT_EQ(Seen(p), before) << key;
  }
}

}  // namespace
}  // namespace vorn
