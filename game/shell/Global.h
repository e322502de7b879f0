// The front-end host's slot: the most recently built front-end host, which screens are added to
// even before the director has put it on show. The host writes `this` into it when it is
// constructed and clears it when it goes; the scene tree owns it. Every other screen is reached
// through its host or the links its host wired.
#pragma once

#include "game/shell/Singleton.h"

class FrontEndScene;

struct GlobalSlots {
    FrontEndScene* m_pOutScene = nullptr;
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
