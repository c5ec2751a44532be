// PageEvents: what the browser edition's core tells the page it runs in.
//
// The page implements this interface (through the imports of
// page_imports.js); tests implement it to watch the core. Every call is made
// from inside a call of the page into the core, on the page's one thread,
// and returns at once. Controls are numbered by their place in kCatalogue,
// samples by their place in kSampleFiles.
#pragma once

#include <string_view>

namespace vorn {

// The picture_of of a control that holds no picture.
inline constexpr int kNoPicture = -1;

class PageEvents {
 public:
  virtual ~PageEvents() = default;

  // Control `control` was shown or hidden, or got another picture: it is
  // now `visible`, and shows the art of control `picture_of` (its own, a
  // digit glyph, Im_Miss2's for Im_Miss3) or none (kNoPicture).
  virtual void ControlChanged(int control, bool visible, int picture_of) = 0;
  // Whether the page has sample `sample` (its file could be fetched).
  virtual bool SamplePresent(int sample) = 0;
  // Starts sample `sample` once; sounds already playing go on.
  virtual void PlaySample(int sample) = 0;
  // Stops every sound that is playing.
  virtual void Silence() = 0;
  // Every sound, playing or to come, plays at `gain` (0 .. 1; 1: as the
  // samples are).
  virtual void GainChanged(double gain) = 0;
  // The samples are shaped (`shaped`: the page passes each one, as it has
  // decoded it, through vorn_shape_sample and plays what that gives), or
  // are played as they are again. Told when it changes, and as the samples
  // load when they are shaped.
  virtual void ShapingChanged(bool shaped) = 0;
  // The store now holds `text` under `name`; `replaced` is the other
  // spelling of the name that this write took the place of, "" when none.
  virtual void StoreWritten(std::string_view name, std::string_view text, std::string_view replaced) = 0;
  // A right-button release at window point (x, y): the page opens its menu.
  virtual void Popup(int x, int y) = 0;
  // A game was paused, or resumed: the page shows or hides the face's
  // PAUSE mark (display/pause_mark.h).
  virtual void PauseChanged(bool paused) = 0;
  // Something of the face is due to be painted again (render/
  // repaint_policy.h): the page asks which areas at its next frame. Told
  // once until the page has taken them.
  virtual void RepaintWanted() = 0;
};

}  // namespace vorn
