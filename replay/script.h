// Script: the timed inputs that vorn-trace plays through the main window.
//
// A script is text, one command per line; blank lines and lines whose first
// non-blank character is '#' are skipped; fields are separated by blanks.
// Setup lines come first and act before start-up:
//   store NAME=VALUE    NAME (letters and digits) holds the text VALUE
//   clock HH:MM:SS      the time of day at virtual time 0 (default 12:00:00)
// Timed lines follow, each opening with its virtual time in milliseconds
// since start-up, never lower than the line before:
//   T press CONTROL [left|right|middle]     T release CONTROL [button]
//   T keydown L   T keyup L   T repeat L    (L one capital letter A..Z)
//   T pad BUTTON down|up    (BUTTON one of SDL's names, platform/pad_button.h)
//   T pause   T resume
//   T clock HH:MM:SS   T dump   T end
// CONTROL is one of the face's four buttons: Puls_GameA, Puls_GameB,
// Puls_Time, Puls_ACL. Nothing may follow `end`.
// ParseScript never throws: a malformed script gives an error of the form
// "line N: what is wrong".
#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

#include "display/catalogue.h"
#include "platform/pad_button.h"
#include "platform/result.h"
#include "platform/scheduler.h"
#include "platform/timage.h"
#include "platform/time_of_day.h"

namespace vorn {

// A value put in the store before start-up.
struct StoreEntry {
  std::string name;
  std::string text;
};

enum class Action { Press, Release, KeyDown, KeyUp, Repeat, Pad, Pause, Resume, Clock, Dump, End };

// One timed line. Only the fields of its action are meaningful.
struct Command {
  int line = 0;
  Millis time = 0;
  Action action = Action::Dump;
  ControlId control = Im_Base;               // Press, Release
  TMouseButton button = TMouseButton::Left;  // Press, Release
  uint16_t key = 0;                          // KeyDown, KeyUp, Repeat: 65..90
  PadButton pad_button = PadButton::A;       // Pad
  bool pad_down = false;                     // Pad: down, else up
  TimeOfDay clock;                           // Clock
};

struct Script {
  std::vector<StoreEntry> store;
  TimeOfDay clock{12, 0, 0};
  std::vector<Command> commands;
};

Result<Script> ParseScript(std::istream& in);

}  // namespace vorn
