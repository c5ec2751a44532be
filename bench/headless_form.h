// HeadlessForm: the main window's logic run in virtual time without a
// window: TForm1 with the given pictures, a time of day that runs with the
// scheduler, a window that is only numbers, a store in memory and the sound
// off (the sound library is never opened).
#pragma once

#include <memory>

#include "app/Unit1.h"
#include "desktop/sdl/sdl_sound_library.h"

namespace vorn::bench {

struct HeadlessForm {
  explicit HeadlessForm(PictureProvider pictures)
      : form(Form1Services{scheduler, clock, window, desktop, sound_library,
                           [] { return std::make_unique<MemorySettingsStore>(); }, std::move(pictures)}) {
    form.FormCreate();
  }
  Scheduler scheduler;
  ManualTimeOfDay clock{scheduler};
  HeadlessWindowHost window;
  HeadlessDesktop desktop;
  SdlSoundLibrary sound_library;
  TForm1 form;
};

}  // namespace vorn::bench
