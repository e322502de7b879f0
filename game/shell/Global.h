// The registry of live screens: one non-owning slot per screen kind. Each screen writes `this`
// into its slot when it is constructed and nothing else writes a slot, so a slot names the
// most recently built screen of its kind; the scene tree owns them all.
#pragma once

#include "game/shell/Singleton.h"

class OutScene;

struct GlobalSlots {
    OutScene* m_pOutScene = nullptr;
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
