// Saving and loading the player's progress (SavedProgress.h) through the engine's key-value store,
// and the launch step that brings it up to today.
#pragma once

#include "game/shell/SavedProgress.h"

#include <string>

// The progress of this process. It lives as long as the program, so that the launch step, the
// screens and the headless runs all work on the same one. The game's top (the application object,
// the dump, the built-in player) reaches for it and hands it to what it makes.
SavedProgress& savedProgress();

// Hands the store every saved value that changed since the last save (the first save after the
// store was opened hands it all of them), then flushes the store once: one transaction. A
// failed commit is reported (saveFailureToTell); the values stay buffered in the store and the
// next save commits them too.
void saveData(SavedProgress& progress);
// Reads every saved key back if the store holds the "daydayjj" marker; otherwise leaves every
// variable as it is. Keys are read by meaning (an INTEGER or a REAL, as the key needs); a
// missing key reads as 0 (one added later keeps its program-start value), a key that holds no number (NULL,
// text) keeps the variable's value. A marker that is not a number means the store is not ours: it is moved
// aside whole and the variables are left as they are. Values that would break the game come back in range.
void readData(SavedProgress& progress);
struct RunSettings;

// The launch step of the progress: defaults (the run's `settings` start over too), readData(), the
// daily roll-over, saveData().
void GameOpenInit(SavedProgress& progress, RunSettings& settings);

// year x 10000 + month x 100 + day - 20000000: the 7th of March 2014 gives 140307.
int dayCodeOf(int year, int month, int day);
// True if `dayCode` is in visitedDays at a position from 0 up to dayRingNext.
bool getEveryLeat(const SavedProgress& progress, int dayCode);

// One player action, one commit: while a SaveScope is alive, saveData() (and so every money
// operation) only gathers its writes; when the outermost scope ends they are committed in one
// transaction. A handler that changes money and goods opens one before its first change:
//
//     SaveScope scope;
//     takeMoney(progress, cost);
//     progress.gunCondition[gun] = 1.0f;
//     saveData(progress);
class SaveScope {
public:
    SaveScope();
    ~SaveScope();
    SaveScope(const SaveScope&) = delete;
    SaveScope& operator=(const SaveScope&) = delete;
};

// Trouble with the store that the player must hear of, each taken once by whoever tells it.
// True after a save failed; a failure is told once until a save succeeds again.
bool takeSaveFailureToTell();
// The file name the unreadable store was moved aside to at this launch, once; empty otherwise.
std::string takeMovedAsideToTell();

// Puts the progress back to its value at program start, as if the process had just started
// (headless restarts and tests that run several launches in one process).
void resetProgressGlobals();
