#include "desktop/main/command_line.h"

#include <string_view>
#include <utility>

#include "app/app_title.h"

namespace vorn {

namespace {

constexpr int kUsageStatus = 2;

// Qt's own options (QGuiApplication, QApplication and the X11 platform
// take them), without their leading dash.
struct QtOption {
  std::string_view name;
  bool takes_value;
};
constexpr QtOption kQtOptions[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowtitle", true},
    {"qwindowicon", true},     {"geometry", true},
    {"title", true},           {"icon", true},
    {"display", true},         {"name", true},
    {"style", true},           {"stylesheet", true},
    {"session", true},         {"qmljsdebugger", true},
    {"reverse", false},        {"widgetcount", false},
    {"testability", false},    {"nograb", false},
    {"dograb", false},         {"sync", false},
};

constexpr std::string_view kHelp =
    "Usage: vorn [OPTION]...\n"
    "A simulator of an LCD handheld game with a clock: the face of the handheld\n"
    "in a window, one game of catching eggs on four ramps, and its clock.\n"
    "\n"
    "  -h, --help     show this help and exit\n"
    "      --version  show the version and exit\n"
    "\n"
    "Qt's own options are taken too, with one dash or two, among them:\n"
    "  -platform NAME[:OPTIONS]   the window system's plugin (xcb, wayland...)\n"
    "  -display DISPLAY           the X display to show on\n"
    "  -qwindowgeometry GEOMETRY  where the first window shows\n"
    "  -style STYLE, -stylesheet FILE, -reverse, -platformtheme NAME\n"
    "\n"
    "Keys: Q, P, A and L move the basket (changeable in the menu's \"Keys settings\");\n"
    "the keypad's 7, 9, 1 and 3 move it too; 1, 2 and 3 press GAME A, GAME B and\n"
    "TIME; F5 or Pause pauses a game and resumes it, F11 switches full screen,\n"
    "Esc ends the program.\n"
    "A right click on the face opens the menu.\n";

CommandLine Print(std::string text) { return {CommandLine::Action::Print, std::move(text), 0}; }

CommandLine Fail(std::string_view what, std::string_view argument) {
  std::string line = "vorn: ";
  line += what;
  line += " '";
  line += argument;
  line += "'; try 'vorn --help'\n";
  return {CommandLine::Action::Fail, std::move(line), kUsageStatus};
}

const QtOption* FindQtOption(std::string_view name) {
  for (const QtOption& option : kQtOptions) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

}  // namespace

CommandLine ReadCommandLine(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help" || argument == "-h") return Print(std::string(kHelp));
    if (argument == "--version") {
      return Print(std::string(kApplicationTitle) + " " + kVersion + "\n");
    }
    if (argument.size() < 2 || argument[0] != '-') return Fail("unknown argument", argument);
    std::string_view name = argument.substr(argument.starts_with("--") ? 2 : 1);
    const size_t equals = name.find('=');
    const bool value_attached = equals != std::string_view::npos;
    if (value_attached) name = name.substr(0, equals);
    const QtOption* option = FindQtOption(name);
    if (option == nullptr || (value_attached && !option->takes_value)) return Fail("unknown option", argument);
    if (option->takes_value && !value_attached) {
      if (i + 1 >= argc) return Fail("a value is missing after", argument);
      ++i;
    }
  }
  return {};
}

}  // namespace vorn
