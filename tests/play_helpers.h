// A main window playing Game A or Game B in virtual time, with the small
// helpers the play tests share: the ramps as text, the sounds by name, the
// miss marks and figures as text, and the move keys.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/form_harness.h"

namespace vorn::testing {

// The default move keys Q, P, A, L by position.
inline constexpr uint16_t kMoveKey[5] = {0, 'Q', 'P', 'A', 'L'};

struct Play {
  explicit Play(MemorySettingsStore& store)
      : h(store), s(h.form.State()), t(h.form.Timers()), seg(h.form.Groups()), game(h.form.GameCore()) {}

  FormHarness h;
  GameState& s;
  GameTimers& t;
  Segments& seg;
  Game& game;

  void SoundOn() {
    h.form.Sound().SetSoundOn(true);
    h.form.Sound().LoadSamples(1);
    heard_ = h.sound_library.Calls().size();
  }

  // Presses and releases GAME A (mode 1) or GAME B (mode 2) now.
  void Start(int mode) {
    if (mode == kModeGameA) {
      game.Puls_GameAMouseDown(TMouseButton::Left);
      game.Puls_GameAMouseUp(TMouseButton::Left);
    } else {
      game.Puls_GameBMouseDown(TMouseButton::Left);
      game.Puls_GameBMouseUp(TMouseButton::Left);
    }
  }

  void Acl() {
    game.Puls_ACLMouseDown(TMouseButton::Left);
    game.Puls_ACLMouseUp(TMouseButton::Left);
  }

  Millis Now() const { return h.scheduler.Now(); }
  void At(Millis time) { h.scheduler.AdvanceTo(time); }

  // A short press of the move key of `position`.
  void Move(int position) {
    h.form.FormKeyDown(kMoveKey[position]);
    h.form.FormKeyUp(kMoveKey[position]);
  }

  bool Enemy(int lane, int step) const { return seg.EnemyImg[lane][step]->Visible(); }

  // The ramps NW NE SW SE, step 1 first: "..... o.... ..o.. ....o".
  std::string Grid() const {
    std::string grid;
    for (int lane = 1; lane <= 4; ++lane) {
      if (lane > 1) grid += ' ';
      for (int step = 1; step <= 5; ++step) grid += Enemy(lane, step) ? 'o' : '.';
    }
    return grid;
  }

  // Puts the enemies on the ramps as a grid string of Grid()'s form shows them.
  void SetGrid(const std::string& grid) {
    for (int lane = 1; lane <= 4; ++lane) {
      for (int step = 1; step <= 5; ++step) {
        seg.EnemyImg[lane][step]->SetVisible(grid.at(size_t((lane - 1) * 6 + step - 1)) == 'o');
      }
    }
  }

  // MissImg[1..3] as "100": 1 shown, 0 hidden.
  std::string Marks() const {
    std::string marks;
    for (int i = 1; i <= 3; ++i) marks += seg.MissImg[i]->Visible() ? '1' : '0';
    return marks;
  }

  void SetMarks(const std::string& marks) {
    for (int i = 1; i <= 3; ++i) seg.MissImg[i]->SetVisible(marks.at(size_t(i - 1)) == '1');
  }

  // HitImg[side][1..6] as "110000".
  std::string Hits(int side) const {
    std::string hits;
    for (int i = 1; i <= 6; ++i) hits += seg.HitImg[side][i]->Visible() ? '1' : '0';
    return hits;
  }

  // The sounds started since the last call, by sample name ("NW", "Point"),
  // with "stop" for a stop of every sound.
  std::vector<std::string> NewSounds() {
    std::vector<std::string> sounds = SoundsHeard(h.sound_library, heard_);
    heard_ = h.sound_library.Calls().size();
    return sounds;
  }

 private:
  size_t heard_ = 0;
};

}  // namespace vorn::testing
