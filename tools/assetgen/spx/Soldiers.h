// The figures of the battlefield as sprite files: soldiers npc1..npc3 (three uniforms) and
// the hostage npc4, each one bitmap "npc%d.png" of body-part tiles and frames that place the
// tiles with orientation codes.
//
// Actions come in groups of four per posture: stand, fire (with a muzzle flash), die (falls
// and lies still on the last frame) and move. Soldiers have posture 0 (standing; the move
// walks sideways) at actions 0..3 and posture 1 (kneeling, for windows and far places; the
// move peeks in place) at 4..7; the hostage has posture 0 only. Every frame has collision
// boxes: box 0 the head, then the torso and the legs, taken from the tiles it draws.
#pragma once

#include "tools/assetgen/Manifest.h"
#include "tools/assetgen/spx/SpriteFile.h"

namespace ag {

struct Figure {
    spx::SpriteFile file;
    Image bitmap;
};

// Figure 1..3 (soldiers) or 4 (the hostage).
Figure buildFigure(int number);
// "npc%d.sprite" and "npc%d.png".
std::vector<OutFile> makeFigureFiles(const Args& args);

} // namespace ag
