// The browser edition's C API, natively: a number out of its range, or a call
// made before what it needs, is refused with kPageApiRefused (or null), says
// why in vorn_last_error and changes nothing the page could see; the same
// calls in range do what they say.
//
// The C API holds one core for the whole program, so each test begins with
// vorn_create (ctest runs every test in a process of its own; the first test
// also finds no core at all when the file is run as a whole).
#include <gtest/gtest.h>

#include <map>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "web/core/page_api.h"
#include "web/core/page_host.h"

namespace vorn {

namespace {

// Counts what the core tells the page.
class CountingPage : public PageEvents {
 public:
  void ControlChanged(int, bool, int) override { ++events; }
  bool SamplePresent(int) override { return true; }
  void PlaySample(int) override { ++events; }
  void Silence() override { ++events; }
  void GainChanged(double) override { ++events; }
  void ShapingChanged(bool) override { ++events; }
  void StoreWritten(std::string_view, std::string_view, std::string_view) override { ++events; }
  void Popup(int, int) override { ++events; }
  void PauseChanged(bool) override { ++events; }
  void RepaintWanted() override { ++events; }

  int events = 0;
};

CountingPage counting_page;

}  // namespace

PageEvents& HostPage() { return counting_page; }

namespace {

// What the page can see of the core: every control, the keys, the options
// and looks, the next timer event.
std::vector<double> Seen() {
  std::vector<double> seen;
  for (int i = 0; i < vorn_control_count(); ++i) {
    seen.push_back(vorn_control_visible(i));
    seen.push_back(vorn_control_picture(i));
  }
  for (int position = 1; position <= 4; ++position) seen.push_back(vorn_key_index(position));
  for (int value : {vorn_paused(), vorn_muted(), vorn_pause_inactive(), vorn_vibration(), vorn_unlit_segments(),
                    vorn_lcd_shadow(), vorn_lcd_response(), vorn_volume(), vorn_speaker()}) {
    seen.push_back(value);
  }
  seen.push_back(vorn_next_due());
  return seen;
}

void StartAfresh() {
  vorn_create();
  ASSERT_EQ(vorn_put_stored("SoundMode", "2"), 0);
  ASSERT_EQ(vorn_start_up(), 0);
  ASSERT_EQ(vorn_choose_sound_mode("(no sound)"), 1);
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(PageApiTest, TheRedButtonsAreTheFourPositions) {
  // Upper left, upper right, lower left, lower right; every other control 0.
  const std::map<std::string, int> positions{{"Puls_NW", 1}, {"Puls_NE", 2}, {"Puls_SW", 3}, {"Puls_SE", 4}};
  for (int control = 0; control < vorn_control_count(); ++control) {
    const auto found = positions.find(vorn_control_name(control));
    EXPECT_EQ(vorn_move_position(control), found == positions.end() ? 0 : found->second) << vorn_control_name(control);
  }
}

TEST(PageApiTest, WithoutACoreOnlyTheFixedFactsAnswer) {
  EXPECT_EQ(vorn_control_count(), 75);
  EXPECT_STREQ(vorn_control_name(0), "Im_Base");
  EXPECT_EQ(vorn_start_up(), kPageApiRefused);
  EXPECT_EQ(vorn_key_down(65), kPageApiRefused);
  EXPECT_EQ(vorn_advance_to(10), kPageApiRefused);
  EXPECT_EQ(vorn_control_visible(0), kPageApiRefused);
  EXPECT_EQ(vorn_set_touch_screen(1), kPageApiRefused);
  EXPECT_EQ(vorn_lcd_ink(20, 0), nullptr);
  EXPECT_NE(std::string(vorn_last_error()).find("vorn_lcd_ink"), std::string::npos) << vorn_last_error();
}

TEST(PageApiTest, BeforeStartUpInputsAndCommandsAreRefused) {
  vorn_create();
  counting_page.events = 0;
  EXPECT_EQ(vorn_key_down(65), kPageApiRefused);
  EXPECT_EQ(vorn_choose_sound_mode("(no sound)"), kPageApiRefused);
  EXPECT_EQ(vorn_toggle_pause(), kPageApiRefused);
  EXPECT_EQ(vorn_set_lcd_shadow(1), kPageApiRefused);
  EXPECT_EQ(vorn_set_vibration(0), kPageApiRefused);
  EXPECT_EQ(vorn_vibration(), kPageApiRefused);
  EXPECT_EQ(counting_page.events, 0);
  EXPECT_EQ(vorn_start_up(), 0);
  EXPECT_EQ(vorn_start_up(), kPageApiRefused) << "start-up happens once";
  EXPECT_NE(std::string(vorn_last_error()).find("vorn_start_up"), std::string::npos) << vorn_last_error();
  EXPECT_EQ(vorn_choose_sound_mode("(no sound)"), 1);
  EXPECT_EQ(vorn_key_down(65), 0);
}

struct RefusedCall {
  const char* call;
  std::function<bool()> refused;  // called: whether the answer is the refusal
};
void PrintTo(const RefusedCall& c, std::ostream* os) { *os << c.call; }

class PageApiRefusalTest : public ::testing::TestWithParam<RefusedCall> {};

TEST_P(PageApiRefusalTest, ChangesNothingAndSaysWhy) {
  StartAfresh();
  ASSERT_EQ(vorn_advance_to(1000), 0);
  const std::vector<double> before = Seen();
  counting_page.events = 0;
  EXPECT_TRUE(GetParam().refused());
  EXPECT_NE(std::string(vorn_last_error()).find(GetParam().call), std::string::npos) << vorn_last_error();
  EXPECT_EQ(counting_page.events, 0);
  EXPECT_EQ(Seen(), before);
}

bool Refused(int answer) { return answer == kPageApiRefused; }

INSTANTIATE_TEST_SUITE_P(
    OutOfRange, PageApiRefusalTest,
    ::testing::Values(
        RefusedCall{"vorn_control_visible", [] { return Refused(vorn_control_visible(-1)); }},
        RefusedCall{"vorn_control_picture", [] { return Refused(vorn_control_picture(75)); }},
        RefusedCall{"vorn_control_name", [] { return vorn_control_name(75) == nullptr; }},
        RefusedCall{"vorn_control_hint", [] { return vorn_control_hint(-7) == nullptr; }},
        RefusedCall{"vorn_control_width", [] { return Refused(vorn_control_width(1 << 30)); }},
        RefusedCall{"vorn_sound_mode_caption", [] { return vorn_sound_mode_caption(3) == nullptr; }},
        RefusedCall{"vorn_sample_file", [] { return vorn_sample_file(7) == nullptr; }},
        RefusedCall{"vorn_unlit_segment_level", [] { return Refused(vorn_unlit_segment_level(-1)); }},
        RefusedCall{"vorn_clashing_lists", [] { return Refused(vorn_clashing_lists(17, 27, 1, 12)); }},
        RefusedCall{"vorn_shadow_reach_at", [] { return Refused(vorn_shadow_reach_at(2, 4)); }},
        RefusedCall{"vorn_shadow_reach_at", [] { return Refused(vorn_shadow_reach_at(kNaN, 0)); }},
        RefusedCall{"vorn_lay_out", [] { return vorn_lay_out(0, 844, 0, 0, 0, 0, 1) == nullptr; }},
        RefusedCall{"vorn_move_position", [] { return Refused(vorn_move_position(75)); }},
        RefusedCall{"vorn_lay_out", [] { return vorn_lay_out(390, kNaN, 0, 0, 0, 0, 1) == nullptr; }},
        RefusedCall{"vorn_lay_out", [] { return vorn_lay_out(390, 844, -1, 0, 0, 0, 1) == nullptr; }},
        RefusedCall{"vorn_lay_out", [] { return vorn_lay_out(390, 844, 0, 0, 0, 1e9, 1) == nullptr; }},
        RefusedCall{"vorn_lay_out", [] { return vorn_lay_out(390, 844, 0, 0, 0, 0, 2) == nullptr; }},
        RefusedCall{"vorn_position_down", [] { return Refused(vorn_position_down(5)); }},
        RefusedCall{"vorn_position_up", [] { return Refused(vorn_position_up(0)); }},
        RefusedCall{"vorn_key_down", [] { return Refused(vorn_key_down(65536 + 65)); }},
        RefusedCall{"vorn_key_up", [] { return Refused(vorn_key_up(-1)); }},
        // A right press on the face would open the menu; button 3 is none.
        RefusedCall{"vorn_pointer_down", [] { return Refused(vorn_pointer_down(1, 3, 300, 200)); }},
        RefusedCall{"vorn_pointer_up", [] { return Refused(vorn_pointer_up(1, -1, 300, 200)); }},
        RefusedCall{"vorn_key_index", [] { return Refused(vorn_key_index(5)); }},
        RefusedCall{"vorn_accept_move_keys", [] { return Refused(vorn_accept_move_keys(23, 16, 1, 27)); }},
        RefusedCall{"vorn_accept_move_keys", [] { return Refused(vorn_accept_move_keys(-1, 16, 1, 12)); }},
        RefusedCall{"vorn_pad_button_down", [] { return Refused(vorn_pad_button_down(-1)); }},
        RefusedCall{"vorn_pad_button_up", [] { return Refused(vorn_pad_button_up(1 << 20)); }},
        RefusedCall{"vorn_advance_to", [] { return Refused(vorn_advance_to(kNaN)); }},
        RefusedCall{"vorn_advance_to", [] { return Refused(vorn_advance_to(kInfinity)); }},
        RefusedCall{"vorn_advance_to", [] { return Refused(vorn_advance_to(1e300)); }},
        RefusedCall{"vorn_repaint_scale", [] { return Refused(vorn_repaint_scale(0)); }},
        RefusedCall{"vorn_repaint_take", [] { return vorn_repaint_take(-kInfinity) == nullptr; }},
        RefusedCall{"vorn_repaint_next_frame", [] { return Refused(int(vorn_repaint_next_frame(kNaN))); }},
        RefusedCall{"vorn_device_edge", [] { return Refused(vorn_device_edge(100, -2)); }},
        RefusedCall{"vorn_lcd_screen", [] { return Refused(vorn_lcd_screen(4)); }},
        RefusedCall{"vorn_unlit_segment_caption", [] { return vorn_unlit_segment_caption(5) == nullptr; }},
        RefusedCall{"vorn_cannot_open_text", [] { return vorn_cannot_open_text(nullptr) == nullptr; }},
        RefusedCall{"vorn_lcd_ink", [] { return vorn_lcd_ink(75, 0) == nullptr; }},
        RefusedCall{"vorn_put_stored", [] { return Refused(vorn_put_stored(nullptr, "1")); }},
        RefusedCall{"vorn_choose_sound_mode", [] { return Refused(vorn_choose_sound_mode(nullptr)); }},
        RefusedCall{"vorn_pad_button", [] { return Refused(vorn_pad_button(nullptr)); }},
        // Every call of a number, at its edges and at the ends of an int.
        RefusedCall{"vorn_control_visible", [] { return Refused(vorn_control_visible(9999)); }},
        RefusedCall{"vorn_control_left", [] { return Refused(vorn_control_left(-1)); }},
        RefusedCall{"vorn_control_top", [] { return Refused(vorn_control_top(INT_MIN)); }},
        RefusedCall{"vorn_control_height", [] { return Refused(vorn_control_height(INT_MAX)); }},
        RefusedCall{"vorn_control_art", [] { return Refused(vorn_control_art(75)); }},
        RefusedCall{"vorn_control_sheet_x", [] { return Refused(vorn_control_sheet_x(-1)); }},
        RefusedCall{"vorn_control_sheet_y", [] { return Refused(vorn_control_sheet_y(75)); }},
        RefusedCall{"vorn_control_cursor", [] { return Refused(vorn_control_cursor(INT_MIN)); }},
        RefusedCall{"vorn_sound_mode_plays", [] { return Refused(vorn_sound_mode_plays(-1)); }},
        RefusedCall{"vorn_lcd_response_level", [] { return Refused(vorn_lcd_response_level(INT_MAX)); }},
        RefusedCall{"vorn_lcd_response_caption", [] { return vorn_lcd_response_caption(-1) == nullptr; }},
        RefusedCall{"vorn_lcd_ink", [] { return vorn_lcd_ink(INT_MIN, 0) == nullptr; }},
        RefusedCall{"vorn_device_edge", [] { return Refused(vorn_device_edge(INT_MAX, 1)); }},
        RefusedCall{"vorn_key_index", [] { return Refused(vorn_key_index(INT_MIN)); }},
        RefusedCall{"vorn_pad_button_down", [] { return Refused(vorn_pad_button_down(INT_MAX)); }},
        // A point further than any screen reaches: no difference of
        // coordinates may overflow (a press captured by GAME A and released
        // at INT_MIN did).
        RefusedCall{"vorn_control_at", [] { return Refused(vorn_control_at(INT_MIN, 50)); }},
        RefusedCall{"vorn_control_at", [] { return Refused(vorn_control_at(300, 100001)); }},
        RefusedCall{"vorn_pointer_down", [] { return Refused(vorn_pointer_down(1, 0, -100001, 53)); }},
        RefusedCall{"vorn_pointer_up", [] { return Refused(vorn_pointer_up(1, 0, 568, INT_MIN)); }},
        RefusedCall{"vorn_pointer_up", [] { return Refused(vorn_pointer_up(1, 0, INT_MAX, 53)); }},
        RefusedCall{"vorn_volume_level", [] { return Refused(vorn_volume_level(6)); }},
        RefusedCall{"vorn_volume_caption", [] { return vorn_volume_caption(-1) == nullptr; }},
        RefusedCall{"vorn_speaker_caption", [] { return vorn_speaker_caption(2) == nullptr; }},
        RefusedCall{"vorn_set_speaker", [] { return Refused(vorn_set_speaker(2)); }},
        RefusedCall{"vorn_set_speaker", [] { return Refused(vorn_set_speaker(-1)); }},
        RefusedCall{"vorn_sample_buffer", [] { return vorn_sample_buffer(0) == nullptr; }},
        RefusedCall{"vorn_sample_buffer", [] { return vorn_sample_buffer(kMaxShapedSamples + 1) == nullptr; }},
        RefusedCall{"vorn_shape_sample", [] { return Refused(vorn_shape_sample(kMaxShapedSamples + 1, 48000)); }},
        RefusedCall{"vorn_shape_sample",
                    [] { return vorn_sample_buffer(8) != nullptr && Refused(vorn_shape_sample(8, 2999)); }},
        RefusedCall{"vorn_shape_sample",
                    [] { return vorn_sample_buffer(8) != nullptr && Refused(vorn_shape_sample(9, 48000)); }}),
    [](const ::testing::TestParamInfo<RefusedCall>& p) {
      return std::string(p.param.call).substr(5) + std::to_string(p.index);
    });

// The same calls in range act: the refusals above are not blanket ones.
TEST(PageApiTest, CallsInRangeAct) {
  StartAfresh();
  EXPECT_EQ(vorn_accept_move_keys(23, 16, 1, 12), 0);
  EXPECT_EQ(vorn_key_index(1), 23);
  EXPECT_EQ(vorn_key_index(4), 12);
  EXPECT_EQ(vorn_clashing_lists(23, 23, 1, 12), (1 << 1) | (1 << 2));
  EXPECT_GT(vorn_shadow_reach_at(2, 2), 0);
  EXPECT_STREQ(vorn_sound_mode_caption(2), "(no sound)");
  EXPECT_EQ(vorn_advance_to(5000), 0);
  counting_page.events = 0;
  EXPECT_EQ(vorn_pointer_down(1, 0, 568, 53), 0);  // GAME A
  EXPECT_EQ(vorn_pointer_up(1, 0, 568, 53), 0);
  EXPECT_GT(counting_page.events, 0);
  EXPECT_GT(vorn_next_due(), 5000) << "the game's timers run";
  EXPECT_EQ(vorn_key_down(87), 0);  // W: the upper-left position now
  EXPECT_EQ(vorn_key_up(87), 0);
  EXPECT_EQ(vorn_pointer_down(2, 2, 100000, -100000), 0);  // the farthest point, off the face
  EXPECT_EQ(vorn_pointer_up(2, 2, -100000, 100000), 0);
  EXPECT_STREQ(vorn_control_name(vorn_control_at(568, 53)), "Puls_GameA");
}

// The volume's steps and the speakers as the menu shows them; a volume
// taken to its step, both stored and told to the page while the sound
// plays; a sample handed over shaped as the speaker says.
TEST(PageApiTest, VolumeAndSpeakerAreStoredToldAndShapeTheSamples) {
  ASSERT_EQ(vorn_volume_level_count(), 6);
  EXPECT_EQ(vorn_volume_level(0), 5);
  EXPECT_EQ(vorn_volume_level(5), 100);
  EXPECT_STREQ(vorn_volume_caption(2), "25 %");
  ASSERT_EQ(vorn_speaker_count(), 2);
  EXPECT_STREQ(vorn_speaker_caption(0), "Clean");
  EXPECT_STREQ(vorn_speaker_caption(1), "Handheld");

  vorn_create();
  ASSERT_EQ(vorn_start_up(), 0);
  ASSERT_EQ(vorn_choose_sound_mode("Windows MM"), 1);
  EXPECT_EQ(vorn_volume(), 100);
  EXPECT_EQ(vorn_speaker(), 0);
  counting_page.events = 0;
  EXPECT_EQ(vorn_set_volume(60), 0);
  EXPECT_EQ(vorn_volume(), 50);
  EXPECT_EQ(vorn_set_speaker(1), 0);
  EXPECT_EQ(vorn_speaker(), 1);
  EXPECT_EQ(counting_page.events, 4) << "two stored, two told";

  // A 500 Hz tone at 22050 Hz, shaped by the handheld speaker, then as it
  // is with the speaker Clean.
  constexpr int kCount = 11025;
  const auto tone = [](int i) { return float(0.5 * std::sin(2 * std::numbers::pi * 500 * i / 22050.0)); };
  const auto energy = [](const float* samples) {
    double sum = 0;
    for (int i = kCount / 2; i < kCount; ++i) sum += double(samples[i]) * samples[i];  // past the start
    return sum;
  };
  float* samples = vorn_sample_buffer(kCount);
  ASSERT_NE(samples, nullptr);
  for (int i = 0; i < kCount; ++i) samples[i] = tone(i);
  const double clean = energy(samples);
  ASSERT_EQ(vorn_shape_sample(kCount, 22050), 0);
  EXPECT_LT(10 * std::log10(energy(samples) / clean), -25);
  EXPECT_EQ(vorn_set_speaker(0), 0);
  for (int i = 0; i < kCount; ++i) samples[i] = tone(i);
  ASSERT_EQ(vorn_shape_sample(kCount, 22050), 0);
  for (int i = 0; i < kCount; ++i) ASSERT_EQ(samples[i], tone(i));
}

// Vibration follows what the page says of the touch screen until a choice
// is stored; a flag is 0 or any other number for on.
TEST(PageApiTest, VibrationFollowsTheTouchScreenUntilChosen) {
  vorn_create();
  EXPECT_EQ(vorn_set_touch_screen(5), 0);
  ASSERT_EQ(vorn_start_up(), 0);
  EXPECT_EQ(vorn_vibration(), 1);
  EXPECT_EQ(vorn_set_touch_screen(0), 0);
  EXPECT_EQ(vorn_vibration(), 0);
  EXPECT_EQ(vorn_set_vibration(-3), 0);
  EXPECT_EQ(vorn_vibration(), 1) << "the choice stored holds without a touch screen";
  EXPECT_EQ(vorn_set_touch_screen(1), 0);
  EXPECT_EQ(vorn_set_vibration(0), 0);
  EXPECT_EQ(vorn_vibration(), 0);
}

}  // namespace
}  // namespace vorn
