// Frames of the battle and intro effects: blood, dust, sparks, the spent case, hit markers,
// medal badges, the healing pulse, pointers and hints, the intro's tracer, blood slash,
// studio logo and running figure.
#pragma once

#include "tools/assetgen/Manifest.h"

#include <string>

namespace ag {

void paintBloodBurst(Canvas& c, const Args& a);      // tx_xue_1_%d.png, 0..7
void paintDustBurst(Canvas& c, const Args& a);       // bao_%d.png, 0..7
void paintShellCase(Canvas& c, const Args& a);       // bullet.png
void paintRound(Canvas& c, const Args& a);           // udk.png
ImagePainter hitMarker(std::string text, bool head); // ball_0.png, ball_1.png
void paintHitMark(Canvas& c, const Args& a);         // hit_mark.png
void paintMedalBadge(Canvas& c, const Args& a);      // cj_%d.png, 0..4
void paintSparks(Canvas& c, const Args& a);          // tx_tu_%d.png, 0..6
void paintHealPulse(Canvas& c, const Args& a);       // u_addhp_%d.png, 0..9
void paintTapPointer(Canvas& c, const Args& a);      // addhp_arm.png
void paintSlideHint(Canvas& c, const Args& a);       // hua_ts_0.png
void paintTracer(Canvas& c, const Args& a);          // tx_t_%d.png, 0..20
void paintBloodSlash(Canvas& c, const Args& a);      // tx_xue_0_%d.png, 0..6
void paintStudioLogo(Canvas& c, const Args& a);      // zorv_logo_0.png
void paintRunner(Canvas& c, const Args& a);          // c_rola_%d.png, 0..19
void paintComboWord(Canvas& c, const Args& a);       // combo.png
void paintStreakDot(Canvas& c, const Args& a);       // ball.png
void paintNothing(Canvas& c, const Args& a);         // nullimage.png

// The medal names, for the badges and the combat record.
std::string medalName(int medal);
std::string medalCondition(int medal);

} // namespace ag
