// The service page: two panels that slide in with the service information drawn on them, and a
// back button to the main menu.
#pragma once

#include "engine/scene/Layer.h"

namespace eng {
class MenuItem;
}

class MenuAboutLayer : public eng::Layer {
public:
    static MenuAboutLayer* create();
    bool init() override;

    virtual void onBack(eng::MenuItem* sender);

protected:
    MenuAboutLayer() = default;
};
