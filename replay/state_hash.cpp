/*
 * Boils the state of play down to one 64-bit number and converts such numbers to and from text.
 * StateHash feeds every value through Fnv1a::Add, directly or by way of AddTimer. The result
 * depends on the order and number of those calls, so adding, dropping or moving one changes the
 * hashes of all states.
 */
#include "replay/state_hash.h"

namespace vorn {

namespace {

constexpr uint64_t kFnvPrime = 1099511628211u;
constexpr int kNoGlyph = 10;
constexpr int kOtherPicture = 11;

int GlyphOf(const Segments& segments, const TImage& position) {
  const Picture& picture = position.GetPicture();
  if (picture.Empty()) return kNoGlyph;
  // Digit pictures that are null are skipped, and the lowest digit whose picture matches wins.
  for (int d = 0; d <= 9; ++d) {
    if (segments.NumImg[d] != nullptr && picture.SameAs(segments.NumImg[d]->GetPicture())) return d;
  }
  return kOtherPicture;
}

void AddTimer(Fnv1a& hash, const TTimer& timer, Millis at) {
  if (!timer.Enabled()) {
    hash.Add(0);
    return;
  }
  hash.Add(1);
  hash.Add(uint64_t(timer.Interval()));
  // Time left, not the due time itself, goes in: due at 1500 with `at` 1200 adds 300, so equal
  // states reached at different times can agree.
  hash.Add(uint64_t(timer.Armed() ? timer.Due() - at : -1));
}

}  // namespace

void Fnv1a::Add(uint64_t value) {
  for (int i = 0; i < 8; ++i) {
    value_ ^= (value >> (8 * i)) & 0xffu;
    value_ *= kFnvPrime;
  }
}

uint64_t StateHash(const GameView& view, Millis at) {
  Fnv1a hash;
  const GameState& s = view.state;
  for (int32_t field : {s.GameMode, s.Score, s.Misses, int32_t(s.Playing), int32_t(s.KeyHeld), int32_t(s.MoveEnabled),
                        s.WolfPos, s.Lane, s.DisabledLane, s.MaxEnemies, s.MissSide, s.MissStep, s.ChanceStep}) {
    // Widening through int64_t keeps the sign, so -1 goes in as eight bytes of 0xff.
    hash.Add(uint64_t(int64_t(field)));
  }
  for (size_t id = 0; id < kControlCount; ++id) hash.Add(view.controls[ControlId(id)].Visible() ? 1 : 0);
  for (int i = 1; i <= 4; ++i) {
    hash.Add(view.segments.NumPos[i] != nullptr ? uint64_t(GlyphOf(view.segments, *view.segments.NumPos[i])) : 0);
  }
  const GameTimers& t = view.timers;
  for (const TTimer* timer : {&t.TimerClock, &t.TimerShip, &t.TimerEnemy, &t.TimerPoint, &t.TimerMissLong,
                              &t.TimerMissShort, &t.TimerMostraMiss, &t.TimerOver, &t.TimerChance}) {
    AddTimer(hash, *timer, at);
  }
  hash.Add(view.scheduler.Paused() ? 1 : 0);
  hash.Add(view.random.RandomState);
  return hash.Value();
}

std::string HashText(uint64_t hash) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text(16, '0');
  for (int i = 15; i >= 0; --i, hash >>= 4) text[size_t(i)] = kDigits[hash & 0xfu];
  return text;
}

bool ParseHashText(std::string_view text, uint64_t& hash) {
  if (text.size() != 16) return false;
  // Collected in a local, so `hash` stays untouched when a character is refused.
  uint64_t value = 0;
  for (char c : text) {
    int digit = 0;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else {
      return false;
    }
    value = value << 4 | uint64_t(digit);
  }
  hash = value;
  return true;
}

}  // namespace vorn
