// Notices show over whatever opened them: a pop-up, a panel of the HUD, a dialog.
#pragma once

namespace eng {
class Node;
}

// The z at which a child added to `host` now draws over everything on it: `atLeast`, or the
// highest z of the host's children where that is higher (a later child of the same z draws over
// the earlier ones). The gamepad's focus frame is not counted: it stays over everything.
int zOverEverything(const eng::Node* host, int atLeast);
