// Tells the player of trouble with the progress store in the game's own dialogs, each once, as
// soon as the screen on show can take a dialog: a save that failed (in the file, or in the copy a
// browser keeps of it) with the notice, on whichever host is running; a store that had to be
// moved aside, and a copy the page cannot read or may not write, with a box on the main menu,
// once its opening has played. The scene hosts call it on a short beat.
#pragma once

namespace eng {
class Scene;
} // namespace eng

struct RunSettings;
struct SavedProgress;

// `progress` and `settings` are handed to the dialog that tells it.
void tellStoreTrouble(eng::Scene* host, SavedProgress& progress, RunSettings& settings);

// How often the hosts look.
inline constexpr float kStoreTroubleBeatSeconds = 0.3f;
