// vorn-trace: golden scripts played through the real main window, compared
// line for line with their expected traces, and malformed scripts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/text_lines.h"
#include "tools/trace/cli.h"

namespace vorn {
namespace {

const std::string kDataDir = std::string(VORN_TEST_DATA_DIR) + "/trace/";

using testing::FirstDifference;
using testing::Lines;

// The trace of tests/data/trace/NAME.script.
std::vector<std::string> Play(const std::string& name) {
  std::istringstream no_input;
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(trace::TraceMain({kDataDir + name + ".script"}, no_input, out, err), 0) << err.str();
  std::istringstream produced(out.str());
  return Lines(produced);
}

class GoldenTrace : public ::testing::TestWithParam<const char*> {};

TEST_P(GoldenTrace, MatchesLineForLine) {
  const std::string name = GetParam();
  std::ifstream expected_file(kDataDir + name + ".trace");
  ASSERT_TRUE(expected_file) << name << ".trace";
  EXPECT_EQ(FirstDifference(Lines(expected_file), Play(name)), "");
}

INSTANTIATE_TEST_SUITE_P(Scripts, GoldenTrace,
                         ::testing::Values("first_game_a", "first_game_b", "caught_enemy", "long_miss", "short_miss",
                                           "game_over_best", "mouse_buttons", "pad_buttons", "pause", "resume",
                                           "recorded_game"),
                         [](const ::testing::TestParamInfo<const char*>& param) { return std::string(param.param); });

// The lines that the rules of the game fix for each golden script, in the
// order they must appear in its trace (other lines may come between).
struct KeyLines {
  const char* script;
  std::vector<std::string> lines;
};

TEST(TraceKeyLinesTest, GoldenScriptsShowWhatTheRulesFix) {
  const KeyLines cases[] = {
      // Game A: disabled lane 1, first lane 4; 390 ms with empty ramps, the
      // first enemy on NE, then 780 ms with one lane occupied.
      {"first_game_a",
       {"200 timer TimerEnemy on 390",
        "200 state GameMode=1 Playing=1 Score=0 Misses=0 Lane=4 DisabledLane=1 WolfPos=4 MaxEnemies=1 MoveEnabled=1 "
        "KeyHeld=0 HiscoreA=0 HiscoreB=0",
        "590 show Im_EnemyNE1", "590 sound NE", "590 timer TimerEnemy interval 780", "1370 show Im_EnemyNE2"}},
      // Game B: no disabled lane, first lane 1; 325 ms, the first enemy on SE, then 650 ms.
      {"first_game_b",
       {"200 timer TimerEnemy on 325", "525 show Im_EnemySE1", "525 sound SE", "525 timer TimerEnemy interval 650",
        "1175 show Im_EnemySE2"}},
      // The key at the moment of the visit counts; the point 120 ms later.
      {"caught_enemy",
       {"0 store Key2=5", "4490 show Im_PosNE", "4490 sound NE", "4490 hide Im_EnemyNE5",
        "4490 timer TimerPoint on 120", "4610 sound Point", "4610 pic Im_NumPos4 1", "4610 timer TimerPoint off"}},
      // Hen shown: the long sequence; marks at 3250 ms, play again at 3950 ms.
      {"long_miss",
       {"4490 sound NE", "4490 timer TimerMissLong on 50", "4490 sound NE", "4540 sound Miss", "4940 sound NE",
        "5500 sound NE", "6060 sound NE", "6620 sound NE", "7740 timer TimerMostraMiss on 1", "7741 show Im_Miss1",
        "8440 timer TimerEnemy on 780", "8541 hide Im_Miss1"}},
      // Hen hidden: the short sequence; marks at 2050 ms, play again at 2750 ms.
      {"short_miss",
       {"4490 timer TimerMissShort on 50", "4540 sound Miss", "6540 timer TimerMostraMiss on 1", "6541 show Im_Miss1",
        "7240 timer TimerEnemy on 780"}},
      // The new best is stored before the five minutes begin; then the clock.
      {"game_over_best",
       {"50340 sound Over", "50340 store HiScoreA=2", "50340 timer TimerOver on 300000", "350340 timer TimerClock on 1",
        "350340 show Im_TimePP", "350341 pic Im_NumPos2 9", "350341 pic Im_NumPos4 7"}},
      // A left click on TIME while GAME A is held by the right button is
      // TIME's; the left release over GAME A still ends TIME's hold.
      {"mouse_buttons",
       {"200 hide Puls_Time", "200 show Im_Alarm1", "300 show Puls_Time", "300 timer TimerClock on 1",
        "1000 hide Puls_Time", "1300 show Puls_Time", "1300 timer TimerClock on 1",
        "1500 state GameMode=0 Playing=0 Score=0 Misses=0 Lane=0 DisabledLane=0 WolfPos=1 MaxEnemies=0 "
        "MoveEnabled=0 KeyHeld=0 HiscoreA=0 HiscoreB=0"}},
      // The pad's y catches as the key of upper right does; its right
      // shoulder, pressed while y is held, neither moves nor lets go.
      {"pad_buttons",
       {"100 hide Puls_GameA", "200 show Puls_GameA", "200 timer TimerEnemy on 390", "4490 hide Puls_NE",
        "4490 show Im_PosNE", "4490 hide Im_EnemyNE5", "4560 show Puls_NE", "4610 pic Im_NumPos4 1",
        "4700 hide Puls_Time", "4800 show Puls_Time", "4900 hide Puls_SW", "4900 show Im_PosSW",
        "5100 state GameMode=1 Playing=1 Score=1 Misses=0 Lane=4 DisabledLane=1 WolfPos=3 MaxEnemies=1 "
        "MoveEnabled=1 KeyHeld=0 HiscoreA=0 HiscoreB=0"}},
      // Paused at 1000: the sounds stop and nothing else happens until
      // GAME B's press; the enemy due at 1175 comes 30000 ms later.
      {"pause",
       {"525 show Im_EnemySE1", "1000 silence",
        "4000 state GameMode=2 Playing=1 Score=0 Misses=0 Lane=1 DisabledLane=0 WolfPos=4 MaxEnemies=1 "
        "MoveEnabled=1 KeyHeld=0 HiscoreA=0 HiscoreB=0",
        "31000 hide Puls_GameB", "31175 show Im_EnemySE2"}},
  };
  for (const KeyLines& c : cases) {
    SCOPED_TRACE(c.script);
    const std::vector<std::string> trace = Play(c.script);
    auto at = trace.begin();
    for (const std::string& line : c.lines) {
      at = std::find(at, trace.end(), line);
      EXPECT_NE(at, trace.end()) << "missing, or out of order: " << line;
      if (at == trace.end()) break;
      ++at;
    }
  }
}

// The trace of a script given as text.
std::vector<std::string> PlayText(const std::string& script) {
  std::istringstream in(script);
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(trace::TraceMain({"-"}, in, out, err), 0) << err.str();
  std::istringstream produced(out.str());
  return Lines(produced);
}

bool Timed(const std::string& line) { return !line.empty() && std::isdigit(static_cast<unsigned char>(line[0])); }

int64_t TimeOf(const std::string& line) { return std::stoll(line.substr(0, line.find(' '))); }

// The text after the time: "pause", "keydown E", "show Im_PosNE".
std::string WhatOf(const std::string& line) { return line.substr(line.find(' ') + 1); }

std::string WithTime(int64_t time, const std::string& line) { return std::to_string(time) + " " + WhatOf(line); }

// A script with one "T pause" and one "U resume" is the same script without
// them shifted by U - T from T on: the trace before T is the same, the
// pause adds its "T silence" (the sounds stop) and nothing else, and every
// line from T on comes U - T ms later. No timer line marks the pause or the
// resume.
TEST(TracePauseTest, EverythingAfterThePauseComesAsMuchLaterAsThePauseLasted) {
  std::ifstream file(kDataDir + "resume.script");
  ASSERT_TRUE(file);
  const std::vector<std::string> paused_script = Lines(file);
  int64_t pause_at = -1;
  int64_t resume_at = -1;
  for (const std::string& line : paused_script) {
    if (Timed(line) && WhatOf(line) == "pause") pause_at = TimeOf(line);
    if (Timed(line) && WhatOf(line) == "resume") resume_at = TimeOf(line);
  }
  ASSERT_GE(pause_at, 0);
  ASSERT_GT(resume_at, pause_at);
  const int64_t shift = resume_at - pause_at;
  // The same script without the pause: the later lines moved back.
  std::string unpaused_script;
  for (const std::string& line : paused_script) {
    if (Timed(line) && (WhatOf(line) == "pause" || WhatOf(line) == "resume")) continue;
    unpaused_script += (Timed(line) && TimeOf(line) > resume_at ? WithTime(TimeOf(line) - shift, line) : line) + "\n";
  }

  std::vector<std::string> expected;
  bool paused = false;
  for (const std::string& line : PlayText(unpaused_script)) {
    if (TimeOf(line) >= pause_at && !paused) {
      expected.push_back(std::to_string(pause_at) + " silence");
      paused = true;
    }
    expected.push_back(TimeOf(line) < pause_at ? line : WithTime(TimeOf(line) + shift, line));
  }
  ASSERT_TRUE(paused);
  EXPECT_EQ(FirstDifference(expected, Play("resume")), "");
}

struct Malformed {
  std::string script;
  std::string message;
};

TEST(TraceScriptTest, MalformedScriptsFailWithTheLineNamed) {
  const Malformed cases[] = {
      {"# fine\n100 press Puls_GameC\n",
       "line 2: unknown control 'Puls_GameC' (Puls_GameA, Puls_GameB, Puls_Time or Puls_ACL)"},
      {"100 press Im_Base\n", "line 1: unknown control 'Im_Base' (Puls_GameA, Puls_GameB, Puls_Time or Puls_ACL)"},
      {"100 dump\n\n99 dump\n", "line 3: time goes backwards (99 after 100)"},
      {"100 keydown q\n", "line 1: bad key 'q' (A..Z, 0..9 or KP0..KP9)"},
      {"100 keyup AB\n", "line 1: bad key 'AB' (A..Z, 0..9 or KP0..KP9)"},
      {"100 keyup KP\n", "line 1: bad key 'KP' (A..Z, 0..9 or KP0..KP9)"},
      {"100 keydown KP10\n", "line 1: bad key 'KP10' (A..Z, 0..9 or KP0..KP9)"},
      {"100 repeat\n", "line 1: 'repeat' takes one key"},
      {"clock 24:00:00\n", "line 1: bad clock value '24:00:00' (HH:MM:SS or HH:MM:SS.mmm)"},
      {"100 clock 12:5:00\n", "line 1: bad clock value '12:5:00' (HH:MM:SS or HH:MM:SS.mmm)"},
      {"clock 12:00:00.5\n", "line 1: bad clock value '12:00:00.5' (HH:MM:SS or HH:MM:SS.mmm)"},
      {"clock 12:00:00,500\n", "line 1: bad clock value '12:00:00,500' (HH:MM:SS or HH:MM:SS.mmm)"},
      {"100 jump\n", "line 1: unknown command 'jump'"},
      {"reset\n", "line 1: unknown command 'reset'"},
      {"100 dump\nstore Key1=3\n", "line 2: 'store' is a setup line and must come before the timed lines"},
      {"100 dump\nclock 09:00:00\n", "line 2: 'clock' is a setup line and must come before the timed lines"},
      {"store =3\n", "line 1: bad store value '=3' (NAME=VALUE, NAME of letters and digits)"},
      {"store Key1\n", "line 1: bad store value 'Key1' (NAME=VALUE, NAME of letters and digits)"},
      {"-5 dump\n", "line 1: bad time '-5'"},
      {"99999999999999999999 dump\n", "line 1: bad time '99999999999999999999'"},
      {"100\n", "line 1: a time needs a command"},
      {"100 press Puls_ACL left twice\n", "line 1: 'press' takes a control and an optional button"},
      {"100 release Puls_ACL up\n", "line 1: bad button 'up' (left, right or middle)"},
      {"100 end now\n", "line 1: 'end' takes no value"},
      {"100 end\n200 dump\n", "line 2: nothing may follow 'end'"},
      {"100 pad start\n", "line 1: 'pad' takes a button and down or up"},
      {"100 pad select down\n",
       "line 1: unknown pad button 'select' (a, b, x, y, back, guide, start, leftstick, rightstick, leftshoulder, "
       "rightshoulder, dpup, dpdown, dpleft, dpright, lefttrigger, righttrigger)"},
      {"100 pad a pressed\n", "line 1: bad pad direction 'pressed' (down or up)"},
      {"100 pause now\n", "line 1: 'pause' takes no value"},
      {"100 resume 200\n", "line 1: 'resume' takes no value"},
      {"100 deactivate now\n", "line 1: 'deactivate' takes no value"},
      // A replay's own lines.
      {"random 4294967296\n", "line 1: bad random state '4294967296' (0..4294967295)"},
      {"random -1\n", "line 1: bad random state '-1' (0..4294967295)"},
      {"wolf 5\n", "line 1: bad wolf position '5' (0..4)"},
      {"replay 0\n", "line 1: bad replay format '0' (a whole number from 1)"},
      {"replay 1\nreplay 1\n", "line 2: 'replay' comes twice"},
      {"rules 0123456789ABCDEF\n", "line 1: bad hash '0123456789ABCDEF' (16 lowercase hexadecimal digits)"},
      {"final 0123\n", "line 1: bad hash '0123' (16 lowercase hexadecimal digits)"},
      {"game C\n", "line 1: bad game 'C' (A or B)"},
      {"date 2026-13-01\n", "line 1: bad date '2026-13-01' (YYYY-MM-DD)"},
      {"date 26-12-01\n", "line 1: bad date '26-12-01' (YYYY-MM-DD)"},
      {"score 1000\n", "line 1: bad score '1000' (0..999)"},
      {"misses 8\n", "line 1: bad misses '8' (0..7 half misses)"},
      {"program\n", "line 1: 'program' takes one value"},
      {"100 dump\nscore 3\n", "line 2: 'score' is a setup line and must come before the timed lines"},
      {"100 check 0123\n", "line 1: bad hash '0123' (16 lowercase hexadecimal digits)"},
      {"100 check\n", "line 1: 'check' takes one hash"},
      {"100 catchup 101\n", "line 1: the events of 'catchup' were due at 101, outside 0..100"},
      {"50 dump\n100 catchup 40\n", "line 2: the events of 'catchup' were due at 40, outside 50..100"},
      {"100 catchup x\n", "line 1: bad time 'x'"},
      // The limits of script.h, the same in every build.
      {"100000001 end\n", "line 1: time '100000001' is too late (100000000 at most)"},
      {"100 dump\n9223372036854775807 end\n", "line 2: time '9223372036854775807' is too late (100000000 at most)"},
      {std::string(1001, '#') + "\n", "line 1: longer than 1000 characters"},
      {"100 dump\n# " + std::string(999, 'x') + "\r\n", "line 2: longer than 1000 characters"},
      {"store HiscoreA=" + std::string(3'000'000, '1') + "\n100 end\n", "line 1: longer than 1000 characters"},
      {"# " + std::string(10'000'000, 'x'), "line 1: longer than 1000 characters"},
      {std::string(1'000'000, '\n') + "100 end\n", "line 1000001: a script has at most 1000000 lines"},
  };
  for (const Malformed& c : cases) {
    SCOPED_TRACE(c.script.substr(0, 80));
    std::istringstream in(c.script);
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(trace::TraceMain({"-"}, in, out, err), 2);
    EXPECT_EQ(err.str(), std::string("vorn-trace: <stdin>: ") + c.message + "\n");
    EXPECT_EQ(out.str(), "");
  }
}

// A script at every limit at once plays: a line of the longest length (with
// "\r\n" after it), the most lines, the latest time.
TEST(TraceScriptTest, AScriptAtTheLimitsPlays) {
  const std::string script = "# " + std::string(998, 'x') + "\r\n" + std::string(999'998, '\n') + "100000000 end\n";
  const std::vector<std::string> trace = PlayText(script);
  ASSERT_FALSE(trace.empty());
  EXPECT_EQ(trace.back().rfind("100000000 state GameMode=", 0), 0u) << trace.back();
}

TEST(TraceScriptTest, BadArgumentsOrAFileThatCannotBeReadFail) {
  std::istringstream in;
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(trace::TraceMain({}, in, out, err), 2);
  EXPECT_EQ(trace::TraceMain({"a.script", "b.script"}, in, out, err), 2);
  EXPECT_EQ(trace::TraceMain({kDataDir + "no_such.script"}, in, out, err), 2);
  EXPECT_NE(err.str().find("cannot read " + kDataDir + "no_such.script\n"), std::string::npos);
  // A folder opens, but reading it fails: it is no empty script.
  EXPECT_EQ(trace::TraceMain({kDataDir}, in, out, err), 2);
  EXPECT_NE(err.str().find("cannot read " + kDataDir + "\n"), std::string::npos);
  EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace vorn
