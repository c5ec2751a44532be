/*
 * Turns script text into a Script and a Script back into text. Parser::Run reads a line at a time;
 * Line splits it into fields and passes it to Setup or Timed, which fill script_ or leave a
 * message in error_ and return false, and that ends the run. Timed lines are checked against the
 * last stored command, so lines must be handled in file order. The Format functions write the
 * words and value forms that the parser reads, so a change of syntax has to be made on both sides.
 */
#include "replay/script.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>
#include <utility>

#include "game/game_state.h"
#include "platform/key_codes.h"
#include "replay/state_hash.h"

namespace vorn {

namespace {

// The controls that press and release accept. ParseControl compares against their catalogue names,
// while the error text in Timed spells the four out by hand, so both change together.
constexpr ControlId kButtons[] = {Puls_GameA, Puls_GameB, Puls_Time, Puls_ACL};

// Extraction with >> skips runs of blanks and yields no empty field. Callers rely on that when
// they look at the first character of a field without checking its length.
std::vector<std::string> Fields(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> fields;
  for (std::string field; in >> field;) fields.push_back(field);
  return fields;
}

// The test for a leading digit is what refuses "-5", which from_chars would accept for a signed
// type. The whole text must be consumed, so "12x" fails, and so does a number too large for 64
// bits. On failure `value` may already have been changed ("12x" leaves 12), so callers must look
// at the result first.
bool ParseNumber(std::string_view text, int64_t& value) {
  if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front()))) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// `limit` is exclusive: with 24, "23" passes and "24" fails. The size test comes first, so "7" and
// "007" are refused although both are numbers.
bool ParseClockPart(std::string_view text, int limit, int& value) {
  int64_t number = 0;
  if (text.size() != 2 || !ParseNumber(text, number) || number >= limit) return false;
  value = int(number);
  return true;
}

// HH:MM:SS, two digits each, 00:00:00 to 23:59:59, with an optional .mmm of
// three digits.
bool ParseClock(std::string_view text, TimeOfDay& time) {
  int64_t millisecond = 0;
  // Twelve characters are the eight of HH:MM:SS, a point and three digits. "09:05:07.250" gives
  // 250 ms and is then cut to "09:05:07" for the checks below; any other length goes on uncut and
  // has to be exactly eight.
  if (text.size() == 12) {
    if (text[8] != '.' || !ParseNumber(text.substr(9), millisecond)) return false;
    text = text.substr(0, 8);
  }
  // Written before the rest is checked, and the parts follow one by one, so a refused text can
  // leave `time` half filled. Without a fraction this stores 0 rather than keeping the old
  // milliseconds.
  time.millisecond = int(millisecond);
  return text.size() == 8 && text[2] == ':' && text[5] == ':' && ParseClockPart(text.substr(0, 2), 24, time.hour) &&
         ParseClockPart(text.substr(3, 2), 60, time.minute) && ParseClockPart(text.substr(6, 2), 60, time.second);
}

bool ParseButton(std::string_view text, TMouseButton& button) {
  if (text == "left")
    button = TMouseButton::Left;
  else if (text == "right")
    button = TMouseButton::Right;
  else if (text == "middle")
    button = TMouseButton::Middle;
  else
    return false;
  return true;
}

bool ParseControl(std::string_view text, ControlId& control) {
  for (ControlId id : kButtons) {
    if (kCatalogue[id].name == text) {
      control = id;
      return true;
    }
  }
  return false;
}

// The prefix of a key of the numeric keypad ("KP7").
constexpr std::string_view kKeypadPrefix = "KP";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A capital letter, a digit of the top row or KP and a digit of the keypad.
bool ParseKey(std::string_view text, uint16_t& key) {
  if (text.size() == 1 && text[0] >= 'A' && text[0] <= 'Z') {
    // Codes count up from the first letter, so "C" gives kLetterKeyA + 2. The digit branches below
    // work the same way from their own base.
    key = uint16_t(kLetterKeyA + (text[0] - 'A'));
  } else if (text.size() == 1 && IsDigit(text[0])) {
    key = uint16_t(kTopRowDigit0 + (text[0] - '0'));
  } else if (text.size() == 3 && text.substr(0, 2) == kKeypadPrefix && IsDigit(text[2])) {
    key = uint16_t(kKeypadDigit0 + (text[2] - '0'));
  } else {
    return false;
  }
  return true;
}

// The name ParseKey reads for a key code ("?" for a code it has none for).
std::string KeyName(uint16_t key) {
  // Casting the code to char relies on the codes of letters and top-row digits being equal to
  // their characters. The keypad codes are not treated so; they are turned back into an offset,
  // and kKeypadDigit0 + 7 gives "KP7".
  if (key >= kLetterKeyA && key < kLetterKeyA + 26) return std::string(1, char(key));
  if (key >= kTopRowDigit0 && key < kTopRowDigit0 + 10) return std::string(1, char(key));
  if (key >= kKeypadDigit0 && key < kKeypadDigit0 + 10) {
    return std::string(kKeypadPrefix) + char('0' + (key - kKeypadDigit0));
  }
  return "?";
}

const char* ButtonName(TMouseButton button) {
  switch (button) {
    case TMouseButton::Right:
      return "right";
    case TMouseButton::Middle:
      return "middle";
    default:
      return "left";
  }
}

// The letter of a game in a replay's header.
char GameLetter(int32_t mode) { return mode == kModeGameB ? 'B' : 'A'; }

// YYYY-MM-DD: a month 01..12 and a day 01..31.
bool ValidDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  // The positions left out, 4 and 7, are the two hyphens checked above. All the others must be
  // digits before the arithmetic below may subtract '0' from them.
  for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
    if (!IsDigit(text[i])) return false;
  }
  const int month = (text[5] - '0') * 10 + (text[6] - '0');
  const int day = (text[8] - '0') * 10 + (text[9] - '0');
  return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

// "a, b, ..., righttrigger".
std::string PadButtonList() {
  std::string list;
  for (std::string_view name : kPadButtonNames) {
    if (!list.empty()) list += ", ";
    list += name;
  }
  return list;
}

// Setup passes the part before the first '=', so "store =x" arrives here as an empty name and is
// refused.
bool ValidName(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// Reads the lines one by one; the first error stops it.
class Parser {
 public:
  // On an error the partly filled script is dropped and the message alone is returned. On success
  // script_ is moved out, so a Parser is good for one run.
  Result<Script> Run(std::istream& in) {
    for (std::string text; ReadLine(in, text);) {
      if (!Line(text)) return Result<Script>::Fail(error_);
    }
    return Result<Script>::Ok(std::move(script_));
  }

 private:
  // A timed line opens with a number (a sign makes it a bad one).
  static bool IsTime(const std::string& field) {
    // A signed field is sent to Timed on purpose: ParseNumber refuses it there, and "-5 dump" is
    // reported as a bad time instead of an unknown command.
    return std::isdigit(static_cast<unsigned char>(field[0])) || field[0] == '-' || field[0] == '+';
  }
  // The next line of `in` in `text`, without its line end ("\n" or
  // "\r\n"); false at the end of the input, or once a read has failed. No
  // more than kMaxLineLength + 1 characters of a line are read: a longer
  // line comes out that long.
  bool ReadLine(std::istream& in, std::string& text) {
    in.getline(buffer_.data(), std::streamsize(buffer_.size()));
    const size_t read = size_t(in.gcount());
    // gcount includes the "\n" that getline takes out, so a blank line counts 1 and is not
    // mistaken for the end of the input.
    if (read == 0) return false;
    // Only a line that ended with "\n" leaves neither eofbit nor failbit.
    const bool ended = in.good();
    // The "\n" is counted but not stored, hence one less: "dump\n" counts 5 and keeps 4. A last
    // line without a line end sets eofbit and keeps all it read.
    text.assign(buffer_.data(), ended ? read - 1 : read);
    if (!text.empty() && text.back() == '\r') text.pop_back();
    return true;
  }
  // Returns false in every case, so that a check can store its message and fail in one statement.
  bool Error(const std::string& why) {
    error_ = "line " + std::to_string(line_) + ": " + why;
    return false;
  }

  bool Line(const std::string& text) {
    // Counting comes before any other test, so blank and comment lines advance the number shown in
    // errors and use up the limit too.
    if (++line_ > kMaxLines) return Error("a script has at most " + std::to_string(kMaxLines) + " lines");
    if (text.size() > kMaxLineLength) return Error("longer than " + std::to_string(kMaxLineLength) + " characters");
    const std::vector<std::string> fields = Fields(text);
    // Blank and comment lines leave before the test of ended_, and so may still follow 'end'.
    if (fields.empty() || fields[0][0] == '#') return true;
    if (ended_) return Error("nothing may follow 'end'");
    return IsTime(fields[0]) ? Timed(fields) : Setup(fields);
  }

  // The order of the checks decides which message a line with several mistakes gets: unknown word,
  // then place, then number of values, then repetition. store and clock may come again: store
  // lines add up in file order, and a later clock replaces the earlier one.
  bool Setup(const std::vector<std::string>& f) {
    const std::string& word = f[0];
    static const std::vector<std::string> kOnce = {"random", "wolf", "replay", "program", "rules",
                                                   "game",   "date", "score",  "misses",  "final"};
    const bool once = std::find(kOnce.begin(), kOnce.end(), word) != kOnce.end();
    if (word != "store" && word != "clock" && !once) return Error("unknown command '" + word + "'");
    if (!script_.commands.empty()) return Error("'" + word + "' is a setup line and must come before the timed lines");
    // Fields are split at blanks, so a store value cannot contain one: "store A=b c" has three
    // fields and stops here.
    if (f.size() != 2) return Error("'" + word + "' takes one value");
    // insert reports whether the word was new, so this both records the word and detects its
    // second appearance.
    if (once && !seen_.insert(word).second) return Error("'" + word + "' comes twice");
    if (word == "clock") {
      if (!ParseClock(f[1], script_.clock)) return Error("bad clock value '" + f[1] + "' (HH:MM:SS or HH:MM:SS.mmm)");
      return true;
    }
    if (word != "store") return Header(word, f[1]);
    // The first '=' divides name and text. "store A=b=c" stores "b=c" under A, and "store A="
    // stores an empty text.
    const size_t equals = f[1].find('=');
    if (equals == std::string::npos || !ValidName(std::string_view(f[1]).substr(0, equals))) {
      return Error("bad store value '" + f[1] + "' (NAME=VALUE, NAME of letters and digits)");
    }
    script_.store.push_back({f[1].substr(0, equals), f[1].substr(equals + 1)});
    return true;
  }

  // A number from 0 to `most`.
  bool Bounded(const std::string& text, int64_t most, int64_t& value) {
    // No lower bound is needed, since ParseNumber accepts no sign. Both tests are needed in this
    // order, as `value` means nothing when parsing failed.
    return ParseNumber(text, value) && value <= most;
  }

  // The setup lines of a replay: its start beyond store and clock, and its header.
  bool Header(const std::string& word, const std::string& value) {
    // Setup has already limited `word` to the list in kOnce, which is why the last branch takes
    // misses without testing for it. A word added to that list needs a branch of its own here, or
    // it would be read as misses.
    ReplayHeader& h = script_.header;
    int64_t number = 0;
    uint64_t hash = 0;
    if (word == "random") {
      if (!Bounded(value, UINT32_MAX, number)) return Error("bad random state '" + value + "' (0..4294967295)");
      script_.random = uint32_t(number);
    } else if (word == "wolf") {
      if (!Bounded(value, 4, number)) return Error("bad wolf position '" + value + "' (0..4)");
      script_.wolf = int32_t(number);
    } else if (word == "replay") {
      // 0 is refused because a format of 0 stands for a missing replay line, and FormatScript
      // would leave it out.
      if (!Bounded(value, INT32_MAX, number) || number == 0) {
        return Error("bad replay format '" + value + "' (a whole number from 1)");
      }
      h.format = int(number);
    } else if (word == "program") {
      h.program = value;
    } else if (word == "rules" || word == "final") {
      if (!ParseHashText(value, hash)) return Error("bad hash '" + value + "' (16 lowercase hexadecimal digits)");
      (word == "rules" ? h.rules : h.final_state) = hash;
    } else if (word == "game") {
      if (value != "A" && value != "B") return Error("bad game '" + value + "' (A or B)");
      h.game = value == "A" ? kModeGameA : kModeGameB;
    } else if (word == "date") {
      if (!ValidDate(value)) return Error("bad date '" + value + "' (YYYY-MM-DD)");
      h.date = value;
    } else if (word == "score") {
      if (!Bounded(value, 999, number)) return Error("bad score '" + value + "' (0..999)");
      h.score = int32_t(number);
    } else {
      if (!Bounded(value, 7, number)) return Error("bad misses '" + value + "' (0..7 half misses)");
      h.misses = int32_t(number);
    }
    return true;
  }

  // The command is built in a local and stored at the very end, once all its checks have passed.
  // Until then commands.back() is still the previous timed line, which the checks of order and of
  // catchup depend on.
  bool Timed(const std::vector<std::string>& f) {
    Command c;
    c.line = line_;
    if (!ParseNumber(f[0], c.time)) return Error("bad time '" + f[0] + "'");
    if (c.time > kLatestTime) {
      return Error("time '" + f[0] + "' is too late (" + std::to_string(kLatestTime) + " at most)");
    }
    // Equal times are allowed, and such commands keep their order in the file. After a line at
    // 1500, another at 1500 passes and one at 1200 is refused.
    if (!script_.commands.empty() && c.time < script_.commands.back().time) {
      return Error("time goes backwards (" + f[0] + " after " + std::to_string(script_.commands.back().time) + ")");
    }
    if (f.size() < 2) return Error("a time needs a command");
    const std::string& word = f[1];
    // Cannot wrap below zero, because fewer than two fields were refused just above. f[2] and f[3]
    // may be read only after `values` has been checked.
    const size_t values = f.size() - 2;
    if (word == "press" || word == "release") {
      c.action = word == "press" ? Action::Press : Action::Release;
      if (values < 1 || values > 2) return Error("'" + word + "' takes a control and an optional button");
      if (!ParseControl(f[2], c.control)) {
        return Error("unknown control '" + f[2] + "' (Puls_GameA, Puls_GameB, Puls_Time or Puls_ACL)");
      }
      // Without a button the command keeps its default, the left one. FormatCommand leaves the
      // left button out in turn, so the two agree.
      if (values == 2 && !ParseButton(f[3], c.button)) {
        return Error("bad button '" + f[3] + "' (left, right or middle)");
      }
    } else if (word == "keydown" || word == "keyup" || word == "repeat") {
      c.action = word == "keydown" ? Action::KeyDown : word == "keyup" ? Action::KeyUp : Action::Repeat;
      if (values != 1) return Error("'" + word + "' takes one key");
      if (!ParseKey(f[2], c.key)) return Error("bad key '" + f[2] + "' (A..Z, 0..9 or KP0..KP9)");
    } else if (word == "pad") {
      c.action = Action::Pad;
      if (values != 2) return Error("'pad' takes a button and down or up");
      const std::optional<PadButton> button = PadButtonOfName(f[2]);
      if (!button) return Error("unknown pad button '" + f[2] + "' (" + PadButtonList() + ")");
      if (f[3] != "down" && f[3] != "up") return Error("bad pad direction '" + f[3] + "' (down or up)");
      c.pad_button = *button;
      // Anything but down or up was refused above, so not "down" means "up" here.
      c.pad_down = f[3] == "down";
    } else if (word == "pause" || word == "resume" || word == "deactivate") {
      c.action = word == "pause" ? Action::Pause : word == "resume" ? Action::Resume : Action::Deactivate;
      if (values != 0) return Error("'" + word + "' takes no value");
    } else if (word == "clock") {
      c.action = Action::Clock;
      if (values != 1) return Error("'clock' takes one value");
      if (!ParseClock(f[2], c.clock)) return Error("bad clock value '" + f[2] + "' (HH:MM:SS or HH:MM:SS.mmm)");
    } else if (word == "catchup") {
      c.action = Action::Catchup;
      if (values != 1) return Error("'catchup' takes the time its first event was due");
      if (!ParseNumber(f[2], c.from)) return Error("bad time '" + f[2] + "'");
      // The earliest allowed due time is that of the previous timed line, or 0 for the first.
      // After a line at 1000, "1500 catchup 1200" passes, while 900 and 1600 in place of 1200 are
      // refused.
      const Millis before = script_.commands.empty() ? 0 : script_.commands.back().time;
      if (c.from > c.time || c.from < before) {
        return Error("the events of 'catchup' were due at " + f[2] + ", outside " + std::to_string(before) + ".." +
                     f[0]);
      }
    } else if (word == "check") {
      c.action = Action::Check;
      if (values != 1) return Error("'check' takes one hash");
      if (!ParseHashText(f[2], c.hash)) return Error("bad hash '" + f[2] + "' (16 lowercase hexadecimal digits)");
    } else if (word == "dump" || word == "end") {
      c.action = word == "dump" ? Action::Dump : Action::End;
      if (values != 0) return Error("'" + word + "' takes no value");
      // Line looks at this flag before it passes a line on, so it is still false here, and a dump
      // leaves it so.
      ended_ = c.action == Action::End;
    } else {
      return Error("unknown command '" + word + "'");
    }
    script_.commands.push_back(c);
    return true;
  }

  // Room for a line of kMaxLineLength characters, a '\r' and getline's
  // closing zero; a line that fills it is longer than the limit.
  std::vector<char> buffer_ = std::vector<char>(kMaxLineLength + 3);
  Script script_;
  int line_ = 0;
  bool ended_ = false;
  std::string error_;
  std::set<std::string> seen_;  // the setup lines that may come once
};

}  // namespace

// A new Parser for each call, so no line count, seen word or message carries over from an earlier
// script.
Result<Script> ParseScript(std::istream& in) { return Parser().Run(in); }

// The other builders start from this one and set just the fields of their action; the rest keep
// the defaults of Command.
Command PlainLine(Action action) {
  Command line;
  line.action = action;
  return line;
}

Command MouseLine(Action press_or_release, ControlId button) {
  Command line = PlainLine(press_or_release);
  line.control = button;
  return line;
}

Command KeyLine(Action down_up_or_repeat, uint16_t key) {
  Command line = PlainLine(down_up_or_repeat);
  line.key = key;
  return line;
}

Command PadLine(PadButton button, bool down) {
  Command line = PlainLine(Action::Pad);
  line.pad_button = button;
  line.pad_down = down;
  return line;
}

std::string FormatClock(const TimeOfDay& time) {
  char text[16];
  // Always writes the milliseconds, the longer form ParseClock accepts: noon becomes
  // "12:00:00.000". That is 12 characters and the closing zero, which fit the buffer; snprintf
  // would cut a longer text rather than overrun it.
  std::snprintf(text, sizeof text, "%02d:%02d:%02d.%03d", time.hour, time.minute, time.second, time.millisecond);
  return text;
}

// Returns the line without a line end, which FormatScript adds. The source line number is not
// written. Each word here must match the one Timed compares with.
std::string FormatCommand(const Command& c) {
  std::string line = std::to_string(c.time) + " ";
  switch (c.action) {
    case Action::Press:
    case Action::Release:
      line += c.action == Action::Press ? "press " : "release ";
      line += kCatalogue[c.control].name;
      if (c.button != TMouseButton::Left) line += std::string(" ") + ButtonName(c.button);
      break;
    case Action::KeyDown:
      line += "keydown " + KeyName(c.key);
      break;
    case Action::KeyUp:
      line += "keyup " + KeyName(c.key);
      break;
    case Action::Repeat:
      line += "repeat " + KeyName(c.key);
      break;
    case Action::Pad:
      // The enum value serves as an index, so kPadButtonNames has to list its names in the order
      // of PadButton.
      line += "pad " + std::string(kPadButtonNames[size_t(c.pad_button)]) + (c.pad_down ? " down" : " up");
      break;
    case Action::Pause:
      line += "pause";
      break;
    case Action::Resume:
      line += "resume";
      break;
    case Action::Deactivate:
      line += "deactivate";
      break;
    case Action::Clock:
      line += "clock " + FormatClock(c.clock);
      break;
    case Action::Catchup:
      line += "catchup " + std::to_string(c.from);
      break;
    case Action::Check:
      line += "check " + HashText(c.hash);
      break;
    case Action::Dump:
      line += "dump";
      break;
    case Action::End:
      line += "end";
      break;
  }
  return line;
}

// Setup lines must all be written before the commands, since Setup refuses them once a timed line
// has been read.
std::string FormatScript(const Script& script) {
  const ReplayHeader& h = script.header;
  std::string text;
  const auto line = [&text](const std::string& word, const std::string& value) { text += word + " " + value + "\n"; };
  // Absence is shown in two ways: 0 or an empty text for format, program, game and date, and an
  // unset optional for the others. A score of 0 is therefore still written as "score 0".
  if (h.format != 0) line("replay", std::to_string(h.format));
  if (!h.program.empty()) line("program", h.program);
  if (h.rules) line("rules", HashText(*h.rules));
  if (h.game != 0) line("game", std::string(1, GameLetter(h.game)));
  if (!h.date.empty()) line("date", h.date);
  if (h.score) line("score", std::to_string(*h.score));
  if (h.misses) line("misses", std::to_string(*h.misses));
  if (h.final_state) line("final", HashText(*h.final_state));
  // Written even when it is the default, so a formatted script states its starting time outright.
  line("clock", FormatClock(script.clock));
  if (script.random) line("random", std::to_string(*script.random));
  if (script.wolf) line("wolf", std::to_string(*script.wolf));
  for (const StoreEntry& entry : script.store) line("store", entry.name + "=" + entry.text);
  for (const Command& c : script.commands) text += FormatCommand(c) + "\n";
  return text;
}

}  // namespace vorn
