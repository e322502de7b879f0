#include "game/shell/Progress.h"

#include "engine/platform/KeyValueStore.h"
#include "game/shell/Money.h"
#include "game/shell/ProgressDump.h"
#include "game/shell/RunState.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

int CJ_baooHead;
int CJ_deadNpcNum;
int GameMoney;
int CJ_xunzhang;
int GameHpNum;
int GameEqul_Index;
int GameGun_Index;
int dead_npc;
int head_npc;
int hit_zd;
int g_nPrizeSum;
int g_firstHelp;
int g_EveryT;
int g_nDunHelp;
int g_AugMoney;
int g_ChouJiangNum;
int Full_ScoreMax;
int Zorv_NewStr0307;
int jl0, jl1, jl2, jl3, jl4, jl5, jl6, jl7, jl8, jl9;
int g_SaveMonth;
int g_SaveDay;
int g_SaveLianXuEnterDay;
int g_SaveLianXuFur;
int g_SaveYear;
int g_IntroSeen;

int GameLevelSuf[kLevelSlots];
int g_GameLevelStar[kLevelSlots];
int gun_openData[kGunSlots];
float gun_mosunData[kGunSlots];
int fly_openData[kEquipSlots];
float fay_mosunData[kEquipSlots];
int gun_zd[kGunSlots];
int EveryDay[kDailyTasks][2];
int GameDay[3];
int g_SaveEverySum[kDayRingSlots];

namespace {

// The marker that tells a store holding progress from an empty or foreign one.
constexpr const char* kMarkerKey = "daydayjj";

struct SavedEntry {
    enum class Kind { Marker, Int, Float, AlwaysZero, Flag };
    std::string key;
    Kind kind;
    int* intValue = nullptr;
    float* floatValue = nullptr;
    unsigned char* flagValue = nullptr;
    // Keys added after stores were already in players' hands: a store without one keeps the
    // program-start value instead of reading 0.
    bool keepsValueWhenMissing = false;
};

// Key names never exceed 31 bytes; the buffer size keeps a longer format from overrunning.
std::string formatKey(const char* format, int a, int b = 0) {
    char key[32];
    std::snprintf(key, sizeof key, format, a, b);
    return key;
}

// Every saved value in save order. saveData, readData and the state dump walk this one list,
// so a key cannot be saved without being read back or dumped.
const std::vector<SavedEntry>& savedEntries() {
    static const std::vector<SavedEntry> entries = [] {
        using Kind = SavedEntry::Kind;
        std::vector<SavedEntry> list;
        auto scalar = [&](const char* key, int& value) { list.push_back({key, Kind::Int, &value}); };
        list.push_back({kMarkerKey, Kind::Marker});
        scalar("CJ_baooHead", CJ_baooHead);
        scalar("CJ_deadNpcNum", CJ_deadNpcNum);
        scalar("GameMoney", GameMoney);
        scalar("CJ_xunzhang", CJ_xunzhang);
        scalar("GameHpNum", GameHpNum);
        scalar("GameEqul_Index", GameEqul_Index);
        scalar("GameGun_Index", GameGun_Index);
        scalar("dead_npc", dead_npc);
        scalar("head_npc", head_npc);
        scalar("hit_zd", hit_zd);
        scalar("g_nPrizeSum", g_nPrizeSum);
        scalar("g_firstHelp", g_firstHelp);
        scalar("g_EveryT", g_EveryT);
        scalar("g_nDunHelp", g_nDunHelp);
        scalar("g_AugMoney", g_AugMoney);
        scalar("g_ChouJiangNum", g_ChouJiangNum);
        scalar("Full_ScoreMax", Full_ScoreMax);
        list.push_back({"Zorv_NewStr0307", Kind::AlwaysZero, &Zorv_NewStr0307});
        int* const weights[] = {&jl0, &jl1, &jl2, &jl3, &jl4, &jl5, &jl6, &jl7, &jl8, &jl9};
        for (int i = 0; i < 10; ++i)
            list.push_back({formatKey("jl%d", i), Kind::Int, weights[i]});
        scalar("g_SaveMonth", g_SaveMonth);
        scalar("g_SaveDay", g_SaveDay);
        scalar("g_SaveLianXuEnterDay", g_SaveLianXuEnterDay);
        scalar("g_SaveLianXuFur", g_SaveLianXuFur);
        auto added = [&](const char* key, int& value) {
            list.push_back({key, Kind::Int, &value, {}, {}, true});
        };
        auto addedFlag = [&](const char* key, unsigned char& value) {
            list.push_back({key, Kind::Flag, nullptr, nullptr, &value, true});
        };
        added("g_SaveYear", g_SaveYear);
        added("g_IntroSeen", g_IntroSeen);
        added("g_OperMode", g_OperMode);
        addedFlag("MOUNT_MUSIC", MOUNT_MUSIC);
        addedFlag("MOUNT_SOUND", MOUNT_SOUND);

        auto ints = [&](const char* format, int* values, int count) {
            for (int i = 0; i < count; ++i)
                list.push_back({formatKey(format, i), Kind::Int, &values[i]});
        };
        auto floats = [&](const char* format, float* values, int count) {
            for (int i = 0; i < count; ++i)
                list.push_back({formatKey(format, i), Kind::Float, nullptr, &values[i]});
        };
        ints("GameLevelSuf%d", GameLevelSuf, kLevelSlots);
        ints("g_GameLevelStar%d", g_GameLevelStar, kLevelSlots);
        ints("gun_openData%d", gun_openData, kGunSlots);
        floats("gun_mosunData%d", gun_mosunData, kGunSlots);
        ints("fly_openData%d", fly_openData, kEquipSlots);
        floats("fay_mosunData%d", fay_mosunData, kEquipSlots);
        ints("gun_zd%d", gun_zd, kGunSlots);
        for (int task = 0; task < kDailyTasks; ++task)
            for (int field = 0; field < 2; ++field)
                list.push_back({formatKey("EveryDay%d%d", task, field), Kind::Int, &EveryDay[task][field]});
        ints("GameDay%d", GameDay, 3);
        ints("g_SaveEverySum%d", g_SaveEverySum, kDayRingSlots);
        return list;
    }();
    return entries;
}

// Values that would break the game are brought back into range, so a damaged or edited store
// cannot make other screens read or write outside the tables, lock every mission or overflow.
void keepValuesInRange() {
    if (GameGun_Index < 0 || GameGun_Index >= kGunSlots)
        GameGun_Index = 0;
    if (GameEqul_Index < -1 || GameEqul_Index >= kEquipSlots)
        GameEqul_Index = -1;
    if (g_EveryT < 0 || g_EveryT >= kDayRingSize)
        g_EveryT = 0;
    for (int& stars : g_GameLevelStar)
        stars = std::clamp(stars, 0, 3);
    g_SaveLianXuEnterDay = std::clamp(g_SaveLianXuEnterDay, 0, 7);
    if (g_SaveYear < 0)
        g_SaveYear = 0;
    g_IntroSeen = g_IntroSeen != 0 ? 1 : 0;
    if (g_OperMode != 0 && g_OperMode != 1)
        g_OperMode = 1;
    MOUNT_MUSIC = MOUNT_MUSIC != 0 ? 1 : 0;
    MOUNT_SOUND = MOUNT_SOUND != 0 ? 1 : 0;
    // Conditions run from 0 (broken) to 1 (new); one above 1 would make a repair pay the player.
    auto keepCondition = [](float& c) { c = std::isnan(c) ? 1.0f : std::clamp(c, 0.0f, 1.0f); };
    for (float& c : gun_mosunData)
        keepCondition(c);
    for (float& c : fay_mosunData)
        keepCondition(c);
    // The first mission is the way to every other one.
    GameLevelSuf[0] = 0;
    // A price is paid only from a balance that covers it; below 0 nothing could ever be bought.
    GameMoney = std::max(GameMoney, 0);
    for (int* weight : {&jl0, &jl1, &jl2, &jl3, &jl4, &jl5, &jl6, &jl7, &jl8, &jl9})
        *weight = std::clamp(*weight, 0, kPrizeWeightLimit);
}

// The value of an entry as the bits last handed to the store, to see whether it changed.
uint32_t bitsOf(const SavedEntry& entry) {
    switch (entry.kind) {
    case SavedEntry::Kind::Marker:
        return 1;
    case SavedEntry::Kind::AlwaysZero:
        return 0;
    case SavedEntry::Kind::Int:
        return static_cast<uint32_t>(*entry.intValue);
    case SavedEntry::Kind::Flag:
        return *entry.flagValue;
    case SavedEntry::Kind::Float:
        break;
    }
    uint32_t bits = 0;
    std::memcpy(&bits, entry.floatValue, sizeof bits);
    return bits;
}

// What the last saves handed to the store, entry by entry, and which opening of the store they
// were handed to: a store opened since holds what its file holds, so it is handed everything.
std::vector<uint32_t> g_handed;
uint64_t g_handedToOpening = 0;

enum class Telling { Nothing, Due, Told };
Telling g_saveFailure = Telling::Nothing;
uint64_t g_movedAsideToldFor = 0;

// Keeps what the player must hear of the last commit's outcome.
void noteCommitOutcome() {
    const bool failed = !eng::KeyValueStore::instance().lastError().empty();
    if (!failed)
        g_saveFailure = Telling::Nothing;
    else if (g_saveFailure == Telling::Nothing)
        g_saveFailure = Telling::Due;
}

// Program-start values; also what a first launch keeps for the values GameOpenInit leaves alone.
[[maybe_unused]] const bool kProgramStart = (resetProgressGlobals(), true);

} // namespace

void saveData() {
    // A balance edited in memory must not reach the store.
    restoreTamperedMoney();
    eng::KeyValueStore& store = eng::KeyValueStore::instance();
    const std::vector<SavedEntry>& entries = savedEntries();
    const bool handAll = g_handedToOpening != store.openSerial() || g_handed.size() != entries.size();
    g_handed.resize(entries.size());
    g_handedToOpening = store.openSerial();
    for (size_t i = 0; i < entries.size(); ++i) {
        const SavedEntry& entry = entries[i];
        const uint32_t bits = bitsOf(entry);
        if (!handAll && bits == g_handed[i])
            continue;
        g_handed[i] = bits;
        switch (entry.kind) {
        case SavedEntry::Kind::Marker:
            store.setBool(entry.key, true);
            break;
        case SavedEntry::Kind::Int:
            store.setInt(entry.key, *entry.intValue);
            break;
        case SavedEntry::Kind::Float:
            store.setFloat(entry.key, *entry.floatValue);
            break;
        case SavedEntry::Kind::AlwaysZero:
            store.setInt(entry.key, 0);
            break;
        case SavedEntry::Kind::Flag:
            store.setInt(entry.key, *entry.flagValue);
            break;
        }
    }
    store.flush();
    if (!store.isInScope())
        noteCommitOutcome();
}

SaveScope::SaveScope() {
    eng::KeyValueStore::instance().openScope();
}

SaveScope::~SaveScope() {
    eng::KeyValueStore& store = eng::KeyValueStore::instance();
    store.closeScope();
    if (!store.isInScope())
        noteCommitOutcome();
}

bool takeSaveFailureToTell() {
    if (g_saveFailure != Telling::Due)
        return false;
    g_saveFailure = Telling::Told;
    return true;
}

std::string takeMovedAsideToTell() {
    const eng::KeyValueStore& store = eng::KeyValueStore::instance();
    if (!store.movedAsidePath() || g_movedAsideToldFor == store.openSerial())
        return {};
    g_movedAsideToldFor = store.openSerial();
    return store.movedAsidePath()->filename().string();
}

void readData() {
    eng::KeyValueStore& store = eng::KeyValueStore::instance();
    // Whatever wrote a marker that is no number, it was not this game: its file is kept whole
    // for whoever owns it, never saved over.
    if (store.holdsNonNumber(kMarkerKey)) {
        store.moveAsideAndStartFresh("its progress marker is not a number");
        return;
    }
    if (!store.getBool(kMarkerKey, false))
        return;
    for (const SavedEntry& entry : savedEntries()) {
        if (store.holdsNonNumber(entry.key))
            continue;
        switch (entry.kind) {
        case SavedEntry::Kind::Marker:
            break;
        case SavedEntry::Kind::Int:
        case SavedEntry::Kind::AlwaysZero:
            *entry.intValue = store.getInt(entry.key, entry.keepsValueWhenMissing ? *entry.intValue : 0);
            break;
        case SavedEntry::Kind::Float:
            *entry.floatValue = store.getFloat(entry.key, 0.0f);
            break;
        case SavedEntry::Kind::Flag:
            *entry.flagValue = static_cast<unsigned char>(store.getInt(entry.key, *entry.flagValue) != 0);
            break;
        }
    }
    keepValuesInRange();
    sealMoneyBalance();
}

void resetProgressGlobals() {
    for (const SavedEntry& entry : savedEntries()) {
        if (entry.intValue)
            *entry.intValue = 0;
        if (entry.floatValue)
            *entry.floatValue = 0.0f;
        if (entry.flagValue)
            *entry.flagValue = 0;
    }
    GameEqul_Index = -1;
    g_OperMode = 1;
    g_nPrizeSum = 1;
    jl0 = 400;
    jl1 = 300;
    jl2 = 200;
    jl3 = 60;
    jl4 = 40;
    std::fill(std::begin(GameLevelSuf) + 1, std::end(GameLevelSuf), 1);
    gun_openData[0] = 2;
    std::fill(std::begin(gun_mosunData), std::end(gun_mosunData), 1.0f);
    std::fill(std::begin(fay_mosunData), std::end(fay_mosunData), 1.0f);
    std::fill(std::begin(gun_zd), std::end(gun_zd), 20);
    sealMoneyBalance();
    g_saveFailure = Telling::Nothing;
    g_movedAsideToldFor = 0;
}

eng::Json progressEntries() {
    eng::Json json = eng::Json::object();
    for (const SavedEntry& entry : savedEntries()) {
        switch (entry.kind) {
        case SavedEntry::Kind::Marker:
            json[entry.key] = true;
            break;
        case SavedEntry::Kind::Int:
        case SavedEntry::Kind::AlwaysZero:
            json[entry.key] = *entry.intValue;
            break;
        case SavedEntry::Kind::Float:
            json[entry.key] = static_cast<double>(*entry.floatValue);
            break;
        case SavedEntry::Kind::Flag:
            json[entry.key] = static_cast<int>(*entry.flagValue);
            break;
        }
    }
    return json;
}
