// Pictures of the side screens: daily tasks, the login streak, the prize wheel (sector k under
// the pointer when the wheel is turned clockwise by 18 + 36 k degrees), the slot machine and
// the combat record with its medals.
#pragma once

#include "tools/assetgen/Manifest.h"

namespace ag {

void paintDailyPanel(Canvas& c, const Args& a);   // every_bg_1.png
void paintStreakPanel(Canvas& c, const Args& a);  // lx_bg.png
ImagePainter streakTile(bool today);              // lx_sml_top.png / lx_sml_down.png
void paintStreakDay(Canvas& c, const Args& a);    // lx_u_%d.png, 0..6
void paintStreakTick(Canvas& c, const Args& a);   // lx_u_ok.png
void paintPrizeTitle(Canvas& c, const Args& a);   // prize_up.png
void paintPrizeSign(Canvas& c, const Args& a);    // p_temp.png
void paintPrizeLog(Canvas& c, const Args& a);     // prize_bg_1.png
void paintWheelFrame(Canvas& c, const Args& a);   // prize_bg.png
void paintWheel(Canvas& c, const Args& a);        // prize_road.png
void paintWheelPointer(Canvas& c, const Args& a); // prize_top.png
void paintSlotCabinet(Canvas& c, const Args& a);  // MenuTiger_BG.png
void paintHostess(Canvas& c, const Args& a);      // m_girl.png
void paintSlotTitle(Canvas& c, const Args& a);    // u_tiger_top.png
void paintSlotRest(Canvas& c, const Args& a);     // MenuTiger_Show%d.png, 1..3
void paintSlotSpin(Canvas& c, const Args& a);     // MenuTiger_Move%d_%d.png, 1..3 x 1..3
void paintSlotWin(Canvas& c, const Args& a);      // MenuTiger_Get%d.png, 1..3
void paintRecordPanel(Canvas& c, const Args& a);  // sm_bg.png
void paintRecordMedal(Canvas& c, const Args& a);  // xz_%d_%d.png: medal, lit

} // namespace ag
