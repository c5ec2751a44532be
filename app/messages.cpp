#include "app/messages.h"

namespace vorn {

std::string CannotOpenText(std::string_view path, OpenResult result) {
  const char* why = result == OpenResult::NotFound ? "the file was not found." : "there is no program to open it with.";
  return "Cannot open '" + std::string(path) + "': " + why;
}

std::string CannotWatchText(std::string_view why) { return "This replay cannot be watched: " + std::string(why); }

std::string OtherRulesText(std::string_view program) {
  return "it was recorded with other rules of the game (by " + std::string(program.empty() ? "?" : program) +
         "), which this program would not play as they were played";
}

std::string NoKeptReplayText(std::string_view what) {
  return "There is no replay of " + std::string(what) + " yet: one is kept at each game over.";
}

}  // namespace vorn
