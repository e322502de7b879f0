#include "tools/assetgen/paint/Rewards.h"

#include "game/shell/GameMessages.h"
#include "tools/assetgen/core/Draw.h"
#include "tools/assetgen/core/Random.h"
#include "tools/assetgen/paint/Effects.h"
#include "tools/assetgen/paint/Gear.h"
#include "tools/assetgen/paint/Icons.h"
#include "tools/assetgen/paint/Ui.h"
#include "tools/assetgen/paint/Weapons.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace ag {
namespace {

constexpr double kPi = std::numbers::pi;
// Cairo takes angles in radians, so angles laid out in degrees are multiplied by this: a 36 degree
// sector becomes about 0.628.
constexpr double kDeg = kPi / 180;

// The login streak's base rewards, days 1 to 7 (the game pays twice these).
constexpr int kStreakReward[7] = {3000, 5000, 10000, 20000, 30000, 40000, 50000};

// One row of the daily panel. The entry number fixes the row's height on the panel and the
// strength of its backing strip, so it is a layout position and not an index into the table, which
// starts at entry 3.
struct DailyTask {
    int entry;
    const char* text;
    int goal;
    int reward;
};
constexpr DailyTask kDailyTasks[5] = {
    {3, "完成战斗任务", 5, 3000}, {4, "爆头", 100, 3000},    {5, "击毙敌人", 300, 3000},
    {6, "使用急救包", 3, 2000},   {7, "解救人质", 50, 5000},
};

// Short names of the equipment prizes, to fit a sector.
constexpr const char* kShortGear[4] = {"战术背心", "通用套装", "军用套装", "合金套装"};

// The slot machines' stakes, machines 1 to 3.
constexpr int kStakes[3] = {5000, 10000, 20000};

void reelSymbol(cairo_t* cr, int symbol, double cx, double cy, double s) {
    const SymbolNotWords reelPicture; // a 7 or a BAR is a picture on the reel
    switch (symbol % 4) {
    case 0:
        drawText(cr, "7", cx, cy, {s, Rgb::hex(0xe01010), Rgb::hex(0x400000), s * 0.06});
        break;
    case 1:
        icon::coin(cr, cx, cy, s * 0.9);
        break;
    case 2:
        icon::star(cr, cx, cy, s * 0.9, true);
        break;
    default:
        roundRect(cr, cx - s * 0.4, cy - s * 0.18, s * 0.8, s * 0.36, s * 0.06);
        fillStroke(cr, Rgb::hex(0x202020), Rgb::hex(0xffd84a), 2);
        drawText(cr, "BAR", cx, cy, {s * 0.28, Rgb::hex(0xffd84a)});
        break;
    }
}

// One machine: a gold frame, a reel window with three symbols and the stake below.
void slotMachine(cairo_t* cr, double w, double h, int machine, double offset, bool blur, bool win) {
    // The frame sits 3 inside the canvas so that its 2.5 wide outline, half of which falls outside
    // the path, is not cut off at the edge.
    roundRect(cr, 3, 3, w - 6, h - 6, 12);
    verticalGradient(cr, 0, h, Rgb::hex(0xffe27a), Rgb::hex(0xa86a00));
    cairo_fill_preserve(cr);
    setColor(cr, Rgb::hex(0x4a2a00));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // The window keeps 12 free at the top and sides and 42 at the foot, where the stake plate goes
    // from h - 38 to h - 10. The win caption works out the window's middle from the same 12 and
    // 54, so these change together.
    const double wx = 12, wy = 12, ww = w - 24, wh = h - 54;
    roundRect(cr, wx, wy, ww, wh, 8);
    setColor(cr, win ? Rgb::hex(0xfff6c8) : Rgb::hex(0xfafafa));
    cairo_fill(cr);
    // The clip keeps half-visible symbols, blur bands and shading inside the rounded window. It
    // has to be lifted again before the stake plate, which lies below the window and would
    // otherwise vanish.
    cairo_save(cr);
    roundRect(cr, wx, wy, ww, wh, 8);
    cairo_clip(cr);
    // The window is 2.6 steps high, so it shows the middle symbol whole and parts of the ones
    // above and below.
    const double step = wh / 2.6;
    // At offset 0 the symbol for k = 1 sits exactly on the centre line: machine 1 shows symbol 6,
    // a star, machine 2 the BAR and machine 3 the seven. A growing offset slides the strip down,
    // and k = -1, hidden at rest, then enters from above: at two thirds of a step its lower edge
    // is about 0.37 steps inside the window. The 4 added to the number keeps it positive for
    // machines from 1 up.
    for (int k = -1; k <= 3; ++k) {
        const double y = wy + wh / 2 + (k - 1) * step + offset * step;
        reelSymbol(cr, machine + k + 4, w / 2, y, step * 0.8);
    }
    if (blur) {
        // Ten bands at a pitch of a tenth of the window, each a twentieth high, veil every other
        // stripe of the symbols to suggest motion.
        for (int k = 0; k < 10; ++k) {
            cairo_rectangle(cr, wx, wy + k * wh / 10, ww, wh / 20);
            setColor(cr, Rgb::hex(0xffffff, 0.45));
            cairo_fill(cr);
        }
    }
    // Shade at the top and bottom of the reel, as on a drum.
    cairo_rectangle(cr, wx, wy, ww, wh);
    linearGradient(cr, 0, wy, 0, wy + wh,
                   {Rgb::hex(0x000000, 0.45), Rgb::hex(0x000000, 0.0), Rgb::hex(0x000000, 0.0),
                    Rgb::hex(0x000000, 0.45)});
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_move_to(cr, wx, wy + wh / 2);
    cairo_line_to(cr, wx + ww, wy + wh / 2);
    setColor(cr, Rgb::hex(0xe02020, 0.6));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    roundRect(cr, 10, h - 38, w - 20, 28, 6);
    setColor(cr, Rgb::hex(0x3a0a0a));
    cairo_fill(cr);
    // The clamp holds the table index within 0 to 2, so machine 0 shows 5000 like machine 1, and
    // anything above 3 shows 20000 like machine 3.
    drawTextFit(cr, std::to_string(kStakes[std::clamp(machine - 1, 0, 2)]), w / 2, h - 24, w - 30,
                {18, Rgb::hex(0xffe27a), Rgb::hex(0x000000), 1.5});
}

} // namespace

void paintDailyPanel(Canvas& c, const Args&) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    drawPanel(cr, 0, 0, w, h, Look::Blue, "每日任务", 46);
    drawText(cr, "每天完成任务，领取钞票奖励", w / 2, 80, {18, Rgb::hex(0xc8e0ff)});
    TextStyle head{16, Rgb::hex(0xffe27a), Rgb::hex(0x000000), 1.5};
    drawText(cr, "进度", 125, 150, head);
    drawText(cr, "任务", 240, 150, head);
    drawText(cr, "奖励", 330, 150, head);
    // On the panel (y up) entry i has its count's digits centred at 390 - 51 i and its button
    // from 392 - 51 i up (every_ok.png, 34 high): the goal follows the digits on their line, the
    // task and its reward sit between that line and the button's middle.
    for (const DailyTask& t : kDailyTasks) {
        // Entry 3 gives digits at h - 237 and a middle at h - 246, so its strip runs from h - 270
        // to h - 222. Entry 4 lies 51 lower and starts at h - 219, which leaves a gap of 3 between
        // strips 48 high.
        const double digits = h - (390 - 51.0 * t.entry);
        const double mid = digits - 9;
        roundRect(cr, 16, mid - 24, w - 32, 48, 8);
        setColor(cr, Rgb::hex(0xffffff, t.entry % 2 ? 0.07 : 0.12));
        cairo_fill(cr);
        drawText(cr, "/" + std::to_string(t.goal), 150, digits, {16, Rgb::hex(0xd8e6f0)}, Align::Left);
        // The text is held to 110 around x 240, ending at 295 at the latest, which keeps it clear
        // of the coin's square from 297 to 315 and the reward that starts at 318.
        drawTextFit(cr, t.text, 240, mid, 110, {18, Rgb::hex(0xffffff), Rgb::hex(0x000000), 1.5});
        icon::coin(cr, 306, mid, 18);
        drawText(cr, std::to_string(t.reward), 318, mid, {15, Rgb::hex(0xffe27a)}, Align::Left);
    }
}

void paintStreakPanel(Canvas& c, const Args&) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    // The subtitle has the room between the title banner (down to row 45) and the first row of
    // days (from row 73) to itself, with air on both sides.
    drawPanel(cr, 0, 0, w, h, Look::Gold, "连续登录奖励", 40);
    drawText(cr, "连续登录天数越多，奖励越丰厚！", w / 2, 60,
             {14, Rgb::hex(0xfff2c8), Rgb::hex(0x000000), 1.2});
}

// Returns a painter for the bare tile behind a day, bright gold for today and dark otherwise. The
// flag is captured by value because the painter runs after this call has returned.
ImagePainter streakTile(bool today) {
    return [today](Canvas& c, const Args&) {
        cairo_t* cr = c.cr();
        const double w = c.width(), h = c.height();
        roundRect(cr, 3, 3, w - 6, h - 6, 12);
        if (today)
            verticalGradient(cr, 0, h, Rgb::hex(0xffd84a), Rgb::hex(0xc86a00));
        else
            verticalGradient(cr, 0, h, Rgb::hex(0x4a4030), Rgb::hex(0x221c12));
        cairo_fill_preserve(cr);
        setColor(cr, today ? Rgb::hex(0xfff6c8) : Rgb::hex(0x8a7a5a));
        cairo_set_line_width(cr, today ? 4 : 2);
        cairo_stroke(cr);
        if (today) {
            roundRect(cr, 8, 8, w - 16, h - 16, 8);
            setColor(cr, Rgb::hex(0xffffff, 0.5));
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        }
    };
}

// Paints just the contents of a day's tile, with no background of its own. The index counts from 0
// and is clamped to the seven table entries, so index 0 is captioned as day 1 and pays the first
// reward.
void paintStreakDay(Canvas& c, const Args& a) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    const int day = std::clamp(a.i, 0, 6);
    drawText(cr, "第" + std::to_string(day + 1) + "天", w / 2, 18,
             {18, Rgb::hex(0xffffff), Rgb::hex(0x3a1a00), 2});
    // More coins for later days.
    const int coins = 2 + day;
    // Coins are laid four to a row, 14 apart but 26 wide, so each overlaps the one before. Odd
    // ones sit 4 higher and the second row 10 higher. Day 7 has 8 coins and fills both rows
    // exactly; more than that would start a third.
    for (int k = 0; k < coins; ++k)
        icon::coin(cr, w / 2 - 22 + (k % 4) * 14, h / 2 + 18 - (k / 4) * 10 - (k % 2) * 4, 26);
    if (day == 6)
        icon::gift(cr, w / 2 + 28, h / 2 - 6, 34);
    drawText(cr, std::to_string(kStreakReward[day]), w / 2, h - 16,
             {18, Rgb::hex(0xffe27a), Rgb::hex(0x000000), 2});
}

void paintStreakTick(Canvas& c, const Args&) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    // Same inset and corner radius as the day tile, so on a canvas of equal size the dark veil
    // matches the tile's outline. The caption at h - 16 likewise falls on the line of the reward
    // figure.
    roundRect(cr, 3, 3, w - 6, h - 6, 12);
    setColor(cr, Rgb::hex(0x000000, 0.45));
    cairo_fill(cr);
    icon::check(cr, w / 2, h / 2, w * 0.6, Rgb::hex(0x5fe05f));
    drawText(cr, "已领取", w / 2, h - 16, {16, Rgb::hex(0xd8ffd8), Rgb::hex(0x000000), 2});
}

void paintPrizeTitle(Canvas& c, const Args&) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    cairo_rectangle(cr, 0, 0, w, h);
    verticalGradient(cr, 0, h, Rgb::hex(0x9a1c14), Rgb::hex(0x4a0806));
    cairo_fill(cr);
    drawHazardBand(cr, 0, h - 8, w, 8);
    TextStyle t{38, Rgb::hex(0xffe27a), Rgb::hex(0x3a0000), 3};
    // Set apart from the braces because it is not among the leading fields they fill.
    t.bold = true;
    // Between the back button (to 130) and the sign that hangs over the bar from 503.
    drawText(cr, "幸运抽奖", 320, (h - 8) / 2, t);
}

void paintPrizeSign(Canvas& c, const Args&) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    roundRect(cr, 3, 3, w - 6, h - 6, 16);
    verticalGradient(cr, 0, h, Rgb::hex(0xfff0b0), Rgb::hex(0xe0a020));
    cairo_fill_preserve(cr);
    setColor(cr, Rgb::hex(0x7a3a00));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    icon::gift(cr, 36, h / 2 + 6, 50);
    // The money panel of the front end covers this sign's top 35 points from x 70 on.
    drawText(cr, "每日免费抽奖3次", 170, 50, {18, Rgb::hex(0x8a1a00)});
    drawText(cr, "之后每次10000钞票", 170, 73, {15, Rgb::hex(0x5a2a00)});
}

void paintPrizeLog(Canvas& c, const Args&) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    roundRect(cr, 2, 2, w - 4, h - 4, 12);
    setColor(cr, Rgb::hex(0x1a0a06, 0.85));
    cairo_fill_preserve(cr);
    setColor(cr, Rgb::hex(0xffd84a));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // The log's lines start 20 points under the top and climb as it fills, until the sign above
    // (p_temp.png, from 177 up) covers them; the frame's top tucks under that sign too. The only
    // room they never pass is the strip under the lowest line, so the heading lives there.
    // The newest line's box reaches down to 17 points above the frame's foot (y 220 of the
    // screen), so heading and rule keep below that.
    drawText(cr, "中奖记录", w / 2, h - 8, {12, Rgb::hex(0xffe27a)});
    cairo_move_to(cr, 16, h - 15.5);
    cairo_line_to(cr, w - 16, h - 15.5);
    setColor(cr, Rgb::hex(0xffd84a, 0.5));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void paintWheelFrame(Canvas& c, const Args&) {
    cairo_t* cr = c.cr();
    const double h = c.height();
    // The wheel turns about (340, 200) of the screen, which is (340, h - 200) here.
    // The ring ends left of x 540, where the log's lines begin beside it.
    const double cx = 340, cy = h - 200;
    // Both circles go into one path, and the even-odd rule leaves the inner one empty. That makes
    // a ring from 181 to 198 whose middle, about 190, carries the bulbs. Its right edge is at x
    // 538.
    circle(cr, cx, cy, 198);
    circle(cr, cx, cy, 181);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    verticalGradient(cr, cy - 198, cy + 198, Rgb::hex(0xffe27a), Rgb::hex(0x8a5200));
    cairo_fill(cr);
    // The fill rule stays set on the context until changed, so the default is put back for the
    // shapes that follow.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    for (int k = 0; k < 20; ++k) {
        // Twenty bulbs at 18 degree steps, red and white in turn; an even count keeps the colours
        // alternating where the circle closes.
        const double ang = k * kPi / 10;
        circle(cr, cx + std::cos(ang) * 190, cy + std::sin(ang) * 190, 4);
        setColor(cr, k % 2 ? Rgb::hex(0xffffff) : Rgb::hex(0xff4a2a));
        cairo_fill(cr);
    }
    // The free-draws plaque: "剩余" then the game's two digit labels at x 660 and 700.
    const double py = h - 150;
    roundRect(cr, 540, py - 24, 200, 48, 12);
    setColor(cr, Rgb::hex(0x2a0a06, 0.85));
    cairo_fill_preserve(cr);
    setColor(cr, Rgb::hex(0xffd84a));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    drawText(cr, "免费次数", 590, py, {17, Rgb::hex(0xffe8b0)});
    drawText(cr, "/", 680, py, {24, Rgb::hex(0xffe8b0)});
}

// Paints the turning disc with ten equal sectors: 0 is the medkit prize, 1 to 4 are equipment and
// 5 to 9 are weapons. The order of the sectors is the order of the prizes, so moving one changes
// which prize lies at a given angle.
void paintWheel(Canvas& c, const Args&) {
    cairo_t* cr = c.cr();
    const double s = c.width(), m = s / 2, r = s / 2 - 6;
    // Sector k spans 36 k .. 36 k + 36 degrees anticlockwise from the top of the picture.
    const Rgb fills[2] = {Rgb::hex(0xd8281e), Rgb::hex(0xffe9a8)};
    const Rgb weaponFill = Rgb::hex(0xffc23c);
    for (int k = 0; k < 10; ++k) {
        // With y down, cairo's angles grow clockwise, so going anticlockwise means subtracting.
        // cairo_arc runs from the smaller angle to the larger, which is why the far edge a1 comes
        // first: sector 0 runs from -126 to -90 degrees. Swapped, the arc would sweep the other
        // 324 degrees.
        const double a1 = -90 * kDeg - (36.0 * k + 36) * kDeg, a0 = -90 * kDeg - 36.0 * k * kDeg;
        cairo_new_path(cr);
        cairo_move_to(cr, m, m);
        cairo_arc(cr, m, m, r, a1, a0);
        cairo_close_path(cr);
        setColor(cr, k >= 5 ? (k % 2 ? weaponFill : weaponFill.shade(-0.15)) : fills[k % 2]);
        cairo_fill_preserve(cr);
        setColor(cr, Rgb::hex(0x5a2a00));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        // The prize, drawn upright when its sector is under the pointer.
        const double mid = -90 * kDeg - (18.0 + 36 * k) * kDeg;
        cairo_save(cr);
        cairo_translate(cr, m, m);
        // After this turn, up on the page points along the sector's middle to the rim, so prizes
        // are placed at x 0 and a negative y. For sector 0 the turn is -18 degrees, which an 18
        // degree clockwise turn of the wheel cancels.
        cairo_rotate(cr, mid + 90 * kDeg);
        // White ink goes on the red sectors 0, 2 and 4, dark ink on the cream and gold ones.
        const Rgb ink = (k < 5 && k % 2 == 0) ? Rgb::hex(0xffffff) : Rgb::hex(0x5a1a00);
        std::string label;
        if (k == 0)
            label = "急救包x3";
        else if (k <= 4)
            label = kShortGear[k - 1];
        else
            label = weaponName(k == 5 ? 2 : k == 6 ? 4 : k == 7 ? 6 : k == 8 ? 8 : 9);
        if (k == 0)
            icon::medkit(cr, 0, -r * 0.58, 38);
        else if (k <= 4)
            drawEquipment(cr, k - 1, -22, -r * 0.58 - 22, 44, 44);
        else {
            cairo_save(cr);
            cairo_translate(cr, 0, -r * 0.6);
            // The quarter turn lays the weapon along the radius, its right end towards the rim, so
            // it takes 24 of the sector's width and not 80.
            cairo_rotate(cr, -kPi / 2);
            // This sector to weapon mapping repeats the one that picks the label; both must be
            // changed together, or a sector would name one weapon and show another.
            const int weapon = k == 5 ? 2 : k == 6 ? 4 : k == 7 ? 6 : k == 8 ? 8 : 9;
            drawWeapon(cr, weapon, -40, -12, 80, 24);
            cairo_restore(cr);
        }
        drawTextFit(cr, label, 0, -r * 0.86, 64, {14, ink});
        cairo_restore(cr);
    }
    circle(cr, m, m, r);
    setColor(cr, Rgb::hex(0x5a2a00));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

// Kept apart from the disc so that the pointer and hub can stay still while the wheel turns
// beneath. Both are placed from the width alone, which assumes a square canvas.
void paintWheelPointer(Canvas& c, const Args&) {
    cairo_t* cr = c.cr();
    const double s = c.width(), m = s / 2;
    // The pointer hangs over the top of the wheel; the hub covers its centre.
    polygon(cr, {m - 22, 2, m + 22, 2, m, 56});
    linearGradient(cr, m - 22, 0, m + 22, 0, {Rgb::hex(0xfff6c8), Rgb::hex(0xffc23c), Rgb::hex(0xb86a00)});
    cairo_fill_preserve(cr);
    setColor(cr, Rgb::hex(0x4a2000));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    circle(cr, m, m, 40);
    radialGradient(cr, m - 10, m - 12, 52, {Rgb::hex(0xfff6c8), Rgb::hex(0xffc23c), Rgb::hex(0xa85a00)});
    cairo_fill_preserve(cr);
    setColor(cr, Rgb::hex(0x4a2000));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    drawText(cr, "抽奖", m, m, {22, Rgb::hex(0x8a1a00)});
}

void paintSlotCabinet(Canvas& c, const Args&) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    roundRect(cr, 4, 4, w - 8, h - 8, 26);
    verticalGradient(cr, 0, h, Rgb::hex(0xc8281e), Rgb::hex(0x5a0a06));
    cairo_fill_preserve(cr);
    setColor(cr, Rgb::hex(0xffd84a));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // Bulbs around the edge.
    for (double x = 24; x < w - 16; x += 22) {
        circle(cr, x, 14, 4);
        circle(cr, x, h - 14, 4);
    }
    setColor(cr, Rgb::hex(0xfff2a0));
    cairo_fill(cr);
    // Recesses behind the three machines, at the machines' places relative to the cabinet.
    const double xs[3] = {96, 222, 347};
    for (double x : xs) {
        // Each recess is 124 wide with centres 125 or 126 apart, so neighbours nearly touch, and
        // it runs from y 60 to 224 around the centre line at 142.
        roundRect(cr, x - 62, 142 - 82, 124, 164, 14);
        setColor(cr, Rgb::hex(0x1a0202, 0.85));
        cairo_fill(cr);
    }
    TextStyle t{30, Rgb::hex(0xffe27a), Rgb::hex(0x3a0000), 3};
    t.bold = true;
    drawText(cr, "幸运老虎机", w / 2, 40, t);
    drawText(cr, "点击机器开始", w / 2, h - 38, {18, Rgb::hex(0xfff2c8)});
}

// Builds the figure from flat shapes measured up from the bottom edge, so she stands on the foot
// of the picture whatever its height. The raised hand reaches up to h - 413 and right to cx + 99,
// which is why the body stands left of the middle.
void paintHostess(Canvas& c, const Args&) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    const Rgb skin = Rgb::hex(0xf6d0b0), hair = Rgb::hex(0x2a1a14), uniform = Rgb::hex(0x4a5a30);
    const double cx = w * 0.45;
    // Legs and boots.
    for (int side = -1; side <= 1; side += 2) {
        // Boots are painted over the lower legs, and the jacket later overlaps the top of the
        // skirt by 10, so no seam shows between the parts.
        roundRect(cr, cx + side * 18 - 9, h - 150, 20, 120, 8);
        setColor(cr, skin.shade(-0.05));
        cairo_fill(cr);
        roundRect(cr, cx + side * 18 - 12, h - 60, 26, 56, 6);
        setColor(cr, Rgb::hex(0x1a1a1a));
        cairo_fill(cr);
    }
    // Skirt and jacket.
    polygon(cr, {cx - 50, h - 150, cx + 50, h - 150, cx + 40, h - 210, cx - 40, h - 210});
    setColor(cr, uniform.shade(-0.2));
    cairo_fill(cr);
    roundRect(cr, cx - 45, h - 330, 90, 130, 22);
    linearGradient(cr, cx - 45, 0, cx + 45, 0,
                   {uniform.shade(-0.3), uniform.shade(0.2), uniform.shade(-0.3)});
    cairo_fill_preserve(cr);
    setColor(cr, Rgb::hex(0x151a0c));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_rectangle(cr, cx - 45, h - 222, 90, 8);
    setColor(cr, Rgb::hex(0x2a1a0a));
    cairo_fill(cr);
    for (int k = 0; k < 3; ++k) {
        circle(cr, cx, h - 310 + k * 26, 3);
        setColor(cr, Rgb::hex(0xffd84a));
        cairo_fill(cr);
    }
    // Waving arm.
    cairo_new_path(cr);
    cairo_move_to(cr, cx + 38, h - 315);
    cairo_line_to(cr, cx + 78, h - 350);
    cairo_line_to(cr, cx + 86, h - 395);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, uniform.shade(-0.1));
    cairo_set_line_width(cr, 20);
    cairo_stroke(cr);
    circle(cr, cx + 88, h - 402, 11);
    setColor(cr, skin);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 38, h - 315);
    cairo_line_to(cr, cx - 52, h - 245);
    setColor(cr, uniform.shade(-0.1));
    // The lowered arm relies on the round cap and width of 20 still set from the waving arm.
    cairo_stroke(cr);
    circle(cr, cx - 53, h - 236, 10);
    setColor(cr, skin);
    cairo_fill(cr);
    // Head, hair and cap.
    circle(cr, cx, h - 352, 30);
    setColor(cr, hair);
    cairo_fill(cr);
    // The long hair falls over the jacket's shoulders, so it comes after the jacket, and the face
    // is painted over both hair shapes.
    roundRect(cr, cx - 34, h - 360, 68, 70, 26);
    setColor(cr, hair);
    cairo_fill(cr);
    circle(cr, cx, h - 350, 25);
    setColor(cr, skin);
    cairo_fill(cr);
    for (int side = -1; side <= 1; side += 2) {
        circle(cr, cx + side * 9, h - 352, 3.2);
        setColor(cr, Rgb::hex(0x1a1010));
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    // With y down, the angles from 0.2 to 0.8 pi pass through the bottom of the circle, which
    // gives a smile. The path is cleared first because cairo_arc would draw a line from any
    // current point left behind.
    cairo_arc(cr, cx, h - 342, 8, 0.2 * kPi, 0.8 * kPi);
    setColor(cr, Rgb::hex(0xc0303a));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    polygon(cr, {cx - 34, h - 368, cx + 34, h - 368, cx + 28, h - 392, cx - 22, h - 396});
    setColor(cr, uniform.shade(-0.25));
    cairo_fill(cr);
    starPath(cr, cx + 4, h - 381, 7, 3);
    setColor(cr, Rgb::hex(0xe02a1a));
    cairo_fill(cr);
}

void paintSlotTitle(Canvas& c, const Args&) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    cairo_rectangle(cr, 0, 0, w, h);
    verticalGradient(cr, 0, h, Rgb::hex(0x5a1a8a), Rgb::hex(0x240a3a));
    cairo_fill(cr);
    drawHazardBand(cr, 0, h - 8, w, 8);
    TextStyle t{36, Rgb::hex(0xffe27a), Rgb::hex(0x2a0040), 3};
    t.bold = true;
    drawText(cr, "幸运老虎机", w / 2 + 20, (h - 8) / 2 - 6, t);
    drawText(cr, "押注越高，奖金越高", w / 2 + 20, h - 20, {15, Rgb::hex(0xe8d0ff)});
}

void paintSlotRest(Canvas& c, const Args& a) {
    slotMachine(c.cr(), c.width(), c.height(), a.i, 0, false, false);
}

void paintSlotSpin(Canvas& c, const Args& a) {
    // Dividing by 3.0 keeps the fraction: frames 0, 1 and 2 slide the strip by 0, a third and two
    // thirds of a step. Frame 3 would be a whole step, with each symbol in its neighbour's place.
    slotMachine(c.cr(), c.width(), c.height(), a.i, a.j / 3.0, true, false);
}

void paintSlotWin(Canvas& c, const Args& a) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    slotMachine(cr, w, h, a.i, 0, false, true);
    // The glow fades to nothing at 0.7 of the width and is painted over the finished machine, with
    // the caption last so that it stays unveiled.
    radialGradient(cr, w / 2, h / 2 - 20, w * 0.7, {Rgb::hex(0xfff6a0, 0.55), Rgb::hex(0xfff6a0, 0.0)});
    cairo_paint(cr);
    TextStyle t{28, Rgb::hex(0xff3a1a), Rgb::hex(0xffffff), 3};
    t.bold = true;
    // This height is the middle of the reel window, 12 plus half of h - 54, so the caption covers
    // the centre line.
    drawText(cr, "中奖!", w / 2, (h - 54) / 2 + 12, t);
}

void paintRecordPanel(Canvas& c, const Args&) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    drawPanel(cr, 0, 0, w, h, Look::Steel, "战绩", 46);
    // Panel points are y-up from the bottom edge.
    auto up = [h](double y) { return h - y; };
    TextStyle label{17, Rgb::hex(0xffffff), Rgb::hex(0x000000), 1.5};
    // Right alignment makes 98 the x where the label ends, so labels of different lengths finish
    // on one edge.
    drawText(cr, "爆头率", 98, up(396), label, Align::Right);
    drawText(cr, "命中率", 98, up(346), label, Align::Right);
    drawText(cr, "击毙", 70, up(292), label, Align::Right);
}

// Args gives the medal in i and whether it is earned in j, where any value but 0 counts as lit.
// The glow goes down first so that it stays behind the medal.
void paintRecordMedal(Canvas& c, const Args& a) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    const bool lit = a.j != 0;
    if (lit) {
        radialGradient(cr, w / 2, h * 0.4, w * 0.55, {Rgb::hex(0xfff2a0, 0.45), Rgb::hex(0xfff2a0, 0.0)});
        cairo_paint(cr);
    }
    // Centred at 0.4 h with a size of 0.72 h, the medal's square spans 0.04 h to 0.76 h and leaves
    // the foot free for the name.
    icon::medal(cr, w / 2, h * 0.4, h * 0.72, a.i, lit);
    drawTextFit(cr, medalName(a.i), w / 2, h - 12, w - 4,
                {14, lit ? Rgb::hex(0xffe27a) : Rgb::hex(0x9a9a9a), Rgb::hex(0x000000), 1.5});
}

} // namespace ag
