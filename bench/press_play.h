// PressPlay: what a returning user does at the start window of a program
// built as the program builds itself (Program): chooses a sound mode and
// PLAY, with the first-run notice marked as already seen.
//
// Whoever starts a benchmark points $XDG_CONFIG_HOME at a temporary folder:
// the choice is written to the settings as PLAY always writes it.
#pragma once

#include "desktop/main/program.h"

namespace vorn::bench {

// The items of the start window's sound list.
enum SoundChoice { kWindowsMM = 0, kDirectSound = 1, kNoSound = 2 };

void PressPlay(Program& program, SoundChoice choice);

// Waits for the start window, presses PLAY there and waits for the main
// window on the screen. False, with a line naming `bench` on standard
// error, when a window never shows.
bool PlayToMainWindow(Program& program, SoundChoice choice, const char* bench);

// The folder of the generated pictures in the run directory.
QString RunPictureFolder();

}  // namespace vorn::bench
