// LcdModel: the liquid crystal of a surface's segments, as a real LCD shows
// it: unlit segments faintly seen, a shadow under the ink, and the time the
// crystal takes to turn (docs/display.md tells why each is as it is).
//
// A segment is a control whose picture is liquid-crystal ink on the screen;
// it is lit while it is visible with a picture (a digit position is lit
// with the glyph it holds). Unlit, it shows the picture of its `unlit_from`
// control at the look's `unlit` strength: its own picture, or for a digit
// position the glyph that lights all seven of its segments.
//
// With a response time the ink follows the crystal: Commit, called when the
// surface's changes are about to be shown, notes what each segment shows
// now; a segment that shows something else than before starts to turn. Ink
// that goes fades like a relaxing crystal, exp(-t / tau): to a tenth in the
// response time, gone (under 2 %) in 1.7 times that; ink that comes darkens
// twice as fast, as a driven crystal does, and is there (over 98 %) in half
// the time. Ink a glyph keeps when another replaces it stays dark. A turning
// segment needs drawing again once its ink has moved by a visible step
// (kTurnStep) or its turn has ended. The model is purely visual: it never
// touches a control, and time is whatever clock the caller reads
// (milliseconds).
//
// The controls must outlive the model.
#pragma once

#include <unordered_map>
#include <vector>

#include "platform/image_surface.h"
#include "platform/picture.h"

namespace vorn {

// The smallest change of a turning segment's ink worth drawing.
inline constexpr double kTurnStep = 1.0 / 16;

struct LcdLook {
  double unlit = 0;     // how dark an unlit segment is, 0 (unseen) .. 1
  bool shadow = false;  // segments cast a shadow on the screen's backing
  int response_ms = 0;  // 0: the ink turns at once

  bool operator==(const LcdLook&) const = default;
};

struct LcdSegment {
  const TImage* control;
  const TImage* unlit_from;
};

// How a segment's ink is drawn at a moment: the unlit picture at its
// strength, then the ink it shows now (`lit`) and the ink it is losing
// (`fading`), pixel by pixel: a pixel of both at `kept`, a pixel of `lit`
// alone at `coming`, of `fading` alone at `going` (0..1 each). The pictures
// (never null, the empty picture for none) stay valid until the model or
// the control next changes.
struct LcdInk {
  const Picture* unlit;
  double unlit_level = 0;
  const Picture* lit;
  const Picture* fading;
  double coming = 1;
  double kept = 1;
  double going = 0;
};

class LcdModel {
 public:
  LcdModel(std::vector<LcdSegment> segments, Rect backing);

  const LcdLook& Look() const { return look_; }
  // A new look; the turning segments end their turn, each segment shows
  // what its control shows.
  void SetLook(const LcdLook& look);
  // Where the segments' shadows fall (the screen's backing).
  const Rect& Backing() const { return backing_; }
  // Whether the look draws anything else than the lit segments as they are.
  bool Plain() const { return look_ == LcdLook{}; }

  // Notes what each segment shows at `now` (with the plain look nothing is
  // needed: the segments are drawn as they are).
  void Commit(double now);
  // Whether any segment is still turning.
  bool Turning() const { return !turns_.empty(); }
  // The rectangles (face pixels) of the turning segments that need drawing
  // again at `now`; a turn that has ended by `now` is in it one last time.
  std::vector<Rect> TakeTurning(double now);
  // When a turning segment next needs drawing (ms, on the caller's clock).
  double NextDrawing() const;

  bool IsSegment(const TImage& control) const { return index_.count(&control) != 0; }
  // How `control` is drawn at `now`; false when it is no segment.
  bool Ink(const TImage& control, double now, LcdInk& ink) const;

 private:
  struct Turn {
    Picture from;       // the ink it showed when the turn began
    double from_level;  // and how dark that ink was
    double start;
    double drawn_coming = 0;  // the levels it was last drawn at
    double drawn_going = 0;
  };
  struct State {
    LcdSegment segment;
    Picture shown;  // as of the last Commit
  };
  double Coming(const Turn& turn, double now) const;
  double Going(const Turn& turn, double now) const;
  double ComingTau() const;
  double GoingTau() const;
  // How long a turn lasts, for a segment that shows `lit`.
  double Duration(const Turn& turn, const Picture& lit) const;

  std::vector<State> states_;
  std::unordered_map<const TImage*, size_t> index_;
  std::unordered_map<size_t, Turn> turns_;
  Rect backing_;
  LcdLook look_;
};

}  // namespace vorn
