// Pictures of the front end: the title menu, the service page, the campaign map, the mission
// hub, the shops and the pre-mission loader, with their full-screen backgrounds.
#pragma once

#include "tools/assetgen/Manifest.h"
#include "tools/assetgen/core/Color.h"

#include <string>

namespace ag {

void paintMoneyPanel(Canvas& c, const Args& a);              // ui_money_bg.png
void paintBulletHole(Canvas& c, const Args& a);              // kong.png
void paintEndlessBox(Canvas& c, const Args& a);              // ct_full.png
void paintMissionIcon(Canvas& c, const Args& a);             // u_level_%d.png: 0 open, 1 locked
ImagePainter endlessCover(bool open);                        // level_full.png / level_full_1.png
void paintComingSoon(Canvas& c, const Args& a);              // u_level_luck.png
void paintPageTab(Canvas& c, const Args& a);                 // lev_z_%d.png
void paintPageMarker(Canvas& c, const Args& a);              // lev_z_xz.png
void paintAboutTop(Canvas& c, const Args& a);                // about_top.png
void paintAboutDown(Canvas& c, const Args& a);               // about_down.png
ImagePainter barFill(Rgb left, Rgb right);                   // role_hp.png, level_meg.png, right_down.png
void paintBarTrough(Canvas& c, const Args& a);               // level_meg_1.png, right_down_1.png
void paintDivider(Canvas& c, const Args& a);                 // lin.png
void paintSlash(Canvas& c, const Args& a);                   // xing_gang.png
void paintLoadPanel(Canvas& c, const Args& a);               // load_top_bg.png
void paintLoadingTitle(Canvas& c, const Args& a);            // loading_str.png
void paintSpinner(Canvas& c, const Args& a);                 // loading.png
void paintHubHelp(Canvas& c, const Args& a);                 // lev_help_top.png
ImagePainter sideGameButton(bool slotMachine, bool pressed); // lev_yj*.png, lev_m_*.png
ImagePainter recordsButton(bool pressed);                    // lev_x_%d.png
ImagePainter dailyButton();                                  // every_boot.png
ImagePainter soundButton(bool muted);                        // m_mount.png / m_mount_1.png

// Full-screen pictures.
void paintMenuBackground(Canvas& c, const Args& a); // menu_bg.jpg
void paintMapBackground(Canvas& c, const Args& a);  // map_bg.jpg
void paintHubBackground(Canvas& c, const Args& a);  // select_bg.jpg
void paintShopBackground(Canvas& c, const Args& a); // shop_bg_0.jpg
void paintListBackground(Canvas& c, const Args& a); // equl_bg_down.jpg
ImagePainter shopHeader(std::string title);         // equl_bg_top.jpg, fly_bg_top.jpg
void paintLogo(Canvas& c, const Args& a);           // opallogo.jpg
void paintIntroScene(Canvas& c, const Args& a);     // cg_bg.jpg
void paintHelpPage(Canvas& c, const Args& a);       // menu_help_%d.jpg

} // namespace ag
