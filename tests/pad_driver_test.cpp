// The game controller through SDL's real game-controller layer, without
// hardware: SDL's virtual joysticks stand in for the controllers, and the
// driver plays them into a main window running in virtual time. A whole
// short game from the pad, the pad unplugged while a direction is held, the
// user's mapping file with bad lines, and when the driver looks at all.
#include <SDL.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>

#include "desktop/main/pad_driver.h"
#include "desktop/qt/qsettings_store.h"
#include "platform/file_bytes.h"
#include "tests/form_harness.h"
#include "tests/made_up_mappings.h"
#include "tests/perfect_player.h"
#include "tests/strange_files.h"
#include "tests/temp_dir.h"

namespace vorn {
namespace {

class QtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "pad_driver_test";
    static char* argv[] = {name, nullptr};
    app_ = new QApplication(argc, argv);
  }
  void TearDown() override { delete app_; }

 private:
  QApplication* app_ = nullptr;
};
const auto* const kQt = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

// A controller plugged in: an SDL virtual joystick that SDL maps as a game
// controller with SDL's buttons and axes in SDL's own order (a = joystick
// button 0 ... dpright = 14; the triggers are axes 4 and 5). Needs SDL's
// game-controller layer started (SdlGamepad::Open).
class VirtualPad {
 public:
  explicit VirtualPad(const char* name = "virtual pad") {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1;
    desc.button_mask = (1u << desc.nbuttons) - 1;
    desc.axis_mask = (1u << desc.naxes) - 1;
    desc.name = name;
    joystick_ = SDL_JoystickOpen(SDL_JoystickAttachVirtualEx(&desc));
    SetTrigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, false);
    SetTrigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, false);
  }
  ~VirtualPad() { Unplug(); }
  bool Plugged() const { return joystick_ != nullptr; }

  // Its GUID as mapping files write it: without the checksum of the name
  // (the third and fourth bytes).
  std::string MappingGuid() const {
    char text[33];
    SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(joystick_), text, sizeof text);
    std::string guid = text;
    return guid.replace(4, 4, "0000");
  }
  void Set(PadButton button, bool down) {
    if (button == PadButton::LeftTrigger) return SetTrigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, down);
    if (button == PadButton::RightTrigger) return SetTrigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, down);
    SetJoystickButton(int(button), down);
  }
  void SetAxis(SDL_GameControllerAxis axis, int16_t value) { SDL_JoystickSetVirtualAxis(joystick_, axis, value); }
  void SetJoystickButton(int button, bool down) { SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0); }
  void Unplug() {
    if (joystick_ == nullptr) return;
    const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    // Device indexes move as devices come and go: find this one's now.
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
      if (SDL_JoystickGetDeviceInstanceID(index) == id) SDL_JoystickDetachVirtual(index);
    }
  }

 private:
  void SetTrigger(SDL_GameControllerAxis axis, bool down) {
    SDL_JoystickSetVirtualAxis(joystick_, axis, down ? SDL_JOYSTICK_AXIS_MAX : SDL_JOYSTICK_AXIS_MIN);
  }

  SDL_Joystick* joystick_ = nullptr;
};

std::unique_ptr<SdlGamepad> OpenGamepad() {
  Result<std::unique_ptr<SdlGamepad>> opened = SdlGamepad::Open();
  EXPECT_TRUE(opened.ok()) << opened.error();
  return opened.ok() ? std::move(opened).value() : nullptr;
}

constexpr std::chrono::milliseconds kSettle{200};

class PadDriverTest : public ::testing::Test {
 protected:
  PadDriverTest() : h_(store_), gamepad_(OpenGamepad()) {}

  // The driver over a device folder of the test's own.
  void StartDriver() {
    ASSERT_NE(gamepad_, nullptr);
    driver_ = std::make_unique<PadDriver>(
        h_.form, std::move(gamepad_), [this] { ++inputs_; }, QString::fromStdString(devices_.path().string()), kSettle);
  }
  // A press and a release, each handed on as the driver's pump does.
  void Tap(VirtualPad& pad, PadButton button) {
    ++taps_;
    pad.Set(button, true);
    driver_->Pump();
    pad.Set(button, false);
    driver_->Pump();
  }
  // Something appears in the device folder, as when a device is plugged in.
  void DeviceFileAppears(const char* name) { std::ofstream(devices_.path() / name) << ""; }
  GameState& S() { return h_.form.State(); }
  bool Shown(ControlId id) { return h_.form.Controls()[id].Visible(); }

  MemorySettingsStore store_;
  testing::FormHarness h_;
  std::unique_ptr<SdlGamepad> gamepad_;
  testing::TempDir devices_{"devices"};
  std::unique_ptr<PadDriver> driver_;
  int inputs_ = 0;
  int taps_ = 0;
};

TEST_F(PadDriverTest, AWholeShortGamePlayedFromThePad) {
  VirtualPad pad;  // plugged in before the start
  StartDriver();
  ASSERT_TRUE(driver_->Pad().Connected());
  EXPECT_TRUE(driver_->Polling());

  Tap(pad, PadButton::Start);
  ASSERT_EQ(S().GameMode, kModeGameA);
  ASSERT_TRUE(S().Playing);
  // Catch eight with the D-pad's up, y, the left trigger and a; then leave
  // the basket where it is (it still catches what comes its way) until the
  // game is over.
  const PadButton for_lane[5] = {PadButton::A, PadButton::DpUp, PadButton::Y, PadButton::LeftTrigger, PadButton::A};
  Scheduler& clock = h_.scheduler;
  while (S().Playing && clock.Now() < 600000) {
    clock.AdvanceTo(clock.Now() + 10);
    const int lane = testing::NextCatch(S(), h_.form.Groups());
    if (S().Score < 8 && lane != 0 && lane != S().WolfPos) Tap(pad, for_lane[lane]);
  }
  EXPECT_GE(S().Score, 8);
  EXPECT_FALSE(S().Playing);
  EXPECT_TRUE(h_.form.Timers().TimerOver.Enabled()) << "game over";
  EXPECT_EQ(store_.ReadInteger("HiScoreA", 0), S().Score);

  Tap(pad, PadButton::X);  // TIME: the clock
  EXPECT_EQ(S().GameMode, kModeClock);
  EXPECT_TRUE(h_.form.Timers().TimerClock.Enabled());
  EXPECT_EQ(inputs_, 2 * taps_) << "the scheduler catches up before every press and release";
}

TEST_F(PadDriverTest, UnpluggedWhileADirectionIsHeldNothingStaysHeld) {
  VirtualPad pad;
  StartDriver();
  Tap(pad, PadButton::Back);  // GAME B
  ASSERT_TRUE(S().Playing);
  pad.Set(PadButton::DpDown, true);
  driver_->Pump();
  ASSERT_EQ(S().WolfPos, 3);
  ASSERT_TRUE(S().KeyHeld);
  ASSERT_FALSE(Shown(Puls_SW));

  pad.Unplug();
  driver_->Pump();
  EXPECT_FALSE(driver_->Pad().Connected());
  EXPECT_FALSE(S().KeyHeld);
  EXPECT_TRUE(Shown(Puls_SW));
  EXPECT_TRUE(S().Playing) << "the game goes on";
  EXPECT_TRUE(h_.form.Timers().TimerEnemy.Enabled());
  EXPECT_FALSE(driver_->Polling()) << "no controller, nothing changing: nothing to look at";

  // Another one plugged in: the device folder changes, and it plays.
  VirtualPad second("second pad");
  DeviceFileAppears("event7");
  QTRY_VERIFY(driver_->Pad().Connected());
  pad.Set(PadButton::A, true);  // the first pad is gone: nothing
  second.Set(PadButton::Y, true);
  driver_->Pump();
  EXPECT_EQ(S().WolfPos, 2);
}

TEST_F(PadDriverTest, WithNoControllerItLooksOnlyForAWhileAfterTheDevicesChange) {
  StartDriver();
  EXPECT_FALSE(driver_->Pad().Connected());
  EXPECT_FALSE(driver_->Polling());
  DeviceFileAppears("event3");
  QTRY_VERIFY(driver_->Polling());
  QTRY_VERIFY_WITH_TIMEOUT(!driver_->Polling(), 5000);
  EXPECT_EQ(inputs_, 0);
}

TEST_F(PadDriverTest, ATriggerIsDownPastHalfItsTravelAndUpBelowAQuarter) {
  VirtualPad pad;
  StartDriver();
  Tap(pad, PadButton::Start);
  struct Step {
    int16_t joystick;  // the joystick's axis; the trigger's travel is half of it plus a half
    bool held;
  };
  // Nearly half way, a little past it, back to a third, to a fifth.
  for (const Step& step : {Step{-3000, false}, Step{3000, true}, Step{-10000, true}, Step{-20000, false}}) {
    SCOPED_TRACE(step.joystick);
    pad.SetAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, step.joystick);
    driver_->Pump();
    EXPECT_EQ(S().KeyHeld, step.held);
    EXPECT_EQ(Shown(Puls_SW), !step.held);
  }
  EXPECT_EQ(S().WolfPos, 3);
}

TEST_F(PadDriverTest, OnlyTheFirstControllerPlays) {
  VirtualPad first("first pad");
  VirtualPad second("second pad");
  StartDriver();
  second.Set(PadButton::Start, true);
  driver_->Pump();
  EXPECT_TRUE(Shown(Puls_GameA));
  first.Set(PadButton::Start, true);
  driver_->Pump();
  EXPECT_FALSE(Shown(Puls_GameA));
}

// The user's mappings come from gamecontrollerdb.txt in the settings folder,
// read with SDL's own loader: lines it cannot use are skipped, the others
// apply. Here the user's line swaps start and back.
TEST(PadMappingTest, TheUsersMappingsApplyAndBadLinesAreSkipped) {
  MemorySettingsStore store;
  testing::FormHarness h(store);
  // SDL's layer up while the pad is plugged in, before the program starts.
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
  auto pad = std::make_unique<VirtualPad>();
  const std::filesystem::path folder = UserSettingsFolder().toStdString();
  ASSERT_FALSE(folder.empty());
  std::filesystem::create_directories(folder);
  std::ofstream(folder / kMappingFile) << "# my controllers\n"
                                       << "this line is no mapping at all\n"
                                       << "nonsense,Broken pad,a:q9,,platform:Linux,\n"
                                       << pad->MappingGuid() << ",Other system,start:b0,platform:Windows,\n"
                                       << pad->MappingGuid()
                                       << ",Swapped pad,a:b0,b:b1,x:b2,y:b3,back:b6,start:b4,"
                                          "dpup:b11,dpdown:b12,dpleft:b13,dpright:b14,platform:Linux,\n";
  std::unique_ptr<PadDriver> driver = StartPad(h.form, [] {});
  ASSERT_NE(driver, nullptr);
  ASSERT_TRUE(driver->Pad().Connected());
  pad->SetJoystickButton(4, true);  // back in SDL's order, start in the user's line
  driver->Pump();
  EXPECT_TRUE(h.form.Controls()[Im_GameA].Visible());
  EXPECT_FALSE(h.form.Controls()[Im_GameB].Visible());
  std::filesystem::remove(folder / kMappingFile);
  pad.reset();
  driver.reset();
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

TEST(PadMappingTest, AMappingFileThatCannotBeReadIsNamedAndNoMappingFileIsNone) {
  std::unique_ptr<SdlGamepad> pad = OpenGamepad();
  ASSERT_NE(pad, nullptr);
  testing::TempDir dir("mappings");
  const Result<int> unreadable = pad->AddMappingsFromFile(dir.path().string());
  ASSERT_FALSE(unreadable.ok());
  EXPECT_NE(unreadable.error().find(dir.path().string()), std::string::npos) << unreadable.error();
  const Result<int> missing = pad->AddMappingsFromFile((dir.path() / kMappingFile).string());
  ASSERT_TRUE(missing.ok());
  EXPECT_EQ(missing.value(), 0);
}

// Something that is no mapping file at all in its place: named at once, and
// the controller plays with SDL's own mappings.
TEST(PadMappingTest, WhatIsNoRegularFileOrTooLargeIsNamedAtOnce) {
  std::unique_ptr<SdlGamepad> pad = OpenGamepad();
  ASSERT_NE(pad, nullptr);
  testing::TempDir dir("mappings");
  for (const testing::StrangeCase& c : testing::kStrangeFiles) {
    SCOPED_TRACE(c.label);
    const std::string path = (dir.path() / c.name).string();
    ASSERT_TRUE(testing::MakeStrange(path, c.kind, kMaxMappingBytes));
    const testing::HangGuard guard;
    const Result<int> read = pad->AddMappingsFromFile(path);
    ASSERT_FALSE(read.ok());
    EXPECT_NE(read.error().find(path), std::string::npos) << read.error();
  }
}

// A file of 100 000 lines, one of them for the pad: SDL is handed that one
// alone, when the pad is plugged in after the start, and it applies.
TEST(PadMappingTest, AHugeFileHandsSdlOnlyTheLinesOfTheControllersPluggedIn) {
  MemorySettingsStore store;
  testing::FormHarness h(store);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
  const std::string guid = VirtualPad().MappingGuid();
  const int sdl_own = SDL_GameControllerNumMappings();  // with the one SDL made for the pad
  const std::filesystem::path folder = UserSettingsFolder().toStdString();
  ASSERT_FALSE(folder.empty());
  std::filesystem::create_directories(folder);
  {
    std::ofstream file(folder / kMappingFile);
    for (int i = 0; i < 100000; ++i) {
      file << testing::MadeUpMappingLine(i);
      if (i == 50000) {
        file << guid
             << ",Swapped pad,a:b0,b:b1,x:b2,y:b3,back:b6,start:b4,"
                "dpup:b11,dpdown:b12,dpleft:b13,dpright:b14,platform:Linux,\n";
      }
    }
  }
  std::unique_ptr<PadDriver> driver = StartPad(h.form, [] {});
  ASSERT_NE(driver, nullptr);
  EXPECT_EQ(SDL_GameControllerNumMappings(), sdl_own) << "no controller is plugged in";
  VirtualPad pad;
  driver->Pump();
  ASSERT_TRUE(driver->Pad().Connected());
  // SDL knows none of the file's other controllers.
  for (int i : {0, 50000, 99999}) {
    char* mapping = SDL_GameControllerMappingForGUID(SDL_JoystickGetGUIDFromString(testing::MadeUpPadGuid(i).c_str()));
    EXPECT_EQ(mapping, nullptr) << testing::MadeUpPadGuid(i) << ": " << mapping;
    SDL_free(mapping);
  }
  pad.SetJoystickButton(4, true);  // back in SDL's order, start in the user's line
  driver->Pump();
  EXPECT_TRUE(h.form.Controls()[Im_GameA].Visible());
  std::filesystem::remove(folder / kMappingFile);
  pad.Unplug();
  driver.reset();
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

TEST(PadButtonNameTest, TheNamesAreSdls) {
  for (int b = 0; b <= SDL_CONTROLLER_BUTTON_DPAD_RIGHT; ++b) {
    EXPECT_EQ(PadButtonName(PadButton(b)), SDL_GameControllerGetStringForButton(SDL_GameControllerButton(b)));
  }
  EXPECT_EQ(PadButtonName(PadButton::LeftTrigger), SDL_GameControllerGetStringForAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT));
  EXPECT_EQ(PadButtonName(PadButton::RightTrigger),
            SDL_GameControllerGetStringForAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT));
}

}  // namespace
}  // namespace vorn
