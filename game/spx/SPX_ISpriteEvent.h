// A listener a sprite's owner may park on the sprite; the sprite itself never calls it.
#pragma once

class SPX_ISpriteEvent {
public:
    virtual ~SPX_ISpriteEvent() = default;
};
