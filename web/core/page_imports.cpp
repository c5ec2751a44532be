// The page of the browser edition's module: what the core tells goes to the
// functions page_imports.js gives, which hand it to the `page` object given
// to the module at its creation.
#include <string>

#include "web/core/page_host.h"

extern "C" {
void vorn_page_control_changed(int control, int visible, int picture_of);
int vorn_page_sample_present(int sample);
void vorn_page_play_sample(int sample);
void vorn_page_silence();
void vorn_page_gain_changed(double gain);
void vorn_page_shaping_changed(int shaped);
void vorn_page_store_written(const char* name, const char* text, const char* replaced);
void vorn_page_popup(int x, int y);
void vorn_page_pause_changed(int paused);
void vorn_page_repaint_wanted();
}

namespace vorn {
namespace {

class ImportedPage : public PageEvents {
 public:
  void ControlChanged(int control, bool visible, int picture_of) override {
    vorn_page_control_changed(control, visible ? 1 : 0, picture_of);
  }
  bool SamplePresent(int sample) override { return vorn_page_sample_present(sample) != 0; }
  void PlaySample(int sample) override { vorn_page_play_sample(sample); }
  void Silence() override { vorn_page_silence(); }
  void GainChanged(double gain) override { vorn_page_gain_changed(gain); }
  void ShapingChanged(bool shaped) override { vorn_page_shaping_changed(shaped ? 1 : 0); }
  void StoreWritten(std::string_view name, std::string_view text, std::string_view replaced) override {
    vorn_page_store_written(std::string(name).c_str(), std::string(text).c_str(), std::string(replaced).c_str());
  }
  void Popup(int x, int y) override { vorn_page_popup(x, y); }
  void PauseChanged(bool paused) override { vorn_page_pause_changed(paused ? 1 : 0); }
  void RepaintWanted() override { vorn_page_repaint_wanted(); }
};

}  // namespace

PageEvents& HostPage() {
  static ImportedPage page;
  return page;
}

}  // namespace vorn
