/*
 * Builds the bitmap and the animation file of one figure, a soldier or a hostage. The number picks
 * a palette; paintSheet paints each body part once, packs the pictures on a page and records their
 * tiles. The pose functions place those tiles around an origin on the ground, and Builder turns
 * each pose into a frame with bounds and collision boxes and strings frames into actions. The
 * sheet has to come first, because frames and lying poses need the tile sizes. makeFigureFiles
 * encodes both results.
 */
#include "tools/assetgen/spx/Soldiers.h"

#include "tools/assetgen/atlas/Packer.h"
#include "tools/assetgen/core/Canvas.h"
#include "tools/assetgen/core/Draw.h"
#include "tools/assetgen/io/Encoders.h"
#include "tools/assetgen/paint/Weapons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <stdexcept>
#include <string>

namespace ag {
namespace {

constexpr double kPi = std::numbers::pi;
using spx::Element;
using spx::Frame;
using spx::Rect;
using spx::Tile;

// Decides more than the headwear: Blindfold also stands for the hostage's clothes, a plain shirt
// instead of the vest and no pockets or knee pads on thighs and shins.
enum class Gear { Helmet, Boonie, Balaclava, Blindfold };

struct Palette {
    // The blindfolded figure wears no vest, so for it the vest colour is used for the trousers.
    Rgb uniform, vest, skin, boots, headwear;
    Gear gear;
    // A value of -1 still reaches drawWeapon, because paintSheet paints every part for every
    // figure. The clamp there turns it into row 0, and the hostage's poses never place RIFLE or
    // AIM.
    int weapon; // the rifle the figure carries (weapon table index), -1 for none
};

// Numbers 1 to 3 are the soldiers and any other number gets the hostage's look. buildFigure tests
// the same range when it picks the actions, so the two have to change together.
Palette palette(int number) {
    switch (number) {
    case 1:
        return {Rgb::hex(0x5b6e34),
                Rgb::hex(0x414f24),
                Rgb::hex(0xe2b48e),
                Rgb::hex(0x2a2620),
                Rgb::hex(0x4d5c30),
                Gear::Helmet,
                4};
    case 2:
        return {Rgb::hex(0xb9a070),
                Rgb::hex(0x8a7148),
                Rgb::hex(0xc08868),
                Rgb::hex(0x5a4228),
                Rgb::hex(0xa48c5c),
                Gear::Boonie,
                1};
    case 3:
        return {Rgb::hex(0x30343a),
                Rgb::hex(0x1e2226),
                Rgb::hex(0xd8a888),
                Rgb::hex(0x151515),
                Rgb::hex(0x7a1c1c),
                Gear::Balaclava,
                6};
    default:
        return {Rgb::hex(0xe8e6dc),
                Rgb::hex(0x3a5a8a),
                Rgb::hex(0xe6bea0),
                Rgb::hex(0x4a3a2a),
                Rgb::hex(0x3a2818),
                Gear::Blindfold,
                -1};
    }
}

// ---- Part pictures, each drawn in its own w x h box ----

const Rgb kInk = Rgb::hex(0x141414);

// Strokes the path that cairo_fill_preserve left in place and clears it, so the next shape starts
// empty.
void outline(cairo_t* cr, double width = 1.4) {
    setColor(cr, kInk);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Sets a source that is dark at both sides and lightest left of the middle, so a flat shape looks
// round. It does not fill; callers pass x values at or near the edges of the shape.
void cloth(cairo_t* cr, double x0, double x1, const Rgb& c) {
    linearGradient(cr, x0, 0, x1, 0, {c.shade(-0.3), c.shade(0.15), c, c.shade(-0.35)});
}

void circlePath(cairo_t* cr, double cx, double cy, double r) {
    // Without the new sub-path cairo would draw a line from the current point to the start of the
    // arc.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
}

void paintHead(cairo_t* cr, double w, double h, const Palette& p) {
    // The measures follow from the box: 30 by 34 gives a centre near (15, 19) and a radius of
    // 10.8.
    const double cx = w / 2, cy = h * 0.56, r = w * 0.36;
    // Neck.
    cairo_rectangle(cr, cx - 5, h - 8, 10, 8);
    setColor(cr, p.skin.shade(-0.15));
    cairo_fill(cr);
    // The scale applies only while the path is built. The path survives the restore, so the
    // ellipse stays while the later stroke has the same width all round. The other flattened
    // circles here work the same way.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1, 1.15);
    circlePath(cr, 0, 0, r);
    cairo_restore(cr);
    radialGradient(cr, cx - 3, cy - 4, r * 1.6, {p.skin.shade(0.15), p.skin, p.skin.shade(-0.3)});
    cairo_fill_preserve(cr);
    outline(cr);
    const double eyeY = cy - 1;
    switch (p.gear) {
    case Gear::Helmet:
        cairo_new_path(cr);
        // With y pointing down, the way from pi to 2 pi leads over the top of the head. The lines
        // after it add a straight rim 1 unit wider than the dome on each side.
        cairo_arc(cr, cx, cy - 2, r + 3, kPi * 1.02, kPi * 1.98);
        cairo_line_to(cr, cx + r + 4, cy - 1);
        cairo_line_to(cr, cx - r - 4, cy - 1);
        cairo_close_path(cr);
        cloth(cr, cx - r - 4, cx + r + 4, p.headwear);
        cairo_fill_preserve(cr);
        outline(cr);
        cairo_move_to(cr, cx - r, cy);
        // The control points at cy + r pull the strap down to about cy + 0.75 r, just below the
        // mouth at cy + 0.55 r.
        cairo_curve_to(cr, cx - r + 2, cy + r, cx + r - 2, cy + r, cx + r, cy);
        setColor(cr, Rgb::hex(0x222222));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        break;
    case Gear::Boonie:
        // The brim, a circle flattened to 0.3, is painted first so that the crown covers its
        // middle.
        cairo_save(cr);
        cairo_translate(cr, cx, cy - r * 0.75);
        cairo_scale(cr, 1, 0.3);
        circlePath(cr, 0, 0, r + 7);
        cairo_restore(cr);
        setColor(cr, p.headwear.shade(-0.1));
        cairo_fill_preserve(cr);
        outline(cr, 1);
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy - r * 0.7, r * 0.9, kPi, 2 * kPi);
        cairo_close_path(cr);
        cloth(cr, cx - r, cx + r, p.headwear);
        cairo_fill_preserve(cr);
        outline(cr, 1);
        roundRect(cr, cx - r * 0.8, eyeY - 3, r * 1.6, 6, 2); // sunglasses
        setColor(cr, Rgb::hex(0x101010));
        cairo_fill(cr);
        break;
    case Gear::Balaclava:
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, 1, 1.15);
        circlePath(cr, 0, 0, r);
        cairo_restore(cr);
        setColor(cr, Rgb::hex(0x1a1a1c));
        cairo_fill(cr);
        // A strip of skin laid over the dark mask leaves the eye opening; the eyes themselves come
        // from the loop after the switch.
        roundRect(cr, cx - r * 0.75, eyeY - 3.5, r * 1.5, 7, 3);
        setColor(cr, p.skin);
        cairo_fill(cr);
        cairo_save(cr); // beret
        cairo_translate(cr, cx + 2, cy - r * 0.9);
        cairo_scale(cr, 1, 0.45);
        circlePath(cr, 0, 0, r + 2);
        cairo_restore(cr);
        setColor(cr, p.headwear);
        cairo_fill_preserve(cr);
        outline(cr, 1);
        break;
    case Gear::Blindfold:
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy - 1, r + 1, kPi * 1.05, kPi * 1.95);
        cairo_close_path(cr);
        setColor(cr, p.headwear);
        cairo_fill(cr);
        cairo_rectangle(cr, cx - r - 1, eyeY - 3, 2 * r + 2, 6);
        setColor(cr, Rgb::hex(0xd8d0b8));
        cairo_fill(cr);
        cairo_rectangle(cr, cx - 5, cy + r * 0.45, 10, 4); // tape over the mouth
        setColor(cr, Rgb::hex(0xc0c0b8));
        cairo_fill(cr);
        // Leaves before the shared eyes and mouth below, which would otherwise be painted over the
        // cloth and the tape.
        return;
    }
    for (int side = -1; side <= 1; side += 2) {
        // The sunglasses already cover the eyes, but the mouth after the loop is still wanted, so
        // this is a break and not a return.
        if (p.gear == Gear::Boonie)
            break;
        circlePath(cr, cx + side * r * 0.38, eyeY, 1.5);
        setColor(cr, Rgb::hex(0x101010));
        cairo_fill(cr);
    }
    if (p.gear != Gear::Balaclava) {
        cairo_move_to(cr, cx - 3, cy + r * 0.55);
        cairo_line_to(cr, cx + 3, cy + r * 0.55);
        setColor(cr, p.skin.shade(-0.5));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
}

void paintTorso(cairo_t* cr, double w, double h, const Palette& p) {
    polygon(cr,
            {4, 6, w * 0.35, 1, w * 0.65, 1, w - 4, 6, w - 2, h * 0.45, w - 6, h - 1, 6, h - 1, 2, h * 0.45});
    cloth(cr, 0, w, p.uniform);
    cairo_fill_preserve(cr);
    outline(cr);
    if (p.gear == Gear::Blindfold) { // a shirt with buttons
        for (int k = 0; k < 4; ++k) {
            circlePath(cr, w / 2, 10 + k * 11, 1.3);
            setColor(cr, Rgb::hex(0x8a8a80));
            cairo_fill(cr);
        }
        polygon(cr, {w * 0.35, 1, w / 2, 10, w * 0.65, 1});
        setColor(cr, p.skin);
        cairo_fill(cr);
        // The shirt ends here; the vest, pouches and straps below are for the soldiers.
        return;
    }
    // Vest with pouches.
    roundRect(cr, 7, 8, w - 14, h - 14, 4);
    cloth(cr, 7, w - 7, p.vest);
    cairo_fill_preserve(cr);
    outline(cr, 1);
    for (int k = 0; k < 3; ++k) {
        // With w = 46 the step is 28 / 3 = 9.3 and a pouch is 8 wide, which leaves a gap of 1.3
        // between pouches.
        roundRect(cr, 9 + k * (w - 18) / 3.0, h * 0.55, (w - 22) / 3.0, h * 0.3, 2);
        setColor(cr, p.vest.shade(-0.3));
        cairo_fill_preserve(cr);
        outline(cr, 0.8);
    }
    cairo_move_to(cr, w * 0.3, 2);
    cairo_line_to(cr, w * 0.3, h * 0.5);
    cairo_move_to(cr, w * 0.7, 2);
    cairo_line_to(cr, w * 0.7, h * 0.5);
    setColor(cr, p.vest.shade(-0.45));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void paintPelvis(cairo_t* cr, double w, double h, const Palette& p) {
    roundRect(cr, 1, 1, w - 2, h - 2, 3);
    cloth(cr, 0, w, p.gear == Gear::Blindfold ? p.vest : p.uniform.shade(-0.1));
    cairo_fill_preserve(cr);
    outline(cr);
    cairo_rectangle(cr, 1, 2, w - 2, 4);
    setColor(cr, Rgb::hex(0x2a2218));
    cairo_fill(cr);
    cairo_rectangle(cr, w / 2 - 3, 1.5, 6, 5);
    setColor(cr, Rgb::hex(0xb8a040));
    cairo_fill(cr);
}

void paintThigh(cairo_t* cr, double w, double h, const Palette& p) {
    const Rgb leg = p.gear == Gear::Blindfold ? p.vest : p.uniform;
    roundRect(cr, 1, 0, w - 2, h, 5);
    cloth(cr, 0, w, leg);
    cairo_fill_preserve(cr);
    outline(cr);
    if (p.gear != Gear::Blindfold) {
        roundRect(cr, 3, h * 0.35, w - 7, h * 0.3, 2); // cargo pocket
        setColor(cr, leg.shade(-0.25));
        cairo_fill(cr);
    }
}

void paintShin(cairo_t* cr, double w, double h, const Palette& p) {
    const Rgb leg = p.gear == Gear::Blindfold ? p.vest : p.uniform;
    roundRect(cr, 2, 0, w - 4, h - 8, 4);
    cloth(cr, 0, w, leg.shade(-0.05));
    cairo_fill_preserve(cr);
    outline(cr);
    if (p.gear != Gear::Blindfold) { // knee pad
        roundRect(cr, 3, 1, w - 6, 8, 3);
        setColor(cr, Rgb::hex(0x2a2a2a));
        cairo_fill(cr);
    }
    // The boot starts at h - 12 and the trouser leg ends at h - 8, so the boot must be painted
    // after the leg to cover its last 4 units.
    roundRect(cr, 0, h - 12, w, 12, 4);
    verticalGradient(cr, h - 12, h, p.boots.shade(0.2), p.boots.shade(-0.3));
    cairo_fill_preserve(cr);
    outline(cr, 1);
}

void paintUpperArm(cairo_t* cr, double w, double h, const Palette& p) {
    // The radius is half the drawn width, which makes both ends fully round.
    roundRect(cr, 1, 0, w - 2, h, w / 2 - 1);
    cloth(cr, 0, w, p.uniform);
    cairo_fill_preserve(cr);
    outline(cr);
}

void paintForearm(cairo_t* cr, double w, double h, const Palette& p) {
    roundRect(cr, 1, 0, w - 2, h - 8, 4);
    cloth(cr, 0, w, p.uniform.shade(-0.08));
    cairo_fill_preserve(cr);
    outline(cr);
    // The hand is at the lower end of the tile, and the poses rely on that: code 5 turns this end
    // to the left and code 6 turns it to the right.
    circlePath(cr, w / 2, h - 5, w / 2 - 0.5);
    setColor(cr, p.gear == Gear::Blindfold ? p.skin : Rgb::hex(0x2a2a24));
    cairo_fill_preserve(cr);
    outline(cr, 1);
}

void hand(cairo_t* cr, double x, double y, const Palette& p) {
    circlePath(cr, x, y, 4.5);
    setColor(cr, Rgb::hex(0x2a2a24));
    cairo_fill_preserve(cr);
    outline(cr, 1);
    (void)p;
}

// The rifle held across the body, muzzle up to the left, with both hands.
void paintRifleReady(cairo_t* cr, double w, double h, const Palette& p) {
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_rotate(cr, -0.42);
    // drawWeapon points right, so the mirroring turns the rifle to the left. Cairo applies the
    // last transform first, so the rifle is mirrored before it is tilted.
    cairo_scale(cr, -1, 1);
    // The rectangle is centred on the translated origin so that the tilt turns the rifle about its
    // middle. At 80.6 by 26 the width decides the scale, 0.806.
    drawWeapon(cr, p.weapon, -w * 0.48, -13, w * 0.96, 26);
    cairo_restore(cr);
    // Painted after the restore, so the hands use the plain box coordinates and lie over the
    // rifle.
    hand(cr, w * 0.6, h * 0.58, p);
    hand(cr, w * 0.32, h * 0.38, p);
}

// Arms and rifle raised to the shoulder, aiming to the left (the muzzle at the left edge).
void paintAim(cairo_t* cr, double w, double h, const Palette& p) {
    cairo_new_path(cr); // forearm to the fore-end
    cairo_move_to(cr, w - 16, h - 6);
    cairo_line_to(cr, w * 0.45, h * 0.62);
    // The round cap is set before the save below, so it also holds for the trigger arm after the
    // restore.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, kInk);
    cairo_set_line_width(cr, 11);
    // Two strokes of one path, 11 wide in ink and 8.5 in cloth, leave a rim of 1.25 on each side.
    // The first one has to preserve the path for the second.
    cairo_stroke_preserve(cr);
    setColor(cr, p.uniform.shade(-0.05));
    cairo_set_line_width(cr, 8.5);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, w / 2, h * 0.42);
    cairo_rotate(cr, 0.06);
    cairo_scale(cr, -1, 1);
    // Here the height decides the scale, 22 / 30 = 0.733, so the rifle's box is 73.3 wide and ends
    // 3.3 inside each edge of the 80 wide tile.
    drawWeapon(cr, p.weapon, -w * 0.5, -11, w, 22);
    cairo_restore(cr);
    hand(cr, w * 0.42, h * 0.6, p);
    cairo_new_path(cr); // the trigger arm, elbow out
    cairo_move_to(cr, w - 6, h * 0.75);
    cairo_line_to(cr, w * 0.72, h * 0.55);
    setColor(cr, kInk);
    cairo_set_line_width(cr, 11);
    cairo_stroke_preserve(cr);
    setColor(cr, p.uniform);
    cairo_set_line_width(cr, 8.5);
    cairo_stroke(cr);
    hand(cr, w * 0.72, h * 0.52, p);
}

// The flash looks the same for every figure; the unnamed palette is there so that the function
// fits PartSpec::paint.
void paintFlash(cairo_t* cr, double w, double h, const Palette&) {
    starPath(cr, w / 2, h / 2, w * 0.48, w * 0.16, 9);
    radialGradient(cr, w / 2, h / 2, w * 0.5,
                   {Rgb::hex(0xffffff), Rgb::hex(0xfff080), Rgb::hex(0xff9020, 0.3)});
    cairo_fill(cr);
    circlePath(cr, w / 2, h / 2, w * 0.14);
    setColor(cr, Rgb::hex(0xffffff));
    cairo_fill(cr);
}

void paintKnee(cairo_t* cr, double w, double h, const Palette& p) {
    const Rgb leg = p.gear == Gear::Blindfold ? p.vest : p.uniform;
    roundRect(cr, 1, 0, w - 2, h, 5);
    cloth(cr, 0, w, leg);
    cairo_fill_preserve(cr);
    outline(cr);
    roundRect(cr, 2, h - 9, w - 4, 9, 3);
    setColor(cr, p.gear == Gear::Blindfold ? leg.shade(-0.3) : Rgb::hex(0x2a2a2a));
    cairo_fill(cr);
}

void paintTiedHands(cairo_t* cr, double w, double h, const Palette& p) {
    // One body draws both arms, mirrored about the middle: with w = 34 they start at x 4 and 30
    // and run in to 13 and 21.
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        cairo_move_to(cr, w / 2 + side * (w / 2 - 4), 3);
        cairo_line_to(cr, w / 2 + side * 4, h / 2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        setColor(cr, kInk);
        cairo_set_line_width(cr, 8);
        cairo_stroke_preserve(cr);
        setColor(cr, p.uniform.shade(-0.1));
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
    }
    circlePath(cr, w / 2, h / 2, 5);
    setColor(cr, p.skin);
    cairo_fill_preserve(cr);
    outline(cr, 1);
    // The binding is painted last so that it lies across the hands.
    cairo_rectangle(cr, w / 2 - 6, h / 2 - 2, 12, 4);
    setColor(cr, Rgb::hex(0xb89a60));
    cairo_fill(cr);
}

void paintBlood(cairo_t* cr, double w, double h, const Palette&) {
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, 1, h / w);
    circlePath(cr, 0, 0, w / 2 - 1);
    cairo_restore(cr);
    // Set after the restore, so the gradient stays circular with a radius of 42 while the shape is
    // only about 14 high. The pool therefore fades towards its left and right ends and hardly at
    // all from top to bottom.
    radialGradient(cr, w / 2, h / 2, w / 2,
                   {Rgb::hex(0x8a0a0a, 0.95), Rgb::hex(0x6a0606, 0.8), Rgb::hex(0x5a0000, 0.0)});
    cairo_fill(cr);
}

// ---- The figure's parts ----

enum Part {
    HEAD,
    TORSO,
    PELVIS,
    THIGH,
    SHIN,
    UPPER_ARM,
    FOREARM,
    RIFLE,
    AIM,
    FLASH,
    KNEE,
    TIED,
    BLOOD,
    // Has to stay last, because it gives the size of kParts and the number of tiles.
    PART_COUNT
};

struct PartSpec {
    int w, h;
    void (*paint)(cairo_t*, double, double, const Palette&);
};

// The rows follow the order of Part, since the enum value indexes this table and later the tiles.
// A new part needs its entry at the same place in both.
const PartSpec kParts[PART_COUNT] = {
    {30, 34, paintHead},  {46, 54, paintTorso},    {40, 14, paintPelvis},  {17, 36, paintThigh},
    {18, 36, paintShin},  {13, 30, paintUpperArm}, {12, 30, paintForearm}, {84, 44, paintRifleReady},
    {80, 38, paintAim},   {44, 44, paintFlash},    {17, 22, paintKnee},    {34, 16, paintTiedHands},
    {84, 14, paintBlood},
};

// A part placed in a pose: where its occupied rectangle's top-left corner goes, with which
// orientation code, and which collision box it counts towards (-1 none).
struct Placed {
    Part part;
    // Code 0 is as painted and 2 is mirrored. From 4 up the tile is turned a quarter, so its width
    // and height change places.
    int code;
    int left, top;
    // 0 is the head, 1 the torso and arms, 2 the hips with the thighs or knees, 3 the shins.
    int box;
};

using Pose = std::vector<Placed>;

// The standing soldier, feet on the origin: head -162..-128, torso -130..-76, legs -66..0.
Pose standing(int bodyDx = 0, int bodyDy = 0) {
    // bodyDx and bodyDy move everything except the legs. Neighbouring parts overlap by at least 2
    // units from head to feet, so lifting the body by 2, as the walk does, opens no gap at the
    // hips.
    return {
        {THIGH, 0, -19, -66, 2},
        {THIGH, 2, 2, -66, 2},
        {SHIN, 0, -20, -36, 3},
        {SHIN, 2, 2, -36, 3},
        {PELVIS, 0, -20 + bodyDx, -78 + bodyDy, 2},
        {UPPER_ARM, 0, -33 + bodyDx, -126 + bodyDy, 1},
        {UPPER_ARM, 2, 20 + bodyDx, -126 + bodyDy, 1},
        {TORSO, 0, -23 + bodyDx, -130 + bodyDy, 1},
        {HEAD, 0, -15 + bodyDx, -162 + bodyDy, 0},
    };
}

void add(Pose& pose, const Pose& more) {
    pose.insert(pose.end(), more.begin(), more.end());
}

// Moves everything above the hips (parts of boxes 0 and 1, and held items) by (dx, dy).
Pose shiftUpper(Pose pose, int dx, int dy) {
    for (Placed& p : pose)
        if (p.box <= 1 || p.part == PELVIS) {
            p.left += dx;
            p.top += dy;
        }
    return pose;
}

// The offsets must repeat those the body was built with, because the added parts are placed
// relative to the unshifted standing pose. For a kneeling body that includes kKneelDrop. The same
// holds for the other functions that add arms.
Pose withReadyRifle(Pose pose, int dx, int dy) {
    // Codes 6 and 5 lay the forearms flat with the hands inwards: one reaches from x -30 to 0, the
    // other from 28 back to -2.
    add(pose, {{FOREARM, 6, -30 + dx, -100 + dy, 1},
               {FOREARM, 5, -2 + dx, -106 + dy, 1},
               {RIFLE, 0, -42 + dx, -122 + dy, -1}});
    return pose;
}

Pose withAim(Pose pose, int dx, int dy, bool flash, int flashCode) {
    // No forearms are added, since the AIM picture already holds both arms and the rifle.
    add(pose, {{AIM, 0, -66 + dx, -138 + dy, -1}});
    if (flash)
        add(pose, {{FLASH, flashCode, -104 + dx, -144 + dy, -1}});
    return pose;
}

// Kneeling: the upper body 44 points lower, the legs folded to the knees on the ground.
Pose kneeling(int bodyDx = 0, int bodyDy = 0) {
    // There is one leg picture per side and nothing in box 3, so a kneeling frame has three
    // collision boxes where a standing one has four.
    Pose pose = {
        {KNEE, 0, -19, -22, 2},
        {KNEE, 2, 2, -22, 2},
        {PELVIS, 0, -20 + bodyDx, -34 + bodyDy, 2},
        {UPPER_ARM, 0, -33 + bodyDx, -82 + bodyDy, 1},
        {UPPER_ARM, 2, 20 + bodyDx, -82 + bodyDy, 1},
        {TORSO, 0, -23 + bodyDx, -86 + bodyDy, 1},
        {HEAD, 0, -15 + bodyDx, -118 + bodyDy, 0},
    };
    return pose;
}

// Has to match the difference between the two body poses, for the torso -86 against -130, or arms
// and rifle would miss the kneeling body.
constexpr int kKneelDrop = 44;

Pose armsFlung(Pose pose, int dx, int dy) {
    // The codes are swapped compared with the ready pose, so the hands point outwards: the left
    // forearm reaches from x -26 to its hand at -56.
    add(pose, {{FOREARM, 5, -56 + dx, -124 + dy, 1}, {FOREARM, 6, 26 + dx, -124 + dy, 1}});
    return pose;
}

Pose armsHanging(Pose pose, int dx, int dy) {
    // The forearms start at -98, 2 units above the lower end of the upper arms at -126 + 30 = -96,
    // so the elbows stay closed.
    add(pose, {{FOREARM, 0, -33 + dx, -98 + dy, 1}, {FOREARM, 2, 21 + dx, -98 + dy, 1}});
    return pose;
}

// The code of a tile drawn with code k and then turned a quarter clockwise.
constexpr int kQuarterClockwise[8] = {5, 4, 7, 6, 2, 3, 0, 1};

// The pose turned a quarter clockwise about the origin and laid on the ground, head to the
// right; mirrored parts (code 2) become code 7, plain ones code 5.
Pose lyingDown(const Pose& upright, const std::vector<Tile>& tiles) {
    Pose out;
    // Start values far outside any pose, so the first part replaces them.
    int minX = 1 << 20, maxX = -(1 << 20), maxY = -(1 << 20);
    for (const Placed& p : upright) {
        const Tile& t = tiles[p.part];
        const bool swapped = p.code >= 4;
        // The size as placed before the turn. Afterwards h is the horizontal extent and w the
        // vertical one, which is why the limits below add h to left and w to top.
        const int w = swapped ? t.height : t.width, h = swapped ? t.width : t.height;
        // Rotating the rectangle (left, top, w, h) clockwise: x' = -(top + h), y' = left.
        Placed q = p;
        // The turn sends (x, y) to (-y, x). The standing head, 30 by 34 at (-15, -162), moves to
        // left 128 and top -15.
        q.left = -(p.top + h);
        q.top = p.left;
        // The table has two closed rounds, 0, 5, 3, 6 for plain parts and 2, 7, 1, 4 for mirrored
        // ones, so a mirrored part stays mirrored.
        q.code = kQuarterClockwise[p.code];
        // Held items are left out before the limits are taken, so they affect neither the centre
        // nor the ground line.
        if (p.part == RIFLE || p.part == AIM || p.part == FLASH)
            continue;
        minX = std::min(minX, q.left);
        maxX = std::max(maxX, q.left + h);
        maxY = std::max(maxY, q.top + w);
        out.push_back(q);
    }
    // Centres the body on x 0 and rests its lowest edge on y 0. The standing pose with hanging
    // arms lies from x 0 to 162 and reaches down to y 33, so dx is -81 and dy is -33.
    const int dx = -(minX + maxX) / 2, dy = -maxY;
    for (Placed& q : out) {
        q.left += dx;
        q.top += dy;
    }
    return out;
}

// Collects the frames and actions of one figure. tiles must be filled before the first call to
// frame, which looks up the size of each part there.
struct Builder {
    std::vector<Tile> tiles;
    spx::SpriteFile file;

    int frame(const Pose& pose) {
        Frame f;
        std::array<Rect, 4> boxes{};
        for (const Placed& p : pose) {
            const Tile& t = tiles[p.part];
            const Element e = spx::place(p.part, t, p.code, p.left, p.top);
            f.elements.push_back(e);
            const Rect r = spx::occupied(t, p.code, e.x, e.y);
            // The bounds take the full rectangle of every part, while the collision boxes use one
            // inset by 2. Parts with box -1, such as rifle, flash and blood, count for the bounds
            // alone.
            f.bounds = f.bounds.united(r);
            if (p.box >= 0)
                boxes[static_cast<size_t>(p.box)] = boxes[static_cast<size_t>(p.box)].united(r.inset(2));
        }
        // Box 0 is always the head; the body boxes follow in order, skipping absent ones.
        if (boxes[0].empty())
            throw std::logic_error("assetgen: a figure frame without a head");
        f.boxes.push_back(boxes[0]);
        // An absent box moves the later ones down a place, so only index 0 has a fixed meaning for
        // readers of the frame.
        for (size_t k = 1; k < boxes.size(); ++k)
            if (!boxes[k].empty())
                f.boxes.push_back(boxes[k]);
        file.frames.push_back(f);
        // The index just used, which is what the action lists refer to.
        return static_cast<int>(file.frames.size()) - 1;
    }

    void action(const std::string& name, const std::vector<int>& frames, int delay) {
        // Every item gets the same delay, and a frame may appear in the list several times without
        // being stored again.
        spx::Action a{name, {}};
        for (int f : frames)
            a.items.push_back({f, delay});
        file.actions.push_back(std::move(a));
    }
};

Image paintSheet(const Palette& p, std::vector<Tile>& tiles) {
    std::vector<std::pair<std::string, std::pair<int, int>>> sizes;
    // Sizes go in by Part order, named by their numbers. Indexing tiles by Part later relies on
    // page->frames keeping this order.
    for (int k = 0; k < PART_COUNT; ++k)
        sizes.push_back({std::to_string(k), {kParts[k].w, kParts[k].h}});
    const std::optional<PackedPage> page = packFrames(sizes);
    if (!page)
        throw std::logic_error("assetgen: figure parts do not fit a page");
    std::vector<Image> images;
    for (int k = 0; k < PART_COUNT; ++k) {
        // Each part has a canvas of its own size, so whatever is drawn past the edge is cut off
        // and cannot spill onto a neighbour on the page.
        Canvas canvas(kParts[k].w, kParts[k].h);
        kParts[k].paint(canvas.cr(), kParts[k].w, kParts[k].h, p);
        images.push_back(canvas.image());
    }
    // The pointers are taken only once images is complete, because a push_back that reallocates
    // would leave earlier ones dangling.
    std::vector<const Image*> pictures;
    for (const Image& img : images)
        pictures.push_back(&img);
    tiles.clear();
    for (const PackedFrame& f : page->frames)
        tiles.push_back({f.x, f.y, f.width, f.height});
    return composePage(*page, pictures);
}

void soldierActions(Builder& b) {
    const std::vector<Tile>& t = b.tiles;
    // Posture 0: standing.
    const int s0 = b.frame(withReadyRifle(standing(), 0, 0));
    const int s1 = b.frame(withReadyRifle(standing(0, -1), 0, -1));
    // The body and the rifle get the same shift of 1; only the legs stay where they are.
    const int s2 = b.frame(withReadyRifle(shiftUpper(standing(), 1, 0), 1, 0));
    const int f0 = b.frame(withAim(standing(), 0, 0, false, 0));
    const int f1 = b.frame(withAim(standing(), 0, 0, true, 0));
    const int f2 = b.frame(withAim(shiftUpper(standing(), 2, 0), 2, 0, false, 0));
    const int f3 = b.frame(withAim(standing(), 0, 0, true, 2));
    const int d0 = b.frame(armsFlung(shiftUpper(standing(), 3, 2), 3, 2));
    const int d1 = b.frame(armsHanging(shiftUpper(kneeling(2, 6), 0, 0), 2, kKneelDrop + 6));
    Pose fall = kneeling(10, 20);
    // Tips the body over: the head moves 22, the torso and upper arms 12, and the hips stay
    // behind.
    for (Placed& p : fall)
        if (p.part == HEAD || p.part == TORSO || p.part == UPPER_ARM)
            p.left += p.part == HEAD ? 22 : 12;
    const int d2 = b.frame(armsHanging(fall, 12, kKneelDrop + 20));
    Pose lying = lyingDown(armsHanging(standing(), 0, 0), t);
    // Added after the turn, since lyingDown would rotate the blood as well, and put in front so
    // that it is the frame's first element.
    lying.insert(lying.begin(), Placed{BLOOD, 0, -30, -10, -1});
    const int d3 = b.frame(lying);
    // Legs are told apart by their code, 0 for the left and 2 for its mirror image. bob lifts only
    // the body and the rifle, so the feet stay on the ground.
    auto walk = [&](int left, int right, int bob) {
        Pose pose = standing(0, bob);
        for (Placed& p : pose) {
            if (p.part == THIGH || p.part == SHIN)
                p.left += p.code == 0 ? left : right;
        }
        return b.frame(withReadyRifle(pose, 0, bob));
    };
    // The legs reach 5 units to one side and then to the other; in the two frames between, they
    // stand straight with the body 2 higher.
    const int w0 = walk(-5, -1, 0), w1 = walk(0, 0, -2), w2 = walk(1, 5, 0), w3 = walk(0, 0, -2);
    b.action("stand", {s0, s1, s0, s2}, 260);
    // Every second item shows the flash, plain and mirrored in turn: f1, f3, f1.
    b.action("fire", {f0, f1, f2, f3, f0, f1}, 40);
    b.action("die", {d0, d1, d2, d3}, 90);
    b.action("move", {w0, w1, w2, w3}, 110);

    // Posture 1: kneeling, for windows, roofs and far places.
    const int k0 = b.frame(withReadyRifle(kneeling(), 0, kKneelDrop));
    const int k1 = b.frame(withReadyRifle(kneeling(0, -1), 0, kKneelDrop - 1));
    const int kf0 = b.frame(withAim(kneeling(), 0, kKneelDrop, false, 0));
    const int kf1 = b.frame(withAim(kneeling(), 0, kKneelDrop, true, 0));
    const int kf2 = b.frame(withAim(kneeling(2, 0), 2, kKneelDrop, false, 0));
    const int kf3 = b.frame(withAim(kneeling(), 0, kKneelDrop, true, 2));
    const int kd0 = b.frame(armsFlung(kneeling(3, 2), 3, kKneelDrop + 2));
    Pose slump = kneeling(6, 12);
    for (Placed& p : slump)
        if (p.part == HEAD)
            p.left += 8, p.top += 6;
    const int kd1 = b.frame(armsHanging(slump, 6, kKneelDrop + 12));
    Pose kneelLying = lyingDown(armsHanging(kneeling(), 0, kKneelDrop), t);
    kneelLying.insert(kneelLying.begin(), Placed{BLOOD, 0, -30, -10, -1});
    const int kd2 = b.frame(kneelLying);
    // The knees stay in place while everything above them sways 7 units to either side.
    const int km0 = b.frame(withReadyRifle(kneeling(-7, 0), -7, kKneelDrop));
    const int km1 = b.frame(withReadyRifle(kneeling(7, 0), 7, kKneelDrop));
    // The kneeling actions follow in the order of the standing ones, so each comes four places
    // after its counterpart.
    b.action("kneel_stand", {k0, k1}, 300);
    b.action("kneel_fire", {kf0, kf1, kf2, kf3, kf0, kf1}, 40);
    b.action("kneel_die", {kd0, kd1, kd2}, 110);
    b.action("kneel_move", {k0, km0, k0, km1}, 160);
}

// The hostage kneels beside the soldier holding it (right of the origin), hands tied.
void hostageActions(Builder& b) {
    const std::vector<Tile>& t = b.tiles;
    constexpr int kSide = 46;
    auto hostage = [&](int dx, int dy) {
        Pose pose = kneeling(dx, dy);
        // kneeling builds around x 0, so the whole figure, knees included, is moved aside. TIED is
        // added after this loop and has to include kSide itself.
        for (Placed& p : pose)
            p.left += kSide;
        add(pose, {{TIED, 0, kSide - 17 + dx, -44 + dy, 1}});
        return pose;
    };
    const int s0 = b.frame(hostage(0, 0)), s1 = b.frame(hostage(1, 0)), s2 = b.frame(hostage(-1, 1));
    const int f0 = b.frame(hostage(-4, 0)), f1 = b.frame(hostage(4, 0));
    const int d0 = b.frame(hostage(2, 3));
    Pose slump = hostage(5, 12);
    for (Placed& p : slump)
        if (p.part == HEAD)
            p.left += 6, p.top += 8;
    const int d1 = b.frame(slump);
    Pose lying = lyingDown(hostage(0, 0), t);
    // lyingDown centres its result on x 0, which loses the side offset, so it is added again here.
    for (Placed& p : lying)
        p.left += kSide;
    lying.insert(lying.begin(), Placed{BLOOD, 0, kSide - 30, -10, -1});
    const int d2 = b.frame(lying);
    Pose shuffle = hostage(0, 0);
    // Moves the knees too, unlike the dx of hostage, which shifts only the body above them.
    for (Placed& p : shuffle)
        p.left -= 3;
    const int m0 = b.frame(shuffle);
    b.action("stand", {s0, s1, s0, s2}, 200);
    // Takes the second place, where the soldiers have their fire action; stand, die and move have
    // the same places in both lists.
    b.action("struggle", {f0, s0, f1, s0}, 120);
    b.action("die", {d0, d1, d2}, 110);
    b.action("move", {s0, m0, s0, s1}, 150);
}

} // namespace

Figure buildFigure(int number) {
    const Palette p = palette(number);
    Builder b;
    Figure figure;
    figure.bitmap = paintSheet(p, b.tiles);
    // A copy and not a move, because the action functions still read b.tiles.
    b.file.tiles = b.tiles;
    if (number >= 1 && number <= 3)
        soldierActions(b);
    else
        hostageActions(b);
    figure.file = std::move(b.file);
    return figure;
}

std::vector<OutFile> makeFigureFiles(const Args& args) {
    const Figure figure = buildFigure(args.i);
    const std::string base = "npc" + std::to_string(args.i);
    // Number 2 gives npc2.sprite and npc2.png. The two belong together, as the tiles in the first
    // are positions in the second.
    return {{base + ".sprite", spx::encode(figure.file)}, {base + ".png", encodePng(figure.bitmap)}};
}

} // namespace ag
