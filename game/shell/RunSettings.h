// What carries from screen to screen within one run of the game and is never saved: the level
// chosen on the map, the shops' positions, the endless mission's running count and the dialog
// being opened. A new run starts from the values below.
#pragma once

#include <string>

struct RunSettings {
    int level = 0;                  // the mission chosen on the map, 0 to 16
    int helpBeforeFirstMission = 0; // 1 while the help pages were opened on the way into the first mission
    int shopScroll = 0;             // scroll position of the weapon shop
    int shopOpener = 0;             // who opened a buy confirmation: 0 = a shop, 1 = the gear check
    int noMoneyShowing = 0;         // 1 while the not-enough-money effect is playing
    int endlessKills = 0;           // kills of the endless mission in progress
    int endlessScore = 0;           // score of the endless mission in progress

    // The confirmation dialog.
    unsigned char dialogOpen = 0; // 1 while a dialog exists
    std::string dialogText;       // text of the dialog being opened
    int dialogId = 0;             // id of the dialog being opened
};

// The run's settings of this process, beside savedProgress(): the game's top (the application
// object, the dump, the built-in player) reaches for them and hands them to what it makes.
RunSettings& runSettings();
