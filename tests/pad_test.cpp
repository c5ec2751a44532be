// The game controller on the main window's logic alone: what each button
// means, buttons of one meaning held together, and a pad button doing what
// the key or the mouse does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/pad_buttons.h"
#include "tests/play_helpers.h"

namespace vorn {
namespace {

using testing::kMoveKey;
using testing::Play;

TEST(PadButtonNameTest, EveryNameReadsBackAndNoOther) {
  for (size_t i = 0; i < kPadButtonCount; ++i) {
    const PadButton button = PadButton(i);
    EXPECT_EQ(PadButtonOfName(PadButtonName(button)), button) << PadButtonName(button);
  }
  for (const char* bad : {"", "A", "dpUp", "trigger", "start "}) EXPECT_EQ(PadButtonOfName(bad), std::nullopt) << bad;
}

TEST(TriggerTest, DownPastHalfItsTravelAndUpBelowAQuarter) {
  struct Step {
    double travel;
    bool down;
  };
  // Pressed slowly to the end, let go slowly; a trigger resting a little
  // over a quarter stays down.
  bool down = false;
  for (const Step& step : {Step{0.3, false}, Step{0.5, false}, Step{0.51, true}, Step{1, true}, Step{0.3, true},
                           Step{0.25, true}, Step{0.24, false}, Step{0.45, false}}) {
    SCOPED_TRACE(step.travel);
    down = TriggerDown(down, step.travel);
    EXPECT_EQ(down, step.down);
  }
}

TEST(PadHoldTest, AControlGoesDownWithItsFirstButtonAndUpWithItsLast) {
  struct Step {
    bool down;
    PadButton button;
    PadControl reported;
  };
  PadHold hold;
  const Step steps[] = {
      {true, PadButton::DpUp, PadControl::NW},
      {true, PadButton::LeftShoulder, PadControl::None},  // NW already down
      {true, PadButton::DpUp, PadControl::None},          // a second down
      {false, PadButton::DpUp, PadControl::None},         // the shoulder still holds NW
      {false, PadButton::DpUp, PadControl::None},         // an up without a down
      {false, PadButton::LeftShoulder, PadControl::NW},
      {true, PadButton::B, PadControl::None},  // means nothing
      {false, PadButton::B, PadControl::None},
      {true, PadButton::Start, PadControl::GameA},
      {false, PadButton::Start, PadControl::GameA},
      {true, PadButton::RightTrigger, PadControl::SE},
      {true, PadButton::A, PadControl::None},
      {true, PadButton::Y, PadControl::NE},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.down ? "down " : "up ") + std::string(PadButtonName(s.button)));
    EXPECT_EQ(s.down ? hold.Press(s.button) : hold.Release(s.button), s.reported);
  }
  EXPECT_EQ(hold.ReleaseAll(), (std::vector<PadControl>{PadControl::NE, PadControl::SE}));
  EXPECT_EQ(hold.ReleaseAll(), std::vector<PadControl>{});
}

// What the player sees of the move keys: the wolf, the held flag and the
// four move buttons' looks.
std::string MoveState(Play& p) {
  std::string state = "wolf " + std::to_string(p.s.WolfPos) + (p.s.KeyHeld ? " held " : " free ");
  for (int i = 1; i <= 4; ++i) state += p.h.form.Controls()[kMoveButton[i]].Visible() ? 'u' : 'd';
  return state;
}

TEST(PadMoveTest, EachButtonDoesWhatTheKeyOfItsPositionDoes) {
  struct Case {
    PadButton button;
    int position;
  };
  const Case cases[] = {
      {PadButton::DpUp, 1}, {PadButton::LeftShoulder, 1},  {PadButton::DpDown, 3}, {PadButton::LeftTrigger, 3},
      {PadButton::Y, 2},    {PadButton::RightShoulder, 2}, {PadButton::A, 4},      {PadButton::RightTrigger, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(PadButtonName(c.button)));
    MemorySettingsStore key_store;
    MemorySettingsStore pad_store;
    Play by_key(key_store);
    Play by_pad(pad_store);
    for (Play* p : {&by_key, &by_pad}) {
      p->Start(kModeGameB);
      p->h.form.FormKeyDown(kMoveKey[c.position == 1 ? 2 : 1]);  // the wolf elsewhere first
      p->h.form.FormKeyUp(kMoveKey[c.position == 1 ? 2 : 1]);
    }
    by_key.h.form.FormKeyDown(kMoveKey[c.position]);
    by_pad.h.form.PadButtonDown(c.button);
    EXPECT_EQ(MoveState(by_pad), MoveState(by_key));
    EXPECT_EQ(by_pad.s.WolfPos, c.position);
    by_key.h.form.FormKeyUp(kMoveKey[c.position]);
    by_pad.h.form.PadButtonUp(c.button);
    EXPECT_EQ(MoveState(by_pad), MoveState(by_key));
  }
}

TEST(PadFaceTest, StartBackXAndRightStickAreGameAGameBTimeAndAcl) {
  MemorySettingsStore store;
  Play p(store);
  TForm1& form = p.h.form;
  form.PadButtonDown(PadButton::Start);
  EXPECT_FALSE(form.Controls()[Puls_GameA].Visible());
  EXPECT_TRUE(form.Controls()[Im_GameA].Visible()) << "the best score of Game A while held";
  form.PadButtonUp(PadButton::Start);
  EXPECT_TRUE(form.Controls()[Puls_GameA].Visible());
  EXPECT_EQ(p.s.GameMode, kModeGameA);
  EXPECT_TRUE(p.s.Playing);

  form.PadButtonDown(PadButton::RightStick);
  EXPECT_FALSE(p.s.Playing);
  form.PadButtonUp(PadButton::RightStick);
  EXPECT_EQ(p.s.GameMode, kModeLit);

  form.PadButtonDown(PadButton::X);
  EXPECT_EQ(p.s.GameMode, kModeClock);
  form.PadButtonUp(PadButton::X);
  EXPECT_TRUE(p.t.TimerClock.Enabled());

  form.PadButtonDown(PadButton::Back);
  form.PadButtonUp(PadButton::Back);
  EXPECT_EQ(p.s.GameMode, kModeGameB);
  EXPECT_TRUE(p.s.Playing);

  form.PadButtonDown(PadButton::Guide);
  EXPECT_TRUE(form.Paused());
  form.PadButtonUp(PadButton::Guide);
  form.PadButtonDown(PadButton::Guide);
  EXPECT_FALSE(form.Paused());
}

TEST(PadWindowTest, PressesWaitWhileTheWindowIsDisabledReleasesLetGo) {
  MemorySettingsStore store;
  Play p(store);
  p.Start(kModeGameA);
  TForm1& form = p.h.form;
  form.PadButtonDown(PadButton::DpDown);
  ASSERT_EQ(p.s.WolfPos, 3);
  p.h.window.SetEnabled(false);  // the keys dialog is open
  form.PadButtonUp(PadButton::DpDown);
  EXPECT_FALSE(p.s.KeyHeld);
  form.PadButtonDown(PadButton::Y);
  form.PadButtonDown(PadButton::Guide);
  EXPECT_EQ(MoveState(p), "wolf 3 free uuuu");
  EXPECT_FALSE(form.Paused());
}

TEST(PadLostTest, AnUnpluggedPadLeavesNothingHeldAndTheGameGoesOn) {
  MemorySettingsStore store;
  Play p(store);
  p.Start(kModeGameB);
  TForm1& form = p.h.form;
  form.PadButtonDown(PadButton::DpUp);
  form.PadButtonDown(PadButton::LeftShoulder);
  form.PadButtonDown(PadButton::Start);  // GAME A during a game: only its look
  ASSERT_EQ(MoveState(p), "wolf 1 held duuu");
  form.PadLost();
  EXPECT_EQ(MoveState(p), "wolf 1 free uuuu");
  EXPECT_TRUE(form.Controls()[Puls_GameA].Visible());
  EXPECT_TRUE(p.s.Playing);
  EXPECT_TRUE(p.t.TimerEnemy.Enabled());
  // The next press moves at once: nothing is left held.
  form.PadButtonDown(PadButton::A);
  EXPECT_EQ(p.s.WolfPos, 4);
}

}  // namespace
}  // namespace vorn
