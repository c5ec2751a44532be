// The look for silence that closes the audio device runs only while a device
// is open, checked on SDL's "dummy" driver, which plays into nothing and
// needs no sound card.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>

#include "desktop/main/sound_idle_close.h"

namespace vorn {
namespace {

// Runs the event loop until `done` holds or a generous while has passed;
// whether it holds.
bool RunUntil(const std::function<bool()>& done) {
  const QDeadlineTimer deadline(std::chrono::seconds(20));
  while (!done() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  return done();
}

TEST(SoundIdleCloseTest, ChecksOnlyWhileADeviceIsOpen) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  int argc = 1;
  char name[] = "sound_idle_close_test";
  char* argv[] = {name, nullptr};
  QCoreApplication app(argc, argv);
  SdlSoundLibrary library;
  SoundIdleClose idle(library, std::chrono::milliseconds(40));
  EXPECT_FALSE(idle.Armed()) << "no device, as with \"(no sound)\": nothing to look at";
  ASSERT_TRUE(library.FSOUND_Init(22050, 8, 0));
  EXPECT_FALSE(idle.Armed());
  ASSERT_TRUE(library.FSOUND_SetOutput(0));
  EXPECT_TRUE(idle.Armed());
  const uint32_t sample = library.FSOUND_Sample_Load(-1, VORN_RUN_DIR "/SOUND/Point.wav", 0, 0);
  ASSERT_NE(sample, 0u);

  // Silence closes the device, and the check stops with it.
  ASSERT_TRUE(RunUntil([&] { return !library.DeviceOpen(); }));
  EXPECT_FALSE(idle.Armed());

  // A cue opens the device again, and the check with it, until the next
  // silence.
  ASSERT_GE(library.FSOUND_PlaySound(-1, sample), 0);
  EXPECT_TRUE(library.DeviceOpen());
  EXPECT_TRUE(idle.Armed());
  ASSERT_TRUE(RunUntil([&] { return !library.DeviceOpen(); }));
  EXPECT_FALSE(idle.Armed());

  // Closing the library closes the device: the next look disarms.
  ASSERT_GE(library.FSOUND_PlaySound(-1, sample), 0);
  EXPECT_TRUE(idle.Armed());
  library.FSOUND_Close();
  EXPECT_TRUE(RunUntil([&] { return !idle.Armed(); }));
}

}  // namespace
}  // namespace vorn
