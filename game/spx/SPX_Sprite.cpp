/*
 * Plays the actions of a loaded sprite file and draws the frame that is due. An action index and a
 * sequence index hold the playing position; frame, delay and collision lookups start from them and
 * yield null or a neutral value when something does not resolve. Once the node is entered, a
 * scheduled callback feeds the clock to Update, which steps the sequence. Drawing parks a canvas
 * on the sprite and walks the frame's elements, whose tiles come back through SPX_RenderTexture
 * and go to that canvas.
 */
#include "game/spx/SPX_Sprite.h"

#include "game/io/GE_Time.h"
#include "game/spx/SPX_Rect.h"
#include "game/spx/SPX_RendererCanvas.h"

#include <algorithm>

namespace {

bool inRange(int index, size_t count) {
    return index >= 0 && static_cast<size_t>(index) < count;
}

} // namespace

SPX_Sprite* SPX_Sprite::create() {
    return eng::adoptCreated(new SPX_Sprite());
}

SPX_Sprite* SPX_Sprite::createWithData(SPX_Data* spriteData) {
    return eng::adoptCreated(new SPX_Sprite(),
                             [&](SPX_Sprite* sprite) { return sprite->InitSprite(spriteData); });
}

bool SPX_Sprite::InitSprite(SPX_Data* spriteData) {
    if (spriteData == nullptr || spriteData->bitmaps.empty() || spriteData->actions.empty())
        return false;
    // The texture goes in first: showing it sets the texture's size, and the content size
    // must end up as the first frame's.
    if (!initWithTexture(spriteData->bitmaps[0].texture.get(), eng::Rect{}, false))
        return false;
    // Must be set before SetAction, which takes the action count from it and would otherwise
    // return without starting anything.
    data = spriteData;
    // Action 0 is the one every sprite starts on, even when the index already reads 0.
    SetAction(0, true);
    return true;
}

void SPX_Sprite::onEnter() {
    eng::Sprite::onEnter();
    schedule("updateSpx", [this](float dt) { updateSpx(dt); });
}

void SPX_Sprite::updateSpx(float) {
    Update(GE_GetTime());
}

// --- Actions -------------------------------------------------------------------------------

int SPX_Sprite::GetActionCount() const {
    return data ? static_cast<int>(data->actions.size()) : 0;
}

char const* SPX_Sprite::GetActionName(int index) const {
    const SPX_Action* action = data ? data->ActionAt(index) : nullptr;
    return action ? action->name : nullptr;
}

void SPX_Sprite::SetAction(char const* name) {
    if (!data)
        return;
    // Naming the action that is already running returns early, so repeated calls do not restart
    // it; a restart needs the index form with force.
    const int index = data->GetActionIndex(name);
    if (index < 0 || index == actionIndex)
        return;
    StartAction(index);
    ApplyFrameSize();
}

void SPX_Sprite::SetAction(int index, bool force) {
    if (index < 0 || index >= GetActionCount())
        return;
    if (force || index != actionIndex)
        StartAction(index);
    // Runs even when the action was not restarted, so the size then follows the frame showing at
    // that moment.
    ApplyFrameSize();
}

// Rewinds to the first item. No clock is read here; the flag makes the next Update take its own
// time as the start. A hold on the last frame is cleared too, so it has to be requested after the
// action is chosen.
void SPX_Sprite::StartAction(int index) {
    actionIndex = index;
    sequenceIndex = 0;
    restartTiming = true;
    playEnd = false;
    holdLastFrame = false;
}

// Stepping through a sequence does not call this, so the content size stays that of the frame
// current when the action was last set. Without a frame the old size is kept.
void SPX_Sprite::ApplyFrameSize() {
    if (const SPX_Frame* frame = CurrentFrame())
        setContentSize({frame->bounds.size.width, frame->bounds.size.height});
}

const SPX_Action* SPX_Sprite::CurrentAction() const {
    return data ? data->ActionAt(actionIndex) : nullptr;
}

const SPX_SequenceItem* SPX_Sprite::CurrentItem() const {
    const SPX_Action* action = CurrentAction();
    if (!action || !inRange(sequenceIndex, action->sequence.size()))
        return nullptr;
    return &action->sequence[static_cast<size_t>(sequenceIndex)];
}

const SPX_Frame* SPX_Sprite::CurrentFrame() const {
    const SPX_SequenceItem* item = CurrentItem();
    // An item can only come from loaded data, so data needs no null check of its own here.
    return item ? data->FrameAt(item->frameIndex) : nullptr;
}

// --- Sequence and timing -------------------------------------------------------------------

int SPX_Sprite::GetSequenceCount() const {
    const SPX_Action* action = CurrentAction();
    return action ? static_cast<int>(action->sequence.size()) : 0;
}

void SPX_Sprite::SetSequenceIndex(int index) {
    // The timer is left alone, so the chosen item shows only for what remains of its delay since
    // the last step.
    if (index >= 0 && index < GetSequenceCount())
        sequenceIndex = index;
}

int SPX_Sprite::GetSequenceFrameIndex() const {
    const SPX_SequenceItem* item = CurrentItem();
    return item ? item->frameIndex : -1;
}

unsigned int SPX_Sprite::GetSequenceFrameDelay() const {
    const SPX_SequenceItem* item = CurrentItem();
    // A negative delay in a file would otherwise read as some 4 billion milliseconds and
    // freeze the animation; it shows for no time instead.
    const unsigned int delay = item ? static_cast<unsigned int>(std::max(0, item->delay)) : 0u;
    // The extra delay lengthens each item alike: 100 from the file plus 50 extra waits 150
    // milliseconds. It counts even when there is no current item.
    return delay + extraDelay;
}

void SPX_Sprite::NextFrame() {
    const int count = GetSequenceCount();
    ++sequenceIndex;
    if (sequenceIndex >= count) {
        // With 4 items, stepping on from index 3 wraps to 0, or stays at 3 when the last frame is
        // held; playEnd is set in both cases. When looping, the next step that stays inside the
        // sequence clears it again. An empty sequence stays at 0.
        sequenceIndex = holdLastFrame ? std::max(0, count - 1) : 0;
        playEnd = true;
    } else {
        playEnd = false;
    }
}

void SPX_Sprite::PrevFrame() {
    const int count = GetSequenceCount();
    // Steps back from 0 to the last item, so 4 items go from 0 to 3; playEnd is not changed.
    sequenceIndex = sequenceIndex > 0 ? sequenceIndex - 1 : std::max(0, count - 1);
}

void SPX_Sprite::Update(unsigned int now) {
    if (restartTiming) {
        // The elapsed time becomes zero, so the first item gets its full delay however long ago
        // the action was set.
        lastFrameTime = now;
        restartTiming = false;
    }
    // Unsigned on purpose: the millisecond clock wraps and the difference stays right.
    if (now - lastFrameTime >= GetSequenceFrameDelay()) {
        // At most one item is passed per call, and lateness is not carried over: with a delay of
        // 100, a call 250 milliseconds after the last step advances once, and the next step is due
        // 100 after that call.
        NextFrame();
        lastFrameTime = now;
    }
}

// --- Orientation ---------------------------------------------------------------------------

void SPX_Sprite::SetTransform(SPX_Transform code) {
    if (SPX_IsTransform(code))
        transform = code;
}

void SPX_Sprite::Rotate90Clockwise() {
    SPX_GetRotate(transform, SPX_ROTATE_CLOCKWISE, transform);
}
void SPX_Sprite::Rotate90Anticlockwise() {
    SPX_GetRotate(transform, SPX_ROTATE_ANTICLOCKWISE, transform);
}
void SPX_Sprite::MirrorHorizontal() {
    SPX_GetRotate(transform, SPX_MIRROR_HORIZONTAL, transform);
}
void SPX_Sprite::MirrorVertical() {
    SPX_GetRotate(transform, SPX_MIRROR_VERTICAL, transform);
}

// --- Collision boxes -----------------------------------------------------------------------

int SPX_Sprite::GetFrameCollideCount() const {
    const SPX_Frame* frame = CurrentFrame();
    return frame ? static_cast<int>(frame->collides.size()) : 0;
}

eng::Rect SPX_Sprite::GetFrameCollideFromIndex(int index) const {
    const SPX_Frame* frame = CurrentFrame();
    if (!frame || !inRange(index, frame->collides.size()))
        return {0, 0, 0, 0};
    SPX_Rect box(&frame->collides[static_cast<size_t>(index)]);
    // The box is oriented and scaled about the figure's origin, so the move to the node's position
    // must come last. A stored box (4, 5, 20, 30) with code 2, scale 1 and position (100, 200)
    // gets x = -4 - 20 = -24, then 76, and y = 200 - 5 = 195, giving (76, 195, 20, 30).
    box.Transform(transform);
    box.Scale(scaleX(), scaleY());
    box.Translate(positionX(), positionY());
    return box.getIRect();
}

// --- Drawing -------------------------------------------------------------------------------

void SPX_Sprite::draw(eng::Renderer& renderer, const eng::AffineTransform& nodeToWorld) {
    SPX_RendererCanvas target(renderer, nodeToWorld);
    RenderTo(target, 0, 0);
}

void SPX_Sprite::RenderTo(SPX_TileCanvas& target, float x, float y) {
    // Saved and put back so that a nested call returns the outer canvas, and so that the pointer
    // to draw's local canvas does not outlive it.
    SPX_TileCanvas* const previous = canvas;
    canvas = &target;
    Render(x, y);
    canvas = previous;
}

void SPX_Sprite::Render(float x, float y) {
    const SPX_Frame* frame = CurrentFrame();
    if (!canvas || !frame)
        return;
    // Only the horizontal mirror applies to the whole figure; other sprite codes draw as 0.
    frameTransform = transform == SPX_TRANS_MIRROR_H ? eng::AffineTransform::scaling(-1, 1)
                                                     : eng::AffineTransform::identity();
    for (const auto& element : frame->elements)
        if (element)
            element->Render(this, x, y);
    // Reset so that the mirror does not carry over to a tile drawn outside this loop.
    frameTransform = eng::AffineTransform::identity();
}

void SPX_Sprite::SPX_RenderTexture(eng::Texture2D* texture, float left, float top, float right, float bottom,
                                   int code, float x, float y) {
    if (!canvas || !texture)
        return;
    SPX_TileQuad quad;
    quad.texture = texture;
    // Corners become origin and size again: left 16 and right 24 give a width of 8.
    quad.source = {left, top, right - left, bottom - top};
    quad.placement = frameTransform * SPX_TilePlacement(code, x, y, right - left, bottom - top);
    canvas->DrawTile(quad);
}
