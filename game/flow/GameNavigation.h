// The navigation of the whole game: it makes every kind of screen for the folders that may not
// name each other, runs the dialog's confirm actions and tells the store notices where the menu
// is. Installed once at start-up.
#pragma once

struct RunSettings;
struct SavedProgress;

// The screens the navigation makes are handed `progress` and `settings`, which must outlive them all.
void installGameNavigation(SavedProgress& progress, RunSettings& settings);
