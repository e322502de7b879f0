/*
 * Checks how a sprite plays, turns, collides and draws, using figures built in memory. Load turns
 * a built file into data and Make into a ready sprite; the tests then move it by hand with
 * NextFrame and Update, or put it in the scene and let Step run engine frames. Drawing is checked
 * twice: tile by tile on a recording canvas, and through a renderer that keeps the quads sent to
 * it. Many expected numbers come from SampleFigure, whose first action has two items of 100 ms and
 * whose second has three.
 */
#include "game/spx/SPX_Sprite.h"

#include "engine/render/Renderer.h"
#include "tests/game/spx/SpriteFixture.h"

#include <cstring>

using namespace spxtest;

namespace {

using SPX_SpriteTest = SpriteTest;

TEST_F(SPX_SpriteTest, InitNeedsDataWithABitmapAndAnAction) {
    eng::RefPtr<SPX_Sprite> sprite = SPX_Sprite::create();
    EXPECT_FALSE(sprite->InitSprite(nullptr));

    SpriteFile noActions = SampleFigure();
    noActions.actions.clear();
    EXPECT_FALSE(sprite->InitSprite(Load(noActions).get()));
    SpriteFile noBitmaps;
    noBitmaps.actions = SampleFigure().actions;
    EXPECT_FALSE(sprite->InitSprite(Load(noBitmaps).get()));
    EXPECT_EQ(sprite->GetData(), nullptr);

    eng::RefPtr<SPX_Data> data = Load(SampleFigure());
    // Draining first drops what the pool still holds from loading, so the count taken next changes
    // only through the sprite.
    eng::AutoreleasePool::current().drain();
    const unsigned before = data->referenceCount();
    {
        eng::RefPtr<SPX_Sprite> made = SPX_Sprite::create();
        ASSERT_TRUE(made->InitSprite(data.get()));
        EXPECT_EQ(data->referenceCount(), before + 1);
        EXPECT_EQ(made->GetActionIndex(), 0);
        EXPECT_EQ(made->GetSequenceIndex(), 0);
        EXPECT_EQ(made->GetTransform(), 0);
        EXPECT_FALSE(made->IsPlayEnd());
        EXPECT_EQ(made->contentSize(), eng::Size(20, 40)) << "the size of the first item's frame";
        EXPECT_EQ(made->texture(), data->bitmaps[0].texture.get());
        // Any pool reference to the sprite must go before the block ends; otherwise the sprite
        // would outlive it and still hold the data.
        eng::AutoreleasePool::current().drain();
    }
    EXPECT_EQ(data->referenceCount(), before) << "the sprite gives its reference back";
}

// An item shows for its own 100 ms plus the sprite's 80, so the changes fall at 5180, 5360 and
// 5540, counted from the first update at 5000. The play end is set by the wrap at 5360 and cleared
// by the next step at 5540.
TEST_F(SPX_SpriteTest, ExtraDelayAddsToEveryItem) {
    eng::RefPtr<SPX_Sprite> sprite = Make(SampleFigure());
    sprite->SetDelay(80);
    EXPECT_EQ(sprite->GetSequenceFrameDelay(), 180u);
    struct Step {
        unsigned now;
        int index;
        bool playEnd;
    };
    const Step steps[] = {
        {5000, 0, false}, // takes the time, shows item 0 for its full delay
        {5179, 0, false}, {5180, 1, false}, {5359, 1, false},
        {5360, 0, true},  {5400, 0, true},  {5540, 1, false},
    };
    for (const Step& s : steps) {
        sprite->Update(s.now);
        EXPECT_EQ(sprite->GetSequenceIndex(), s.index) << "at " << s.now;
        EXPECT_EQ(sprite->IsPlayEnd(), s.playEnd) << "at " << s.now;
    }
    // However late an update comes, it advances one item.
    sprite->Update(90000);
    EXPECT_EQ(sprite->GetSequenceIndex(), 0);
}

// The counter wraps at 4294967296, between the first two updates: 96 ms up to the wrap plus 3
// gives 99, one short of the item's 100, and 4 gives exactly 100. The elapsed time has to be an
// unsigned difference; comparing the times themselves would fail here.
TEST_F(SPX_SpriteTest, TimingSurvivesTheClockWrapping) {
    eng::RefPtr<SPX_Sprite> sprite = Make(SampleFigure());
    sprite->Update(4294967200u);
    sprite->Update(3u); // 99 ms later
    EXPECT_EQ(sprite->GetSequenceIndex(), 0);
    sprite->Update(4u);
    EXPECT_EQ(sprite->GetSequenceIndex(), 1);
}

// An item with no delay is over at once, so even the first engine frame moves to item 1. With
// timed items the first update only takes the time.
TEST_F(SPX_SpriteTest, RunningSpriteWithoutDelaysStepsEveryEngineFrame) {
    SpriteFile f = SampleFigure();
    f.actions[0] = {"idle", 0, {}, {{0, 0}, {1, 0}, {2, 0}}};
    eng::RefPtr<SPX_Sprite> sprite = Make(f);
    Step(3);
    EXPECT_EQ(sprite->GetSequenceIndex(), 0) << "nothing moves before the sprite is in the scene";
    scene->addChild(sprite.get());
    std::vector<int> seen;
    for (int i = 0; i < 5; ++i) {
        Step(1);
        seen.push_back(sprite->GetSequenceIndex());
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1, 2}));
    sprite->removeFromParent();
    Step(2);
    EXPECT_EQ(sprite->GetSequenceIndex(), 2) << "and nothing moves once it has left";
}

TEST_F(SPX_SpriteTest, RunningSpriteFollowsTheMillisecondClock) {
    eng::RefPtr<SPX_Sprite> sprite = Make(SampleFigure()); // 100 ms items
    scene->addChild(sprite.get());
    // Frame n is at n * 1000 / 60 ms: the first update takes the time, and 100 ms is six frames.
    Step(1);
    const unsigned start = unsigned(clock.frame());
    int firstChange = -1;
    // Five frames last at most 84 ms, so item 0 must still show; six last exactly 100. The limit
    // of ten ends the loop if the item never changes, leaving firstChange at -1.
    for (int i = 1; i <= 10 && firstChange < 0; ++i) {
        Step(1);
        if (sprite->GetSequenceIndex() == 1)
            firstChange = i;
    }
    EXPECT_EQ(firstChange, 6) << "started at frame " << start;
}

// The action has items 0 to 2. The end is flagged not on reaching item 2 but by the step past it:
// with the hold the sprite stays on 2 and keeps the flag, without it the sprite goes to 0 and the
// next step clears the flag.
TEST_F(SPX_SpriteTest, OnlyPlayHoldsTheLastItem) {
    struct Case {
        bool onlyPlay;
        std::vector<int> indices;
        std::vector<bool> ends;
    };
    const Case cases[] = {
        {true, {1, 2, 2, 2}, {false, false, true, true}},
        {false, {1, 2, 0, 1}, {false, false, true, false}},
    };
    for (const Case& c : cases) {
        eng::RefPtr<SPX_Sprite> sprite = Make(SampleFigure());
        sprite->SetAction(1);
        if (c.onlyPlay)
            sprite->setOnlyPlay();
        std::vector<int> indices;
        std::vector<bool> ends;
        for (int i = 0; i < 4; ++i) {
            sprite->NextFrame();
            indices.push_back(sprite->GetSequenceIndex());
            ends.push_back(sprite->IsPlayEnd());
        }
        EXPECT_EQ(indices, c.indices) << c.onlyPlay;
        EXPECT_EQ(ends, c.ends) << c.onlyPlay;
    }
}

// The same action may be set over and over without disturbing it: by index or by name, the call
// leaves the position and the end flag alone. Only the forced form starts again.
TEST_F(SPX_SpriteTest, SettingThePlayingActionOnlyRestartsWhenForced) {
    eng::RefPtr<SPX_Sprite> sprite = Make(SampleFigure());
    sprite->SetAction(1);
    sprite->setOnlyPlay();
    sprite->NextFrame();
    sprite->NextFrame();
    sprite->NextFrame();
    ASSERT_TRUE(sprite->IsPlayEnd());

    sprite->SetAction(1);
    EXPECT_EQ(sprite->GetSequenceIndex(), 2);
    EXPECT_TRUE(sprite->IsPlayEnd());
    sprite->SetAction("fire");
    EXPECT_EQ(sprite->GetSequenceIndex(), 2);

    sprite->SetAction(1, true);
    EXPECT_EQ(sprite->GetSequenceIndex(), 0);
    EXPECT_FALSE(sprite->IsPlayEnd());
    // Three steps from item 0 give 1, 2, 0; with the hold still on they would stop at 2.
    sprite->NextFrame();
    sprite->NextFrame();
    sprite->NextFrame();
    EXPECT_EQ(sprite->GetSequenceIndex(), 0) << "a restart also drops the hold";
    EXPECT_EQ(sprite->contentSize(), eng::Size(18, 30));
}

TEST_F(SPX_SpriteTest, UnknownActionsChangeNothing) {
    eng::RefPtr<SPX_Sprite> sprite = Make(SampleFigure());
    // Item 1 and a size of 1 x 2 serve as marks: a call that wrongly restarted the action would
    // put the index back to 0 or replace the size.
    sprite->NextFrame();
    sprite->setContentSize({1, 2});
    for (const char* name : {"walk", "", "Stand", static_cast<const char*>(nullptr)})
        sprite->SetAction(name);
    sprite->SetAction("stand"); // the playing one
    for (int index : {-1, 2, 1000})
        sprite->SetAction(index, true);
    EXPECT_EQ(sprite->GetActionIndex(), 0);
    EXPECT_EQ(sprite->GetSequenceIndex(), 1);
    EXPECT_EQ(sprite->contentSize(), eng::Size(1, 2));

    sprite->SetAction("fire");
    EXPECT_EQ(sprite->GetActionIndex(), 1);
    EXPECT_EQ(sprite->contentSize(), eng::Size(18, 30));
    EXPECT_EQ(sprite->GetActionCount(), 2);
    EXPECT_STREQ(sprite->GetActionName(1), "fire");
    EXPECT_EQ(sprite->GetActionName(2), nullptr);
    EXPECT_EQ(sprite->GetActionName(-1), nullptr);
}

// Stepping back wraps from item 0 to item 2, and unlike the forward wrap this does not count as a
// play end.
TEST_F(SPX_SpriteTest, SequenceStepsBackAndJumps) {
    eng::RefPtr<SPX_Sprite> sprite = Make(SampleFigure());
    sprite->SetAction(1);
    EXPECT_EQ(sprite->GetSequenceCount(), 3);
    sprite->PrevFrame();
    EXPECT_EQ(sprite->GetSequenceIndex(), 2);
    EXPECT_FALSE(sprite->IsPlayEnd());
    sprite->PrevFrame();
    EXPECT_EQ(sprite->GetSequenceFrameIndex(), 0);
    for (int bad : {-1, 3})
        sprite->SetSequenceIndex(bad);
    EXPECT_EQ(sprite->GetSequenceIndex(), 1);
    sprite->SetSequenceIndex(0);
    EXPECT_EQ(sprite->GetSequenceFrameIndex(), 2);
    EXPECT_EQ(sprite->GetSequenceFrameDelay(), 50u);
}

// A box is stored as two corners with y down, but comes back as left, bottom, width and height
// with y up. It is turned and scaled about the node's origin and then moved by the node's
// position.
TEST_F(SPX_SpriteTest, CollisionBoxesAreInTheParentsCoordinates) {
    SpriteFile f = SampleFigure();
    f.frames[0].boxes = {{10, -50, 30, 0}, {-4, -8, 4, -2}};
    eng::RefPtr<SPX_Sprite> sprite = Make(f);
    sprite->setPosition(100, 200);
    struct Case {
        int transform;
        float sx, sy;
        int box;
        eng::Rect expected;
    };
    // In the third case box 1 has x -4..4 and y -8..-2. The mirror leaves x as it is, y up runs
    // 2..8, and doubling gives x -8..8 and y 4..16; adding (100, 200) gives left 92, bottom 204,
    // size 16 x 12. A negative scale is not put in order: the fifth case keeps a width of -20. Box
    // numbers out of range give an empty rectangle.
    const Case cases[] = {
        {0, 1, 1, 0, {110, 200, 20, 50}},
        {2, 1, 1, 0, {70, 200, 20, 50}},
        {0, 2, 3, 0, {120, 200, 40, 150}},
        {2, 2, 2, 1, {92, 204, 16, 12}},
        {0, -1, 1, 0, {90, 200, -20, 50}},
        {0, 1, 1, -1, {0, 0, 0, 0}},
        {0, 1, 1, 2, {0, 0, 0, 0}},
        // The other codes turn the box about the node's origin as the tiles turn: upside
        // down it hangs below the position, a clockwise quarter turn lays it to the right.
        {1, 1, 1, 0, {110, 150, 20, 50}},
        {4, 1, 1, 0, {50, 170, 50, 20}},
        {5, 1, 1, 0, {100, 170, 50, 20}},
        {6, 1, 1, 0, {50, 210, 50, 20}},
        {7, 1, 1, 0, {100, 210, 50, 20}},
    };
    for (const Case& c : cases) {
        sprite->SetTransform(c.transform);
        sprite->setScaleX(c.sx);
        sprite->setScaleY(c.sy);
        EXPECT_EQ(sprite->GetFrameCollideFromIndex(c.box), c.expected)
            << "transform " << c.transform << " scale " << c.sx << "," << c.sy << " box " << c.box;
    }
    EXPECT_EQ(sprite->GetFrameCollideCount(), 2);
    sprite->SetAction(1);
    EXPECT_EQ(sprite->GetFrameCollideCount(), 0) << "frame 2 has no boxes";
    EXPECT_EQ(sprite->GetFrameCollideFromIndex(0), eng::Rect(0, 0, 0, 0));
}

// Each operation starts from the current code, so they add up: four clockwise turns run 0, 5, 3,
// 6, 0, and one anticlockwise turn from 0 lands on 6, the same as three clockwise ones.
TEST_F(SPX_SpriteTest, OrientationOperationsUseTheTables) {
    eng::RefPtr<SPX_Sprite> sprite = Make(SampleFigure());
    sprite->MirrorHorizontal();
    EXPECT_EQ(sprite->GetTransform(), 2);
    sprite->MirrorHorizontal();
    EXPECT_EQ(sprite->GetTransform(), 0);
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        sprite->Rotate90Clockwise();
        seen.push_back(sprite->GetTransform());
    }
    EXPECT_EQ(seen, (std::vector<int>{5, 3, 6, 0}));
    sprite->Rotate90Anticlockwise();
    EXPECT_EQ(sprite->GetTransform(), 6);
    sprite->MirrorVertical();
    EXPECT_EQ(sprite->GetTransform(), 4);
    for (int bad : {8, -1, 100})
        sprite->SetTransform(bad);
    EXPECT_EQ(sprite->GetTransform(), 4);

    SPX_ISpriteEvent listener;
    sprite->SetEventProc(&listener);
    EXPECT_EQ(sprite->GetEventProc(), &listener);
}

TEST_F(SPX_SpriteTest, DrawsEachTileOfTheCurrentFrameInOrder) {
    eng::RefPtr<SPX_Sprite> sprite = Make(SampleFigure());
    RecordingCanvas canvas;
    // The offset (3, 1) is added while y still points down, then y is flipped: element 0 at (-4,
    // -40) gives x = -4 + 3 = -1 and y = -(-40 + 1) = 39.
    sprite->RenderTo(canvas, 3, 1);
    ASSERT_EQ(canvas.quads.size(), 2u);
    const eng::Texture2D* texture = sprite->GetData()->bitmaps[0].texture.get();
    // Element 0: tile 0 (8 x 4 at the image's origin), code 0, at (-4, -40).
    EXPECT_EQ(canvas.quads[0].texture, texture);
    EXPECT_EQ(canvas.quads[0].source, eng::Rect(0, 0, 8, 4));
    EXPECT_EQ(canvas.quads[0].Corner(0), eng::Vec2(-1, 39)) << "top-left of the tile, y up";
    EXPECT_EQ(canvas.quads[0].Corner(2), eng::Vec2(7, 35));
    // Element 1: tile 1 (4 x 6 from (8, 0)), code 2, at (-4, -20): mirrored in place.
    EXPECT_EQ(canvas.quads[1].source, eng::Rect(8, 0, 4, 6));
    EXPECT_EQ(canvas.quads[1].Corner(0), eng::Vec2(3, 19));
    EXPECT_EQ(canvas.quads[1].Corner(2), eng::Vec2(-1, 13));

    // A sprite-level mirror flips the whole figure about the node's vertical axis.
    sprite->SetTransform(2);
    RecordingCanvas mirrored;
    sprite->RenderTo(mirrored, 3, 1);
    ASSERT_EQ(mirrored.quads.size(), 2u);
    EXPECT_EQ(mirrored.quads[0].Corner(0), eng::Vec2(1, 39));
    EXPECT_EQ(mirrored.quads[1].Corner(2), eng::Vec2(1, 13));
    // Other sprite codes draw as 0.
    sprite->SetTransform(1);
    RecordingCanvas plain;
    sprite->RenderTo(plain, 3, 1);
    EXPECT_EQ(plain.quads[0].Corner(0), eng::Vec2(-1, 39));

    // Outside a draw there is no canvas, and nothing happens.
    sprite->Render();
}

TEST_F(SPX_SpriteTest, SkipsWhatDoesNotResolve) {
    SpriteFile f = SampleFigure();
    f.bitmaps.push_back({1, 0, 0});
    f.tileSets.push_back({1, 0, {8, 8, 2, 1}, {}});   // grid: nothing to cut from
    f.tileSets.push_back({2, 1, {}, {{0, 0, 2, 2}}}); // bitmap 1, left without a texture below
    // The first six elements do not resolve: tile sets 5 and -1, tiles 2 and -1 of set 0, the grid
    // set, and the set whose bitmap has no texture. Each is skipped alone, so the last one still
    // draws.
    f.frames[0].elements = {
        {1, 0, 5, 0, 0, 0, 0}, {1, 0, -1, 0, 0, 0, 0}, {1, 0, 0, 2, 0, 0, 0}, {1, 0, 0, -1, 0, 0, 0},
        {1, 0, 1, 0, 0, 0, 0}, {1, 0, 2, 0, 0, 0, 0},  {1, 0, 0, 1, 9, 5, 5}, // unknown code: identity
    };
    eng::RefPtr<SPX_Data> data = Load(f);
    data->bitmaps[1].texture = nullptr;
    eng::RefPtr<SPX_Sprite> sprite = SPX_Sprite::create();
    ASSERT_TRUE(sprite->InitSprite(data.get()));
    RecordingCanvas canvas;
    sprite->RenderTo(canvas, 0, 0);
    ASSERT_EQ(canvas.quads.size(), 1u);
    EXPECT_EQ(canvas.quads[0].source, eng::Rect(8, 0, 4, 6));
    EXPECT_EQ(canvas.quads[0].Corner(0), eng::Vec2(0, 0)) << "an unknown code draws at the node's origin";
    EXPECT_EQ(canvas.quads[0].Corner(1), eng::Vec2(0, -6));
}

// The first added action has no items at all; the second names frames 77 and -5, which do not
// exist, the latter with a delay of -10.
TEST_F(SPX_SpriteTest, SurvivesSequencesThatBreakTheRules) {
    SpriteFile f = SampleFigure();
    f.actions.push_back({"empty", 1, {}, {}});
    f.actions.push_back({"nowhere", 1, {}, {{77, 10}, {-5, -10}}});
    eng::RefPtr<SPX_Sprite> sprite = Make(f);
    scene->addChild(sprite.get());
    for (int action : {2, 3}) {
        sprite->setContentSize({5, 5});
        sprite->SetAction(action);
        EXPECT_EQ(sprite->contentSize(), eng::Size(5, 5)) << "no frame, no size";
        RecordingCanvas canvas;
        for (int i = 0; i < 3; ++i) {
            Step(1);
            sprite->NextFrame();
            sprite->PrevFrame();
            sprite->RenderTo(canvas, 0, 0);
            EXPECT_EQ(sprite->GetFrameCollideCount(), 0);
            EXPECT_EQ(sprite->GetFrameCollideFromIndex(0), eng::Rect(0, 0, 0, 0));
        }
        EXPECT_TRUE(canvas.quads.empty());
        EXPECT_GE(sprite->GetSequenceIndex(), 0);
    }
    // Action 3 is still set from the loop, so this picks its second item. The raw frame number
    // comes back even though no such frame exists, while an action without items gives -1.
    sprite->SetSequenceIndex(1);
    EXPECT_EQ(sprite->GetSequenceFrameIndex(), -5);
    EXPECT_EQ(sprite->GetSequenceFrameDelay(), 0u) << "a negative delay shows for no time";
    sprite->SetAction(2);
    EXPECT_EQ(sprite->GetSequenceFrameIndex(), -1);
    EXPECT_EQ(sprite->GetSequenceCount(), 0);
}

// The renderer's custom-drawing path receives each tile as a white quad with texture
// coordinates in fractions of the texture, under the node's transform.
class QuadRecorder : public eng::Renderer {
public:
    void beginFrame(eng::Size) override { startCounting(); }
    void endFrame() override { finishCounting(); }
    // One quad with the state and matrix it came with. They are copies, since a span only refers
    // to the caller's quads and these are read after the frame is over.
    struct Sent {
        eng::Quad quad;
        eng::DrawState state;
        eng::Mat4 toDesign;
    };
    std::vector<Sent> sent;

protected:
    void submit(std::span<const eng::Quad> quads, const eng::DrawState& state,
                const eng::Mat4& toDesign) override {
        Renderer::submit(quads, state, toDesign);
        for (const eng::Quad& q : quads)
            sent.push_back({q, state, toDesign});
    }
};

TEST_F(SPX_SpriteTest, DrawPassSendsTexturedQuadsUnderTheNodeTransform) {
    eng::RefPtr<SPX_Sprite> sprite = Make(SampleFigure());
    // With the anchor at the origin the node's transform is a plain move by (100, 50), which the
    // last check compares exactly.
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(100, 50);
    // Opacity and colour are set far from white and opaque, so that either one reaching the quads
    // would show in the corner colours.
    sprite->setOpacity(10);
    sprite->setColor({255, 0, 0});
    scene->addChild(sprite.get());
    QuadRecorder renderer;
    renderer.beginFrame({800, 480});
    scene->visit(renderer, eng::AffineTransform::identity());
    renderer.endFrame();
    ASSERT_EQ(renderer.sent.size(), 2u) << "the tiles only, never the whole texture";
    EXPECT_EQ(renderer.lastFrameStats().quads, 2u);
    EXPECT_EQ(renderer.modelView().depth(), 1u) << "the matrix pushed for the draw is popped";
    const auto& first = renderer.sent[0];
    EXPECT_EQ(first.state.texture, sprite->GetData()->bitmaps[0].texture.get());
    for (const eng::Vertex& corner : first.quad.corners)
        EXPECT_EQ(corner.color, (eng::Color4B{255, 255, 255, 255})) << "node opacity and colour do not apply";
    // Tile 0 is (0, 0, 8, 4) of a 16 x 8 texture; corner 1 is its bottom-left.
    EXPECT_FLOAT_EQ(first.quad.corners[1].u, 0.0f);
    // The tile's bottom edge is at 4 / 8 = 0.5 and its right edge at 8 / 16 = 0.5.
    EXPECT_FLOAT_EQ(first.quad.corners[1].v, 0.5f);
    EXPECT_FLOAT_EQ(first.quad.corners[2].u, 0.5f);
    EXPECT_EQ(first.quad.corners[0].position, eng::Vec2(-4, 40));
    EXPECT_EQ(first.toDesign, eng::Mat4::fromAffine(eng::AffineTransform::translation(100, 50)));
}

} // namespace
