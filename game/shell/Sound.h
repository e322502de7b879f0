// Sound effects and background music by the game's file naming: effects are "<prefix><n>.mp3"
// (for example "button_0.mp3"), music tracks are chosen by type.
#pragma once

struct SavedProgress;

// Plays "<prefix><number>.mp3" once, unless the player muted sound (soundMuted).
void playSound(const SavedProgress& progress, const char* prefix, int number);
// Starts a looped background track, replacing the one playing: 0 "music_0.mp3",
// 1 "music_1.mp3", 2 "music_3.mp3"; other types change nothing. Does not look at musicMuted:
// callers check it first.
void playMusic(int type);
