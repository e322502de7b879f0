// What the shops, the gear check and the mission hub sell and repair, and at what price. Each
// purchase pays and records what it bought in one commit, and says what happened, so the screen
// only picks its picture and sound.
#pragma once

struct RunSettings;
struct SavedProgress;

inline constexpr int kMedKitPrice = 1000;

// What one purchase or repair did.
struct ShopDeal {
    enum class Result {
        Done,      // paid and saved
        NoMoney,   // refused: the balance is short of the price
        NotNeeded, // nothing to buy or repair; nothing changed
    };
    Result result = Result::NotNeeded;
    int price = 0; // what was paid; 0 unless done

    bool done() const { return result == Result::Done; }
};

// A weapon at its price. Bought from the gear check (settings.shopOpener 1) it is carried at once;
// the endless mission's weapon opens that mission.
ShopDeal buyGun(SavedProgress& progress, const RunSettings& settings, int gun);
// A piece of armour at its price; bought from the gear check it is worn at once.
ShopDeal buyEquipment(SavedProgress& progress, const RunSettings& settings, int piece);
// The carried weapon back to new, at gunRepairPrice; not needed when it is new already.
ShopDeal repairCarriedGun(SavedProgress& progress);
// The worn armour back to new, at equipRepairPrice; not needed with none worn.
ShopDeal repairWornEquipment(SavedProgress& progress);
// A pack of rounds for the carried weapon at the hub's price, or free when starterPackIsFree.
ShopDeal buyAmmoPack(SavedProgress& progress);
// One med kit at kMedKitPrice.
ShopDeal buyMedKit(SavedProgress& progress);
