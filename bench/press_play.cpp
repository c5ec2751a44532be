#include "bench/press_play.h"

#include <cstdio>

#include "bench/exposed.h"

namespace vorn::bench {

void PressPlay(Program& program, SoundChoice choice) {
  program.form->Settings().WriteInteger("FirstRun", 1);
  program.splash->CB_Sound()->setCurrentIndex(int(choice));
  program.splash->CB_SoundChange();
  program.splash->Puls_PlayClick();
}

bool PlayToMainWindow(Program& program, SoundChoice choice, const char* bench) {
  if (!WaitUntilExposed(*program.splash)) {
    std::fprintf(stderr, "%s: the start window never showed\n", bench);
    return false;
  }
  PressPlay(program, choice);
  if (!WaitUntilExposed(*program.window)) {
    std::fprintf(stderr, "%s: the main window never showed\n", bench);
    return false;
  }
  return true;
}

QString RunPictureFolder() { return QStringLiteral(VORN_RUN_DIR "/pictures"); }

}  // namespace vorn::bench
