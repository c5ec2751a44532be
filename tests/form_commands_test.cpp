// What the keys dialog, the menu and the start window do to the program, on
// the main window's logic alone (no widget): new move keys, Reset Hiscores,
// the sound mode, the first-run mark, and the options: mute, volume and
// speaker among them.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/form_harness.h"

namespace vorn {
namespace {

using testing::FormHarness;

std::string Text(const MemorySettingsStore& store, const std::string& name) {
  std::string text;
  return store.GetText(name, text) ? text : "<missing>";
}

// The spelling a name is held under, or "<missing>".
std::string Spelling(const MemorySettingsStore& store, const std::string& name) {
  auto it = store.Values().find(name);
  return it == store.Values().end() ? "<missing>" : it->first;
}

constexpr ControlId kMoveButtons[5] = {Im_Base, Puls_NW, Puls_NE, Puls_SW, Puls_SE};

TEST(AcceptMoveKeysTest, StoresMapsAndHintsEachPosition) {
  struct Case {
    const char* name;
    std::array<int32_t, 5> accepted;
    std::array<const char*, 4> stored;  // Key1..Key4 afterwards
    std::string codes;                  // KeyCode[1..4]
    std::string hint_letters;           // the last character of each hint
  };
  const Case cases[] = {
      {"new letters", {0, 23, 5, 19, 4}, {"23", "5", "19", "4"}, "WESD", "WESD"},
      {"the defaults again", {0, 17, 16, 1, 12}, {"17", "16", "1", "12"}, "QPAL", "QPAL"},
      // An empty list gives 0: stored, the code of the start (P) stays, "@".
      {"nothing in upper-right", {0, 26, 0, 1, 12}, {"26", "0", "1", "12"}, "ZPAL", "Z@AL"},
      {"beyond Z", {0, 17, 16, 27, 12}, {"17", "16", "27", "12"}, "QPAL", "QP[L"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemorySettingsStore store;
    FormHarness h(store);
    for (const char* name : {"Key1", "Key2", "Key3", "Key4"}) store.PutText(name, "stale");

    h.form.AcceptMoveKeys(c.accepted);

    for (int i = 1; i <= 4; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(Text(store, "Key" + std::to_string(i)), c.stored[size_t(i - 1)]);
      EXPECT_EQ(h.form.Keys().KeyIndex[i], c.accepted[size_t(i)]);
      EXPECT_EQ(h.form.Keys().KeyCode[i], uint16_t(c.codes[size_t(i - 1)]));
      EXPECT_EQ(h.form.Controls()[kMoveButtons[i]].Hint, std::string("Use key ") + c.hint_letters[size_t(i - 1)]);
    }
  }
}

TEST(AcceptMoveKeysTest, TheNewKeysMoveTheWolf) {
  MemorySettingsStore store;
  FormHarness h(store);
  h.form.AcceptMoveKeys({0, 23, 5, 19, 4});  // W E S D
  GameState& s = h.form.State();
  s.GameMode = kModeGameA;
  s.MoveEnabled = true;
  h.form.FormKeyDown('Q');
  EXPECT_EQ(s.WolfPos, 0) << "Q is no move key any more";
  h.form.FormKeyDown('S');
  EXPECT_EQ(s.WolfPos, 3);
}

TEST(ResetHiscoresTest, ZeroInMemoryAndStoredUnderTheWrittenSpelling) {
  MemorySettingsStore store;
  store.PutText("hiscorea", "412");
  store.PutText("HISCOREB", "97");
  FormHarness h(store);
  ASSERT_EQ(h.form.State().HiscoreA, 412);
  ASSERT_EQ(h.form.State().HiscoreB, 97);

  h.form.ResetHiscores();

  EXPECT_EQ(h.form.State().HiscoreA, 0);
  EXPECT_EQ(h.form.State().HiscoreB, 0);
  EXPECT_EQ(Text(store, "HiScoreA"), "0");
  EXPECT_EQ(Text(store, "HiScoreB"), "0");
  EXPECT_EQ(Spelling(store, "HiScoreA"), "HiScoreA");
  EXPECT_EQ(Spelling(store, "HiScoreB"), "HiScoreB");
  FormHarness next_run(store);
  EXPECT_EQ(next_run.form.State().HiscoreA, 0);
  EXPECT_EQ(next_run.form.State().HiscoreB, 0);
}

TEST(SoundModeTest, StoredModeIsReadAsStored) {
  struct Case {
    const char* stored;  // nullptr: nothing stored
    int32_t mode;
  };
  for (const Case& c : {Case{nullptr, -1}, Case{"0", 0}, Case{"2", 2}, Case{"7", 7}, Case{"-5", -5}, Case{"x", -1}}) {
    SCOPED_TRACE(c.stored != nullptr ? c.stored : "nothing");
    MemorySettingsStore store;
    if (c.stored != nullptr) store.PutText("SoundMode", c.stored);
    FormHarness h(store);
    EXPECT_EQ(h.form.StoredSoundMode(), c.mode);
  }
}

TEST(SoundModeTest, EachCaptionStoresItsModeAndStartsItsOutput) {
  struct Case {
    const char* caption;
    bool sound_on;
    const char* stored;      // "SoundMode" afterwards
    const char* set_output;  // the library's second call, or nullptr: untouched
  };
  const Case cases[] = {
      {"Windows MM", true, "0", "FSOUND_SetOutput(1)"},
      {"DirectSound", true, "1", "FSOUND_SetOutput(2)"},
      {"(no sound)", false, "2", nullptr},
      {"", false, "<missing>", nullptr},
      {"directsound", false, "<missing>", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    MemorySettingsStore store;
    FormHarness h(store);
    EXPECT_TRUE(h.form.ChooseSoundMode(c.caption));
    EXPECT_EQ(h.form.Sound().SoundOn(), c.sound_on);
    EXPECT_EQ(Text(store, "SoundMode"), c.stored);
    const std::vector<std::string>& calls = h.sound_library.Calls();
    if (c.set_output == nullptr) {
      EXPECT_TRUE(calls.empty());
    } else {
      ASSERT_GE(calls.size(), 2u);
      EXPECT_EQ(calls[1], c.set_output);
      EXPECT_NE(h.form.Sound().LaneSound(1), 0u) << "the samples are loaded";
    }
  }
}

TEST(SoundModeTest, MissingSampleSetFailsUntilTheModeIsForgotten) {
  MemorySettingsStore store;
  FormHarness h(store, {"NE.WAV", "SW.WAV", "SE.WAV", "Point.wav", "Miss.wav", "Over.wav"});
  EXPECT_FALSE(h.form.ChooseSoundMode("DirectSound"));
  EXPECT_EQ(Text(store, "SoundMode"), "1") << "stored before the library starts";
  h.form.ForgetSoundMode();
  EXPECT_EQ(Text(store, "SoundMode"), "-1");
  FormHarness next_run(store);
  EXPECT_EQ(next_run.form.StoredSoundMode(), -1);
}

TEST(FirstRunTest, TheNoticeIsDueUntilTheMarkIsOne) {
  struct Case {
    const char* stored;  // nullptr: nothing stored
    bool due;
  };
  for (const Case& c : {Case{nullptr, true}, Case{"0", true}, Case{"2", true}, Case{"x", true}, Case{"1", false}}) {
    SCOPED_TRACE(c.stored != nullptr ? c.stored : "nothing");
    MemorySettingsStore store;
    if (c.stored != nullptr) store.PutText("FirstRun", c.stored);
    FormHarness h(store);
    EXPECT_EQ(h.form.TakeFirstRun(), c.due);
    EXPECT_EQ(Text(store, "FirstRun"), c.due ? "1" : c.stored);
    EXPECT_FALSE(h.form.TakeFirstRun()) << "once only";
  }
}

// The options of the menu: each stored as chosen (0/1), read again at the
// next start, none of them written or on when nothing is stored.
TEST(OptionsTest, EachIsStoredWhenChosenAndReadAtTheNextStart) {
  struct Option {
    const char* name;
    std::function<void(TForm1&, bool)> set;
    std::function<bool(TForm1&)> get;
  };
  const Option options[] = {
      {"Mute", [](TForm1& f, bool on) { f.SetMuted(on); }, [](TForm1& f) { return f.Muted(); }},
      {"OnTop", [](TForm1& f, bool on) { f.SetOnTop(on); }, [](TForm1& f) { return f.OnTop(); }},
      {"PauseInactive", [](TForm1& f, bool on) { f.SetPauseInactive(on); },
       [](TForm1& f) { return f.PauseInactive(); }},
  };
  for (const Option& o : options) {
    SCOPED_TRACE(o.name);
    MemorySettingsStore store;
    {
      FormHarness h(store);
      EXPECT_FALSE(o.get(h.form));
      EXPECT_EQ(Text(store, o.name), "<missing>");
      ASSERT_TRUE(h.form.ChooseSoundMode("Windows MM"));
      o.set(h.form, true);
      EXPECT_TRUE(o.get(h.form));
      EXPECT_EQ(Text(store, o.name), "1");
    }
    {
      FormHarness h(store);
      EXPECT_TRUE(o.get(h.form));
      ASSERT_TRUE(h.form.ChooseSoundMode("Windows MM"));
      o.set(h.form, false);
      EXPECT_EQ(Text(store, o.name), "0");
    }
    FormHarness h(store);
    EXPECT_FALSE(o.get(h.form));
  }
}

TEST(OptionsTest, OnTopIsHonouredAtStart) {
  MemorySettingsStore store;
  store.PutText("OnTop", "1");
  FormHarness h(store);
  EXPECT_TRUE(h.window.StaysOnTop());
  h.form.SetOnTop(false);
  EXPECT_FALSE(h.window.StaysOnTop());
}

TEST(MuteTest, SilencesAndRestoresWithoutTouchingTheSoundMode) {
  MemorySettingsStore store;
  FormHarness h(store);
  ASSERT_TRUE(h.form.ChooseSoundMode("DirectSound"));
  SampleSet& sound = h.form.Sound();
  ASSERT_TRUE(h.form.CanMute());
  size_t from = h.sound_library.Calls().size();
  h.form.SetMuted(true);
  sound.Suona(sound.SampleNW());
  EXPECT_EQ(testing::SoundsHeard(h.sound_library, from), std::vector<std::string>{"stop"});
  from = h.sound_library.Calls().size();
  h.form.SetMuted(false);
  sound.Suona(sound.SampleNW());
  EXPECT_EQ(testing::SoundsHeard(h.sound_library, from), std::vector<std::string>{"NW"});
  EXPECT_EQ(Text(store, "SoundMode"), "1");
  EXPECT_TRUE(sound.SoundOn());
}

TEST(MuteTest, CannotChangeWithNoSound) {
  MemorySettingsStore store;
  FormHarness h(store);
  ASSERT_TRUE(h.form.ChooseSoundMode("(no sound)"));
  EXPECT_FALSE(h.form.CanMute());
  h.form.SetMuted(true);
  EXPECT_FALSE(h.form.Muted());
  EXPECT_EQ(Text(store, "Mute"), "<missing>");
}

TEST(MuteTest, AStoredMuteSilencesTheNextStart) {
  MemorySettingsStore store;
  store.PutText("Mute", "1");
  FormHarness h(store);
  ASSERT_TRUE(h.form.ChooseSoundMode("Windows MM"));
  const size_t from = h.sound_library.Calls().size();
  h.form.Sound().Suona(h.form.Sound().SampleSE());
  EXPECT_EQ(testing::SoundsHeard(h.sound_library, from), std::vector<std::string>{});
  EXPECT_EQ(Text(store, "SoundMode"), "0");
}

// The calls the library has had from `from` on.
std::vector<std::string> CallsFrom(const RecordingSoundLibrary& library, size_t from) {
  return {library.Calls().begin() + std::ptrdiff_t(from), library.Calls().end()};
}

TEST(VolumeTest, StoredVolumeIsReadAsTheViewsLevelsAre) {
  struct Case {
    const char* stored;  // nullptr: nothing stored
    int volume;
  };
  for (const Case& c : {Case{nullptr, 100}, Case{"abc", 100}, Case{"", 100}, Case{"50", 50}, Case{"5", 5},
                        Case{"62", 50}, Case{"63", 75}, Case{"7", 5}, Case{"0", 5}, Case{"-40", 5}, Case{"30", 25},
                        Case{"17", 10}, Case{"18", 25}, Case{"1000", 100}, Case{"2147483647", 100}}) {
    SCOPED_TRACE(c.stored != nullptr ? c.stored : "nothing");
    MemorySettingsStore store;
    if (c.stored != nullptr) store.PutText("Volume", c.stored);
    FormHarness h(store);
    EXPECT_EQ(h.form.Volume(), c.volume);
    EXPECT_EQ(Text(store, "Volume"), c.stored != nullptr ? c.stored : "<missing>") << "reading writes nothing";
  }
}

TEST(SpeakerTest, StoredSpeakerIsHandheldOnlyAsOne) {
  struct Case {
    const char* stored;
    Speaker speaker;
  };
  for (const Case& c : {Case{nullptr, Speaker::kClean}, Case{"0", Speaker::kClean}, Case{"1", Speaker::kHandheld},
                        Case{"2", Speaker::kClean}, Case{"-1", Speaker::kClean}, Case{"x", Speaker::kClean}}) {
    SCOPED_TRACE(c.stored != nullptr ? c.stored : "nothing");
    MemorySettingsStore store;
    if (c.stored != nullptr) store.PutText("Speaker", c.stored);
    FormHarness h(store);
    EXPECT_EQ(h.form.SpeakerModel(), c.speaker);
  }
}

// Chosen in any sound mode, stored at once as the step or number in use,
// read again at the next start; the library hears of them only while the
// mode plays sounds, the samples loading shaped.
TEST(VolumeTest, VolumeAndSpeakerAreStoredAtOnceAndHeardAtTheNextStart) {
  MemorySettingsStore store;
  {
    FormHarness h(store);
    h.form.SetVolume(60);
    h.form.SetSpeaker(Speaker::kHandheld);
    EXPECT_EQ(h.form.Volume(), 50);
    EXPECT_EQ(Text(store, "Volume"), "50");
    EXPECT_EQ(Text(store, "Speaker"), "1");
    ASSERT_TRUE(h.form.ChooseSoundMode("(no sound)"));
    h.form.SetVolume(25);
    EXPECT_EQ(Text(store, "Volume"), "25");
    EXPECT_TRUE(h.sound_library.Calls().empty()) << "(no sound) never touches the library";
  }
  FormHarness h(store);
  EXPECT_EQ(h.form.Volume(), 25);
  EXPECT_EQ(h.form.SpeakerModel(), Speaker::kHandheld);
  ASSERT_TRUE(h.form.ChooseSoundMode("DirectSound"));
  const std::vector<std::string>& calls = h.sound_library.Calls();
  ASSERT_GE(calls.size(), 5u);
  EXPECT_EQ(calls[1], "FSOUND_SetOutput(2)");
  EXPECT_EQ(calls[2], "SetGain(0.1015625)") << "13/128: 20 dB down";
  EXPECT_EQ(calls[3], "SetSampleShaping(shaped)");
  EXPECT_EQ(calls[4].rfind("FSOUND_Sample_Load(", 0), 0u) << "the samples load shaped";

  size_t from = calls.size();
  h.form.SetVolume(100);
  h.form.SetSpeaker(Speaker::kClean);
  EXPECT_EQ(CallsFrom(h.sound_library, from), (std::vector<std::string>{"SetGain(1)", "SetSampleShaping(none)"}));
  EXPECT_EQ(Text(store, "Volume"), "100");
  EXPECT_EQ(Text(store, "Speaker"), "0");
  from = calls.size();
  h.form.SetVolume(99);
  h.form.SetSpeaker(Speaker::kClean);
  EXPECT_EQ(CallsFrom(h.sound_library, from), std::vector<std::string>{}) << "no change, nothing to hear";
}

TEST(VolumeTest, MuteAndVolumeAreIndependent) {
  MemorySettingsStore store;
  {
    FormHarness h(store);
    ASSERT_TRUE(h.form.ChooseSoundMode("Windows MM"));
    SampleSet& sound = h.form.Sound();
    h.form.SetMuted(true);
    size_t from = h.sound_library.Calls().size();
    h.form.SetVolume(10);
    EXPECT_TRUE(h.form.Muted());
    EXPECT_EQ(CallsFrom(h.sound_library, from), std::vector<std::string>{"SetGain(0.0234375)"});
    sound.Suona(sound.SampleNW());
    EXPECT_EQ(testing::SoundsHeard(h.sound_library, from), std::vector<std::string>{}) << "still muted";
    from = h.sound_library.Calls().size();
    h.form.SetMuted(false);
    sound.Suona(sound.SampleNW());
    EXPECT_EQ(CallsFrom(h.sound_library, from), std::vector<std::string>{"FSOUND_PlaySound(-1, 1)"})
        << "unmuted at the volume chosen, which unmuting leaves alone";
    EXPECT_EQ(h.form.Volume(), 10);
    h.form.SetMuted(true);
  }
  EXPECT_EQ(Text(store, "Mute"), "1");
  EXPECT_EQ(Text(store, "Volume"), "10");
  FormHarness h(store);
  EXPECT_TRUE(h.form.Muted());
  EXPECT_EQ(h.form.Volume(), 10);
}

}  // namespace
}  // namespace vorn
