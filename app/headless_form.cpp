#include "app/headless_form.h"

#include <memory>

#include "display/plain_pictures.h"

namespace vorn {

HeadlessForm::HeadlessForm(const std::vector<StoreEntry>& store, TimeOfDay clock_at_start, ReplayStore* replays)
    : clock(scheduler, clock_at_start),
      form(Form1Services{scheduler, clock, window, desktop, sound_library,
                         [store] {
                           auto memory = std::make_unique<MemorySettingsStore>();
                           for (const StoreEntry& entry : store) memory->PutText(entry.name, entry.text);
                           return memory;
                         },
                         PlainPicture, DataFolders{}, replays}) {
  form.FormCreate();
}

}  // namespace vorn
