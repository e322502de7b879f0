#include "game/frontend/MapFocus.h"

#include "engine/input/ControlTargets.h"
#include "engine/scene/Sprite.h"
#include "game/frontend/CMapLayer.h"
#include "game/shell/Global.h"
#include "game/shell/OutScene.h"

void registerMapFocus() {
    eng::setFocusFinder([] {
        std::vector<eng::Node*> icons;
        OutScene* host = g_global()->m_pOutScene;
        if (!host)
            return icons;
        for (eng::Node* screen : host->children())
            if (auto* map = dynamic_cast<CMapLayer*>(screen))
                for (eng::Sprite* icon : map->levelIcons)
                    if (icon)
                        icons.push_back(icon);
        return icons;
    });
}
