// HeadlessForm: the main window run headless for the replays' own runs (the
// verifier, the rules' fingerprint): TForm1 on a virtual-time scheduler, a
// time of day set by hand that runs on with virtual time, a window that is
// only numbers, plain pictures (display/plain_pictures.h), a store in memory
// holding the entries given, and the sound off (the library is never
// called). Nothing outside the process is touched; games are recorded only
// into the replay store given (the replays' benchmark), which must outlive
// it. The main window is created (FormCreate) by the constructor.
#pragma once

#include <vector>

#include "app/Unit1.h"
#include "replay/script.h"
#include "sound/recording_sound_library.h"

namespace vorn {

struct HeadlessForm {
  HeadlessForm(const std::vector<StoreEntry>& store, TimeOfDay clock_at_start, ReplayStore* replays = nullptr);
  HeadlessForm(const HeadlessForm&) = delete;
  HeadlessForm& operator=(const HeadlessForm&) = delete;

  Scheduler scheduler;
  ManualTimeOfDay clock;
  HeadlessWindowHost window;
  HeadlessDesktop desktop;
  RecordingSoundLibrary sound_library;
  TForm1 form;
};

}  // namespace vorn
