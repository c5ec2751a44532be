#include "bench/press_play.h"

namespace vorn::bench {

void PressPlay(Program& program, SoundChoice choice) {
  program.form->Settings().WriteInteger("FirstRun", 1);
  program.splash->CB_Sound()->setCurrentIndex(int(choice));
  program.splash->CB_SoundChange();
  program.splash->Puls_PlayClick();
}

QString RunPictureFolder() { return QStringLiteral(VORN_RUN_DIR "/pictures"); }

}  // namespace vorn::bench
