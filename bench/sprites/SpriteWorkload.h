// The one workload every renderer draws: N sprites from the same frames of the game's mission
// atlas, each shown 48 points large (or the size set) and moving every frame over an 800 x 480
// frame.
// Each renderer gets the same decoded pixels (straight RGBA) and the same frame rectangles,
// and places sprite i at the same point on the same tick.
#pragma once

#include "engine/render/Image.h"

#include <memory>
#include <string>
#include <vector>

namespace spritebench {

struct FrameRect {
    int x, y, w, h; // in the atlas picture, pixels, top-left origin
};

struct Atlas {
    std::string name;
    eng::Image pixels;
    std::vector<FrameRect> frames;
};

// The first 16 upright frames of `atlasName` (a .plist of the asset pack in `assetDir`).
// Nothing when the pack is not there.
std::unique_ptr<Atlas> loadAtlas(const std::string& assetDir, const std::string& atlasName);

struct Placement {
    int frame;   // index into Atlas::frames
    float x, y;  // the sprite's centre, points, top-left origin
    float scale; // drawn size over frame size
};

Placement placementOf(const Atlas& atlas, int sprite, int tick);
// The longer side of every sprite as drawn, in points (48 unless set).
void setShownSize(float points);
float shownSize();

// What each renderer implements; one object draws one count of sprites.
class Renderer {
public:
    virtual ~Renderer() = default;
    // Builds the sprites; false (with the reason) when the renderer cannot run here.
    virtual bool build(const Atlas& atlas, int count, std::string& why) = 0;
    // Moves every sprite to its place of `tick`, draws the frame and waits until it is drawn.
    virtual void drawFrame(int tick) = 0;
    // Draw calls of the last frame, where the renderer can tell; -1 otherwise.
    virtual int drawCalls() const { return -1; }
    // What does the drawing (the GL renderer string), for the table.
    virtual std::string device() const = 0;
};

struct RendererKind {
    const char* name;
    std::unique_ptr<Renderer> (*make)();
};

// Every renderer this build has, ours first.
const std::vector<RendererKind>& rendererKinds();

} // namespace spritebench
