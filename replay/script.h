// Script: the timed inputs that vorn-trace plays through the main window,
// and the replay of a game, which is a script with a header
// (docs/replays.md).
//
// A script is text, one command per line; blank lines and lines whose first
// non-blank character is '#' are skipped; fields are separated by blanks.
// Setup lines come first and act before start-up:
//   store NAME=VALUE    NAME (letters and digits) holds the text VALUE
//   clock HH:MM:SS[.mmm]  the time of day at virtual time 0 (default 12:00:00)
//   random N            the random source's state after start-up (0..2^32-1)
//   wolf N              after start-up the handheld shows the clock with the
//                       wolf at position N (0 none, 1..4), as a game found it
// A replay's header lines, each also at most once and before the timed
// lines, say what the replay is; they change nothing in a run:
//   replay N   program VERSION   rules HASH   game A|B   date YYYY-MM-DD
//   score N    misses N          final HASH
// Timed lines follow, each opening with its virtual time in milliseconds
// since start-up, never lower than the line before:
//   T press CONTROL [left|right|middle]     T release CONTROL [button]
//   T keydown K   T keyup K   T repeat K
//       (K a key: a capital letter A..Z, a digit 0..9 of the top row, or
//       KP0..KP9 of the numeric keypad)
//   T pad BUTTON down|up    (BUTTON one of SDL's names, platform/pad_button.h)
//   T pause   T resume   T deactivate
//   T clock HH:MM:SS[.mmm]   T catchup D   T check HASH   T dump   T end
// CONTROL is one of the face's four buttons: Puls_GameA, Puls_GameB,
// Puls_Time, Puls_ACL. `catchup D` (D at most T, and no lower than the line
// before) says the event loop woke late: the events due before D fire at
// their times, then every event due by T fires once, at T
// (replay/line_timing.h). A HASH is 16 lowercase hexadecimal digits
// (replay/state_hash.h). Nothing may follow `end`.
// ParseScript never throws: a malformed script gives an error of the form
// "line N: what is wrong". FormatScript writes a script that ParseScript
// reads back the same (but for the lines' numbers).
//
// Limits. vorn-trace runs natively and as WebAssembly under node, and both
// must print the same for every input, so no script may need more than the
// WebAssembly runner's memory holds or run for long. A script beyond these
// bounds is refused, naming the line, by both alike:
//   - a line (comments too) holds at most kMaxLineLength characters, not
//     counting its line end; the longest real line is a short store line;
//   - a script has at most kMaxLines lines, blank and comment lines
//     included: days of play; with the longest lines that is 1 GB of text,
//     which the WebAssembly runner's 4 GB still hold as the script and
//     the store;
//   - a time is at most kLatestTime ms, 27 h 46 min 40 s, longer than any
//     real game or session; a run to it takes about a second under node
//     (a game given up runs on as the clock, a few timer events a second),
//     and every time stays far from the limits of the scheduler's numbers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "display/catalogue.h"
#include "platform/pad_button.h"
#include "platform/result.h"
#include "platform/scheduler.h"
#include "platform/timage.h"
#include "platform/time_of_day.h"

namespace vorn {

constexpr size_t kMaxLineLength = 1000;
constexpr int kMaxLines = 1000000;
constexpr Millis kLatestTime = 100000000;

// A value put in the store before start-up.
struct StoreEntry {
  std::string name;
  std::string text;
};

enum class Action {
  Press,
  Release,
  KeyDown,
  KeyUp,
  Repeat,
  Pad,
  Pause,
  Resume,
  Clock,
  Dump,
  End,
  Deactivate,
  Catchup,
  Check,
};

// One timed line. Only the fields of its action are meaningful.
struct Command {
  int line = 0;
  Millis time = 0;
  Action action = Action::Dump;
  ControlId control = Im_Base;               // Press, Release
  TMouseButton button = TMouseButton::Left;  // Press, Release
  uint16_t key = 0;                          // KeyDown, KeyUp, Repeat (platform/key_codes.h)
  PadButton pad_button = PadButton::A;       // Pad
  bool pad_down = false;                     // Pad: down, else up
  TimeOfDay clock;                           // Clock
  Millis from = 0;                           // Catchup: when its first event was due
  uint64_t hash = 0;                         // Check
};

// What a replay's header says; all empty in a plain script.
struct ReplayHeader {
  int format = 0;                       // replay N (0: no such line)
  std::string program;                  // program VERSION
  std::optional<uint64_t> rules;        // rules HASH
  int32_t game = 0;                     // game A|B: 1 or 2 (game/game_state.h), 0 none
  std::string date;                     // date YYYY-MM-DD
  std::optional<int32_t> score;         // score N (0..999)
  std::optional<int32_t> misses;        // misses N, in half misses (0..7)
  std::optional<uint64_t> final_state;  // final HASH
};

struct Script {
  std::vector<StoreEntry> store;
  TimeOfDay clock{12, 0, 0};
  std::optional<uint32_t> random;
  std::optional<int32_t> wolf;
  ReplayHeader header;
  std::vector<Command> commands;
};

// The lines of inputs, their time 0 (the recorder gives them theirs).
Command MouseLine(Action press_or_release, ControlId button);  // the left button
Command KeyLine(Action down_up_or_repeat, uint16_t key);
Command PadLine(PadButton button, bool down);
Command PlainLine(Action action);  // pause, resume, deactivate, end...

// Reads `in` to its end or to the first error. A read that fails ends the
// script as the end of the input would: the caller tells them apart by
// in.bad().
Result<Script> ParseScript(std::istream& in);

std::string FormatScript(const Script& script);
// One timed line as FormatScript writes it ("1200 keydown KP7").
std::string FormatCommand(const Command& command);
// "HH:MM:SS.mmm".
std::string FormatClock(const TimeOfDay& time);

}  // namespace vorn
