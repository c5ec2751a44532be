// The sample set's calls into the sound library, checked with the recording
// stand-in, and the SDL2_mixer library checked through SDL's "disk" driver,
// which writes the mixed output to a file instead of a sound card: what it
// plays, the volume's steps in the mix and the speaker's shaping of the
// samples.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <ostream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "desktop/sdl/sdl_sound_library.h"
#include "platform/file_bytes.h"
#include "platform/sound_library.h"
#include "sound/recording_sound_library.h"
#include "sound/sample_set.h"
#include "sound/speaker.h"
#include "sound/volume.h"
#include "tests/strange_files.h"
#include "tests/temp_dir.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;
using Calls = std::vector<std::string>;

const std::set<std::string> kAllFiles = {"NW.WAV", "NE.WAV", "SW.WAV", "SE.WAV", "Point.wav", "Miss.wav", "Over.wav"};

// An empty `missing` erases nothing, so AllFilesBut("") is the whole set; several tests use it as
// their undamaged case.
std::set<std::string> AllFilesBut(const std::string& missing) {
  std::set<std::string> files = kAllFiles;
  files.erase(missing);
  return files;
}

std::string Play(uint32_t sample) { return "FSOUND_PlaySound(-1, " + std::to_string(sample) + ")"; }
std::string Free(uint32_t sample) { return "FSOUND_Sample_Free(" + std::to_string(sample) + ")"; }

// The calls LoadSamples makes, whatever loads.
Calls LoadCalls(int output) {
  Calls calls = {"FSOUND_Init(22050, 64, 0)", "FSOUND_SetOutput(" + std::to_string(output) + ")"};
  for (const char* file : {"NW.WAV", "NE.WAV", "SW.WAV", "SE.WAV", "Point.wav", "Miss.wav", "Over.wav"}) {
    calls.push_back(std::string("FSOUND_Sample_Load(-1, \".\\SOUND\\") + file + "\", 0x2000, 0)");
  }
  return calls;
}

// Makes `dir` the working directory for the object's lifetime.
class WorkingDirectory {
 public:
  // `previous_` is read before the body changes the directory. The working directory belongs to
  // the whole process, and the samples are asked for by relative path, so the object has to be
  // alive while they load. Declared after the temporary directory, it steps back out before that
  // object is destroyed.
  explicit WorkingDirectory(const fs::path& dir) : previous_(fs::current_path()) { fs::current_path(dir); }
  ~WorkingDirectory() { fs::current_path(previous_); }

 private:
  fs::path previous_;
};

// Sets an environment variable for the object's lifetime.
class ScopedEnv {
 public:
  // An existing value is overwritten, and the destructor removes the variable instead of bringing
  // that value back. Only the pointer to the name is kept, so the name must outlive the object, as
  // a string literal does.
  ScopedEnv(const char* name, const std::string& value) : name_(name) { setenv(name, value.c_str(), 1); }
  ~ScopedEnv() { unsetenv(name_); }

 private:
  const char* name_;
};

// The same rate serves the wave files, most FSOUND_Init calls and the byte arithmetic on the
// output, so a second of sample is a second of output.
constexpr int kRate = 22050;
// Far enough below the 16-bit limit of 32767 that two plays at once add up to at most 16000
// without clipping, which the overlap test relies on.
constexpr double kAmplitude = 8000.0;

// Writes a 22050 Hz 16-bit mono PCM wave file of a sine.
void WriteSineWav(const fs::path& file, double seconds, double frequency) {
  // The fraction is cut off. Half a second gives 11025 frames, and at two bytes each 22050 bytes
  // of data.
  const auto frames = uint32_t(seconds * kRate);
  std::vector<int16_t> pcm(frames);
  for (uint32_t i = 0; i < frames; ++i) {
    pcm[i] = int16_t(std::lround(kAmplitude * std::sin(2.0 * std::numbers::pi * frequency * i / kRate)));
  }
  const uint32_t data_bytes = frames * 2;
  std::ofstream out(file, std::ios::binary);
  // The bytes go out as they lie in memory, and RIFF numbers are little-endian, so this needs a
  // little-endian host.
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // The RIFF size counts what follows its own field: 36 more header bytes and the data. Half a
  // second gives 22086 in a file of 22094 bytes.
  u32(36 + data_bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  // The rate lies at byte 24, the bytes per second at 28 and the data size at 40, with the samples
  // from 44 on. DamagedSoundFileTest overwrites these fields by position, so a change to the
  // header here must be followed there.
  u32(kRate);
  u32(kRate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(data_bytes);
  out.write(reinterpret_cast<const char*>(pcm.data()), std::streamsize(data_bytes));
}

TEST(HostSoundPath, TurnsBackslashesIntoSlashesAndKeepsCase) {
  struct Case {
    const char* given;
    const char* host;
  };
  // The last path has no backslash and must come through unchanged. Case matters because the
  // host's file names may be case-sensitive.
  for (const Case& c : {Case{".\\SOUND\\NW.WAV", "./SOUND/NW.WAV"}, Case{".\\SOUND\\Point.wav", "./SOUND/Point.wav"},
                        Case{"SOUND\\Miss.wav", "SOUND/Miss.wav"}, Case{"a/b.wav", "a/b.wav"}}) {
    EXPECT_EQ(HostSoundPath(c.given), c.host) << c.given;
  }
}

// SetSoundOn is never called here, so cues and Silenzio must stop inside the sample set.
// ReleaseSamples doesn't depend on that switch: it frees the seven handles, still 0 as nothing was
// loaded, and closes the library.
TEST(SampleSet, SoundOffCallsNothingUntilReleaseFreesSevenZerosAndCloses) {
  RecordingSoundLibrary library(kAllFiles);
  SampleSet set(library);
  for (int lane = 1; lane <= 4; ++lane) set.Suona(set.LaneSound(lane));
  set.Suona(set.SamplePoint());
  set.Silenzio();
  EXPECT_EQ(library.Calls(), Calls{});

  set.ReleaseSamples();
  EXPECT_EQ(library.Calls(), (Calls{Free(0), Free(0), Free(0), Free(0), Free(0), Free(0), Free(0), "FSOUND_Close()"}));
}

// The seven samples: handle, file and the name the stand-in gives it.
struct Sample {
  uint32_t handle;
  const char* file;
  const char* name;
};

// The handles are copied as they stand at the call, so this belongs after LoadSamples. A file that
// did not load shows up with handle 0.
std::vector<Sample> Samples(const SampleSet& set) {
  return {{set.SampleNW(), "NW.WAV", "NW"},          {set.SampleNE(), "NE.WAV", "NE"},
          {set.SampleSW(), "SW.WAV", "SW"},          {set.SampleSE(), "SE.WAV", "SE"},
          {set.SamplePoint(), "Point.wav", "Point"}, {set.SampleMiss(), "Miss.wav", "Miss"},
          {set.SampleOver(), "Over.wav", "Over"}};
}

// A missing sample is named once on standard error: NW as the reason the
// sound cannot start (the error box follows), any other as a silent cue.
TEST(SampleSet, LoadMakesAllSevenLoadsAndOnlyNWDecides) {
  struct Case {
    std::string missing;
    int output;
    std::string printed;
  };
  const auto line = [](const char* file) {
    return "Vorn: ./SOUND/" + std::string(file) + " is missing or damaged: its sound stays silent.\n";
  };
  const std::string nw_line = "Vorn: ./SOUND/NW.WAV is missing or damaged: the sound cannot start.\n";
  for (const Case& c : {Case{"", 1, ""}, Case{"NW.WAV", 1, nw_line}, Case{"NW.WAV", 2, nw_line},
                        Case{"NE.WAV", 2, line("NE.WAV")}, Case{"SE.WAV", 1, line("SE.WAV")},
                        Case{"Point.wav", 2, line("Point.wav")}, Case{"Over.wav", 1, line("Over.wav")}}) {
    SCOPED_TRACE("missing " + c.missing + ", output " + std::to_string(c.output));
    RecordingSoundLibrary library(AllFilesBut(c.missing));
    SampleSet set(library);
    set.SetSoundOn(true);
    ::testing::internal::CaptureStderr();
    const bool loaded = set.LoadSamples(c.output);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.printed);

    EXPECT_EQ(loaded, c.missing != "NW.WAV");
    EXPECT_EQ(library.Calls(), LoadCalls(c.output));
    for (const Sample& sample : Samples(set)) {
      EXPECT_EQ(library.SampleName(sample.handle), c.missing == sample.file ? "" : sample.name) << sample.file;
    }
    const uint32_t lanes[] = {set.SampleNW(), set.SampleNE(), set.SampleSW(), set.SampleSE()};
    for (int lane = 1; lane <= 4; ++lane) {
      EXPECT_EQ(set.LaneSound(lane), loaded ? lanes[lane - 1] : 0u) << "lane " << lane;
    }
  }
}

TEST(SampleSet, CuesPlayOnAnyFreeChannelEvenWithAMissingSampleAndStopAll) {
  RecordingSoundLibrary library(AllFilesBut("Over.wav"));
  SampleSet set(library);
  set.SetSoundOn(true);
  ASSERT_TRUE(set.LoadSamples(2));
  ASSERT_EQ(set.SampleOver(), 0u);

  set.Suona(set.LaneSound(3));
  // Handle 0 is still passed on to the library, so Play(0) is expected below; the sample set
  // doesn't filter out missing samples itself.
  set.Suona(set.SampleOver());
  set.Suona(set.SamplePoint());
  set.Silenzio();
  Calls expected = LoadCalls(2);
  // Lane 3 is SW. The -1 asks for any free channel, and -3 stands for all channels.
  expected.insert(expected.end(), {Play(set.SampleSW()), Play(0), Play(set.SamplePoint()), "FSOUND_StopSound(-3)"});
  EXPECT_EQ(library.Calls(), expected);
}

TEST(SampleSet, ReleaseFreesInItsOwnOrderThenCloses) {
  for (const char* missing : {"", "NW.WAV", "Miss.wav"}) {
    SCOPED_TRACE(std::string("missing ") + missing);
    RecordingSoundLibrary library(AllFilesBut(missing));
    SampleSet set(library);
    set.SetSoundOn(true);
    // The result is left unread because it is false when NW is missing, and the release has to
    // make the same calls in that case too.
    set.LoadSamples(1);
    set.ReleaseSamples();

    Calls expected = LoadCalls(1);
    // Miss and Over are freed before Point, though Point was loaded first. The handles are read
    // here after ReleaseSamples, so the test also needs the set to keep them: a set that zeroed
    // them would make this list expect Free(0) and fail. A missing sample is freed as 0.
    expected.insert(expected.end(),
                    {Free(set.SampleNW()), Free(set.SampleNE()), Free(set.SampleSW()), Free(set.SampleSE()),
                     Free(set.SampleMiss()), Free(set.SampleOver()), Free(set.SamplePoint()), "FSOUND_Close()"});
    EXPECT_EQ(library.Calls(), expected);
  }
}

TEST(RecordingSoundLibrary, FindsFilesOnDiskByTheirExactName) {
  testing::TempDir dir("sound");
  fs::create_directory(dir.path() / "SOUND");
  // "point.wav" and "Miss.WAV" differ only in case from the names asked for and so must count as
  // missing, like SW, SE and Over, which are not written at all.
  for (const char* file : {"NW.WAV", "NE.WAV", "point.wav", "Miss.WAV"}) {
    std::ofstream(dir.path() / "SOUND" / file) << "RIFF";
  }
  WorkingDirectory in_dir(dir.path());
  RecordingSoundLibrary library;
  SampleSet set(library);
  set.SetSoundOn(true);
  ASSERT_TRUE(set.LoadSamples(1));
  for (const Sample& sample : Samples(set)) {
    const bool on_disk = sample.file == std::string("NW.WAV") || sample.file == std::string("NE.WAV");
    EXPECT_EQ(library.SampleName(sample.handle), on_disk ? sample.name : "") << sample.file;
  }
}

// SDL's disk driver writes 16-bit stereo frames at the mixing rate.
constexpr uintmax_t kOutputBytesPerSecond = uintmax_t(kRate) * 4;

// Rounded down to a whole frame of 4 bytes, so that offsets built from it don't split a sample. A
// quarter of a second is 22050 bytes and becomes 22048.
uintmax_t OutputBytes(double seconds) { return uintmax_t(seconds * double(kOutputBytesPerSecond)) / 4 * 4; }

// A file that is not there yet counts as empty, so the tests can poll before the driver has
// created it.
uintmax_t OutputSize(const fs::path& file) {
  std::error_code ec;
  const uintmax_t size = fs::file_size(file, ec);
  return ec ? 0 : size;
}

// The 16-bit samples in bytes [from, to) of a file.
std::vector<int16_t> FileSamples(const fs::path& file, uintmax_t from, uintmax_t to) {
  std::ifstream in(file, std::ios::binary);
  in.seekg(std::streamoff(from));
  std::vector<int16_t> pcm((to - from) / 2);
  in.read(reinterpret_cast<char*>(pcm.data()), std::streamsize(pcm.size() * 2));
  return pcm;
}

// The largest sample magnitude in bytes [from, to) of the output.
int Peak(const fs::path& file, uintmax_t from, uintmax_t to) {
  int peak = 0;
  for (int16_t v : FileSamples(file, from, to)) peak = std::max(peak, std::abs(int(v)));
  return peak;
}

// The sum of the squares of the samples in bytes [from, to) of a file.
double Energy(const fs::path& file, uintmax_t from, uintmax_t to) {
  double energy = 0;
  for (int16_t v : FileSamples(file, from, to)) energy += double(v) * double(v);
  return energy;
}

// Polls the output until `done(size)` holds; false when it never does (a
// safety limit far beyond what the driver needs).
template <typename Done>
bool WaitForOutput(const fs::path& file, Done done) {
  // 3000 rounds of 10 ms make at least 30 seconds.
  for (int i = 0; i < 3000; ++i) {
    if (done(OutputSize(file))) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

bool WaitForBytes(const fs::path& file, uintmax_t size) {
  return WaitForOutput(file, [&](uintmax_t now) { return now >= size; });
}

// The variables are set while the fixture is constructed, before a test body creates its library,
// so SDL finds the disk driver and the output file when it opens the device.
class SdlSoundLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory(dir_.path() / "SOUND");
    output_ = dir_.path() / "output.raw";
  }

  // Must stay above `file_`, whose initializer already uses the directory's path; members are
  // constructed in the order of declaration.
  testing::TempDir dir_{"sound"};
  fs::path output_;
  ScopedEnv driver_{"SDL_AUDIODRIVER", "disk"};
  ScopedEnv file_{"SDL_DISKAUDIOFILE", (dir_.path() / "output.raw").string()};
};

// Handle 7 was never given out, and freeing it must be as harmless as freeing 0. The absent output
// file at the end shows that none of these calls opened the disk driver.
TEST_F(SdlSoundLibraryTest, WorksWithoutInitAndIgnoresHandleZero) {
  SdlSoundLibrary library;
  EXPECT_EQ(library.FSOUND_Sample_Load(-1, ".\\SOUND\\NW.WAV", 0x2000, 0), 0u);
  EXPECT_EQ(library.FSOUND_PlaySound(-1, 0), -1);
  EXPECT_FALSE(library.FSOUND_StopSound(kAllChannels));
  library.FSOUND_Sample_Free(0);
  library.FSOUND_Sample_Free(7);
  library.FSOUND_Close();
  EXPECT_FALSE(fs::exists(output_));
}

TEST_F(SdlSoundLibraryTest, OpensTheDriverTheEnvironmentNamesOrASilentOne) {
  WriteSineWav(dir_.path() / "SOUND" / "NW.WAV", 0.1, 440.0);
  WorkingDirectory in_dir(dir_.path());
  struct Case {
    const char* environment;
    bool choose_output;
    const char* driver;
  };
  // The second case leaves out FSOUND_SetOutput and still expects the load to work and the driver
  // to be open. The third names a driver SDL does not have, and the library must fall back to
  // "dummy" instead of failing.
  for (const Case& c :
       {Case{"disk", true, "disk"}, Case{"disk", false, "disk"}, Case{"no-such-driver", true, "dummy"}}) {
    SCOPED_TRACE(std::string(c.environment) + (c.choose_output ? ", output" : ", no output"));
    // Hides the fixture's value for this turn and must come before the library, which reads the
    // environment when it opens the device.
    ScopedEnv driver("SDL_AUDIODRIVER", c.environment);
    SdlSoundLibrary library;
    ASSERT_TRUE(library.FSOUND_Init(kRate, 64, 0));
    if (c.choose_output) {
      EXPECT_TRUE(library.FSOUND_SetOutput(2));
    }
    const uint32_t sample = library.FSOUND_Sample_Load(-1, ".\\SOUND\\NW.WAV", 0x2000, 0);
    EXPECT_NE(sample, 0u);
    EXPECT_STREQ(library.DriverName(), c.driver);
    EXPECT_GT(library.BufferFrames(), 0);
    // 512 frames at 22050 Hz are about 23 ms, which bounds the delay the buffer adds to a cue.
    EXPECT_LE(library.BufferFrames(), 512);
    // The file exists as NW.WAV, so a name in the wrong case must not find it. NE.WAV in the next
    // line does not exist at all.
    EXPECT_EQ(library.FSOUND_Sample_Load(-1, ".\\SOUND\\nw.wav", 0x2000, 0), 0u);
    EXPECT_EQ(library.FSOUND_Sample_Load(-1, ".\\SOUND\\NE.WAV", 0x2000, 0), 0u);
    EXPECT_EQ(library.FSOUND_PlaySound(-1, 0), -1);
    library.FSOUND_Sample_Free(0);
    library.FSOUND_Sample_Free(sample);
    // A freed handle is refused in the same way as handle 0.
    EXPECT_EQ(library.FSOUND_PlaySound(-1, sample), -1);
    library.FSOUND_Close();
    EXPECT_STREQ(library.DriverName(), "");
  }
}

// SDL would put handlers of its own on SIGINT and SIGTERM when its audio
// starts, turning them into events nobody reads: the program never ends.
TEST_F(SdlSoundLibraryTest, LeavesTheSignalsAlone) {
  WriteSineWav(dir_.path() / "SOUND" / "NW.WAV", 0.1, 440.0);
  WorkingDirectory in_dir(dir_.path());
  // With a null new action, sigaction only reports the current handler and changes nothing.
  const auto disposition = [](int number) {
    struct sigaction now {};
    sigaction(number, nullptr, &now);
    return now.sa_handler;
  };
  // With "0" the environment itself asks SDL to install its handlers, and with "" it sets the
  // variable without a choice. The library has to keep them out in both cases.
  for (const char* asked : {"", "0"}) {
    SCOPED_TRACE(std::string("SDL_NO_SIGNAL_HANDLERS='") + asked + "'");
    ScopedEnv hint("SDL_NO_SIGNAL_HANDLERS", asked);
    // Gives each round the same starting point, so a handler found afterwards was put there during
    // this round.
    for (int number : {SIGINT, SIGTERM}) std::signal(number, SIG_DFL);
    SdlSoundLibrary library;
    ASSERT_TRUE(library.FSOUND_Init(kRate, 64, 0));
    ASSERT_TRUE(library.FSOUND_SetOutput(2));
    // Loading a sample first makes sure the audio has really started before the handlers are
    // looked at.
    ASSERT_NE(library.FSOUND_Sample_Load(-1, ".\\SOUND\\NW.WAV", 0x2000, 0), 0u);
    for (int number : {SIGINT, SIGTERM}) EXPECT_EQ(disposition(number), SIG_DFL) << "signal " << number;
  }
}

// Where the working directory has no SOUND folder, a sample is read from the
// first data folder that has one; a SOUND folder of the working directory
// decides, even when it lacks the file.
TEST_F(SdlSoundLibraryTest, ReadsSamplesFromTheDataFoldersWhenTheWorkingDirectoryHasNoSoundFolder) {
  fs::create_directories(dir_.path() / "data" / "SOUND");
  WriteSineWav(dir_.path() / "data" / "SOUND" / "NW.WAV", 0.1, 440.0);
  fs::create_directories(dir_.path() / "work");
  // The "program" folder is never created, so the search has to pass over it and go on to "data".
  const DataFolders folders = {(dir_.path() / "program").string(), (dir_.path() / "data").string()};
  struct Case {
    const char* what;
    bool working_sound_folder;
    DataFolders folders;
    bool loads;
  };
  // In the second case the file is there in the data folder, yet the empty SOUND folder of the
  // working directory wins and the load fails.
  for (const Case& c :
       {Case{"no SOUND folder", false, folders, true}, Case{"an empty SOUND folder", true, folders, false},
        Case{"no data folders", false, {}, false}}) {
    SCOPED_TRACE(c.what);
    // Clears what an earlier turn left; on a path that does not exist it does nothing. The
    // previous turn's WorkingDirectory is gone by now, so the folder is not inside the current
    // directory.
    fs::remove_all(dir_.path() / "work" / "SOUND");
    if (c.working_sound_folder) fs::create_directory(dir_.path() / "work" / "SOUND");
    WorkingDirectory in_dir(dir_.path() / "work");
    SdlSoundLibrary library(c.folders);
    ASSERT_TRUE(library.FSOUND_Init(kRate, 64, 0));
    library.FSOUND_SetOutput(1);
    EXPECT_EQ(library.FSOUND_Sample_Load(-1, ".\\SOUND\\NW.WAV", 0x2000, 0) != 0, c.loads);
    library.FSOUND_Close();
  }
}

TEST_F(SdlSoundLibraryTest, PlaysOverlapsAndStopsThroughTheMixer) {
  // A half-wave swell: two plays a few buffers apart still add up.
  WriteSineWav(dir_.path() / "SOUND" / "Swell.wav", 0.5, 1.0);
  WriteSineWav(dir_.path() / "SOUND" / "Tone.wav", 2.0, 440.0);
  WorkingDirectory in_dir(dir_.path());
  SdlSoundLibrary library;
  ASSERT_TRUE(library.FSOUND_Init(kRate, 64, 0));
  ASSERT_TRUE(library.FSOUND_SetOutput(1));
  const uint32_t swell = library.FSOUND_Sample_Load(-1, ".\\SOUND\\Swell.wav", 0x2000, 0);
  const uint32_t tone = library.FSOUND_Sample_Load(-1, ".\\SOUND\\Tone.wav", 0x2000, 0);
  ASSERT_NE(swell, 0u);
  ASSERT_NE(tone, 0u);

  // One play reaches the output at its own loudness, once.
  uintmax_t start = OutputSize(output_);
  ASSERT_GE(library.FSOUND_PlaySound(-1, swell), 0);
  ASSERT_TRUE(WaitForBytes(output_, start + OutputBytes(1.2)));
  const int single = Peak(output_, start, start + OutputBytes(1.2));
  EXPECT_GT(single, int(kAmplitude / 2));
  // The swell lasts 0.5 seconds, so the stretch from 0.9 to 1.2 must be silent; a sample that
  // looped or played twice would be heard there.
  EXPECT_EQ(Peak(output_, start + OutputBytes(0.9), start + OutputBytes(1.2)), 0);

  // Two plays take two channels and sound together.
  start = OutputSize(output_);
  const int first = library.FSOUND_PlaySound(-1, swell);
  const int second = library.FSOUND_PlaySound(-1, swell);
  EXPECT_GE(first, 0);
  EXPECT_GE(second, 0);
  EXPECT_NE(first, second);
  ASSERT_TRUE(WaitForBytes(output_, start + OutputBytes(1.2)));
  // Half as loud again as one play proves that both are mixed. If a single play peaks at 8000, the
  // sum must pass 12000; two exactly together would reach 16000.
  EXPECT_GT(Peak(output_, start, start + OutputBytes(1.2)), single * 3 / 2);

  // Stopping all channels silences a long sound once it is under way.
  start = OutputSize(output_);
  ASSERT_GE(library.FSOUND_PlaySound(-1, tone), 0);
  uintmax_t heard_at = 0;
  // `heard_at` ends up as the file size of the poll that first found the tone, so the stop comes
  // while the sound is under way.
  ASSERT_TRUE(WaitForOutput(output_, [&](uintmax_t now) {
    heard_at = now;
    return Peak(output_, start, now) > 0;
  }));
  EXPECT_TRUE(library.FSOUND_StopSound(kAllChannels));
  const uintmax_t quiet_from = heard_at + OutputBytes(0.25);  // what was mixed before the stop
  ASSERT_TRUE(WaitForBytes(output_, quiet_from + OutputBytes(0.5)));
  // The stretch ends 0.75 seconds after the tone was first heard. The tone lasts 2 seconds, so
  // silence here comes from the stop and not from the end of the sample.
  EXPECT_EQ(Peak(output_, quiet_from, quiet_from + OutputBytes(0.5)), 0);
}

// In silence the device is closed, so SDL stops mixing; the next cue opens
// it again with the same driver and buffer and is heard in full.
TEST_F(SdlSoundLibraryTest, ClosesTheDeviceInSilenceAndReopensForTheNextCue) {
  WriteSineWav(dir_.path() / "SOUND" / "Swell.wav", 0.5, 1.0);
  WriteSineWav(dir_.path() / "SOUND" / "NW.WAV", 0.1, 440.0);
  WorkingDirectory in_dir(dir_.path());
  SdlSoundLibrary library;
  ASSERT_TRUE(library.FSOUND_Init(kRate, 64, 0));
  ASSERT_TRUE(library.FSOUND_SetOutput(2));
  const uint32_t swell = library.FSOUND_Sample_Load(-1, ".\\SOUND\\Swell.wav", 0x2000, 0);
  ASSERT_NE(swell, 0u);
  const int frames = library.BufferFrames();

  // Not while a channel plays, nor before the quiet stretch has passed.
  const uintmax_t start = OutputSize(output_);
  ASSERT_GE(library.FSOUND_PlaySound(-1, swell), 0);
  // A quiet time of zero would allow closing at once; only the playing channel keeps the device
  // open.
  library.CloseDeviceWhenSilentFor(std::chrono::milliseconds(0));
  EXPECT_TRUE(library.DeviceOpen());
  ASSERT_TRUE(WaitForBytes(output_, start + OutputBytes(1.0)));
  // The swell is over after a second of output, so this time it is the required hour of silence
  // that keeps the device open.
  library.CloseDeviceWhenSilentFor(std::chrono::hours(1));
  EXPECT_TRUE(library.DeviceOpen());

  library.CloseDeviceWhenSilentFor(std::chrono::milliseconds(0));
  EXPECT_FALSE(library.DeviceOpen());
  // Driver name and buffer size are still reported while the device is closed; only FSOUND_Close
  // empties the name.
  EXPECT_STREQ(library.DriverName(), "disk");
  EXPECT_EQ(library.BufferFrames(), frames);
  const uintmax_t closed_size = OutputSize(output_);
  // An open device would add about 17640 bytes in these 200 ms, so an unchanged size shows that
  // mixing has stopped.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_EQ(OutputSize(output_), closed_size);
  // Stopping still answers as if the device were open. With 64 channels the numbers run from 0 to
  // 63, so 64 is refused.
  EXPECT_TRUE(library.FSOUND_StopSound(kAllChannels));
  EXPECT_FALSE(library.FSOUND_StopSound(64));

  // The next cue opens the device (the disk driver starts its file anew).
  ASSERT_GE(library.FSOUND_PlaySound(-1, swell), 0);
  EXPECT_TRUE(library.DeviceOpen());
  EXPECT_EQ(library.BufferFrames(), frames);
  // Offsets count from 0 here, not from an earlier size, because the reopened driver has emptied
  // the file.
  ASSERT_TRUE(WaitForBytes(output_, OutputBytes(1.2)));
  EXPECT_GT(Peak(output_, 0, OutputBytes(1.2)), int(kAmplitude / 2));

  // So does a load; closing the library then works as ever.
  library.CloseDeviceWhenSilentFor(std::chrono::milliseconds(0));
  ASSERT_FALSE(library.DeviceOpen());
  EXPECT_NE(library.FSOUND_Sample_Load(-1, ".\\SOUND\\NW.WAV", 0x2000, 0), 0u);
  EXPECT_TRUE(library.DeviceOpen());
  library.CloseDeviceWhenSilentFor(std::chrono::milliseconds(0));
  // Closes the library while its device is already closed. The handle from before must then be
  // refused.
  library.FSOUND_Close();
  EXPECT_STREQ(library.DriverName(), "");
  EXPECT_EQ(library.FSOUND_PlaySound(-1, swell), -1);
}

// Each step plays the whole mix at the gain docs/sound.md gives it (its
// level in dB, the mixer's 1/128 steps included), measured as the energy of
// a tone's cue in the output against the same cue at full volume.
TEST_F(SdlSoundLibraryTest, EachVolumeStepScalesTheMixAsDocumented) {
  for (const std::string& file : kAllFiles) WriteSineWav(dir_.path() / "SOUND" / file, 0.3, 440.0);
  WorkingDirectory in_dir(dir_.path());
  SdlSoundLibrary library;
  SampleSet set(library);
  set.SetSoundOn(true);
  ASSERT_TRUE(set.LoadSamples(1));
  // The cue's energy in the output at the volume now.
  const auto cue_energy = [&] {
    const uintmax_t start = OutputSize(output_);
    set.Suona(set.SampleNW());
    EXPECT_TRUE(WaitForBytes(output_, start + OutputBytes(0.8)));
    return Energy(output_, start, start + OutputBytes(0.8));
  };
  const double full = cue_energy();
  ASSERT_GT(full, 0);
  struct Step {
    int percent;
    double db;
  };
  for (const Step& step :
       {Step{75, -4.19}, Step{50, -10.10}, Step{25, -19.87}, Step{10, -32.60}, Step{5, -42.14}, Step{100, 0.0}}) {
    SCOPED_TRACE(std::to_string(step.percent) + " %");
    set.SetVolume(step.percent);
    EXPECT_NEAR(10 * std::log10(cue_energy() / full), step.db, 0.15);
  }
  set.ReleaseSamples();
}

// A new volume reaches a sound already playing within a few buffers, and
// holds when the device opens again after a silence.
TEST_F(SdlSoundLibraryTest, TheVolumeChangesWhatIsPlayingAndHoldsAcrossAReopening) {
  for (const std::string& file : kAllFiles) WriteSineWav(dir_.path() / "SOUND" / file, 0.2, 440.0);
  WriteSineWav(dir_.path() / "SOUND" / "Over.wav", 2.0, 440.0);
  WorkingDirectory in_dir(dir_.path());
  SdlSoundLibrary library;
  SampleSet set(library);
  set.SetSoundOn(true);
  ASSERT_TRUE(set.LoadSamples(2));

  const uintmax_t start = OutputSize(output_);
  set.Suona(set.SampleOver());
  uintmax_t heard_at = 0;
  ASSERT_TRUE(WaitForOutput(output_, [&](uintmax_t now) {
    heard_at = now;
    return Peak(output_, start, now) > 0;
  }));
  set.SetVolume(25);
  const uintmax_t later = heard_at + OutputBytes(0.5);  // past what was mixed before the change
  ASSERT_TRUE(WaitForBytes(output_, later + OutputBytes(0.5)));
  const int full = Peak(output_, start, heard_at);
  const int quieter = Peak(output_, later, later + OutputBytes(0.5));
  EXPECT_GT(full, int(kAmplitude) - 3);
  EXPECT_NEAR(quieter, full * 13 / 128, 2) << "25 %: 13/128 of full";
  set.Silenzio();

  library.CloseDeviceWhenSilentFor(std::chrono::milliseconds(0));
  ASSERT_FALSE(library.DeviceOpen());
  set.Suona(set.SampleNW());  // opens the device, its file anew
  ASSERT_TRUE(WaitForBytes(output_, OutputBytes(0.6)));
  EXPECT_NEAR(Peak(output_, 0, OutputBytes(0.6)), full * 13 / 128, 2);
  set.ReleaseSamples();
}

// The shaping is run on the samples, not in the mix: a sample loads shaped,
// every loaded one is shaped anew when the shaping changes (also while the
// device is closed for silence), and an empty shaping plays them as they
// are. With the handheld speaker a 500 Hz tone comes out at least 25 dB
// quieter (docs/sound.md) and a tone at its resonance within 1 dB.
TEST_F(SdlSoundLibraryTest, ShapesTheSamplesAsTheyLoadAndAnewWhenTheShapingChanges) {
  WriteSineWav(dir_.path() / "SOUND" / "Low.wav", 0.3, 500.0);
  WriteSineWav(dir_.path() / "SOUND" / "Band.wav", 0.3, kResonanceHz);
  WorkingDirectory in_dir(dir_.path());
  SdlSoundLibrary library;
  ASSERT_TRUE(library.FSOUND_Init(kRate, 64, 0));
  library.SetSampleShaping(ShapeForHandheld);
  ASSERT_TRUE(library.FSOUND_SetOutput(1));
  const uint32_t low = library.FSOUND_Sample_Load(-1, ".\\SOUND\\Low.wav", 0x2000, 0);
  const uint32_t band = library.FSOUND_Sample_Load(-1, ".\\SOUND\\Band.wav", 0x2000, 0);
  ASSERT_NE(low, 0u);
  ASSERT_NE(band, 0u);
  // The level of a sample's cue in the output, in dB against the tone as
  // written (its energy over the cue's whole length).
  const double written = Energy(dir_.path() / "SOUND" / "Low.wav", 44, 44 + uintmax_t(0.3 * kRate) * 2) * 2;
  const auto level_of = [&](uint32_t sample) {
    const uintmax_t start = OutputSize(output_);
    EXPECT_GE(library.FSOUND_PlaySound(-1, sample), 0);
    EXPECT_TRUE(WaitForBytes(output_, start + OutputBytes(0.6)));
    return 10 * std::log10(Energy(output_, start, start + OutputBytes(0.6)) / written);
  };
  EXPECT_LT(level_of(low), -25);
  EXPECT_GT(level_of(band), -1);

  library.SetSampleShaping({});
  EXPECT_NEAR(level_of(low), 0, 0.01);

  library.CloseDeviceWhenSilentFor(std::chrono::milliseconds(0));
  ASSERT_FALSE(library.DeviceOpen());
  library.SetSampleShaping(ShapeForHandheld);
  EXPECT_FALSE(library.DeviceOpen()) << "shaping waits for the next opening";
  ASSERT_GE(library.FSOUND_PlaySound(-1, low), 0);  // opens the device, its file anew
  ASSERT_TRUE(WaitForBytes(output_, OutputBytes(0.6)));
  EXPECT_LT(10 * std::log10(Energy(output_, 0, OutputBytes(0.6)) / written), -25);
  library.FSOUND_Close();
}

// Damaged files in SOUND, one at a time among six good ones: a file that is
// not a whole wave file does not load, so its cue plays nothing (and it is
// named on standard error), and only NW.WAV decides whether the sample set
// is there.
enum class Damage { Garbage, Empty, CutInHeader, CutInData, HugeDataSize, OneHertz, Text };

struct DamagedCase {
  const char* label;
  const char* file;
  Damage damage;
};

// GoogleTest finds this through the type's namespace and prints the label in its messages instead
// of the raw bytes of the struct.
void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.label; }

// WithParamInterface adds only the parameter. TestWithParam would bring in ::testing::Test a
// second time, next to the one from the fixture.
class DamagedSoundFileTest : public SdlSoundLibraryTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedSoundFileTest, DoesNotLoadPlaysNothingAndOnlyNWDecides) {
  const DamagedCase& c = GetParam();
  const fs::path sound = dir_.path() / "SOUND";
  for (const std::string& file : kAllFiles) WriteSineWav(sound / file, 0.2, 440.0);
  const fs::path damaged = sound / c.file;
  std::string bytes;
  {
    std::ifstream in(damaged, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  switch (c.damage) {
    case Damage::Garbage:
      for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = char((i * 7919 + 13) >> 3);
      break;
    case Damage::Empty:
      bytes.clear();
      break;
    case Damage::CutInHeader:
      bytes.resize(30);
      break;
    case Damage::CutInData:
      bytes.resize(bytes.size() / 2);
      break;
    case Damage::HugeDataSize:
      bytes.replace(40, 4, "\xF0\xFF\xFF\xEF", 4);  // the data chunk claims 4 GB
      break;
    case Damage::OneHertz:
      bytes.replace(24, 8, "\x01\x00\x00\x00\x02\x00\x00\x00", 8);  // 1 sample a second
      break;
    case Damage::Text:
      bytes = "RIFF? no, a note about sounds.\n";
      break;
  }
  std::ofstream(damaged, std::ios::binary | std::ios::trunc) << bytes;

  WorkingDirectory in_dir(dir_.path());
  SdlSoundLibrary library;
  SampleSet set(library);
  set.SetSoundOn(true);
  const bool nw = std::string(c.file) == "NW.WAV";
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(set.LoadSamples(2), !nw);
  const std::string printed = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(printed.find("Vorn: ./SOUND/" + std::string(c.file) + " is missing or damaged"), std::string::npos)
      << printed;
  for (const Sample& sample : Samples(set)) {
    EXPECT_EQ(sample.handle == 0, sample.file == std::string(c.file)) << sample.file;
    if (sample.file == std::string(c.file)) {
      // Its cue: nothing reaches the output.
      const uintmax_t start = OutputSize(output_);
      set.Suona(sample.handle);
      ASSERT_TRUE(WaitForBytes(output_, start + OutputBytes(0.3)));
      EXPECT_EQ(Peak(output_, start, start + OutputBytes(0.3)), 0);
    }
  }
  if (!nw) {
    EXPECT_NE(set.LaneSound(1), 0u);
  }
  set.ReleaseSamples();
}

// Each of the seven files and each kind of damage occurs at least once. The labels become part of
// the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Files, DamagedSoundFileTest,
                         ::testing::Values(DamagedCase{"NWGarbage", "NW.WAV", Damage::Garbage},
                                           DamagedCase{"NWCutInData", "NW.WAV", Damage::CutInData},
                                           DamagedCase{"NWEmpty", "NW.WAV", Damage::Empty},
                                           DamagedCase{"NECutInHeader", "NE.WAV", Damage::CutInHeader},
                                           DamagedCase{"SWCutInData", "SW.WAV", Damage::CutInData},
                                           DamagedCase{"SEHugeDataSize", "SE.WAV", Damage::HugeDataSize},
                                           DamagedCase{"SEOneHertz", "SE.WAV", Damage::OneHertz},
                                           DamagedCase{"PointGarbage", "Point.wav", Damage::Garbage},
                                           DamagedCase{"MissEmpty", "Miss.wav", Damage::Empty},
                                           DamagedCase{"OverText", "Over.wav", Damage::Text}),
                         [](const auto& test) { return std::string(test.param.label); });

// Something that is no wave file at all in place of one: NW's stops the
// sound from starting, any other's leaves its cue silent, each named on
// standard error, at once, and the other samples load.
TEST_F(SdlSoundLibraryTest, WhatIsNoRegularFileOrTooLargeIsAMissingSample) {
  for (const testing::StrangeCase& c : testing::kStrangeFiles) {
    for (const std::string file : {"NW.WAV", "Over.wav"}) {
      SCOPED_TRACE(std::string(c.label) + " as " + file);
      const fs::path sound = dir_.path() / "SOUND";
      fs::remove_all(sound);
      fs::create_directory(sound);
      for (const std::string& other : kAllFiles) {
        if (other != file) WriteSineWav(sound / other, 0.1, 440.0);
      }
      ASSERT_TRUE(testing::MakeStrange(sound / file, c.kind, kMaxSampleBytes));
      WorkingDirectory in_dir(dir_.path());
      SdlSoundLibrary library;
      SampleSet set(library);
      set.SetSoundOn(true);
      const bool nw = file == "NW.WAV";
      ::testing::internal::CaptureStderr();
      {
        const testing::HangGuard guard;
        EXPECT_EQ(set.LoadSamples(2), !nw);
      }
      const std::string printed = ::testing::internal::GetCapturedStderr();
      EXPECT_NE(printed.find("Vorn: ./SOUND/" + file + " is missing or damaged"), std::string::npos) << printed;
      for (const Sample& sample : Samples(set)) {
        EXPECT_EQ(sample.handle == 0, sample.file == file) << sample.file;
      }
      set.ReleaseSamples();
    }
  }
}

}  // namespace
}  // namespace vorn
