#include "game/frontend/ShopScrolling.h"

#include "engine/controls/ScrollTargets.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "game/frontend/WeaponShop.h"

void registerShopScrolling() {
    eng::setScrollFinder("weapon shop", [] {
        // The running scene, as the map's focus finder does: the keys act on what is on show.
        std::vector<eng::ScrollTarget> lists;
        eng::Scene* scene = eng::Director::instance().runningScene();
        if (!scene)
            return lists;
        for (eng::Node* screen : scene->children())
            if (auto* shop = dynamic_cast<WeaponShop*>(screen))
                // Any drag on the shop scrolls its list, so the whole layer is the list's frame.
                lists.push_back({shop, [shop](eng::ScrollWay way) { return shop->scrollRow(way); }});
        return lists;
    });
}
