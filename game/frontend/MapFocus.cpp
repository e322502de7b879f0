#include "game/frontend/MapFocus.h"

#include "engine/controls/ControlTargets.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/frontend/CampaignMap.h"

void registerMapFocus() {
    eng::setFocusFinder([] {
        // The running scene: a front-end host being built for the next scene is not on show yet.
        std::vector<eng::Node*> icons;
        eng::Scene* scene = eng::Director::instance().runningScene();
        if (!scene)
            return icons;
        for (eng::Node* screen : scene->children())
            if (auto* map = dynamic_cast<CampaignMap*>(screen))
                for (eng::Sprite* icon : map->levelIcons)
                    if (icon)
                        icons.push_back(icon);
        return icons;
    });
}
