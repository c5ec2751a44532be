// The browser edition's C API (web/core/page_api.h) driven by arbitrary call
// sequences: any call, with any numbers, in any order, before or after the
// core is made and started up. Nothing may crash or trip the sanitizers, and
// a call given a number out of its range must answer kPageApiRefused.
//
// The core lives on from one input to the next, as a page's does from one
// event to the next; an input that starts with vorn_create starts afresh.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "web/core/page_api.h"
#include "web/core/page_host.h"

namespace vorn {

PageEvents& HostPage() {
  class QuietPage : public PageEvents {
    void ControlChanged(int, bool, int) override {}
    bool SamplePresent(int) override { return true; }
    void PlaySample(int) override {}
    void Silence() override {}
    void GainChanged(double) override {}
    void ShapingChanged(bool) override {}
    void StoreWritten(std::string_view, std::string_view, std::string_view) override {}
    void Popup(int, int) override {}
    void PauseChanged(bool) override {}
    void RepaintWanted() override {}
  };
  static QuietPage page;
  return page;
}

}  // namespace vorn

namespace {

// A number as a page's script might give one: mostly near the ranges the
// calls take, sometimes anything an int holds.
int Number(FuzzedDataProvider& data) {
  return data.ConsumeBool() ? data.ConsumeIntegralInRange(-3, 90) : data.ConsumeIntegral<int>();
}

// A time in milliseconds, or a number that is none.
double Time(FuzzedDataProvider& data) {
  switch (data.ConsumeIntegralInRange(0, 4)) {
    case 0:
      return std::numeric_limits<double>::quiet_NaN();
    case 1:
      return data.ConsumeBool() ? HUGE_VAL : -HUGE_VAL;
    case 2:
      return data.ConsumeFloatingPoint<double>();
    default:
      return double(data.ConsumeIntegralInRange<int64_t>(0, 100'000'000));
  }
}

// A point's coordinate in window pixels: mostly on or near the face, often
// at the ends of the range a point may have (page_api.h), sometimes
// anything an int holds.
constexpr int kFarthestPoint = 100000;
int Coordinate(FuzzedDataProvider& data) {
  switch (data.ConsumeIntegralInRange(0, 3)) {
    case 0:
      return data.ConsumeIntegralInRange(-10, 660);
    case 1:
      return data.ConsumeIntegralInRange(-kFarthestPoint - 1, -kFarthestPoint + 1) * (data.ConsumeBool() ? 1 : -1);
    default:
      return data.ConsumeIntegral<int>();
  }
}

std::string Text(FuzzedDataProvider& data) { return data.ConsumeRandomLengthString(24); }

// A call out of its range must be refused, whatever else holds.
void RefusedWhenOutside(int answer, int value, int first, int last) {
  if ((value < first || value > last) && answer != kPageApiRefused) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  FuzzedDataProvider data(bytes, size);
  for (int step = 0; step < 64 && data.remaining_bytes() > 0; ++step) {
    switch (data.ConsumeIntegralInRange(0, 32)) {
      case 0:
        vorn_create();
        break;
      case 1:
        vorn_start_up();
        break;
      case 2:
        vorn_put_stored(Text(data).c_str(), Text(data).c_str());
        break;
      case 3: {
        const int control = Number(data);
        RefusedWhenOutside(vorn_control_visible(control), control, 0, vorn_control_count() - 1);
        vorn_control_picture(control);
        vorn_control_hint(control);
        vorn_control_name(control);
        RefusedWhenOutside(vorn_control_left(control), control, 0, vorn_control_count() - 1);
        vorn_control_top(control);
        vorn_control_width(control);
        vorn_control_height(control);
        vorn_control_art(control);
        vorn_control_sheet_x(control);
        vorn_control_sheet_y(control);
        vorn_control_cursor(control);
        vorn_move_position(control);
        break;
      }
      case 4: {
        const int x = Coordinate(data), y = Coordinate(data);
        const int answer = vorn_control_at(x, y);
        RefusedWhenOutside(answer, x, -kFarthestPoint, kFarthestPoint);
        RefusedWhenOutside(answer, y, -kFarthestPoint, kFarthestPoint);
        break;
      }
      case 5:
        vorn_advance_to(Time(data));
        vorn_next_due();
        break;
      case 6: {
        const int button = Number(data), x = Coordinate(data), y = Coordinate(data);
        const int answer = vorn_pointer_down(Number(data), button, x, y);
        RefusedWhenOutside(answer, button, 0, 2);
        RefusedWhenOutside(answer, x, -kFarthestPoint, kFarthestPoint);
        RefusedWhenOutside(answer, y, -kFarthestPoint, kFarthestPoint);
        break;
      }
      case 7: {
        const int button = Number(data), x = Coordinate(data), y = Coordinate(data);
        const int answer = vorn_pointer_up(Number(data), button, x, y);
        RefusedWhenOutside(answer, button, 0, 2);
        RefusedWhenOutside(answer, x, -kFarthestPoint, kFarthestPoint);
        RefusedWhenOutside(answer, y, -kFarthestPoint, kFarthestPoint);
        break;
      }
      case 8: {
        const int key = data.ConsumeBool() ? data.ConsumeIntegralInRange(64, 92) : Number(data);
        RefusedWhenOutside(data.ConsumeBool() ? vorn_key_down(key) : vorn_key_up(key), key, 0, 65535);
        break;
      }
      case 9: {
        const int position = Number(data);
        RefusedWhenOutside(data.ConsumeBool() ? vorn_position_down(position) : vorn_position_up(position), position, 1,
                           4);
        break;
      }
      case 10: {
        const int mode = Number(data);
        vorn_sound_mode_caption(mode);
        RefusedWhenOutside(vorn_sound_mode_plays(mode), mode, 0, vorn_sound_mode_count() - 1);
        break;
      }
      case 11:
        vorn_choose_sound_mode(Text(data).c_str());
        vorn_stored_sound_mode();
        break;
      case 12:
        vorn_forget_sound_mode();
        vorn_take_first_run();
        break;
      case 13:
        vorn_reset_hiscores();
        break;
      case 14: {
        const int position = Number(data);
        RefusedWhenOutside(vorn_key_index(position), position, 1, 4);
        break;
      }
      case 15: {
        const int k1 = Number(data), k2 = Number(data), k3 = Number(data), k4 = Number(data);
        const int answer = vorn_accept_move_keys(k1, k2, k3, k4);
        for (const int k : {k1, k2, k3, k4}) RefusedWhenOutside(answer, k, 0, 26);
        vorn_clashing_lists(k1, k2, k3, k4);
        break;
      }
      case 16: {
        const int button = Number(data);
        if (data.ConsumeBool()) {
          vorn_pad_button_down(button);
        } else {
          vorn_pad_button_up(button);
        }
        break;
      }
      case 17:
        vorn_pad_lost();
        vorn_pad_button(Text(data).c_str());
        vorn_pad_trigger_down(Number(data), Time(data));
        break;
      case 18:
        vorn_toggle_pause();
        vorn_paused();
        vorn_can_pause();
        break;
      case 19:
        vorn_set_muted(Number(data));
        vorn_muted();
        vorn_can_mute();
        break;
      case 20:
        vorn_set_pause_inactive(Number(data));
        vorn_pause_inactive();
        vorn_set_touch_screen(Number(data));
        vorn_set_vibration(Number(data));
        vorn_vibration();
        break;
      case 21:
        vorn_window_active(Number(data));
        break;
      case 22:
        vorn_set_unlit_segments(Number(data));
        vorn_unlit_segments();
        break;
      case 23:
        vorn_set_lcd_shadow(Number(data));
        vorn_lcd_shadow();
        break;
      case 24:
        vorn_set_lcd_response(Number(data));
        vorn_lcd_response();
        break;
      case 25:
        vorn_repaint_scale(Time(data));
        vorn_lcd_plain();
        break;
      case 26:
        vorn_repaint_take(Time(data));
        vorn_repaint_next_frame(Time(data));
        break;
      case 27:
        vorn_lcd_ink(Number(data), Time(data));
        break;
      case 28: {
        const int side = Number(data);
        RefusedWhenOutside(vorn_shadow_reach_at(Time(data), side), side, 0, 3);
        break;
      }
      case 29: {
        const int i = Number(data);
        vorn_unlit_segment_level(i);
        vorn_unlit_segment_caption(i);
        vorn_lcd_response_caption(i);
        vorn_device_edge(i, Time(data));
        vorn_lcd_screen(i);
        vorn_cannot_open_text(Text(data).c_str());
        RefusedWhenOutside(vorn_lcd_response_level(i), i, 0, vorn_lcd_response_level_count() - 1);
        vorn_sample_file(i);
        break;
      }
      case 30:
        vorn_lay_out(Time(data), Time(data), Time(data), Time(data), Time(data), Time(data), Number(data));
        break;
      case 31: {
        const int speaker = Number(data);
        vorn_set_volume(Number(data));
        vorn_volume();
        vorn_set_speaker(speaker);
        vorn_speaker();
        vorn_volume_caption(speaker);
        RefusedWhenOutside(vorn_volume_level(speaker), speaker, 0, vorn_volume_level_count() - 1);
        vorn_speaker_caption(speaker);
        break;
      }
      case 32: {
        const int count = data.ConsumeBool() ? data.ConsumeIntegralInRange(-1, 600) : Number(data);
        float* samples = vorn_sample_buffer(count);
        if (samples != nullptr) {
          for (int i = 0; i < count && data.remaining_bytes() > 0; ++i)
            samples[i] = data.ConsumeFloatingPointInRange<float>(-4.0f, 4.0f);
        }
        const int rate = data.ConsumeBool() ? data.ConsumeIntegralInRange(2000, 50000) : Number(data);
        RefusedWhenOutside(vorn_shape_sample(Number(data), rate), rate, kMinShapedRate, kMaxShapedRate);
        break;
      }
    }
  }
  return 0;
}
