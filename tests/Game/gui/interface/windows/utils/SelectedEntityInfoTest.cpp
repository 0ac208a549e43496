// The building menu's offers through the selection: a building the selected own building sells
// is hidden while its commodity is disabled, disabled while the kingdom cannot pay, enabled
// otherwise, with its price; a scoped zone takes the building named after it, a temple zone any.
#include "Game/gui/interface/windows/utils/SelectedEntityInfo.h"

#include <gtest/gtest.h>

#include "Game/EntitySelect/SelectionType.h"
#include "Game/EntityTrading/Commodities/CommodityEntity.h"
#include "Game/EntityTrading/EntitySeller.h"
#include "Game/EntityTrading/Shop.h"
#include "Game/EntityTrading/Shops.h"
#include "Game/gui/interface/windows/LordsFixture.h"
#include "engine/scene/Zone.h"

namespace {

using Game::Ui::SelectedEntityInfo;

class SelectedEntityInfoTest : public MainGameWindowTest::LordsFixture {
protected:
    void SetUp() override {
        LordsFixture::SetUp();
        Define("builder", R"({extenders {"entitynationality"} {"entity_seller"} {"health" {value_new {max 100.0}}}
                                          {"building" {building_value 10.0}} {"ideath.buildingdeath"}})");
        auto& shops = *Game::Trading::Shops::Get();
        ASSERT_TRUE(shops.CreateShop("builder"));
        hall = dynamic_cast<Game::Trading::CommodityEntity*>(
            shops.FindShop("builder")->GetPriceList(Game::Trading::CT_BUILDING)->Add("hall_lords"));
        ASSERT_NE(hall, nullptr);
        hall->SetEntityName("hall_lords");
        hall->CostParam().Set(Game::TreasureKeeper::FromGold(100.0f));
        hall->MaxCountParam().Set(-1);
        selection.Set(Game::EntitySelect::MakeItem(Place("builder", "red")));
    }

    Game::Trading::CommodityEntity* hall = nullptr;
    SelectedEntityInfo selection;
};

TEST_F(SelectedEntityInfoTest, ABuildingOfferIsHiddenDisabledOrEnabledWithItsPrice) {
    struct Case {
        bool enabled;
        float gold;
        SelectedEntityInfo::OfferState state;
    };
    for (const Case& c : {Case{false, 500.0f, SelectedEntityInfo::Hidden}, Case{true, 50.0f, SelectedEntityInfo::Disabled},
                          Case{true, 500.0f, SelectedEntityInfo::Enabled}}) {
        hall->EnabledParam().Set(c.enabled);
        Kingdom()->SetTreasure(Game::TreasureKeeper::MONEY, c.gold);
        Game::Trading::GetEntitySeller(selection.GetEntity())->RebuildPriceList(Game::Trading::CT_BUILDING);  // as a change of the offers does
        float price = -1.0f;
        EXPECT_EQ(selection.CanBuild(eTag("hall_lords"), price), c.state) << c.enabled << " " << c.gold;
        if (c.enabled) {
            EXPECT_FLOAT_EQ(price, 100.0f);
        }
    }
    float price = -1.0f;
    EXPECT_EQ(selection.CanBuild(eTag("castle"), price), SelectedEntityInfo::Hidden) << "not sold here";
    EXPECT_FLOAT_EQ(price, -1.0f) << "left alone";
}

TEST_F(SelectedEntityInfoTest, AScopedZoneTakesItsBuildingAndATempleZoneAny) {
    const xHelper::eZone tower(eTag("north@tower"), Vec3(), 1.0f);
    const xHelper::eZone temple(eTag("south@temple"), Vec3(), 1.0f);
    const xHelper::eZone plain(eTag("tower"), Vec3(), 1.0f);
    EXPECT_TRUE(SelectedEntityInfo::ZoneAcceptsBuilding(&tower, eTag("tower")));
    EXPECT_FALSE(SelectedEntityInfo::ZoneAcceptsBuilding(&tower, eTag("hall_lords")));
    EXPECT_TRUE(SelectedEntityInfo::ZoneAcceptsBuilding(&temple, eTag("hall_lords")));
    EXPECT_FALSE(SelectedEntityInfo::ZoneAcceptsBuilding(&plain, eTag("tower"))) << "no at sign, no building";
}

TEST_F(SelectedEntityInfoTest, SettingTheSameEntityKeepsTheRecord) {
    xEntity::eEntity* builder = selection.GetEntity();
    SelectedEntityInfo copy = selection;
    copy.SetEntity(builder);
    EXPECT_EQ(copy.GetKind(), selection.GetKind());
    copy.SetEntity(nullptr);
    EXPECT_FALSE(copy.IsZoneOrEntitySelected());
}

}  // namespace
