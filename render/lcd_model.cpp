/*
 * Turns what the controls show into ink levels over time. Commit compares each control with what
 * it last showed and opens a turn where they differ; Ink reads its levels from that turn,
 * TakeTurning reports the turns that moved enough and drops the ended ones, and NextDrawing works
 * out the next such moment. Turns are keyed by the segment's position in states_, which stays
 * fixed after construction.
 */
#include "render/lcd_model.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace vorn {

namespace {

// The response time is the crystal's fall to a tenth; a turn ends when what
// is left of it is under 2 %.
const double kTenth = std::log(10.0);
const double kGone = std::log(50.0);

Picture Shown(const TImage& control) { return control.Visible() ? control.GetPicture() : Picture{}; }

}  // namespace

LcdModel::LcdModel(std::vector<LcdSegment> segments, Rect backing) : backing_(backing) {
  for (const LcdSegment& s : segments) {
    index_[s.control] = states_.size();
    states_.push_back(State{s, Shown(*s.control)});
  }
}

void LcdModel::SetLook(const LcdLook& look) {
  look_ = look;
  turns_.clear();
  for (State& state : states_) state.shown = Shown(*state.segment.control);
}

// Chosen so that exp(-response_ms / tau) is a tenth: a response of 100 ms gives a tau of about
// 43.4 ms.
double LcdModel::GoingTau() const { return look_.response_ms / kTenth; }

double LcdModel::ComingTau() const { return GoingTau() / 2; }

double LcdModel::Going(const Turn& turn, double now) const {
  return turn.from_level * std::exp(-(now - turn.start) / GoingTau());
}

double LcdModel::Coming(const Turn& turn, double now) const { return 1 - std::exp(-(now - turn.start) / ComingTau()); }

double LcdModel::Duration(const Turn& turn, const Picture& lit) const {
  // At a response of 100 ms, ink that goes takes about 170 ms and ink that comes about 85 ms; a
  // side without a picture adds no time.
  const double going = turn.from.Empty() ? 0 : look_.response_ms * kGone / kTenth;
  const double coming = lit.Empty() ? 0 : look_.response_ms * kGone / kTenth / 2;
  return std::max(going, coming);
}

void LcdModel::Commit(double now) {
  if (Plain()) return;  // nothing to draw from it; SetLook catches up
  for (size_t i = 0; i < states_.size(); ++i) {
    State& state = states_[i];
    const TImage& control = *state.segment.control;
    if ((control.Visible() ? control.GetPicture().Identity() : nullptr) == state.shown.Identity()) continue;
    Picture shown = Shown(control);
    if (look_.response_ms > 0) {
      // The new turn starts from whatever ink is darkest on the screen now.
      Turn turn{state.shown, state.shown.Empty() ? 0.0 : 1.0, now};
      // A change in mid-turn goes on from the level reached, so the ink does not jump. With a
      // response of 100 ms, a segment lit from nothing and hidden 20 ms later fades from about
      // 0.60, not from 1.
      if (const auto running = turns_.find(i); running != turns_.end()) {
        const Turn& old = running->second;
        turn = state.shown.Empty() ? Turn{old.from, Going(old, now), now} : Turn{state.shown, Coming(old, now), now};
      }
      turn.drawn_going = turn.from_level;
      turns_[i] = std::move(turn);
    }
    state.shown = std::move(shown);
  }
}

std::vector<Rect> LcdModel::TakeTurning(double now) {
  std::vector<Rect> rects;
  for (auto it = turns_.begin(); it != turns_.end();) {
    const State& state = states_[it->first];
    Turn& turn = it->second;
    // An ended turn is reported and then erased, so Ink finds no turn at the paint that follows
    // and gives the settled levels.
    const bool ended = now - turn.start >= Duration(turn, state.shown);
    const double coming = Coming(turn, now), going = Going(turn, now);
    if (ended || std::abs(coming - turn.drawn_coming) >= kTurnStep || std::abs(going - turn.drawn_going) >= kTurnStep) {
      rects.push_back(ControlRect(*state.segment.control));
      turn.drawn_coming = coming;
      turn.drawn_going = going;
    }
    it = ended ? turns_.erase(it) : std::next(it);
  }
  return rects;
}

double LcdModel::NextDrawing() const {
  double next = std::numeric_limits<double>::infinity();
  for (const auto& [index, turn] : turns_) {
    double due = turn.start + Duration(turn, states_[index].shown);
    // The ink that goes reaches its next step down, the ink that comes its
    // next step up (never, past the last one).
    if (turn.drawn_going > kTurnStep) {
      // Solves from_level * exp(-t / tau) = drawn_going - kTurnStep for t; the test above keeps
      // the divisor positive. From level 1 with a tau of 43.4 ms, the first step is due after
      // about 2.8 ms.
      due = std::min(due, turn.start + GoingTau() * std::log(turn.from_level / (turn.drawn_going - kTurnStep)));
    }
    if (turn.drawn_coming + kTurnStep < 1) {
      due = std::min(due, turn.start - ComingTau() * std::log(1 - (turn.drawn_coming + kTurnStep)));
    }
    next = std::min(next, due);
  }
  return next;
}

bool LcdModel::Ink(const TImage& control, double now, LcdInk& ink) const {
  static const Picture kNone;
  const auto found = index_.find(&control);
  if (found == index_.end()) return false;
  const State& state = states_[found->second];
  ink = LcdInk{&kNone, 0, &state.shown, &kNone};
  if (look_.unlit > 0) {
    ink.unlit = &state.segment.unlit_from->GetPicture();
    ink.unlit_level = look_.unlit;
  }
  const auto turn = turns_.find(found->second);
  if (turn == turns_.end()) return true;
  const Turn& t = turn->second;
  ink.fading = &t.from;
  ink.coming = Coming(t, now);
  ink.going = Going(t, now);
  // Ink in both pictures climbs from where it was to full: from 0.6 with coming at 0.5 it is 0.8,
  // and from 1 it stays 1.
  ink.kept = t.from_level + (1 - t.from_level) * ink.coming;
  return true;
}

}  // namespace vorn
