// The pause on the main window's logic alone: when it is allowed, what
// stands still, what the keys, the face's buttons and the pad do while
// paused, and the pause while the window is inactive.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/settings_names.h"
#include "tests/play_helpers.h"

namespace vorn {
namespace {

using testing::kMoveKey;
using testing::Play;

// A main window with sound, its store and the mouse on its face.
struct Handheld {
  Handheld() { p_.SoundOn(); }

  // A left (or other) mouse press or release at the centre of `id`.
  void Mouse(ControlId id, bool down, TMouseButton button = TMouseButton::Left) {
    const ControlSpec& spec = kCatalogue[id];
    TShiftState held;
    held.left = down && button == TMouseButton::Left;
    held.right = down && button == TMouseButton::Right;
    ImageSurface& surface = Form().Controls().Surface();
    const int x = spec.left + spec.width / 2;
    const int y = spec.top + spec.height / 2;
    if (down) {
      surface.MouseDown(button, held, x, y);
    } else {
      surface.MouseUp(button, held, x, y);
    }
  }
  void Click(ControlId id) {
    Mouse(id, true);
    Mouse(id, false);
  }
  TForm1& Form() { return p_.h.form; }
  Scheduler& Clock() { return p_.h.scheduler; }

  MemorySettingsStore store_;
  Play p_{store_};
};

class PauseTest : public ::testing::Test, public Handheld {};

TEST(PauseRuleTest, OnlyARunningGameCanBePaused) {
  struct Case {
    const char* name;
    std::function<void(Handheld&)> reach;
    bool can_pause;
  };
  const Case cases[] = {
      {"the lit screen at start", [](Handheld&) {}, false},
      {"GAME A held, the best score shown", [](Handheld& t) { t.Mouse(Puls_GameA, true); }, false},
      {"Game A", [](Handheld& t) { t.Click(Puls_GameA); }, true},
      {"Game B during a miss",
       [](Handheld& t) {
         t.Click(Puls_GameB);
         const auto missing = [&t] { return t.p_.t.TimerMissShort.Enabled() || t.p_.t.TimerMissLong.Enabled(); };
         while (!missing() && t.Clock().Now() < 20000) t.Clock().AdvanceTo(t.Clock().Now() + 10);
         ASSERT_TRUE(missing());
       },
       true},
      {"ACL after a game",
       [](Handheld& t) {
         t.Click(Puls_GameB);
         t.Click(Puls_ACL);
       },
       false},
      {"the clock", [](Handheld& t) { t.Click(Puls_Time); }, false},
      {"game over",
       [](Handheld& t) {
         t.Click(Puls_GameB);
         t.Clock().AdvanceTo(60000);
         ASSERT_TRUE(t.p_.t.TimerOver.Enabled());
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Handheld t;
    c.reach(t);
    EXPECT_EQ(t.Form().CanPause(), c.can_pause);
    // The clock never runs in a game: stopping every timer leaves it alone.
    EXPECT_FALSE(c.can_pause && t.p_.t.TimerClock.Enabled());
    t.Form().PauseGame();
    EXPECT_EQ(t.Form().Paused(), c.can_pause);
    EXPECT_EQ(t.Clock().Paused(), c.can_pause);
  }
}

TEST_F(PauseTest, NothingMovesWhilePausedAndEveryTimerRunsOnWithTheTimeItHadLeft) {
  Click(Puls_GameB);
  p_.At(3000);
  ASSERT_TRUE(p_.s.Playing);
  std::vector<Millis> due;
  for (TTimer* t : {&p_.t.TimerShip, &p_.t.TimerEnemy}) due.push_back(t->Due());
  int changes = 0;
  Form().Controls().Surface().on_change = [&changes](TImage&, ImageChange) { ++changes; };
  p_.NewSounds();

  Form().PauseGame();
  EXPECT_EQ(p_.NewSounds(), std::vector<std::string>{"stop"});
  p_.At(63000);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(p_.NewSounds(), std::vector<std::string>{});

  Form().ResumeGame();
  EXPECT_FALSE(Form().Paused());
  EXPECT_EQ(p_.t.TimerShip.Due(), due[0] + 60000);
  EXPECT_EQ(p_.t.TimerEnemy.Due(), due[1] + 60000);
  p_.At(p_.t.TimerEnemy.Due());
  EXPECT_GT(changes, 0);
}

TEST_F(PauseTest, MoveKeysAndPadDirectionsDoNothingWhilePausedButAreLetGo) {
  Click(Puls_GameA);
  p_.At(1000);
  // The upper-right key is held into the pause and let go during it.
  Form().FormKeyDown(kMoveKey[2]);
  ASSERT_EQ(p_.s.WolfPos, 2);
  Form().PauseGame();
  Form().FormKeyUp(kMoveKey[2]);
  EXPECT_TRUE(Form().Controls()[Puls_NE].Visible());
  EXPECT_FALSE(p_.s.KeyHeld);

  Form().FormKeyDown(kMoveKey[1]);
  Form().PadButtonDown(PadButton::DpDown);
  EXPECT_EQ(p_.s.WolfPos, 2);
  EXPECT_FALSE(p_.s.KeyHeld);
  EXPECT_TRUE(Form().Controls()[Puls_NW].Visible());
  EXPECT_TRUE(Form().Controls()[Puls_SW].Visible());
  EXPECT_TRUE(Form().Paused());
}

TEST_F(PauseTest, TheFaceButtonsEndThePauseThenActAsUsual) {
  struct Case {
    const char* name;
    ControlId button;
    bool by_pad;
    bool playing_after;  // ACL ends the game, the others only look pressed
  };
  const Case cases[] = {
      {"GAME A", Puls_GameA, false, true},   {"GAME B", Puls_GameB, false, true},
      {"TIME", Puls_Time, false, true},      {"ACL", Puls_ACL, false, false},
      {"pad start", Puls_GameA, true, true}, {"pad back", Puls_GameB, true, true},
      {"pad x", Puls_Time, true, true},      {"pad rightstick", Puls_ACL, true, false},
  };
  const auto pad_button = [](ControlId id) {
    return id == Puls_GameA   ? PadButton::Start
           : id == Puls_GameB ? PadButton::Back
           : id == Puls_Time  ? PadButton::X
                              : PadButton::RightStick;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemorySettingsStore store;
    Play p(store);
    p.Start(kModeGameB);
    p.At(2000);
    TForm1& form = p.h.form;
    form.PauseGame();
    if (c.by_pad) {
      form.PadButtonDown(pad_button(c.button));
    } else {
      const ControlSpec& spec = kCatalogue[c.button];
      TShiftState left;
      left.left = true;
      form.Controls().Surface().MouseDown(TMouseButton::Left, left, spec.left + 1, spec.top + 1);
    }
    EXPECT_FALSE(form.Paused());
    EXPECT_FALSE(form.Controls()[c.button].Visible());
    EXPECT_EQ(p.s.Playing, c.playing_after);
    EXPECT_EQ(p.t.TimerEnemy.Enabled(), c.playing_after);
  }
}

TEST_F(PauseTest, ARightClickOrAReleaseLeavesThePause) {
  Click(Puls_GameA);
  Mouse(Puls_GameB, true);  // held into the pause
  Form().PauseGame();
  Mouse(Puls_Time, true, TMouseButton::Right);
  Mouse(Puls_Time, false, TMouseButton::Right);
  Mouse(Puls_GameB, false);
  EXPECT_TRUE(Form().Paused());
  EXPECT_TRUE(Form().Controls()[Puls_GameB].Visible());
}

TEST_F(PauseTest, TogglePausesAndResumesAndTellsEachChange) {
  int told = 0;
  Form().on_pause_changed = [&told] { ++told; };
  Form().TogglePause();  // no game: nothing
  EXPECT_EQ(told, 0);
  Click(Puls_GameA);
  Form().TogglePause();
  EXPECT_TRUE(Form().Paused());
  Form().TogglePause();
  EXPECT_FALSE(Form().Paused());
  Form().ResumeGame();  // not paused: nothing
  EXPECT_EQ(told, 2);
}

TEST(PauseInactiveTest, PausesWhileInactiveOnlyWhenChosenAndOnlyItsOwnPauseEnds) {
  struct Case {
    const char* name;
    bool option;
    bool paused_by_hand;
    bool paused_while_inactive;
    bool paused_after;
  };
  const Case cases[] = {
      {"off by default", false, false, false, false},
      {"on", true, false, true, false},
      {"a pause by hand stays", true, true, true, true},
      {"a pause by hand stays, option off", false, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemorySettingsStore store;
    Play p(store);
    TForm1& form = p.h.form;
    if (c.option) form.SetPauseInactive(true);
    p.Start(kModeGameA);
    if (c.paused_by_hand) form.PauseGame();
    form.FormDeactivate();
    EXPECT_EQ(form.Paused(), c.paused_while_inactive);
    form.FormActivate();
    EXPECT_EQ(form.Paused(), c.paused_after);
  }
}

TEST(PauseInactiveTest, NoGameNoPause) {
  MemorySettingsStore store;
  Play p(store);
  p.h.form.SetPauseInactive(true);
  p.h.form.FormDeactivate();
  EXPECT_FALSE(p.h.form.Paused());
}

}  // namespace
}  // namespace vorn
