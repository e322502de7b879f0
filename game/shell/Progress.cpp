#include "game/shell/Progress.h"

#include "engine/platform/KeyValueStore.h"
#include "game/shell/Money.h"
#include "game/shell/ProgressDump.h"
#include "game/shell/StoreLedger.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// The marker that tells a store holding progress from an empty or foreign one.
constexpr const char* kMarkerKey = "daydayjj";

struct SavedEntry {
    enum class Kind { Marker, Int, Float, AlwaysZero, Flag };
    std::string key;
    Kind kind;
    // Where the value lives in a SavedProgress, in bytes from its start.
    size_t offset = 0;
    // Keys added after stores were already in players' hands: a store without one keeps the
    // program-start value instead of reading 0.
    bool keepsValueWhenMissing = false;
};

template <typename T> T& fieldOf(SavedProgress& progress, const SavedEntry& entry) {
    return *reinterpret_cast<T*>(reinterpret_cast<unsigned char*>(&progress) + entry.offset);
}
template <typename T> const T& fieldOf(const SavedProgress& progress, const SavedEntry& entry) {
    return *reinterpret_cast<const T*>(reinterpret_cast<const unsigned char*>(&progress) + entry.offset);
}

// Key names never exceed 31 bytes; the buffer size keeps a longer format from overrunning.
std::string formatKey(const char* format, int a, int b = 0) {
    char key[32];
    std::snprintf(key, sizeof key, format, a, b);
    return key;
}

static_assert(std::is_standard_layout_v<SavedProgress>, "the save table names fields by offset");

// Every saved value in save order, with its key. saveData, readData and the state dump walk
// this one table, so a key cannot be saved without being read back or dumped.
const std::vector<SavedEntry>& savedEntries() {
    static const std::vector<SavedEntry> entries = [] {
        using Kind = SavedEntry::Kind;
        using P = SavedProgress;
        std::vector<SavedEntry> list;
        auto scalar = [&](const char* key, size_t offset, Kind kind = Kind::Int, bool added = false) {
            list.push_back({key, kind, offset, added});
        };
        auto array = [&](const char* format, size_t offset, size_t size, int count, Kind kind) {
            for (int i = 0; i < count; ++i)
                list.push_back({formatKey(format, i), kind, offset + size * static_cast<size_t>(i)});
        };
        list.push_back({kMarkerKey, Kind::Marker});
        scalar("CJ_baooHead", offsetof(P, medalHeadShots));
        scalar("CJ_deadNpcNum", offsetof(P, medalKills));
        scalar("GameMoney", offsetof(P, money));
        scalar("CJ_xunzhang", offsetof(P, medal));
        scalar("GameHpNum", offsetof(P, medkits));
        scalar("GameEqul_Index", offsetof(P, wornEquipment));
        scalar("GameGun_Index", offsetof(P, carriedGun));
        scalar("dead_npc", offsetof(P, kills));
        scalar("head_npc", offsetof(P, headShots));
        scalar("hit_zd", offsetof(P, shotsFired));
        scalar("g_nPrizeSum", offsetof(P, lotteryDraws));
        scalar("g_firstHelp", offsetof(P, missionsEntered));
        scalar("g_EveryT", offsetof(P, dayRingNext));
        scalar("g_nDunHelp", offsetof(P, shieldHintShown));
        scalar("g_AugMoney", offsetof(P, augMoney));
        scalar("g_ChouJiangNum", offsetof(P, lotteryCount));
        scalar("Full_ScoreMax", offsetof(P, endlessBestScore));
        scalar("Zorv_NewStr0307", offsetof(P, reserved), Kind::AlwaysZero);
        array("jl%d", offsetof(P, lotteryWeights), sizeof(int), kLotterySlots, Kind::Int);
        scalar("g_SaveMonth", offsetof(P, loginMonth));
        scalar("g_SaveDay", offsetof(P, loginDay));
        scalar("g_SaveLianXuEnterDay", offsetof(P, loginStreakDays));
        scalar("g_SaveLianXuFur", offsetof(P, loginRewardTaken));
        scalar("g_SaveYear", offsetof(P, loginYear), Kind::Int, true);
        scalar("g_IntroSeen", offsetof(P, introSeen), Kind::Int, true);
        scalar("g_OperMode", offsetof(P, aimMode), Kind::Int, true);
        scalar("MOUNT_MUSIC", offsetof(P, musicMuted), Kind::Flag, true);
        scalar("MOUNT_SOUND", offsetof(P, soundMuted), Kind::Flag, true);
        array("GameLevelSuf%d", offsetof(P, levelLocked), sizeof(int), kLevelSlots, Kind::Int);
        array("g_GameLevelStar%d", offsetof(P, levelStars), sizeof(int), kLevelSlots, Kind::Int);
        array("gun_openData%d", offsetof(P, gunOwnership), sizeof(int), kGunSlots, Kind::Int);
        array("gun_mosunData%d", offsetof(P, gunCondition), sizeof(float), kGunSlots, Kind::Float);
        array("fly_openData%d", offsetof(P, equipmentOwnership), sizeof(int), kEquipSlots, Kind::Int);
        array("fay_mosunData%d", offsetof(P, equipmentCondition), sizeof(float), kEquipSlots, Kind::Float);
        array("gun_zd%d", offsetof(P, bullets), sizeof(int), kGunSlots, Kind::Int);
        for (int task = 0; task < kDailyTasks; ++task)
            for (int field = 0; field < 2; ++field)
                list.push_back(
                    {formatKey("EveryDay%d%d", task, field), Kind::Int,
                     offsetof(P, dailyTasks) + sizeof(int) * static_cast<size_t>(task * 2 + field)});
        array("GameDay%d", offsetof(P, lastNewDay), sizeof(int), 3, Kind::Int);
        array("g_SaveEverySum%d", offsetof(P, visitedDays), sizeof(int), kDayRingSlots, Kind::Int);
        return list;
    }();
    return entries;
}

// Values that would break the game are brought back into range, so a damaged or edited store
// cannot make other screens read or write outside the tables, lock every mission or overflow.
void keepValuesInRange(SavedProgress& p) {
    if (p.carriedGun < 0 || p.carriedGun >= kGunSlots)
        p.carriedGun = 0;
    if (p.wornEquipment < -1 || p.wornEquipment >= kEquipSlots)
        p.wornEquipment = -1;
    if (p.dayRingNext < 0 || p.dayRingNext >= kDayRingSize)
        p.dayRingNext = 0;
    for (int& stars : p.levelStars)
        stars = std::clamp(stars, 0, 3);
    p.loginStreakDays = std::clamp(p.loginStreakDays, 0, 7);
    if (p.loginYear < 0)
        p.loginYear = 0;
    p.introSeen = p.introSeen != 0 ? 1 : 0;
    if (p.aimMode != 0 && p.aimMode != 1)
        p.aimMode = 1;
    p.musicMuted = p.musicMuted != 0 ? 1 : 0;
    p.soundMuted = p.soundMuted != 0 ? 1 : 0;
    // Conditions run from 0 (broken) to 1 (new); one above 1 would make a repair pay the player.
    auto keepCondition = [](float& c) { c = std::isnan(c) ? 1.0f : std::clamp(c, 0.0f, 1.0f); };
    for (float& c : p.gunCondition)
        keepCondition(c);
    for (float& c : p.equipmentCondition)
        keepCondition(c);
    // The first mission is the way to every other one.
    p.levelLocked[0] = 0;
    // A price is paid only from a balance that covers it; below 0 nothing could ever be bought.
    p.money = std::max(p.money, 0);
    for (int& weight : p.lotteryWeights)
        weight = std::clamp(weight, 0, kPrizeWeightLimit);
}

// The value of an entry as the bits last handed to the store, to see whether it changed.
uint32_t bitsOf(const SavedProgress& progress, const SavedEntry& entry) {
    switch (entry.kind) {
    case SavedEntry::Kind::Marker:
        return 1;
    case SavedEntry::Kind::AlwaysZero:
        return 0;
    case SavedEntry::Kind::Int:
        return static_cast<uint32_t>(fieldOf<int>(progress, entry));
    case SavedEntry::Kind::Flag:
        return fieldOf<unsigned char>(progress, entry);
    case SavedEntry::Kind::Float:
        break;
    }
    uint32_t bits = 0;
    std::memcpy(&bits, &fieldOf<float>(progress, entry), sizeof bits);
    return bits;
}

using Telling = StoreLedger::Telling;

// Keeps what the player must hear of the last commit's outcome.
void noteCommitOutcome() {
    const bool failed = !eng::KeyValueStore::instance().lastError().empty();
    if (!failed)
        storeLedger().saveFailure = Telling::Nothing;
    else if (storeLedger().saveFailure == Telling::Nothing)
        storeLedger().saveFailure = Telling::Due;
}

} // namespace

StoreLedger& storeLedger() {
    static StoreLedger ledger;
    return ledger;
}

SavedProgress& savedProgress() {
    static SavedProgress progress;
    return progress;
}

void saveData(SavedProgress& progress) {
    // A balance edited in memory must not reach the store.
    restoreTamperedMoney(progress);
    eng::KeyValueStore& store = eng::KeyValueStore::instance();
    const std::vector<SavedEntry>& entries = savedEntries();
    StoreLedger& ledger = storeLedger();
    const bool handAll =
        ledger.handedToOpening != store.openSerial() || ledger.handed.size() != entries.size();
    ledger.handed.resize(entries.size());
    ledger.handedToOpening = store.openSerial();
    for (size_t i = 0; i < entries.size(); ++i) {
        const SavedEntry& entry = entries[i];
        const uint32_t bits = bitsOf(progress, entry);
        if (!handAll && bits == ledger.handed[i])
            continue;
        ledger.handed[i] = bits;
        switch (entry.kind) {
        case SavedEntry::Kind::Marker:
            store.setBool(entry.key, true);
            break;
        case SavedEntry::Kind::Int:
            store.setInt(entry.key, fieldOf<int>(progress, entry));
            break;
        case SavedEntry::Kind::Float:
            store.setFloat(entry.key, fieldOf<float>(progress, entry));
            break;
        case SavedEntry::Kind::AlwaysZero:
            store.setInt(entry.key, 0);
            break;
        case SavedEntry::Kind::Flag:
            store.setInt(entry.key, fieldOf<unsigned char>(progress, entry));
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
    if (storeLedger().saveFailure != Telling::Due)
        return false;
    storeLedger().saveFailure = Telling::Told;
    return true;
}

std::string takeMovedAsideToTell() {
    const eng::KeyValueStore& store = eng::KeyValueStore::instance();
    if (!store.movedAsidePath() || storeLedger().movedAsideToldFor == store.openSerial())
        return {};
    storeLedger().movedAsideToldFor = store.openSerial();
    return store.movedAsidePath()->filename().string();
}

void readData(SavedProgress& progress) {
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
        case SavedEntry::Kind::AlwaysZero: {
            int& value = fieldOf<int>(progress, entry);
            value = store.getInt(entry.key, entry.keepsValueWhenMissing ? value : 0);
            break;
        }
        case SavedEntry::Kind::Float:
            fieldOf<float>(progress, entry) = store.getFloat(entry.key, 0.0f);
            break;
        case SavedEntry::Kind::Flag: {
            unsigned char& value = fieldOf<unsigned char>(progress, entry);
            value = static_cast<unsigned char>(store.getInt(entry.key, value) != 0);
            break;
        }
        }
    }
    keepValuesInRange(progress);
    sealMoneyBalance(progress);
}

void resetProgressGlobals() {
    savedProgress() = SavedProgress{};
    sealMoneyBalance(savedProgress());
    storeLedger().saveFailure = Telling::Nothing;
    storeLedger().movedAsideToldFor = 0;
}

int starTotal(const SavedProgress& progress) {
    int total = 0;
    for (int stars : progress.levelStars)
        total += stars;
    return total;
}

eng::Json progressEntries(const SavedProgress& progress) {
    eng::Json json = eng::Json::object();
    for (const SavedEntry& entry : savedEntries()) {
        switch (entry.kind) {
        case SavedEntry::Kind::Marker:
            json[entry.key] = true;
            break;
        case SavedEntry::Kind::Int:
        case SavedEntry::Kind::AlwaysZero:
            json[entry.key] = fieldOf<int>(progress, entry);
            break;
        case SavedEntry::Kind::Float:
            json[entry.key] = static_cast<double>(fieldOf<float>(progress, entry));
            break;
        case SavedEntry::Kind::Flag:
            json[entry.key] = static_cast<int>(fieldOf<unsigned char>(progress, entry));
            break;
        }
    }
    return json;
}
