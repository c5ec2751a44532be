// RecordedGame: one Game A played on a live main window (LiveSession) with
// every input path a player has, recorded to its game over: for the replay
// tests, and for the replay made natively that the other editions verify
// (tests/replay_maker.cpp).
#pragma once

#include <string>
#include <vector>

#include "input/fixed_keys.h"
#include "platform/settings_names.h"
#include "tests/live_session.h"
#include "tests/perfect_player.h"
#include "tests/text_lines.h"

namespace vorn::testing {

// One Game A played on a live main window: held buttons at its start, a
// player who catches with letters, the keypad and the pad, a pause, the
// window losing the keyboard while a key is held, presses of other face
// buttons, a move key's auto-repeat, the computer's clock set an hour on,
// and, once 40 points are made, no more catching until the game over.
struct RecordedGame {
  explicit RecordedGame(uint32_t seed_)
      : seed(seed_), live(seed, {{"HiScoreA", "3"}, {std::string(setting::kPauseInactive), "1"}}) {
    TForm1& form = live.form;
    live.At(100, [this] { live.Mouse(Puls_Time, true); });
    live.At(200, [this] { live.Mouse(Puls_Time, false); });
    live.At(5000, [&form] { form.PadButtonDown(PadButton::A); });
    // GAME A by the mouse, by its key or by the pad, by the seed.
    live.At(5200, [this] { StartButton(true); });
    live.At(5500, [this] {
      start = live.scheduler.Now();
      mark = live.trace.str().size();
      StartButton(false);
    });
    const Millis s = 5500;
    live.At(s + 2000, [&form] { form.PadButtonUp(PadButton::A); });
    live.At(s + 15000, [&form] { form.TogglePause(); });
    live.At(s + 16000, [&form] { form.FormKeyDown(kTopRowDigit0 + 2); });  // GAME B while paused: resumes
    live.At(s + 16300, [&form] { form.FormKeyUp(kTopRowDigit0 + 2); });
    live.At(s + 25000, [&form] { form.FormKeyDown(kTopRowDigit0 + 3); });
    live.At(s + 25100, [&form] { form.FormDeactivate(); });
    live.At(s + 27000, [&form] { form.FormActivate(); });
    live.At(s + 27200, [&form] { form.FormKeyUp(kTopRowDigit0 + 3); });
    live.At(s + 28000, [&form] { form.FormKeyDown(kTopRowDigit0 + 3); });
    live.At(s + 28150, [&form] { form.FormKeyUp(kTopRowDigit0 + 3); });
    // A move key held, its auto-repeat arriving as key-downs, and another
    // move key pressed and let go meanwhile: the next repeat moves the wolf.
    live.At(s + 36000, [&form] { form.FormKeyDown('A'); });
    for (Millis t = 36033; t < 36600; t += 33) live.At(s + t, [&form] { form.FormKeyDown('A'); });
    live.At(s + 36100, [&form] { form.FormKeyDown('P'); });
    live.At(s + 36150, [&form] { form.FormKeyUp('P'); });
    live.At(s + 36600, [&form] { form.FormKeyUp('A'); });
    live.At(s + 33000, [this] { live.Mouse(Puls_Time, true); });
    live.At(s + 33400, [this] { live.Mouse(Puls_Time, false); });
    live.At(s + 41000, [this] { live.wall.Set(TimeOfDayAt(MillisOfDay(live.wall.Now()) + 3600 * 1000)); });
    live.after_wake = [this] { React(); };
    live.Drive(10 * 60 * 1000, [&form] { return form.State().GameMode == kModeGameA && !form.State().Playing; });
  }

  void StartButton(bool down) {
    switch (seed % 3) {
      case 0:
        live.Mouse(Puls_GameA, down);
        break;
      case 1:
        if (down) {
          live.form.FormKeyDown(kTopRowDigit0 + 1);
        } else {
          live.form.FormKeyUp(kTopRowDigit0 + 1);
        }
        break;
      default:
        if (down) {
          live.form.PadButtonDown(PadButton::Start);
        } else {
          live.form.PadButtonUp(PadButton::Start);
        }
        break;
    }
  }

  // After a wake-up: the basket where the next catch is, by one of the
  // player's ways, a moment later; the key let go in the very millisecond
  // of the next enemy event now and then.
  void React() {
    const GameState& s = live.form.State();
    if (!s.Playing || s.Score >= 40 || moving) return;
    const int target = NextCatch(s, live.form.Groups());
    if (target == 0 || target == s.WolfPos) return;
    moving = true;
    const Millis now = live.scheduler.Now();
    const TTimer& enemy = live.form.Timers().TimerEnemy;
    const bool on_event = enemy.Armed() && enemy.Due() > now + 20 && live.Random(0, 3) == 0;
    const Millis up = on_event ? enemy.Due() : now + 60;
    TForm1& form = live.form;
    switch (live.Random(0, 2)) {
      case 0: {
        const uint16_t letter = uint16_t("?QPAL"[target]);
        live.At(now + 20, [&form, letter] { form.FormKeyDown(letter); });
        live.At(up, [this, &form, letter] {
          form.FormKeyUp(letter);
          moving = false;
        });
        break;
      }
      case 1:
        live.At(now + 20, [&form, target] { form.FormKeyDown(PositionKey(target)); });
        live.At(up, [this, &form, target] {
          form.FormKeyUp(PositionKey(target));
          moving = false;
        });
        break;
      default: {
        const PadButton button = kPadOf[target];
        live.At(now + 20, [&form, button] { form.PadButtonDown(button); });
        live.At(up, [this, &form, button] {
          form.PadButtonUp(button);
          moving = false;
        });
        break;
      }
    }
  }

  // The trace of the live game, from its starting input to its game over,
  // its times counted from that input.
  std::vector<std::string> GameTrace() const {
    std::vector<std::string> lines;
    for (const std::string& line : Lines(live.trace.str().substr(mark))) {
      lines.push_back(std::to_string(TimeOf(line) - start) + line.substr(line.find(' ')));
    }
    return lines;
  }

  static constexpr PadButton kPadOf[5] = {PadButton::B, PadButton::DpUp, PadButton::Y, PadButton::DpDown, PadButton::A};
  uint32_t seed;
  LiveSession live;
  Millis start = 0;
  size_t mark = 0;
  bool moving = false;
};

}  // namespace vorn::testing
