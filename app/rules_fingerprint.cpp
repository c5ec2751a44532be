#include "app/rules_fingerprint.h"

#include <utility>

#include "app/headless_form.h"
#include "input/fixed_keys.h"
#include "platform/key_codes.h"

namespace vorn {

namespace {

// Points the catcher takes in each game before it stops catching.
constexpr int32_t kGameAPoints = 12;
constexpr int32_t kGameBFromScore = 198;
constexpr int32_t kGameBPoints = 203;
// When Game A pauses, and for how long.
constexpr Millis kPauseAt = 5000;
constexpr Millis kPauseLasts = 1500;
// No run of the reference games comes near this many steps.
constexpr int kMostSteps = 100000;

class ReferenceRun {
 public:
  explicit ReferenceRun(std::function<void(TForm1&)> after_step)
      : f_(std::vector<StoreEntry>{}, TimeOfDay{12, 0, 0}), after_step_(std::move(after_step)) {}

  uint64_t Run() {
    Input(KeyLine(Action::KeyDown, kTopRowDigit0 + 1));
    Input(KeyLine(Action::KeyUp, kTopRowDigit0 + 1));
    PlayToGameOver(kGameAPoints, true);
    Input(PadLine(PadButton::Back, true));
    Input(PadLine(PadButton::Back, false));
    GameState& s = f_.form.State();
    s.Score = kGameBFromScore;
    s.Misses = 2;
    PlayToGameOver(kGameBPoints, false);
    return hash_.Value();
  }

 private:
  void Fold() {
    hash_.Add(StateHash(f_.form.PlayView(), f_.scheduler.Now()));
    if (after_step_) after_step_(f_.form);
  }

  void Input(const Command& line) {
    f_.form.PlayInput(line);
    Fold();
  }

  // Runs the timers event by event; after each, while the score is below
  // `points`, moves the basket to the first lane holding an enemy at its foot.
  void PlayToGameOver(int32_t points, bool with_pause) {
    const GameState& s = f_.form.State();
    const Millis started = f_.scheduler.Now();
    bool paused = false;
    for (int step = 0; step < kMostSteps && s.Playing; ++step) {
      Millis due = 0;
      if (!f_.scheduler.NextDue(due)) break;
      if (with_pause && !paused && due >= started + kPauseAt) {
        paused = true;
        f_.scheduler.AdvanceBefore(started + kPauseAt);
        Input(PlainLine(Action::Pause));
        f_.scheduler.AdvanceTo(started + kPauseAt + kPauseLasts);
        Input(PlainLine(Action::Resume));
        continue;
      }
      f_.scheduler.AdvanceTo(due);
      Fold();
      if (s.Score < points) Catch();
    }
  }

  void Catch() {
    const GameState& s = f_.form.State();
    const Segments& seg = f_.form.Groups();
    for (int lane = 1; lane <= 4; ++lane) {
      if (!seg.EnemyImg[lane][5]->Visible()) continue;
      if (s.WolfPos != lane) {
        Input(KeyLine(Action::KeyDown, PositionKey(lane)));
        Input(KeyLine(Action::KeyUp, PositionKey(lane)));
      }
      return;
    }
  }

  HeadlessForm f_;
  std::function<void(TForm1&)> after_step_;
  Fnv1a hash_;
};

}  // namespace

uint64_t RunReferenceGames(const std::function<void(TForm1& form)>& after_step) {
  return ReferenceRun(after_step).Run();
}

uint64_t RulesFingerprint() {
  static const uint64_t fingerprint = RunReferenceGames(nullptr);
  return fingerprint;
}

}  // namespace vorn
