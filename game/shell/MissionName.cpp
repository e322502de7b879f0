/*
 * Makes the text that names a mission and, on request, a coloured label of it over a plate sized
 * to fit.
 */
#include "game/shell/MissionName.h"

#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerColor.h"
#include "game/shell/GameTables.h"

namespace {
constexpr eng::Color3B kNameColour{255, 226, 122};
// The name stands on a dark plate of its own, so it reads over a sky or a map alike.
constexpr eng::Color4B kPlateColour{0, 0, 0, 140};
constexpr float kPlateMarginX = 6;
constexpr float kPlateMarginY = 2;
} // namespace

std::string missionName(int level) {
    if (level == kEndlessLevel)
        return "无尽模式";
    // Levels count from 0 but the player counts from 1, so level 2 reads "第3关".
    return "第" + std::to_string(level + 1) + "关";
}

eng::LabelTTF* addMissionName(eng::Node* parent, int level, eng::Vec2 at, float fontSize, int z) {
    eng::LabelTTF* name = eng::LabelTTF::create(missionName(level), "Arial", fontSize);
    // Without a parent the label comes back uncoloured and unplaced, and no plate is made.
    if (!name || !parent)
        return name;
    const eng::Size size = name->contentSize();
    if (eng::LayerColor* plate = eng::LayerColor::create(kPlateColour, size.width + 2 * kPlateMarginX,
                                                         size.height + 2 * kPlateMarginY)) {
        // The plate is placed by its lower-left corner: a name 80 wide at x 100 gives a plate from
        // 54 to 146.
        plate->setPosition({at.x - size.width / 2 - kPlateMarginX, at.y - size.height / 2 - kPlateMarginY});
        parent->addChild(plate, z);
    }
    name->setPosition(at);
    name->setColor(kNameColour);
    parent->addChild(name, z);
    return name;
}
