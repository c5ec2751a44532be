#include "display/segments.h"

namespace vorn {

void Segments::Bind(MainControls& controls) {
  controls_ = &controls;
  NumPos = {nullptr, &controls[Im_NumPos1], &controls[Im_NumPos2], &controls[Im_NumPos3], &controls[Im_NumPos4]};
  NumImg = {&controls[Im_Num0], &controls[Im_Num1], &controls[Im_Num2], &controls[Im_Num3], &controls[Im_Num4],
            &controls[Im_Num5], &controls[Im_Num6], &controls[Im_Num7], &controls[Im_Num8], &controls[Im_Num9]};
  AlarmImg = {nullptr, &controls[Im_Alarm1], &controls[Im_Alarm2A], &controls[Im_Alarm2B], &controls[Im_Alarm3]};
  MissImg = {nullptr, &controls[Im_Miss1], &controls[Im_Miss2], &controls[Im_Miss3]};
  const ControlId enemies[4][5] = {
      {Im_EnemyNW1, Im_EnemyNW2, Im_EnemyNW3, Im_EnemyNW4, Im_EnemyNW5},
      {Im_EnemyNE1, Im_EnemyNE2, Im_EnemyNE3, Im_EnemyNE4, Im_EnemyNE5},
      {Im_EnemySW1, Im_EnemySW2, Im_EnemySW3, Im_EnemySW4, Im_EnemySW5},
      {Im_EnemySE1, Im_EnemySE2, Im_EnemySE3, Im_EnemySE4, Im_EnemySE5},
  };
  for (int lane = 1; lane <= 4; ++lane) {
    EnemyImg[lane][0] = nullptr;
    for (int step = 1; step <= 5; ++step) EnemyImg[lane][step] = &controls[enemies[lane - 1][step - 1]];
  }
  PosImg = {nullptr, &controls[Im_PosNW], &controls[Im_PosNE], &controls[Im_PosSW], &controls[Im_PosSE]};
  const ControlId hits[2][6] = {
      {Im_HitW1, Im_HitW2, Im_HitW3, Im_HitW4, Im_HitW5, Im_HitW6},
      {Im_HitE1, Im_HitE2, Im_HitE3, Im_HitE4, Im_HitE5, Im_HitE6},
  };
  for (int side = 1; side <= 2; ++side) {
    HitImg[side][0] = nullptr;
    for (int figure = 1; figure <= 6; ++figure) HitImg[side][figure] = &controls[hits[side - 1][figure - 1]];
  }
}

void Segments::ShowDigit(int position, int d) { NumPos[position]->SetPicture(NumImg[d]->GetPicture()); }

void Segments::BlankDigit(int position) { NumPos[position]->SetPicture(Picture{}); }

void Segments::RiempiSchermo() {
  MainControls& c = *controls_;
  c[Im_WolfW].SetVisible(true);
  c[Im_WolfE].SetVisible(true);
  for (int i = 1; i <= 4; ++i) NumPos[i]->SetVisible(true);
  ShowDigit(1, 1);
  ShowDigit(2, 2);
  ShowDigit(3, 0);
  ShowDigit(4, 0);
  c[Im_TimeAM].SetVisible(true);
  c[Im_TimePM].SetVisible(false);
  c[Im_TimePP].SetVisible(true);
  for (int i = 1; i <= 3; ++i) MissImg[i]->SetVisible(true);
  for (int lane = 1; lane <= 4; ++lane) {
    AlarmImg[lane]->SetVisible(true);
    for (int step = 1; step <= 5; ++step) EnemyImg[lane][step]->SetVisible(true);
    PosImg[lane]->SetVisible(true);
  }
  for (int side = 1; side <= 2; ++side) {
    for (int figure = 1; figure <= 6; ++figure) HitImg[side][figure]->SetVisible(true);
  }
  c[Im_GameA].SetVisible(true);
  c[Im_GameB].SetVisible(true);
}

void Segments::SvuotaSchermo() {
  MainControls& c = *controls_;
  c[Im_WolfW].SetVisible(false);
  c[Im_WolfE].SetVisible(false);
  for (int i = 1; i <= 4; ++i) BlankDigit(i);
  c[Im_TimeAM].SetVisible(false);
  c[Im_TimePM].SetVisible(false);
  c[Im_TimePP].SetVisible(false);
  for (int i = 1; i <= 3; ++i) MissImg[i]->SetVisible(false);
  for (int lane = 1; lane <= 4; ++lane) {
    AlarmImg[lane]->SetVisible(false);
    for (int step = 1; step <= 5; ++step) EnemyImg[lane][step]->SetVisible(false);
    PosImg[lane]->SetVisible(false);
  }
  for (int side = 1; side <= 2; ++side) {
    for (int figure = 1; figure <= 6; ++figure) HitImg[side][figure]->SetVisible(false);
  }
  c[Im_GameA].SetVisible(false);
  c[Im_GameB].SetVisible(false);
}

void Segments::MostraChar(int n) {
  MainControls& c = *controls_;
  if (n == 0) {
    for (int i = 1; i <= 4; ++i) PosImg[i]->SetVisible(false);
    c[Im_WolfW].SetVisible(false);
    c[Im_WolfE].SetVisible(false);
    return;
  }
  for (int i = 1; i <= 4; ++i) PosImg[i]->SetVisible(i == n);
  const bool west = n % 2 == 1;
  c[Im_WolfW].SetVisible(west);
  c[Im_WolfE].SetVisible(!west);
}

}  // namespace vorn
