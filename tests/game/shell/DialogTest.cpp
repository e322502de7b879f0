/*
 * Runs the shop and notice dialogs against a real front-end host, from the request to what a
 * button press leaves behind. A test sets up the shared savedProgress and runSettings, may add the
 * screen the dialog was asked for from, opens a dialog by id and presses one of its buttons.
 * Results are then read in four places: the progress in memory, the key-value store, the nodes
 * under the host and the sound log. Only one dialog can be open at a time, so a test that needs
 * several closes each one or lets it run out first.
 */
#include "tests/game/battle/EffectFixture.h"

#include "engine/platform/KeyValueStore.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "game/frontend/CampaignMap.h"
#include "game/frontend/EquipmentShop.h"
#include "game/frontend/GearCheck.h"
#include "game/frontend/MissionHub.h"
#include "game/frontend/WeaponShop.h"
#include "game/shell/Dialog.h"
#include "game/shell/EffectSprite.h"
#include "game/shell/FrontEndScene.h"
#include "game/shell/GameIds.h"
#include "game/shell/GameTables.h"
#include "game/shell/Money.h"
#include "game/shell/Progress.h"
#include "game/shell/RunSettings.h"

#include <string>
#include <vector>

namespace {

class ToastTest : public EffectFixture {
protected:
    // The loop walks a copy of the child list because removing a child changes the list itself.
    // The sound log is emptied last, so a test sees only the sounds it caused.
    void SetUp() override {
        EffectFixture::SetUp();
        // Only the money panel stays: the screens under test are added by each test.
        for (eng::Node* child : std::vector<eng::Node*>(host()->children()))
            if (dynamic_cast<eng::Layer*>(child))
                child->removeFromParent(true);
        step();
        audio().takeEffectLog();
    }
    static FrontEndScene* host() { return frontEndHost(); }
    // Writes the balance past the money operations, so the seal has to be renewed here to match
    // the new amount.
    static void setMoney(int amount) {
        savedProgress().money = amount;
        sealMoneyBalance(savedProgress());
    }
    // Picks the create function at compile time, trying the longest argument list first, so one
    // helper serves screens that need progress and settings, progress alone or nothing. The
    // returned pointer is borrowed; a test that looks at a screen after it has left the host holds
    // it in a RefPtr.
    template <class T> T* addScreen() {
        T* screen = nullptr;
        if constexpr (requires { T::create(savedProgress(), runSettings()); })
            screen = T::create(savedProgress(), runSettings());
        else if constexpr (requires { T::create(savedProgress()); })
            screen = T::create(savedProgress());
        else
            screen = T::create();
        host()->addChild(screen, 0);
        return screen;
    }
    // Returns whichever dialog is on show after the request. If one was open already, that is the
    // earlier one and not the one asked for here.
    Dialog* open(int id, const std::string& text = "text") {
        showDialog(host(), savedProgress(), runSettings(), text, id);
        return dialog();
    }
    Dialog* dialog() const { return findOne<Dialog>(); }
    // Presses the button as the menu would on a tap that ends on it.
    void press(eng::MenuItem* button) {
        // A failed ASSERT returns from this helper only; the calling test carries on.
        ASSERT_NE(button, nullptr);
        button->activate();
        step();
    }
    template <class T> size_t count() const { return find<T>().size(); }
    // The odd default tells a key that was never written from one stored as 0, which several tests
    // expect as a real value.
    static int storedInt(const std::string& key) {
        return eng::KeyValueStore::instance().getInt(key, -12345);
    }
    // Looks at direct children only, so a label placed inside the box sprite would not be counted.
    std::vector<eng::LabelTTF*> texts(Dialog* on) const {
        std::vector<eng::LabelTTF*> out;
        for (eng::Node* child : on->children())
            if (auto* label = dynamic_cast<eng::LabelTTF*>(child))
                out.push_back(label);
        return out;
    }
};

// --- Opening ------------------------------------------------------------------------------------

TEST_F(ToastTest, OpeningPutsOneDialogAtZ100WithBlockerAndShadeAndSaves) {
    savedProgress().headShots = 77; // changed without a save: the dialog's own save writes it
    Dialog* shown = open(3, "buy?");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->parent(), host());
    EXPECT_EQ(shown->zOrder(), 100);
    EXPECT_EQ(runSettings().dialogOpen, 1);
    EXPECT_EQ(runSettings().dialogId, 3);
    EXPECT_EQ(runSettings().dialogText, "buy?");
    EXPECT_EQ(shown->dialogId(), 3);
    ASSERT_GE(shown->childCount(), 3u);
    EXPECT_NE(dynamic_cast<eng::Menu*>(shown->children()[0]), nullptr); // the touch blocker, first
    auto* shade = dynamic_cast<eng::LayerColor*>(shown->children()[1]);
    ASSERT_NE(shade, nullptr);
    EXPECT_EQ(shade->opacity(), 160);
    EXPECT_EQ(shade->color(), (eng::Color3B{0, 0, 0}));
    // The whole log is compared, so opening must play this one sound and nothing else.
    EXPECT_EQ(audio().takeEffectLog(), (std::vector<std::string>{"get_sm_0.mp3"}));
    EXPECT_EQ(storedInt("head_npc"), 77);
}

// The request is dropped whether it repeats the open id or brings another one, and the shared
// settings must go on describing the first dialog.
TEST_F(ToastTest, ASecondRequestWhileOneIsOpenIsDropped) {
    open(DialogId::kNotice, "first");
    open(DialogId::kNotice, "second");
    open(5, "third");
    EXPECT_EQ(count<Dialog>(), 1u);
    EXPECT_EQ(dialog()->dialogText(), "first");
    EXPECT_EQ(runSettings().dialogText, "first");
    EXPECT_EQ(runSettings().dialogId, DialogId::kNotice);
}

TEST_F(ToastTest, TheConfirmationBoxPopsInThenShowsItsText) {
    Dialog* box = open(12, "是否愿意花费7000钞票购买此装备");
    ASSERT_NE(box->boxSprite, nullptr);
    EXPECT_EQ(box->boxSprite->position(), (eng::Vec2{400, 240}));
    EXPECT_FLOAT_EQ(box->boxSprite->scale(), 0);
    // The buttons are placed in the box's own coordinates. Its content size does not change with
    // the scale, so it can be read while the box is still at scale 0.
    const eng::Size size = box->boxSprite->contentSize();
    EXPECT_EQ(box->yesButton->position(), (eng::Vec2{size.width / 2, 50}));
    EXPECT_EQ(box->noButton->position(), (eng::Vec2{size.width - 25, size.height - 25}));
    // The pop-in takes 12 frames, 0.2 s at 60 frames a second. After 11 there must be no text yet,
    // and the twelfth brings both full scale and the label.
    step(11);
    EXPECT_TRUE(texts(box).empty());
    step(1); // 0.2 s
    EXPECT_FLOAT_EQ(box->boxSprite->scale(), 1);
    const auto shown = texts(box);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->string(), "是否愿意花费7000钞票购买此装备");
    EXPECT_EQ(shown[0]->position(), (eng::Vec2{400, 280}));
    EXPECT_FLOAT_EQ(shown[0]->fontSize(), 20);
    EXPECT_EQ(shown[0]->zOrder(), 1);
    step(600);
    EXPECT_EQ(dialog(), box); // stays until a button is pressed
}

TEST_F(ToastTest, NoticesShowTheirTextAndGoAfterTheirHold) {
    struct Case {
        int id;
        eng::Vec2 picture, text;
        float fontSize;
        int lifeFrames;
    };
    // In both notices the text stands 65 left of the picture's centre and 10 below it. The lives
    // of 120 and 180 frames are 2 and 3 seconds.
    const Case cases[] = {{110, {400, 240}, {335, 230}, 20, 120}, {210, {550, 240}, {485, 230}, 18, 180}};
    for (const Case& c : cases) {
        Dialog* notice = open(c.id, "恭喜获得钞票 500");
        ASSERT_NE(notice->noticeSprite, nullptr) << c.id;
        EXPECT_EQ(notice->noticeSprite->position(), c.picture);
        EXPECT_EQ(notice->buttonMenu, nullptr);
        step(12);
        const auto shown = texts(notice);
        ASSERT_EQ(shown.size(), 1u) << c.id;
        EXPECT_EQ(shown[0]->position(), c.text);
        EXPECT_FLOAT_EQ(shown[0]->fontSize(), c.fontSize);
        // Twelve frames have passed already, so this stops one short of the full life: for the
        // first notice 12 + 107 = 119 of 120. The single step after it must remove the notice.
        step(c.lifeFrames - 13);
        EXPECT_EQ(dialog(), notice) << c.id;
        EXPECT_EQ(runSettings().dialogOpen, 1);
        step(1);
        EXPECT_EQ(dialog(), nullptr) << c.id;
        EXPECT_EQ(runSettings().dialogOpen, 0) << c.id;
    }
}

TEST_F(ToastTest, TheLookGoesByIdRange) {
    // The ids sit on both sides of each border: a box up to 100, a notice from 101 to 299, a box
    // again from 300 to 399. Looks 0 and 2 are not told apart here; the checks separate only box
    // from notice.
    const std::pair<int, int> cases[] = {{0, 0},   {100, 0}, {101, 1}, {199, 1},
                                         {200, 1}, {299, 1}, {300, 2}, {399, 2}};
    for (const auto& [id, look] : cases) {
        Dialog* shown = open(id);
        ASSERT_NE(shown, nullptr) << id;
        EXPECT_EQ(shown->boxSprite != nullptr && shown->buttonMenu != nullptr, look != 1) << id;
        EXPECT_EQ(shown->noticeSprite != nullptr, look == 1) << id;
        // Closes the dialog without a button, as notices have none. Left open, it would make the
        // next request be dropped.
        shown->onRemove();
        step();
    }
    Dialog* bare = open(400);
    EXPECT_EQ(bare->childCount(), 2u); // blocker and shade only
}

TEST_F(ToastTest, CloseChangesNothing) {
    setMoney(50000);
    Dialog* box = open(1);
    // Throws away the opening sound, so that the check at the end sees the button's sound alone.
    audio().takeEffectLog();
    press(box->noButton);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(runSettings().dialogOpen, 0);
    EXPECT_EQ(savedProgress().money, 50000);
    EXPECT_EQ(savedProgress().gunOwnership[1], 0);
    EXPECT_EQ(audio().takeEffectLog(), (std::vector<std::string>{"button_0.mp3"}));
}

// --- Buying weapons and equipment ------------------------------------------------------------------

TEST_F(ToastTest, BuyingAWeaponWithExactlyItsPriceLeavesZeroAndRebuildsTheShop) {
    // The exact price is the border case: it must be enough and leave 0, not count as too little.
    setMoney(g_GunTable[1][GUN_PRICE]);
    // The reference keeps the old shop alive after it leaves the host. Without it the new shop
    // could be given the same address, and the comparison of the two pointers would prove nothing.
    const eng::RefPtr<WeaponShop> oldShop = addScreen<WeaponShop>(); // kept to tell it apart
    step();
    Dialog* box = open(1);
    press(box->yesButton);
    EXPECT_EQ(savedProgress().money, 0);
    EXPECT_EQ(storedInt("GameMoney"), 0);
    EXPECT_EQ(savedProgress().gunOwnership[1], OWN_HAVE);
    EXPECT_EQ(storedInt("gun_openData1"), OWN_HAVE);
    EXPECT_EQ(savedProgress().carriedGun, 0); // owned, not carried
    const auto shops = find<WeaponShop>();
    ASSERT_EQ(shops.size(), 1u);
    EXPECT_NE(shops[0], oldShop.get());
    EXPECT_EQ(oldShop->parent(), nullptr);
    EXPECT_EQ(shops[0]->parent(), host());
    EXPECT_EQ(dialog(), nullptr);
}

TEST_F(ToastTest, BuyingWeaponNineOpensTheEndlessMission) {
    // The mission has to start locked, or finding it open after the purchase would say nothing
    // about the purchase.
    ASSERT_NE(savedProgress().levelLocked[kEndlessLevel], 0);
    setMoney(g_GunTable[9][GUN_PRICE] + 5);
    addScreen<WeaponShop>();
    press(open(9)->yesButton);
    EXPECT_EQ(savedProgress().levelLocked[kEndlessLevel], 0);
    EXPECT_EQ(storedInt("GameLevelSuf16"), 0);
    EXPECT_EQ(savedProgress().gunOwnership[9], OWN_HAVE);
    EXPECT_EQ(savedProgress().money, 5);
}

TEST_F(ToastTest, BuyingFromTheGearCheckCarriesTheWeaponAndHidesItsOffer) {
    setMoney(1000000);
    GearCheck* check = addScreen<GearCheck>();
    // The purchases below run with the opener at 1: what is bought ends up carried or worn at
    // once, and the gear check stays in place with its buy button hidden instead of a shop being
    // built.
    ASSERT_EQ(runSettings().shopOpener, 1);
    step();
    press(open(9)->yesButton);
    EXPECT_EQ(savedProgress().gunOwnership[9], OWN_CARRIED);
    EXPECT_EQ(savedProgress().carriedGun, 9);
    EXPECT_EQ(savedProgress().levelLocked[kEndlessLevel], 0);
    EXPECT_EQ(savedProgress().money, 1000000 - g_GunTable[9][GUN_PRICE]);
    ASSERT_NE(check->gunBuyButton, nullptr);
    EXPECT_FALSE(check->gunBuyButton->isVisible());
    EXPECT_EQ(count<WeaponShop>(), 0u);

    // Equipment ids lie ten above the piece they sell, so 12 is piece 2 here and 13 is piece 3 in
    // the shop test.
    press(open(12)->yesButton);
    EXPECT_EQ(savedProgress().equipmentOwnership[2], OWN_CARRIED);
    EXPECT_EQ(savedProgress().wornEquipment, 2);
    ASSERT_NE(check->equipBuyButton, nullptr);
    EXPECT_FALSE(check->equipBuyButton->isVisible());
    EXPECT_EQ(count<EquipmentShop>(), 0u);
}

TEST_F(ToastTest, BuyingEquipmentInTheShopRebuildsIt) {
    const int price = g_EquipTable[3][EQUIP_PRICE];
    setMoney(price);
    const eng::RefPtr<EquipmentShop> oldShop = addScreen<EquipmentShop>();
    step();
    press(open(13)->yesButton);
    EXPECT_EQ(savedProgress().money, 0);
    EXPECT_EQ(savedProgress().equipmentOwnership[3], OWN_HAVE);
    // Bought in the shop, the piece is owned but not put on; -1 means nothing is worn.
    EXPECT_EQ(savedProgress().wornEquipment, -1);
    const auto shops = find<EquipmentShop>();
    ASSERT_EQ(shops.size(), 1u);
    EXPECT_NE(shops[0], oldShop.get());
    EXPECT_EQ(oldShop->parent(), nullptr);
}

TEST_F(ToastTest, WithoutEnoughMoneyNothingIsBoughtAndTheNoticePlays) {
    // One weapon and one piece of equipment: id 4 is weapon 4 and id 11 is piece 1, so both kinds
    // of purchase are refused once.
    const int ids[] = {4, 11};
    for (int id : ids) {
        setMoney(100);
        WeaponShop* shop = addScreen<WeaponShop>();
        step();
        press(open(id)->yesButton);
        EXPECT_EQ(savedProgress().money, 100) << id;
        EXPECT_EQ(savedProgress().gunOwnership[4], 0) << id;
        EXPECT_EQ(savedProgress().equipmentOwnership[1], 0) << id;
        EXPECT_EQ(shop->parent(), host()) << id; // not rebuilt
        auto* notice = findOne<EffectSprite>();
        ASSERT_NE(notice, nullptr) << id;
        EXPECT_EQ(notice->effectId, SpriteEffectId::kNoMoney);
        EXPECT_EQ(notice->parent(), host());
        EXPECT_GE(notice->zOrder(), 10);
        EXPECT_EQ(host()->children().back(), notice) << "over everything left on the host";
        EXPECT_EQ(notice->position(), (eng::Vec2{400, 180}));
        // By now the notice must have removed itself. The next round looks for its own notice, and
        // one left over could be mistaken for it.
        step(70);
        EXPECT_EQ(findOne<EffectSprite>(), nullptr);
        shop->removeFromParent();
    }
}

TEST_F(ToastTest, TheMissionOfferCarriesWeaponNineAtFourFifthsOfItsPrice) {
    setMoney(400000);
    // Worn on purpose, to show that the offer hands the weapon over in full condition. Of the
    // 400000, four fifths or 320000 are paid, which leaves 80000.
    savedProgress().gunCondition[9] = 0.3f;
    press(open(DialogId::kMissionGunOffer)->yesButton);
    EXPECT_EQ(savedProgress().money, 80000);
    EXPECT_EQ(savedProgress().gunOwnership[9], OWN_CARRIED);
    EXPECT_EQ(savedProgress().carriedGun, 9);
    EXPECT_EQ(savedProgress().levelLocked[kEndlessLevel], 0);
    EXPECT_FLOAT_EQ(savedProgress().gunCondition[9], 1.0f);
}

// --- Repair -------------------------------------------------------------------------------------

TEST_F(ToastTest, RepairPaysForTheWearOnly) {
    struct Case {
        float condition;
        int cost;
    };
    // Weapon 1's full repair costs 10000.
    const Case cases[] = {{0.5f, 5000}, {0.0f, 10000}, {1.0f, 0}};
    for (const Case& c : cases) {
        setMoney(10000);
        savedProgress().gunOwnership[1] = OWN_CARRIED;
        savedProgress().carriedGun = 1;
        savedProgress().gunCondition[1] = c.condition;
        press(open(DialogId::kRepairGun)->yesButton);
        EXPECT_EQ(savedProgress().money, 10000 - c.cost) << c.condition;
        EXPECT_FLOAT_EQ(savedProgress().gunCondition[1], 1.0f) << c.condition;
        EXPECT_EQ(storedInt("GameMoney"), 10000 - c.cost);
    }
    // None of the three rounds may have raised the notice for too little money, not even the one
    // that spent everything.
    EXPECT_EQ(findOne<EffectSprite>(), nullptr);
}

TEST_F(ToastTest, RepairWithoutEnoughMoneyKeepsTheWeaponBroken) {
    setMoney(10);
    savedProgress().carriedGun = 2;
    savedProgress().gunCondition[2] = 0;
    press(open(DialogId::kRepairGun)->yesButton);
    EXPECT_EQ(savedProgress().money, 10);
    EXPECT_FLOAT_EQ(savedProgress().gunCondition[2], 0);
}

// --- The locked endless mission -----------------------------------------------------------------

TEST_F(ToastTest, ConfirmingTheEndlessBoxLeavesTheShopOnShowAtWeaponNine) {
    // The map is put up first so that its removal can be seen when the shop takes its place.
    addScreen<CampaignMap>();
    step();
    Dialog* box = open(DialogId::kEndlessLocked, " ");
    ASSERT_NE(box->boxSprite, nullptr);
    EXPECT_TRUE(shows(box->boxSprite, "ct_full.png"));
    const float w = box->boxSprite->contentSize().width;
    // This box has its own layout: both buttons are placed by fifths of its width at height 75,
    // unlike the common confirmation box with its close button in the corner.
    EXPECT_EQ(box->yesButton->position(), (eng::Vec2{w / 5 + 15, 75}));
    EXPECT_EQ(box->noButton->position(), (eng::Vec2{4 * w / 5 - 130, 75}));
    press(box->yesButton);
    EXPECT_EQ(count<CampaignMap>(), 0u);
    EXPECT_EQ(runSettings().shopScroll, 560);
    const auto shops = find<WeaponShop>();
    ASSERT_EQ(shops.size(), 1u);
    EXPECT_EQ(shops[0]->parent(), host());
    EXPECT_EQ(dialog(), nullptr);
    // The shop's way back leads to the mission hub, not to the map.
    shops[0]->onBack(nullptr);
    step();
    EXPECT_EQ(count<MissionHub>(), 1u);
    EXPECT_EQ(count<CampaignMap>(), 0u);
}

} // namespace
