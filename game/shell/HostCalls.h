// The calls between the game and its host: the host asks the game to end, and the game asks
// the host to run its quit flow.
#pragma once

// The host class and the one method the game calls on it.
inline constexpr const char* kHostClass = "zorvwerk/smsPack/JniTestHelper";
inline constexpr const char* kQuitMethod = "QuitGame";
inline constexpr const char* kQuitSignature = "(I)V";

// Ends the director's loop; the host then finishes the application.
void exitApp();
// Sends "QuitGame" with 0 to the host; skipped silently when the host lacks the method.
void ExitGame();
