// The ids by which code asks for a dialog or an effect. Every id the game opens or makes has its
// name here, and callers use the name; the number is what the dialog or effect switches on.
#pragma once

// The dialog ids (showDialog). The id picks both the look and what the confirm button does; the
// look goes by range: 0-100 a confirmation box, 101-199 a notice, 200-299 a side notice, 300-399
// a full-picture box.
namespace DialogId {
enum : int {
    kBuyGunFirst = 0, // buy weapon id - kBuyGunFirst
    kBuyGunLast = 9,
    kBuyEquipFirst = 10, // buy equipment piece id - kBuyEquipFirst
    kBuyEquipLast = 13,
    kMissionGunOffer = 15, // buy the best weapon at 80 % of its price during a mission, and carry it
    kRepairGun = 17,       // repair the carried weapon
    kInformationBox = 50,  // a box whose confirm button only closes it
    kNotice = 110,         // a self-closing notice, 1.8 s
    kSideNotice = 210,     // a self-closing notice beside the scene, 2.8 s (the first mission's help)
    kEndlessLocked = 310,  // the full-picture offer of the best weapon, which opens the endless mission
};
} // namespace DialogId

// The battle effect ids (BattleEffects::create). Ids without a name here give an empty node.
namespace BattleEffectId {
enum : int {
    kBlood = 0,      // scale = value; removes itself after 0.49 s
    kShell = 1,      // the cartridge case; must be added to the scope view
    kBulletIcon = 2, // a magazine icon, scale = value; stays until removed
    kBallPop = 5,    // a ball that pops and fades
    kCombo = 6,      // the combo count, value = the digit
    kBadge = 7,      // hit-rating badge, value = 0 .. 4
    kBulletHole = 8, // the main menu's bullet hole
    kExplosion = 10, // scale = value; removes itself after 0.28 s
    kNoAmmo = 12,    // the out-of-bullets sign, blinking
    kAmmoPrice = 13, // "-value": value = the price paid for a mission ammunition refill
    kAmmoHint = 16,  // the reload hint, blinking
    kEquipPrice = 17 // "-value": value = the price paid for renewing the worn equipment
};
} // namespace BattleEffectId

// The effect sprite ids (EffectSprite::create). 10 and ids outside 0..16 are not
// effects.
namespace SpriteEffectId {
enum : int {
    kShot = 0,           // the intro's shot, flying left
    kBlood = 1,          // the intro's blood
    kRunningFigure = 2,  // the intro's running figure, looping until removed
    kLogo = 3,           // the logo, growing in
    kImpact = 4,         // an enemy's shot landing on the player
    kStreak = 5,         // a motion streak flying left
    kHeadShot = 6,       // head-shot marker, with the combo's sound
    kNoMoney = 7,        // not-enough-money notice
    kKill = 8,           // body-hit kill marker, with the combo's sound from the second kill
    kHealPulse = 9,      // the medical kit's pulse
    kAmmoHint = 11,      // the reload hint, growing then fading
    kShieldHint = 12,    // the shield hint, growing then fading
    kHelpArrow = 13,     // the help's pointing arrow, blinking
    kMoney = 14,         // floating money text showing an amount paid or taken
    kAmmoHintAgain = 15, // as kAmmoHint
    kSlideHint = 16,     // the slide hint of the first mission
};
} // namespace SpriteEffectId
