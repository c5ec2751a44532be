#include "replay/script.h"

#include <cctype>
#include <charconv>
#include <optional>
#include <sstream>
#include <string_view>
#include <utility>

namespace vorn {

namespace {

constexpr ControlId kButtons[] = {Puls_GameA, Puls_GameB, Puls_Time, Puls_ACL};

std::vector<std::string> Fields(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> fields;
  for (std::string field; in >> field;) fields.push_back(field);
  return fields;
}

bool ParseNumber(std::string_view text, int64_t& value) {
  if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front()))) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

bool ParseClockPart(std::string_view text, int limit, int& value) {
  int64_t number = 0;
  if (text.size() != 2 || !ParseNumber(text, number) || number >= limit) return false;
  value = int(number);
  return true;
}

// HH:MM:SS, two digits each, 00:00:00 to 23:59:59.
bool ParseClock(std::string_view text, TimeOfDay& time) {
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

bool ParseLetter(std::string_view text, uint16_t& key) {
  if (text.size() != 1 || text[0] < 'A' || text[0] > 'Z') return false;
  key = uint16_t(text[0]);
  return true;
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
  Result<Script> Run(std::istream& in) {
    for (std::string text; std::getline(in, text);) {
      ++line_;
      if (!text.empty() && text.back() == '\r') text.pop_back();
      const std::vector<std::string> fields = Fields(text);
      if (fields.empty() || fields[0][0] == '#') continue;
      const bool ok = ended_ ? Error("nothing may follow 'end'") : IsTime(fields[0]) ? Timed(fields) : Setup(fields);
      if (!ok) return Result<Script>::Fail(error_);
    }
    return Result<Script>::Ok(std::move(script_));
  }

 private:
  // A timed line opens with a number (a sign makes it a bad one).
  static bool IsTime(const std::string& field) {
    return std::isdigit(static_cast<unsigned char>(field[0])) || field[0] == '-' || field[0] == '+';
  }
  bool Error(const std::string& why) {
    error_ = "line " + std::to_string(line_) + ": " + why;
    return false;
  }

  bool Setup(const std::vector<std::string>& f) {
    const std::string& word = f[0];
    if (word != "store" && word != "clock") return Error("unknown command '" + word + "'");
    if (!script_.commands.empty()) return Error("'" + word + "' is a setup line and must come before the timed lines");
    if (f.size() != 2) return Error("'" + word + "' takes one value");
    if (word == "clock") {
      if (!ParseClock(f[1], script_.clock)) return Error("bad clock value '" + f[1] + "' (HH:MM:SS)");
      return true;
    }
    const size_t equals = f[1].find('=');
    if (equals == std::string::npos || !ValidName(std::string_view(f[1]).substr(0, equals))) {
      return Error("bad store value '" + f[1] + "' (NAME=VALUE, NAME of letters and digits)");
    }
    script_.store.push_back({f[1].substr(0, equals), f[1].substr(equals + 1)});
    return true;
  }

  bool Timed(const std::vector<std::string>& f) {
    Command c;
    c.line = line_;
    if (!ParseNumber(f[0], c.time)) return Error("bad time '" + f[0] + "'");
    if (!script_.commands.empty() && c.time < script_.commands.back().time) {
      return Error("time goes backwards (" + f[0] + " after " + std::to_string(script_.commands.back().time) + ")");
    }
    if (f.size() < 2) return Error("a time needs a command");
    const std::string& word = f[1];
    const size_t values = f.size() - 2;
    if (word == "press" || word == "release") {
      c.action = word == "press" ? Action::Press : Action::Release;
      if (values < 1 || values > 2) return Error("'" + word + "' takes a control and an optional button");
      if (!ParseControl(f[2], c.control)) {
        return Error("unknown control '" + f[2] + "' (Puls_GameA, Puls_GameB, Puls_Time or Puls_ACL)");
      }
      if (values == 2 && !ParseButton(f[3], c.button)) {
        return Error("bad button '" + f[3] + "' (left, right or middle)");
      }
    } else if (word == "keydown" || word == "keyup" || word == "repeat") {
      c.action = word == "keydown" ? Action::KeyDown : word == "keyup" ? Action::KeyUp : Action::Repeat;
      if (values != 1) return Error("'" + word + "' takes one letter");
      if (!ParseLetter(f[2], c.key)) return Error("bad letter '" + f[2] + "' (one of A..Z)");
    } else if (word == "pad") {
      c.action = Action::Pad;
      if (values != 2) return Error("'pad' takes a button and down or up");
      const std::optional<PadButton> button = PadButtonOfName(f[2]);
      if (!button) return Error("unknown pad button '" + f[2] + "' (" + PadButtonList() + ")");
      if (f[3] != "down" && f[3] != "up") return Error("bad pad direction '" + f[3] + "' (down or up)");
      c.pad_button = *button;
      c.pad_down = f[3] == "down";
    } else if (word == "pause" || word == "resume") {
      c.action = word == "pause" ? Action::Pause : Action::Resume;
      if (values != 0) return Error("'" + word + "' takes no value");
    } else if (word == "clock") {
      c.action = Action::Clock;
      if (values != 1) return Error("'clock' takes one value");
      if (!ParseClock(f[2], c.clock)) return Error("bad clock value '" + f[2] + "' (HH:MM:SS)");
    } else if (word == "dump" || word == "end") {
      c.action = word == "dump" ? Action::Dump : Action::End;
      if (values != 0) return Error("'" + word + "' takes no value");
      ended_ = c.action == Action::End;
    } else {
      return Error("unknown command '" + word + "'");
    }
    script_.commands.push_back(c);
    return true;
  }

  Script script_;
  int line_ = 0;
  bool ended_ = false;
  std::string error_;
};

}  // namespace

Result<Script> ParseScript(std::istream& in) { return Parser().Run(in); }

}  // namespace vorn
