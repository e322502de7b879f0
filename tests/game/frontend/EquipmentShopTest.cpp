/*
 * Exercises the equipment screen in a headless game. Each test launches, writes ownership and the
 * worn piece straight into saved progress, builds the screen from that, presses its buttons and
 * reads the outcome back from progress, run settings and the frames on show. Progress has to be
 * written before the screen is built, since the buttons take their pictures from it. Ownership
 * runs 0 for not owned, 1 for owned and 2 for worn, and wornEquipment holds the index of the worn
 * piece or -1.
 */
#include "FrontEndFixture.h"
#include "game/shell/Progress.h"

#include "engine/scene/LabelAtlas.h"
#include "game/frontend/EquipmentShop.h"
#include "game/frontend/MissionHub.h"
#include "game/shell/GameMessages.h"
#include "game/shell/RunSettings.h"

namespace {

class EquipmentShopTest : public FrontEndFixture {
protected:
    // A button of another type, or one without a sprite as its image, ends up as a null that gives
    // false, so the expectation fails instead of the test crashing.
    static bool buttonShows(EquipmentShop* shop, int piece, const std::string& frame) {
        auto* button = dynamic_cast<eng::MenuItemSprite*>(shop->equipButtons[piece]);
        return button && showsFrame(dynamic_cast<eng::Sprite*>(button->normalImage()), frame);
    }
};

TEST_F(EquipmentShopTest, FourPiecesWithTheirPricesAndStates) {
    launch();
    savedProgress().equipmentOwnership[1] = 1;
    savedProgress().equipmentOwnership[2] = 2;
    savedProgress().wornEquipment = 2;
    savedProgress().equipmentOwnership[3] = 2; // worn earlier, not now
    EquipmentShop* shop = replaceScreens<EquipmentShop>();
    const eng::Vec2 places[] = {{10, 190}, {410, 190}, {10, 5}, {410, 5}};
    const char* states[] = {"buy_bt_0.png", "buy_bt_1.png", "buy_bt_2.png", "buy_bt_1.png"};
    const char* prices[] = {"3000", "5000", "7000", "10000"};
    for (int i = 0; i < EquipmentShop::kPieces; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(near(shop->equipPictures[i]->position(), places[i]));
        EXPECT_TRUE(showsFrame(shop->equipPictures[i], "fly_" + std::to_string(i) + ".png"));
        EXPECT_TRUE(buttonShows(shop, i, states[i]));
        EXPECT_EQ(nodeAt<eng::LabelAtlas>(shop->equipButtons[i], {-220, 0})->string(), prices[i]);
    }
    // Piece 3 went in as 2 while wornEquipment names piece 2. Building the shop corrects the saved
    // value to 1, not just the picture.
    EXPECT_EQ(savedProgress().equipmentOwnership[3], 1);
    EXPECT_EQ(runSettings().shopOpener, 0);
}

TEST_F(EquipmentShopTest, ANotOwnedPieceOpensItsBuyDialog) {
    launch();
    for (int piece = 0; piece < EquipmentShop::kPieces; ++piece) {
        SCOPED_TRACE(piece);
        EquipmentShop* shop = replaceScreens<EquipmentShop>();
        press(shop->equipButtons[piece]);
        ASSERT_EQ(runSettings().dialogOpen, 1);
        // Dialog ids and message indexes both advance with the piece: piece 3 opens dialog 13 with
        // message 25.
        EXPECT_EQ(runSettings().dialogId, 10 + piece);
        EXPECT_EQ(runSettings().dialogText, g_sMessage[22 + piece]);
        if (eng::Layer* dialog = screenNamed("Dialog"))
            dialog->removeFromParent(true);
        step();
    }
}

TEST_F(EquipmentShopTest, BuyingTheAlloySuitWithExactlyItsPriceLeavesNothingAndItOwned) {
    launch();
    setMoney(10000);
    // The purchase puts a new shop in place of this one. Holding a reference keeps the old object
    // alive, so its address cannot be reused and the comparison with the rebuilt shop means
    // something.
    eng::RefPtr<EquipmentShop> shop(replaceScreens<EquipmentShop>());
    press(shop->equipButtons[3]);
    confirmDialog();
    step();
    EXPECT_EQ(savedProgress().money, 0);
    EXPECT_EQ(savedProgress().equipmentOwnership[3], 1);
    // Buying does not put the piece on: it becomes 1, not 2, and no piece is worn.
    EXPECT_EQ(savedProgress().wornEquipment, -1);
    EXPECT_FLOAT_EQ(savedProgress().equipmentCondition[3], 1.0f);
    auto* rebuilt = findOne<EquipmentShop>();
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_NE(rebuilt, shop.get());
    EXPECT_TRUE(buttonShows(rebuilt, 3, "buy_bt_1.png"));
}

TEST_F(EquipmentShopTest, WearingAnotherPieceReturnsToTheHubWithIt) {
    launch();
    savedProgress().equipmentOwnership[0] = 2;
    savedProgress().equipmentOwnership[1] = 1;
    savedProgress().wornEquipment = 0;
    EquipmentShop* shop = replaceScreens<EquipmentShop>();
    press(shop->equipButtons[1]);
    EXPECT_EQ(savedProgress().wornEquipment, 1);
    EXPECT_EQ(savedProgress().equipmentOwnership[1], 2);
    auto* hub = findOne<MissionHub>();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(findOne<EquipmentShop>(), nullptr);
    EXPECT_TRUE(showsFrame(spriteAt(hub, {170, 54}), "fly_1.png"));
    EquipmentShop* again = replaceScreens<EquipmentShop>();
    // Piece 0 fell from worn to owned when piece 1 was put on.
    EXPECT_TRUE(buttonShows(again, 0, "buy_bt_1.png"));
    EXPECT_TRUE(buttonShows(again, 1, "buy_bt_2.png"));
}

TEST_F(EquipmentShopTest, PressingTheWornPieceChangesNothing) {
    launch();
    savedProgress().equipmentOwnership[2] = 2;
    savedProgress().wornEquipment = 2;
    EquipmentShop* shop = replaceScreens<EquipmentShop>();
    press(shop->equipButtons[2]);
    // The same pointer shows that the shop was neither left nor rebuilt.
    EXPECT_EQ(findOne<EquipmentShop>(), shop);
    EXPECT_EQ(runSettings().dialogOpen, 0);
    EXPECT_EQ(savedProgress().wornEquipment, 2);
}

} // namespace
