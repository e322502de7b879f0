// Pictures of a mission: the HUD plates and buttons, the shield, the scope overlays of the
// three weapon tiers, the touch controls, the pause, revive and aiming-mode panels and the
// result screens.
#pragma once

#include "tools/assetgen/Manifest.h"

#include <string>

namespace ag {

void paintHealthPlate(Canvas& c, const Args& a);            // ui_hp.png
void paintEquipPlate(Canvas& c, const Args& a);             // ui_fly_bg.png
ImagePainter counterPlate(std::string label, int iconKind); // ui_time.png (0), ui_score.png (1)
void paintAmmoButton(Canvas& c, const Args& a);             // ui_zd.png
ImagePainter medkitButton(bool pressed);                    // g_hp.png / g_hp_1.png
ImagePainter pauseButton(bool pressed);                     // pause_menu.png / pause_menu_1.png
ImagePainter shieldToggle(bool raised);                     // ui_dun_0.png (raised) / ui_dun_1.png (lowered)
void paintShieldWall(Canvas& c, const Args& a);             // dun_bg.png
void paintScope(Canvas& c, const Args& a);                  // crmar_%d_%d.png: tier, breath held
ImagePainter breathButton(bool held);                       // huxi_0.png / huxi_1.png
ImagePainter fireButton(bool cycling);                      // hit_0.png / hit_1.png
void paintBreathGauge(Canvas& c, const Args& a);            // huxi_h.png
void paintPausePanel(Canvas& c, const Args& a);             // pause_bg.png
void paintRevivePanel(Canvas& c, const Args& a);            // fh_bg.png
void paintGunOffer(Canvas& c, const Args& a);               // u_over_gun.png
void paintModePanel(Canvas& c, const Args& a);              // oper_bg.png
ImagePainter modeChoice(bool slide);                        // mode_0.png (tilt) / mode_1.png (slide)
void paintGameOver(Canvas& c, const Args& a);               // gameover.png
void paintSuccessPanel(Canvas& c, const Args& a);           // success_bg.png
void paintSuccessEmblem(Canvas& c, const Args& a);          // s_dk.png
ImagePainter successTitle(bool record);                     // o_success.png / o_success_1.png
void paintResultStar(Canvas& c, const Args& a);             // over_xing.png
void paintUnearnedStar(Canvas& c, const Args& a);           // over_xing_0.png
void paintRunOverTitle(Canvas& c, const Args& a);           // o_run_over.png

} // namespace ag
