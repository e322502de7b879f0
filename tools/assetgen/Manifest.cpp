// The asset pack, one line per asset. Names and "%d" values are the ones the game asks for.
// Frames go into the atlas that is loaded before their first use: the front end's two
// atlases (loaded at launch) hold every frame a front-end screen shows and the frames both
// halves share; the mission host's and the battlefield's atlases hold the mission's frames;
// the intro's two atlases hold the intro's.
#include "tools/assetgen/Manifest.h"

#include "tools/assetgen/ManifestHelpers.h"
#include "tools/assetgen/audio/Sounds.h"
#include "tools/assetgen/font/BitmapFont.h"
#include "tools/assetgen/paint/Battle.h"
#include "tools/assetgen/paint/Battlefields.h"
#include "tools/assetgen/paint/Dialogs.h"
#include "tools/assetgen/paint/Effects.h"
#include "tools/assetgen/paint/FrontEnd.h"
#include "tools/assetgen/paint/Gear.h"
#include "tools/assetgen/paint/Icons.h"
#include "tools/assetgen/paint/Rewards.h"
#include "tools/assetgen/paint/Ui.h"
#include "tools/assetgen/paint/Weapons.h"
#include "tools/assetgen/spx/Soldiers.h"

namespace ag {

using namespace m;

namespace {

// The atlas of the front end, and the one split furthest: frames outside onPage go to its first
// picture, the rest to the menu and hub pages. Each page becomes a picture of its own, listed
// together in one plist. At least one frame must stay outside onPage, as planning throws when an
// atlas has named pages but an empty first one. Pages are packed separately, so moving a frame
// from one to another changes the room left on both.
constexpr Target OUT = Target::OutFram;
// The second front-end atlas, for the daily, lottery, slot machine and record panels. Only the
// login streak's pictures ("lx_") sit on its menu page. It has no hub page, so giving a frame here
// kHubPage would add a third picture to the atlas. The large panels share the first page, such as
// the 800 by 430 wheel frame and the 400 by 400 pointer.
constexpr Target TWO = Target::OutTwo;
// Mission HUD, pause, revive and result frames, all on one page. The shield wall (800 by 350) and
// the success panel (800 by 480) are its largest pieces, and the ten healing pulses of 180 by 180
// add 324,000 pixels. A new frame has to fit beside them: when packing fails, the run stops with
// an error that names the picture.
constexpr Target IN = Target::InFram;
// Scope, hit effects and end-of-mission frames, on one page. The six scope pictures of 800 by 480
// alone take 2,304,000 pixels, so a larger or additional scope is the change most likely to
// overflow the page. Giving some of these frames a page name would split the atlas into more
// pictures.
constexpr Target UI = Target::GameUi;
// Intro tracers, blood slashes and the studio logo. The 21 tracers of 220 by 70 make 323,400
// pixels, the seven slashes of 160 by 160 make 179,200 and the logo 51,200, so the page needs room
// for at least 553,800.
constexpr Target CG = Target::CgLayer;
// Holds nothing but the intro's runner: 20 frames of 180 by 240, or 864,000 pixels. If its entry
// were removed, the plan would drop the atlas altogether, and the next full run would delete its
// plist and picture as outputs no longer listed.
constexpr Target ROLE = Target::CgRoleLayer;
// What the title menu shows as it opens (its buttons, the money panel, the bullet holes and the
// login pop-up): a page of each front-end atlas that the intro decodes ahead of the menu, apart
// from the rest of the front end.
constexpr const char* kMenuPage = "menu";
// What the campaign map and the mission hub show, where a mission returns to: the return decodes
// this page and not the rest of the front end (shops, gear check, service and help pages), which
// follows behind the map or the hub.
constexpr const char* kHubPage = "hub";

// Turns a plain icon function into the IconDraw that buttons and banners take. Only a function
// with exactly these four parameters fits: the cairo context, x, y and the size. An icon that also
// wants a colour, or has one as a default argument, does not convert, since defaults are not part
// of a function's type; those get a small wrapper like the ones below.
IconDraw ico(void (*draw)(cairo_t*, double, double, double)) {
    return draw;
}
// Fixes the cross's colour to white and passes position and size through, so the button that uses
// it still decides where and how large it is drawn. It serves the round red close buttons, which
// have no label.
IconDraw closeIcon() {
    return [](cairo_t* cr, double x, double y, double s) { icon::cross(cr, x, y, s, Rgb::hex(0xffffff)); };
}
// A white left arrow for the hub's return button. That button is drawn into the right half of a
// 220 wide picture, and since the arrow takes its position from the caller it moves along with the
// padding.
IconDraw backIcon() {
    return
        [](cairo_t* cr, double x, double y, double s) { icon::arrowLeft(cr, x, y, s, Rgb::hex(0xffffff)); };
}
// The right-hand counterpart, used by both states of the help pages' continue button. Sharing one
// icon keeps the normal and the pressed picture alike apart from the button's own look.
IconDraw nextIcon() {
    return
        [](cairo_t* cr, double x, double y, double s) { icon::arrowRight(cr, x, y, s, Rgb::hex(0xffffff)); };
}
// A white plus for the two states of the small green hub button. That button has an empty label,
// so the icon is all it shows.
IconDraw plusIcon() {
    return [](cairo_t* cr, double x, double y, double s) { icon::plus(cr, x, y, s, Rgb::hex(0xffffff)); };
}
// Light blue where the other wrappers use white: 0x6cc4ff is red 108, green 196, blue 255. It
// stands on the red warning banner that tells the player to tap the shield.
IconDraw shieldIcon() {
    return [](cairo_t* cr, double x, double y, double s) { icon::shield(cr, x, y, s, Rgb::hex(0x6cc4ff)); };
}

std::vector<OutFile> arialFont(const Args&) {
    return makeBitmapFont("arial-unicode-26", {26, 2, false});
}
// The number font: its every text (money, the result screens' numbers) is drawn at 0.6.
std::vector<OutFile> futuraFont(const Args&) {
    return makeBitmapFont("futura-48", {48, 3, true, 0.6});
}

} // namespace

const std::vector<Entry>& manifest() {
    static const std::vector<Entry> entries = {
        // ---- Shared by every screen ----
        file("huxi_h.png", 152, 150, paintBreathGauge),
        file("fps_images.png", 230, 32, digitStrip(DigitStyle::Plain)),
        file("fps_images_1.png", 230, 32, digitStrip(DigitStyle::Gold)),
        file("sys_num.png", 610, 72, digitStrip(DigitStyle::Big)),
        bundle("arial-unicode-26.fnt", {}, {"arial-unicode-26.png"}, arialFont),
        bundle("futura-48.fnt", {}, {"futura-48.png"}, futuraFont),
        frame("no_money.png", OUT, 320, 90, banner("钞票不足！", Look::Red, ico(icon::banknotes))),
        frame("nullimage.png", OUT, 4, 4, paintNothing),

        // ---- Dialogs ----
        file("to_bg.png", 400, 260, paintConfirmBox),
        file("to_yes.png", 150, 56, button("确定", Look::Green)),
        file("to_yes_1.png", 150, 56, button("确定", Look::Green, true)),
        file("t_exit.png", 46, 46, roundButton(closeIcon(), "", Look::Red)),
        file("p_exit.png", 150, 56, button("取消", Look::Grey)),
        file("tostr_bg.png", 420, 120, paintNoticeBox),
        frame("ct_full.png", OUT, 520, 340, paintEndlessBox),

        // ---- Front-end host and title menu ----
        onPage(kMenuPage, frame("ui_money_bg.png", OUT, 220, 46, paintMoneyPanel)),
        file("menu_bg.jpg", 800, 480, paintMenuBackground),
        onPage(kMenuPage, frame("m_play.png", OUT, 250, 80, button("开始游戏", Look::Green))),
        onPage(kMenuPage, frame("m_play_1.png", OUT, 250, 80, button("开始游戏", Look::Green, true))),
        onPage(kMenuPage,
               frame("m_kf.png", OUT, 200, 64, iconButton(ico(icon::calendar), "客服中心", Look::Blue))),
        onPage(kMenuPage, frame("m_kf_1.png", OUT, 200, 64,
                                iconButton(ico(icon::calendar), "客服中心", Look::Blue, true))),
        // The record button (drawn at 0.7) and the sound switch sit low enough at their
        // places that a larger picture would hang off the bottom of the screen.
        onPage(kMenuPage, frame("lev_x_0.png", OUT, 112, 112, recordsButton(false))),
        onPage(kMenuPage, frame("lev_x_1.png", OUT, 112, 112, recordsButton(true))),
        onPage(kMenuPage, frame("m_mount.png", OUT, 58, 58, soundButton(false))),
        onPage(kMenuPage, frame("m_mount_1.png", OUT, 58, 58, soundButton(true))),
        onPage(kMenuPage, frame("kong.png", OUT, 64, 64, paintBulletHole)),
        file("opallogo.jpg", 800, 480, paintLogo),
        file("cg_bg.jpg", 800, 480, paintIntroScene),
        files("menu_help_%d.jpg", range(0, 3), 800, 480, paintHelpPage),
        file("help_back.png", 100, 60, iconButton(nextIcon(), "继续", Look::Green)),
        file("help_back2.png", 100, 60, iconButton(nextIcon(), "继续", Look::Green, true)),
        file("shop_bg_0.jpg", 800, 480, paintShopBackground),
        frame("about_top.png", OUT, 800, 110, paintAboutTop),
        frame("about_down.png", OUT, 800, 380, paintAboutDown),
        // The hub centres this button 5 points from the left edge: the button is the right
        // half, so nothing of it is lost off the screen there.
        onPage(kHubPage, frame("shop_back.png", OUT, 220, 52,
                               padded(iconButton(backIcon(), "返回", Look::Red), 110, 0, 110, 52))),

        // ---- Campaign map ----
        file("map_bg.jpg", 800, 480, paintMapBackground),
        onPage(kHubPage, frames("u_level_%d.png", range(0, 1), OUT, 170, 140, paintMissionIcon)),
        onPage(kHubPage, frames("u_star_%d.png", range(0, 1), OUT, 26, 26,
                                [](Canvas& c, const Args& a) { icon::star(c.cr(), 13, 13, 25, a.i != 0); })),
        onPage(kHubPage, frame("level_full.png", OUT, 200, 170, endlessCover(false))),
        onPage(kHubPage, frame("level_full_1.png", OUT, 200, 170, endlessCover(true))),
        onPage(kHubPage, frame("u_level_luck.png", OUT, 170, 140, paintComingSoon)),
        // Three tabs 298 points apart: the last one ends inside the screen.
        onPage(kHubPage, frames("lev_z_%d.png", range(0, 2), OUT, 200, 58, paintPageTab)),
        onPage(kHubPage, frame("lev_z_xz.png", OUT, 200, 58, paintPageMarker)),

        // ---- Mission hub ----
        file("select_bg.jpg", 800, 480, paintHubBackground),
        onPage(kHubPage, frames("u_gun_%d.png", range(0, 9), OUT, 380, 150, paintWeaponCard)),
        file("level_meg.png", 116, 12, barFill(Rgb::hex(0xe0c030), Rgb::hex(0x50d040))),
        onPage(kHubPage, frame("level_meg_1.png", OUT, 116, 12, paintBarTrough)),
        onPage(kHubPage, frames("fly_%d.png", range(-1, 3), OUT, 380, 175, paintEquipmentCard)),
        // Low enough to leave the repair cost above it whole.
        onPage(kHubPage, frame("lev_xf.png", OUT, 88, 21, button("修理", Look::Orange, false, 14))),
        onPage(kHubPage, frame("lev_xf_1.png", OUT, 88, 21, button("修理", Look::Orange, true, 14))),
        onPage(kHubPage, frame("lev_tx.png", OUT, 88, 30, button("卸下", Look::Grey))),
        onPage(kHubPage, frame("lev_tx_1.png", OUT, 88, 30, button("卸下", Look::Grey, true))),
        onPage(kHubPage, frame("lev_gai.png", OUT, 88, 30, button("更换", Look::Blue))),
        onPage(kHubPage, frame("lev_gai_1.png", OUT, 88, 30, button("更换", Look::Blue, true))),
        onPage(kHubPage, frame("every_boot.png", OUT, 110, 110, dailyButton())),
        // Centred 20 points above the bottom edge, under the equipment card's buttons: the button
        // fills the picture's upper 64 rows (y 4..68 of the screen), the rest is padding.
        onPage(kHubPage, frame("level_start.png", OUT, 240, 96,
                               padded(button("开始任务", Look::Green), 0, 0, 240, 64))),
        onPage(kHubPage, frame("lve_ad.png", OUT, 56, 40, iconButton(plusIcon(), "", Look::Green))),
        onPage(kHubPage, frame("lve_ad_1.png", OUT, 56, 40, iconButton(plusIcon(), "", Look::Green, true))),
        onPage(kHubPage, frame("lev_yj.png", OUT, 120, 96, sideGameButton(false, false))),
        onPage(kHubPage, frame("lev_yj_1.png", OUT, 120, 96, sideGameButton(false, true))),
        onPage(kHubPage, frame("lev_m_0.png", OUT, 120, 96, sideGameButton(true, false))),
        onPage(kHubPage, frame("lev_m_1.png", OUT, 120, 96, sideGameButton(true, true))),
        // Shown over the hub on its first visits, the first one after a mission included.
        onPage(kHubPage, frame("lev_help_top.png", OUT, 800, 480, paintHubHelp)),

        // ---- Weapon and equipment shops ----
        file("equl_bg_down.jpg", 800, 480, paintListBackground),
        file("equl_bg_top.jpg", 800, 100, shopHeader("武器商店")),
        file("fly_bg_top.jpg", 800, 100, shopHeader("装备商店")),
        frame("lin.png", OUT, 200, 6, paintDivider),
        frame("buy_bt_0.png", OUT, 126, 50, button("购买", Look::Gold)),
        frame("buy_bt_1.png", OUT, 126, 50, button("装备", Look::Green)),
        frame("buy_bt_2.png", OUT, 126, 50, button("已装备", Look::Grey, true)),
        frame("buy_js_0.png", OUT, 126, 50, button("解锁", Look::Purple)),
        frame("buy_js_1.png", OUT, 126, 50, button("装备", Look::Green)),
        frame("buy_js_2.png", OUT, 126, 50, button("已装备", Look::Grey, true)),
        frame("ui_ico_money.png", OUT, 30, 30, plainIcon(ico(icon::coin))),
        // Narrow, so that two digits of stars fit before it.
        frame("xing_gang.png", OUT, 10, 28, paintSlash),

        // ---- Pre-mission gear check ----
        frame("load_top_bg.png", OUT, 900, 300, paintLoadPanel),
        frame("loading_str.png", OUT, 300, 48, paintLoadingTitle),
        frame("loading.png", OUT, 90, 90, paintSpinner),
        frame("m_entr.png", OUT, 240, 76, button("进入战斗", Look::Red)),
        frame("m_entr_1.png", OUT, 240, 76, button("进入战斗", Look::Red, true)),

        // ---- Daily tasks, login streak, lottery, slot machine, combat record ----
        frame("every_bg_1.png", TWO, 480, 470, paintDailyPanel),
        frame("every_ok.png", TWO, 96, 34, button("领取", Look::Gold)),
        frame("every_ok_1.png", TWO, 96, 34, button("未完成", Look::Grey, true)),
        frame("every_exit.png", TWO, 44, 44, roundButton(closeIcon(), "", Look::Red)),
        onPage(kMenuPage, frame("lx_bg.png", TWO, 700, 420, paintStreakPanel)),
        onPage(kMenuPage, frame("lx_sml_top.png", TWO, 110, 120, streakTile(true))),
        onPage(kMenuPage, frame("lx_sml_down.png", TWO, 110, 120, streakTile(false))),
        onPage(kMenuPage, frames("lx_u_%d.png", range(0, 6), TWO, 110, 120, paintStreakDay)),
        onPage(kMenuPage, frame("lx_u_ok.png", TWO, 110, 120, paintStreakTick)),
        onPage(kMenuPage, frame("lx_double_lq.png", TWO, 240, 76, button("双倍领取", Look::Gold))),
        frame("prize_up.png", TWO, 800, 72, paintPrizeTitle),
        frame("p_temp.png", TWO, 280, 90, paintPrizeSign),
        frame("prize_bg_1.png", TWO, 280, 185, paintPrizeLog),
        frame("prize_bg.png", TWO, 800, 430, paintWheelFrame),
        frame("prize_road.png", TWO, 380, 380, paintWheel),
        frame("prize_top.png", TWO, 400, 400, paintWheelPointer),
        frame("prize_start.png", TWO, 200, 72, button("开始抽奖", Look::Red)),
        frame("prize_start_1.png", TWO, 200, 72, button("开始抽奖", Look::Red, true)),
        frame("MenuTiger_BG.png", TWO, 430, 310, paintSlotCabinet),
        frame("m_girl.png", TWO, 250, 420, paintHostess),
        frame("u_tiger_top.png", TWO, 800, 72, paintSlotTitle),
        frames("MenuTiger_Show%d.png", range(1, 3), TWO, 112, 150, paintSlotRest),
        frames2("MenuTiger_Move%d_%d.png", range(1, 3), range(1, 3), TWO, 112, 150, paintSlotSpin),
        frames("MenuTiger_Get%d.png", range(1, 3), TWO, 112, 150, paintSlotWin),
        frame("sm_bg.png", TWO, 480, 470, paintRecordPanel),
        file("right_down.png", 135, 17, barFill(Rgb::hex(0xff9a1a), Rgb::hex(0xffe040))),
        frame("right_down_1.png", TWO, 135, 17, paintBarTrough),
        frames2("xz_%d_%d.png", range(0, 4), range(0, 1), TWO, 100, 110, paintRecordMedal),

        // ---- Mission HUD, pause, revive, aiming mode, results ----
        frame("dun_bg.png", IN, 800, 350, paintShieldWall),
        frame("ui_dun_0.png", IN, 130, 64, shieldToggle(true)),
        frame("ui_dun_1.png", IN, 130, 64, shieldToggle(false)),
        frame("ui_hp.png", IN, 125, 34, paintHealthPlate),
        frame("ui_time.png", IN, 160, 34, counterPlate("时间", 0)),
        frame("ui_score.png", IN, 160, 34, counterPlate("敌人", 1)),
        file("role_hp.png", 57, 12, barFill(Rgb::hex(0xe02020), Rgb::hex(0x40e040))),
        frame("ui_fly_bg.png", IN, 125, 34, paintEquipPlate),
        frames("ui_fly_%d.png", range(0, 3), IN, 40, 40, paintEquipmentIcon),
        frame("pause_menu.png", IN, 64, 64, pauseButton(false)),
        frame("pause_menu_1.png", IN, 64, 64, pauseButton(true)),
        frame("ui_zd.png", IN, 130, 34, paintAmmoButton),
        frame("g_hp.png", IN, 64, 64, medkitButton(false)),
        frame("g_hp_1.png", IN, 64, 64, medkitButton(true)),
        frame("pause_bg.png", IN, 170, 215, paintPausePanel),
        frame("pause_play.png", IN, 200, 56, button("继续游戏", Look::Green)),
        frame("pause_play_1.png", IN, 200, 56, button("继续游戏", Look::Green, true)),
        frame("b_mont.png", IN, 200, 56, button("操作模式", Look::Blue)),
        frame("b_mont_1.png", IN, 200, 56, button("操作模式", Look::Blue, true)),
        frame("pause_help.png", IN, 200, 56, button("游戏帮助", Look::Blue)),
        frame("pause_help_1.png", IN, 200, 56, button("游戏帮助", Look::Blue, true)),
        frame("bank_cangku.png", IN, 200, 56, button("返回仓库", Look::Orange)),
        frame("bank_cangku_1.png", IN, 200, 56, button("返回仓库", Look::Orange, true)),
        frame("fh_bg.png", IN, 440, 250, paintRevivePanel),
        frame("fh_ok.png", IN, 150, 56, button("复活", Look::Green)),
        frame("fh_exit.png", IN, 150, 56, button("放弃", Look::Grey)),
        frame("u_over_gun.png", IN, 480, 180, paintGunOffer),
        frame("u_over_buy.png", IN, 170, 56, button("立即购买", Look::Gold)),
        frame("u_obuy_exit.png", IN, 44, 44, roundButton(closeIcon(), "", Look::Red)),
        frame("oper_bg.png", IN, 470, 300, paintModePanel),
        frame("mode_0.png", IN, 170, 170, modeChoice(false)),
        frame("mode_1.png", IN, 170, 170, modeChoice(true)),
        frame("bank_level.png", IN, 190, 64, button("返回地图", Look::Blue)),
        frame("bank_level_1.png", IN, 190, 64, button("返回地图", Look::Blue, true)),
        frame("o_fc.png", IN, 190, 64, button("重新挑战", Look::Orange)),
        frame("o_fc_1.png", IN, 190, 64, button("重新挑战", Look::Orange, true)),
        frame("b_next.png", IN, 190, 64, button("下一关", Look::Green)),
        frame("b_next_1.png", IN, 190, 64, button("下一关", Look::Green, true)),
        frame("success_bg.png", IN, 800, 480, paintSuccessPanel),
        frames("u_addhp_%d.png", range(0, 9), IN, 180, 180, paintHealPulse),
        frame("ts_dun_0.png", IN, 400, 80, banner("生命危险！点击盾牌进行防御", Look::Red, shieldIcon())),
        frame("ts_zd_0.png", IN, 360, 70,
              banner("弹药不足！点击弹药按钮补充", Look::Orange, ico(icon::bullet))),
        frame("addhp_arm.png", IN, 110, 110, paintTapPointer),
        frame("hua_ts_0.png", IN, 290, 190, paintSlideHint),

        // ---- Battlefield and scope ----
        files("bg_%d.jpg", range(0, 15), 1000, 600, paintBattlefield),
        // A mission shows the scope of its gun's tier only: each tier's pair on a page of its own.
        onPage("scope_0", frames2("crmar_%d_%d.png", range(0, 0), range(0, 1), UI, 800, 480, paintScope)),
        onPage("scope_1", frames2("crmar_%d_%d.png", range(1, 1), range(0, 1), UI, 800, 480, paintScope)),
        onPage("scope_2", frames2("crmar_%d_%d.png", range(2, 2), range(0, 1), UI, 800, 480, paintScope)),
        frame("huxi_0.png", UI, 140, 140, breathButton(false)),
        frame("huxi_1.png", UI, 140, 140, breathButton(true)),
        frame("hit_0.png", UI, 150, 150, fireButton(false)),
        frame("hit_1.png", UI, 150, 150, fireButton(true)),
        file("ball.png", 16, 16, paintStreakDot),
        frames("tx_xue_1_%d.png", range(0, 7), UI, 128, 128, paintBloodBurst),
        frames("bao_%d.png", range(0, 7), UI, 128, 128, paintDustBurst),
        frame("bullet.png", UI, 36, 90, paintShellCase),
        frame("udk.png", UI, 80, 24, paintRound),
        frame("ball_0.png", UI, 230, 96, hitMarker("爆头!", true)),
        frame("ball_1.png", UI, 230, 96, hitMarker("击毙!", false)),
        frame("hit_mark.png", UI, 72, 72, paintHitMark),
        frames("cj_%d.png", range(0, 4), UI, 300, 120, paintMedalBadge),
        frames("tx_tu_%d.png", range(0, 6), UI, 64, 64, paintSparks),
        frame("no_zd.png", UI, 300, 70, banner("弹药耗尽！", Look::Red, ico(icon::bullet))),
        file("ts_zd.png", 340, 70, banner("子弹不足，请及时补充", Look::Orange, ico(icon::bullet))),
        file("combo.png", 130, 60, paintComboWord),
        frame("gameover.png", UI, 440, 150, paintGameOver),
        frame("s_dk.png", UI, 300, 300, paintSuccessEmblem),
        frame("o_success.png", UI, 220, 70, successTitle(false)),
        frame("o_success_1.png", UI, 220, 70, successTitle(true)),
        frame("over_xing.png", UI, 44, 44, paintResultStar),
        frame("over_xing_0.png", UI, 44, 44, paintUnearnedStar),
        frame("o_run_over.png", UI, 220, 70, paintRunOverTitle),

        // ---- Story intro ----
        frames("tx_t_%d.png", range(0, 20), CG, 220, 70, paintTracer),
        frames("tx_xue_0_%d.png", range(0, 6), CG, 160, 160, paintBloodSlash),
        frame("zorv_logo_0.png", CG, 320, 160, paintStudioLogo),
        frames("c_rola_%d.png", range(0, 19), ROLE, 180, 240, paintRunner),

        // ---- Soldiers and the hostage ----
        bundle("npc%d.sprite", range(1, 4), {"npc%d.png"}, makeFigureFiles),

        // ---- Sound effects (prefix + number + ".mp3") ----
        sound("button_%d.mp3", {0}, synthClick),
        sound("success_%d.mp3", {0}, synthFanfare),
        sound("fail_%d.mp3", {0}, synthFailure),
        sound("weixiu_%d.mp3", {0}, synthRepair),
        voice("gogogo_%d.mp3", {0}, speakGoGoGo),
        sound("get_sm_%d.mp3", {0}, synthPopUp),
        sound("cg_dao_%d.mp3", range(0, 1), synthBlade),
        sound("choujiang_%d.mp3", {0}, synthWheel),
        sound("combo_%d.mp3", range(0, 7), synthCombo),
        sound("fire_%d.mp3", range(0, 2), synthRifle),
        sound("hit_sound_%d.mp3", {0}, synthImpact),
        sound("s_alarm_%d.mp3", {0}, synthAlarm),
        sound("danjia_%d.mp3", {0}, synthReload),
        sound("huxi_%d.mp3", {0}, synthBreath),
        sound("npcfire%d.mp3", range(0, 3), synthDistantShot),
        sound("shel_%d.mp3", range(0, 2), synthShell),
        voice("say_%d.mp3", range(0, 3), speakRadio),
        sound("jujing_%d.mp3", {0}, synthScope),
        sound("xintiao_%d.mp3", {0}, synthHeartbeat),
        voice("Ghost_Count_%d.mp3", range(0, 10), speakCount),
        sound("fy_%d.mp3", range(0, 1), synthShield),

        // ---- Music: type 0, 1 and 2 of playMusic ----
        sound("music_%d.mp3", {0, 1, 3}, synthMusic),
    };
    return entries;
}

} // namespace ag
