// The scene node that shows a loaded sprite file: it plays one action at a time, stepping
// through the action's frames by the millisecond clock, draws the current frame's tiles with
// their orientations, and reports the current frame's collision boxes in its parent's
// coordinates. The data is shared with every other sprite of the same file.
//
// Indices that come from the file (frames named by sequence items, tile sets and tiles named
// by elements) are checked where they are used: what does not resolve is not drawn, and a
// frame that does not exist has no size and no boxes.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Sprite.h"
#include "game/spx/SPX_Data.h"
#include "game/spx/SPX_ISpriteEvent.h"
#include "game/spx/SPX_TileCanvas.h"
#include "game/spx/SPX_Transform.h"

class SPX_Sprite : public eng::Sprite {
public:
    // An uninitialised sprite, autoreleased; InitSprite gives it its data.
    static SPX_Sprite* create();
    // A sprite showing `data`, autoreleased; null when InitSprite refuses the data.
    static SPX_Sprite* createWithData(SPX_Data* data);

    // Takes a reference to `data`, shows bitmap 0's texture as the node's texture and starts
    // action 0; false for null data, or data without a bitmap or an action, which no sprite
    // can show.
    bool InitSprite(SPX_Data* data);
    SPX_Data* GetData() const { return data.get(); }

    void onEnter() override;
    // Every frame while running: Update(GE_GetTime()); the engine's time step is not used.
    void updateSpx(float dt);

    // --- Actions --------------------------------------------------------------------------
    int GetActionCount() const;
    // Null outside 0..count-1.
    char const* GetActionName(int index) const;
    // Does nothing at all for an unknown name or the playing action.
    void SetAction(char const* name);
    // Ignored outside 0..count-1; restarts only when forced or a different action.
    void SetAction(int index, bool force);
    void SetAction(int index) { SetAction(index, false); }
    int GetActionIndex() const { return actionIndex; }

    // --- Sequence and timing --------------------------------------------------------------
    int GetSequenceCount() const;
    int GetSequenceIndex() const { return sequenceIndex; }
    // Ignored outside 0..count-1; leaves timing and the end flag alone.
    void SetSequenceIndex(int index);
    // The frame the current item shows; -1 when the action has no items.
    int GetSequenceFrameIndex() const;
    // The current item's delay plus the extra delay, in milliseconds.
    unsigned int GetSequenceFrameDelay() const;
    void SetDelay(unsigned int milliseconds) { extraDelay = milliseconds; }
    // Stop on the last item instead of looping; call after SetAction, which clears it.
    void setOnlyPlay() { holdLastFrame = true; }
    bool IsPlayEnd() const { return playEnd; }
    void NextFrame();
    void PrevFrame();
    // Steps at most one item once the current item's time is up; `now` in milliseconds.
    void Update(unsigned int now);

    // --- Orientation ------------------------------------------------------------------------
    // Ignored outside 0..7.
    void SetTransform(SPX_Transform code);
    SPX_Transform GetTransform() const { return transform; }
    void Rotate90Clockwise();
    void Rotate90Anticlockwise();
    void MirrorHorizontal();
    void MirrorVertical();

    // --- Collision boxes ----------------------------------------------------------------------
    int GetFrameCollideCount() const;
    // Box `index` of the current frame in the parent's coordinates (y up), following the
    // sprite's orientation code, scale and position (not its rotation, anchor or ancestors);
    // (0, 0, 0, 0) outside 0..count-1.
    eng::Rect GetFrameCollideFromIndex(int index) const;

    // --- Drawing ------------------------------------------------------------------------------
    // The engine's draw pass: Render() onto the renderer under the node's transform.
    void draw(eng::Renderer& renderer, const eng::AffineTransform& nodeToWorld) override;
    // Draws the current frame onto `canvas`, offset by (x, y) in the frame's y-down space.
    void RenderTo(SPX_TileCanvas& canvas, float x, float y);
    // Draws the current frame onto the canvas of the draw in progress (nothing outside one).
    void Render() { Render(0, 0); }
    void Render(float x, float y);
    // Draws the image area between (left, top) and (right, bottom), y down, at (x, y) with an
    // orientation code, exactly as a tile element draws its tile.
    void SPX_RenderTexture(eng::Texture2D* texture, float left, float top, float right, float bottom,
                           int code, float x, float y);

    // --- Listener -------------------------------------------------------------------------------
    void SetEventProc(SPX_ISpriteEvent* proc) { eventProc = proc; }
    SPX_ISpriteEvent* GetEventProc() const { return eventProc; }

protected:
    SPX_Sprite() = default;
    ~SPX_Sprite() override = default;

private:
    const SPX_Action* CurrentAction() const;
    const SPX_SequenceItem* CurrentItem() const;
    const SPX_Frame* CurrentFrame() const;
    void StartAction(int index);
    void ApplyFrameSize();

    eng::RefPtr<SPX_Data> data;
    SPX_Transform transform = SPX_TRANS_NONE;
    int actionIndex = 0;
    int sequenceIndex = 0;
    unsigned int lastFrameTime = 0;
    unsigned int extraDelay = 0;
    bool restartTiming = true;
    bool playEnd = false;
    bool holdLastFrame = false;
    SPX_ISpriteEvent* eventProc = nullptr;

    // Set only while a frame is being drawn.
    SPX_TileCanvas* canvas = nullptr;
    eng::AffineTransform frameTransform;
};
