// The services buildings sell to their kingdom: a lord for the hall (its limit by the lords the
// hall houses, its one line, its price), a timed action (its price line and saved form), and the
// upgrade of a unit (its price by the unit's level, the guilds that offer it, the recruiting test
// it rests on).
#include <gtest/gtest.h>

#include "Game/Buildings/Upgrades.h"
#include "Game/Death/Death.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Level.h"
#include "Game/EntityTrading/Commodities/CommodityLord.h"
#include "Game/EntityTrading/Commodities/CommodityTemporaryAction.h"
#include "Game/EntityTrading/Commodities/CommodityUnitUpgrade.h"
#include "Game/EntityTrading/UnitShopQueries.h"
#include "Game/EntityTrading/UnitUpgradeOffers.h"
#include "Game/Fighting/Knockback.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Units/Unit.h"
#include "TradingFixture.h"
#include "engine/io/Sdl/StoreText.h"
#include "support/SdlRoundTrip.h"

namespace {

using namespace Game::Trading;
using Game::TreasureKeeper;

// The tests ask three kinds of service for their price, their availability and their prerequisite
// lines, with the building or unit that the answer depends on. The commodities come from the
// scene's shops and are shared, so what a test sets on one, such as the upgrading unit or the
// enabled flag, stays for the rest of that test and the order of its checks matters. Units are
// spawned with a kingdom and a level, since offers are found by the first and priced by the
// second. Recruiting links the parts: a building that can't recruit a unit type offers no upgrade
// to it either.
class ServiceCommoditiesTest : public TradingTest::TradingFixture {
protected:
    void SetUp() override {
        TradingFixture::SetUp();
        tavern = Place("tavern", "red");
        Red().SetTreasure(TreasureKeeper::MONEY, 1000.0f);
    }
    static CommodityLord& Lord() { return *CommodityLord::Cast(TheShops().FindShop("castle")->FindCommodity(CT_LORD, eTag("lord"))); }
    static CommodityUnitUpgrade& Upgrade() {
        return *CommodityUnitUpgrade::Cast(TheShops().FindShop("tavern")->FindCommodity(CT_UNIT_UPGRADE, eTag("warrior_to_paladin")));
    }
    // A unit of the type and kingdom in the scene, at the level.
    static xEntity::eEntity* Hero(const char* type, const char* kingdom, int level = 1) {
        // Kingdom and level are set after spawning, on parts the entity type must bring with it; a
        // type without nationality or level can't be used here.
        xEntity::eEntity* hero = xEntity::eSpawn(xEntity::xRaw::eId(type)).World(&xScene::eScene::the->World()).Entity();
        Game::EntityNationality::Find(hero)->SetFatherland(Game::KingdomDescriptor(eTag(kingdom)));
        Game::FindExtender<Game::Level>(hero)->SetLevel(level);
        return hero;
    }
    // The price is asked for red and without a third argument, so tests that compare amounts
    // differ in the commodity alone.
    static float Gold(const Commodity& commodity) {
        TreasureKeeper price;
        commodity.GetPrice(price, Game::KingdomDescriptor(eTag("red")), nullptr);
        return price.Get(TreasureKeeper::MONEY);
    }
    // The search does more than count: it also links the unit to the upgrade commodity it finds,
    // which changes the price asked afterwards.
    static int Offers(xEntity::eEntity* unit) {
        UnitUpgradeOffers offers;
        GetUnitUpgradeOffers(false, unit, offers);
        return offers.Size();
    }

    xEntity::eEntity* tavern = nullptr;
};

TEST_F(ServiceCommoditiesTest, AHallSellsLordsWhileItHousesFewerThanTheMaxCount) {
    EXPECT_EQ(Lord().GetMaxCount(), 3);
    EXPECT_EQ(Lord().GetProductionTime(), 10.0f);
    EXPECT_TRUE(Lord().IsAvailable(false, tavern)) << "a hall without members has room";
    for (int i = 0; i < 3; ++i) {
        xEntity::eEntity* member = Hero("hero_warrior", "red");
        Of(tavern).AddUnit(member);
        Game::Unit::FromEntity(member)->SetLordId("lord_" + std::to_string(i));
        // Asked after each new lord: with one and two housed there is room under the limit of 3,
        // with the third there is none, so the answer is yes for i = 0 and 1 and no for 2.
        EXPECT_EQ(Lord().IsAvailable(false, tavern), i < 2) << i + 1 << " lords housed";
    }
    Of(tavern).AddUnit(Hero("hero_warrior", "red"));
    EXPECT_EQ(CommodityLord::CountLords(tavern), 3) << "a member without a lord id is no lord";
    // The hall still holds its three lords, so a yes now can only come from the limit being
    // lifted.
    Lord().MaxCountParam().Set(-1);
    EXPECT_TRUE(Lord().IsAvailable(false, tavern)) << "-1 never limits";
    Lord().SetEnabled(false);
    // Being disabled outweighs the lifted limit, and is answered even without a building.
    EXPECT_FALSE(Lord().IsAvailable(false, nullptr));
    // Nothing sets the lord's unit type: no shop sells it and it costs nothing.
    EXPECT_EQ(Gold(Lord()), 0.0f);
    Game::PrerequisiteInfoList list;
    // Lines are put in beforehand to show that a lord replaces what the list held. A timed action
    // appends instead, so callers can't rely on one behaviour for both.
    for (int i = 0; i < 3; ++i) list.Append(Game::PrerequsityData{Game::PT_QUEST, 7.0f, "kept", false});
    Lord().GetPrerequisites(false, list, tavern);
    ASSERT_EQ(list.Size(), 1) << "three lines become one";
    EXPECT_EQ(list[0].type, Game::PT_PRICE);
    Game::PrerequisiteInfoList empty;
    Lord().GetPrerequisites(false, empty, tavern);
    EXPECT_EQ(empty.Size(), 1);
}

TEST_F(ServiceCommoditiesTest, ALordMadeInMissionModeHasItsTwoDefaultsSet) {
    CommodityLord global;
    EXPECT_FALSE(global.ProductionTimeParam().IsSet());
    // The kind of trading is looked at when a commodity is constructed: the one made before this
    // line has its production time unset, the one made after it has it set.
    TheShops().SetType(Shops::MISSION);
    CommodityLord mission;
    EXPECT_TRUE(mission.ProductionTimeParam().IsSet());
    EXPECT_TRUE(mission.MaxCountParam().IsSet());
    const std::string text = xIo::xSdl::StoreText([&](xIo::xSdl::eWriter& w) { mission.Save(w); });
    // A set parameter is written with its value and an unset one as an empty block. That is why
    // the production time shows 10.0 while the cost, and the two blocks checked next, are bare.
    EXPECT_NE(text.find("{lord_base\n\t{cost}\n\t{production_time\n\t\t{value 10.0}"), std::string::npos) << text;
    EXPECT_NE(text.find("{c1}\n{c2}"), std::string::npos) << text;
    CommodityLord fresh;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(mission, fresh));
    auto reader = xIo::xSdl::eReader::FromText("{c1 {value nan}}", "@/saves/x.sav");
    // The value is checked before it is stored, so the commodity keeps 0.5 and remains usable
    // after the exception.
    EXPECT_THROW(fresh.Load(reader), xIo::xSdl::EFormat);
    EXPECT_EQ(fresh.Coefficient1Param().Get(), 0.5f) << "the refused value is not taken";
}

TEST_F(ServiceCommoditiesTest, ATimedActionCostsItsCostAndShowsItsPrice) {
    auto& shot = *CommodityTemporaryAction::Cast(TheShops().FindShop("castle")->FindCommodity(CT_TEMPORARY_ACTION, eTag("test_shot")));
    EXPECT_EQ(shot.GetAction(), eTag("test_shot"));
    EXPECT_EQ(shot.GetWorkTime(), 2.0f);
    EXPECT_EQ(shot.GetStartCount(), 0);
    // The two seconds are how long the action works once bought; the order for it takes no time at
    // all.
    EXPECT_EQ(shot.GetProductionTime(), 0.0f);
    EXPECT_EQ(Gold(shot), 50.0f);
    EXPECT_TRUE(shot.IsAvailable(false, nullptr));
    Game::PrerequisiteInfoList list;
    // This line must survive as the first of two, with the price behind it.
    list.Append(Game::PrerequsityData{Game::PT_QUEST, 7.0f, "kept", false});
    shot.GetPrerequisites(false, list, nullptr);
    ASSERT_EQ(list.Size(), 2) << "appended";
    EXPECT_EQ(list[1].type, Game::PT_PRICE);

    CommodityTemporaryAction saved;
    auto reader = xIo::xSdl::eReader::FromText(
        "{temporary_action_base {cost {value \"money\" 5.0}}} {action_name {value \"test_shot\"}} {work_time {value 30.0}} "
        "{action_start_count {value 3}}",
        "@/saves/x.sav");
    saved.Load(reader);
    EXPECT_EQ(saved.GetWorkTime(), 30.0f);
    EXPECT_EQ(saved.GetStartCount(), 3);
    CommodityTemporaryAction fresh;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(saved, fresh));
    // A negative or endless work time is refused, and so is a start count below zero or of 101.
    // All four go into the same commodity, and the checks after the loop show that none left a
    // trace.
    for (const char* refused : {"{work_time {value -1.0}}", "{work_time {value inf}}", "{action_start_count {value 101}}",
                                "{action_start_count {value -1}}"}) {
        auto bad = xIo::xSdl::eReader::FromText(refused, "@/saves/x.sav");
        EXPECT_THROW(fresh.Load(bad), xIo::xSdl::EFormat) << refused;
    }
    EXPECT_EQ(fresh.GetWorkTime(), 30.0f);
    EXPECT_EQ(fresh.GetStartCount(), 3);
}

TEST_F(ServiceCommoditiesTest, AnUpgradeCostsTheTargetsRecruitingPriceByTheUnitsLevel) {
    // This has to be asked before any unit is linked, because the link stays on the shared
    // commodity.
    EXPECT_EQ(Gold(Upgrade()), 200.0f) << "no upgrading unit: the paladin's recruiting price";
    struct Case {
        int level;
        float price;
    };
    // Against the paladin's 200, level 1 pays half, level 3 the whole and level 5 one and a half
    // times: each level adds 50.
    for (const Case c : {Case{1, 100.0f}, Case{3, 200.0f}, Case{5, 300.0f}}) {
        Upgrade().SetUpgradingUnit(Hero("hero_warrior", "red", c.level));
        EXPECT_EQ(Gold(Upgrade()), c.price) << c.level;
    }
    Upgrade().SetUpgradingUnit(Place("castle", "red"));
    EXPECT_EQ(Gold(Upgrade()), 200.0f) << "a unit without level pays the base";
    CommodityUnitUpgrade nowhere;
    nowhere.SetTargetEntity("hero_nobody");
    EXPECT_EQ(Gold(nowhere), 0.0f) << "a type no shop sells";
    // Nothing was marked set, so each block is empty, and the target given above is not part of
    // the saved form.
    EXPECT_EQ(xIo::xSdl::StoreText([&](xIo::xSdl::eWriter& w) { nowhere.Save(w); }), "{commodity_base\n\t{cost}\n\t{production_time}\n\t{max_count}\n\t{is_enabled}\n\t{id}\n}\n");
}

TEST_F(ServiceCommoditiesTest, UnitsFindTheirUpgradesInTheGuildsOfTheirKingdom) {
    xEntity::eEntity* warrior = Hero("hero_warrior", "red", 1);
    UnitUpgradeOffers offers;
    GetUnitUpgradeOffers(false, warrior, offers);
    // The warrior has one offer because the tavern of SetUp is red's only guild so far.
    ASSERT_EQ(offers.Size(), 1);
    EXPECT_EQ(offers[0].building, tavern);
    EXPECT_EQ(offers[0].commodity, &Upgrade());
    EXPECT_EQ(Upgrade().GetUpgradingUnit(), warrior) << "the search linked the unit";
    EXPECT_EQ(Offers(Hero("hero_warrior", "blue")), 0) << "blue has no guild";
    EXPECT_EQ(Offers(Hero("hero_paladin", "red")), 0) << "no upgrade from a paladin";
    EXPECT_EQ(Offers(nullptr), 0);
    // Five guilds of red: the first four are offered.
    for (int i = 0; i < 4; ++i) Place("tavern", "red");
    // With the tavern of SetUp there are five guilds, one more than the list gives room for.
    EXPECT_EQ(Offers(warrior), 4);

    // Knocked back, dead or sheltered: none.
    xEntity::eEntity* flying = Hero("hero_warrior", "red");
    auto* knockback = static_cast<Game::Knockback*>(flying->ExtenderCreate(Game::Knockback::NAME));
    ASSERT_NE(knockback, nullptr);
    // The state is loaded as text, which makes the knockback active without any blow or movement.
    LoadInto(*knockback, "{active true}");
    xEntity::eEntity* dead = Hero("hero_warrior", "red");
    Game::FindExtender<Game::Death>(dead)->Die();
    xEntity::eEntity* sheltered = Hero("hero_warrior", "red");
    Game::Unit::FromEntity(sheltered)->EnterBuilding();
    // Five guilds of red are standing and the type has an upgrade, as the warrior above showed, so
    // the zero comes from the state of each unit.
    for (xEntity::eEntity* unit : {flying, dead, sheltered}) EXPECT_EQ(Offers(unit), 0) << xEntity::Name(unit);
}

TEST_F(ServiceCommoditiesTest, AGuildSellsNoUpgradeWhileItCannotRecruitTheTarget) {
    xEntity::eEntity* warrior = Hero("hero_warrior", "red");
    // The yes at the start is the ground for the refusals below: tavern and target are right, and
    // only what the test changes can turn the answer.
    EXPECT_TRUE(CanRecruitUnitType(false, tavern, "hero_paladin"));
    EXPECT_TRUE(CanBuildingRecruitUnitType(nullptr, tavern, "hero_paladin")) << "the grave manager's question";
    Game::PrerequisiteInfoList list;
    // Linked by hand, as no search for offers has run yet; the price line below is for this unit's
    // level.
    Upgrade().SetUpgradingUnit(warrior);
    Upgrade().GetPrerequisites(false, list, tavern);
    ASSERT_EQ(list.Size(), 2);
    EXPECT_EQ(list[0].type, Game::PT_MAX_COUNT);
    // The tavern may house one paladin, so a single member of that type fills it.
    EXPECT_EQ(list[0].value, 1.0f);
    EXPECT_TRUE(list[0].satisfied);
    EXPECT_EQ(list[1].type, Game::PT_PRICE);
    EXPECT_EQ(list[1].value, 100.0f) << "the price for the level-1 warrior";
    EXPECT_TRUE(list[1].satisfied);

    // The guild is full of paladins: it recruits none and upgrades none.
    Of(tavern).AddUnit(Hero("hero_paladin", "red"));
    EXPECT_FALSE(CanRecruitUnitType(false, tavern, "hero_paladin"));
    EXPECT_FALSE(Upgrade().IsAvailable(false, tavern));
    EXPECT_EQ(Offers(warrior), 0);
    Of(tavern).RemoveGuildUnit(Of(tavern).GuildMembers()[0]);
    // The list of recruits is rebuilt after the paladin left and before the upgrade is asked about
    // again, because the upgrade rests on what the building can recruit.
    SellerOf(tavern).RebuildPriceList(CT_UNIT);
    EXPECT_TRUE(Upgrade().IsAvailable(false, tavern));
    // Being upgraded, it recruits nobody.
    ASSERT_TRUE(Game::Upgrades::FromEntity(tavern)->UpgradeTo(1, false));
    ASSERT_TRUE(Of(tavern).IsUpgrading());
    EXPECT_FALSE(CanRecruitUnitType(false, tavern, "hero_paladin"));
    // The building's state changed after the list of upgrades was made, so the list is renewed
    // before offers are searched.
    SellerOf(tavern).RebuildPriceList(CT_UNIT_UPGRADE);
    EXPECT_EQ(Offers(warrior), 0);
    Game::PrerequisiteInfoList after;
    Upgrade().GetPrerequisites(false, after, tavern);
    // The place for a paladin is free again, yet the first line is unmet: an upgrade of the
    // building closes recruiting as a full house does.
    EXPECT_FALSE(after[0].satisfied);
    EXPECT_FALSE(CanRecruitUnitType(false, nullptr, "hero_paladin"));
    EXPECT_FALSE(CanRecruitUnitType(false, Place("castle", "red"), "hero_paladin")) << "no seller";
}

}  // namespace
