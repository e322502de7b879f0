// The sound effects, voices and music tracks of the pack. Each maker receives the asset's
// "%d" value (the sound's number) and returns the samples to encode.
#pragma once

#include "tools/assetgen/Manifest.h"

namespace ag {

Pcm synthClick(const Args& a);       // button_0
Pcm synthFanfare(const Args& a);     // success_0
Pcm synthFailure(const Args& a);     // fail_0
Pcm synthRepair(const Args& a);      // weixiu_0
Pcm synthPopUp(const Args& a);       // get_sm_0
Pcm synthBlade(const Args& a);       // cg_dao_0 (slash), cg_dao_1 (impact)
Pcm synthWheel(const Args& a);       // choujiang_0
Pcm synthCombo(const Args& a);       // combo_0..7, rising with the combo
Pcm synthRifle(const Args& a);       // fire_0..2 by weapon tier
Pcm synthImpact(const Args& a);      // hit_sound_0
Pcm synthAlarm(const Args& a);       // s_alarm_0
Pcm synthReload(const Args& a);      // danjia_0
Pcm synthBreath(const Args& a);      // huxi_0
Pcm synthDistantShot(const Args& a); // npcfire0..3
Pcm synthShell(const Args& a);       // shel_0..2
Pcm synthScope(const Args& a);       // jujing_0
Pcm synthHeartbeat(const Args& a);   // xintiao_0
Pcm synthShield(const Args& a);      // fy_0 (lower), fy_1 (raise)
Pcm speakGoGoGo(const Args& a);      // gogogo_0
Pcm speakRadio(const Args& a);       // say_0..3
Pcm speakCount(const Args& a);       // Ghost_Count_0..10
Pcm synthMusic(const Args& a);       // music_0, music_1, music_3

// The level the music tracks are made at, as a share of the effects' peak: a player's mix,
// with the shots and hits clearly over the track.
inline constexpr double kMusicPeak = 0.34;

} // namespace ag
