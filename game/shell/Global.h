// The registry of live screens: one non-owning slot per screen kind. Each screen writes `this`
// into its slot when it is constructed and nothing else writes a slot, so a slot names the
// most recently built screen of its kind; the scene tree owns them all.
#pragma once

#include "game/shell/Singleton.h"

class LevelLayer;
class MenuLayer;
class LevelShopLayer;
class MenuHelpLayer;
class CLayerTiger;
class CGLayer;
class OutScene;
class LevelFlyLayer;
class PrizeLayer;
class LevelCgLayer;
class EveryLayer;
class LianXuLayer;

struct GlobalSlots {
    LevelLayer* m_pLevelLayer = nullptr;
    MenuLayer* m_pMenuLayer = nullptr;
    LevelShopLayer* m_pLevelShopLayer = nullptr;
    MenuHelpLayer* m_pMenuHelpLayer = nullptr;
    CLayerTiger* m_pTigerLayer = nullptr;
    CGLayer* m_pCGLayer = nullptr;
    OutScene* m_pOutScene = nullptr;
    LevelFlyLayer* m_pLevelFlyLayer = nullptr;
    PrizeLayer* m_pPrizeLayer = nullptr;
    LevelCgLayer* m_pLevelCgLayer = nullptr;
    EveryLayer* m_pEveryLayer = nullptr;
    LianXuLayer* m_pLianXuLayer = nullptr;
};

class Global : public GlobalSlots {
public:
    Global() = default;
    ~Global() { clear(); }
    Global(const Global&) = delete;
    Global& operator=(const Global&) = delete;

    void clear() { static_cast<GlobalSlots&>(*this) = GlobalSlots{}; }
};

// The registry, for the code that reads it.
inline Global* g_global() {
    return Singleton<Global>::instance();
}
