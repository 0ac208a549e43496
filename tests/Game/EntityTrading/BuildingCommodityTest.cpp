// The building a player orders: its price by the buildings of the type a kingdom owns and the
// price tunable, its count limit, the highest level it takes from the type's upgrades, the
// questions of the upgrade logic it answers (7000327 with a level's set, the 7000322 veto), the
// lines it shows, the chain of required buildings it is enabled by, its page (without a production
// time) and its saved form.
#include "Game/EntityTrading/Commodities/CommodityBuilding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Game/Buildings/UpgradeEventData.h"
#include "Game/Buildings/Upgrades.h"
#include "Game/Buildings/UpgradesLimitations.h"
#include "Game/EntityTrading/TradingTunables.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/PlayerManagement/PlayerSelection.h"
#include "TradingFixture.h"
#include "engine/core/Event.h"
#include "engine/dda/PageRequest.h"
#include "engine/dda/Path.h"
#include "engine/io/Sdl/StoreText.h"
#include "engine/net/Multiplayer.h"
#include "support/SdlRoundTrip.h"

namespace {

using namespace Game::Trading;
using Game::TreasureKeeper;

// Holds one commodity outside the shops, hall, which most tests question directly. It also answers
// the upgrade events, so the event helpers below reach it without being handed it.
class BuildingCommodityTest : public TradingTest::TradingFixture {
protected:
    // The base fixture is set up first; hall then starts each test as the "hall" type at 125 gold,
    // the figure behind the expected price of 130 further down.
    void SetUp() override {
        TradingFixture::SetUp();
        hall.SetEntityName("hall");
        hall.CostParam().Set(TreasureKeeper::FromGold(125.0f));
    }
    void TearDown() override {
        // The coefficient is shared by all tests and outlives the fixture. The price test leaves
        // it at 2, which would change the prices of later tests without this reset.
        BuildingCostChangeCoefficient().Set(1.0f);
        TradingFixture::TearDown();
    }
    // Asks for the price by kingdom name alone, without an entity, and returns only the money
    // part. A name that no kingdom bears, such as "nobody", works too and counts as owning
    // nothing.
    static float Gold(const Commodity& commodity, const char* kingdom) {
        TreasureKeeper price;
        commodity.GetPrice(price, Game::KingdomDescriptor(eTag(kingdom)), nullptr);
        return price.Get(TreasureKeeper::MONEY);
    }
    // Asks the commodities for the set of a level of the building (7000327).
    static Game::UpgradePrerequsities Requested(xEntity::eEntity* building, int level) {
        // The answer comes back through the pointer in the event data. If no commodity answers,
        // the set stays as constructed, so an empty text in the tests means that nobody filled it.
        Game::UpgradePrerequsities set;
        eEvent(CommodityBuilding::EV_REQUEST_PREREQUISITES, new Game::UpgradePrerequisitesEventData(building, level, &set)).Send();
        return set;
    }
    // Asks whether the building may start its next upgrade (7000322).
    static bool UpgradeAllowed(xEntity::eEntity* building) {
        // The event is kept in a variable because the verdict is read from its data after Send. A
        // building that no commodity objects to comes back allowed.
        eEvent event(CommodityBuilding::EV_CHECK_UPGRADE, new Game::UpgradeCheckEventData(building, false));
        event.Send();
        return event.DataAs<Game::UpgradeCheckEventData>()->allowed;
    }

    CommodityBuilding hall;
};

// The rows fit one rule: each owned building of the type multiplies the base by 1 + 1 /
// coefficient, and the result is rounded to tens. Red owns two: 125 * 2 * 2 = 500, and 33 * 4 =
// 132 gives 130. With coefficient 2 the factor is 1.5: blue's one site gives 150, red's two give
// 225, rounded to 230. A larger coefficient therefore slows the growth.
TEST_F(BuildingCommodityTest, ThePriceGrowsWithTheBuildingsOfTheTypeTheKingdomOwns) {
    // Two sites of red, one of them finished since; blue's one counts for blue only.
    xEntity::eEntity* finished = PlaceSite("hall_site", "red");
    xEntity::eEntity* unfinished = PlaceSite("hall_site", "red");
    PlaceSite("hall_site", "blue");
    // Setting the health does not finish the site by itself in this test; the handler is called by
    // hand so that the building takes note of the new value. The assertions below make sure that
    // one site is finished and one is not, as both must count.
    HealthOf(finished).SetValue(100.0f);
    Of(finished).OnHealthChanged();
    ASSERT_FALSE(Of(finished).InBuild());
    ASSERT_TRUE(Of(unfinished).InBuild());
    CommodityBuilding site;
    site.SetEntityName("hall_site");
    struct Case {
        float base;
        float coefficient;
        const char* kingdom;
        float price;
    };
    for (const Case c : {Case{125.0f, 1.0f, "red", 500.0f}, Case{33.0f, 1.0f, "red", 130.0f}, Case{125.0f, 1.0f, "blue", 250.0f},
                         Case{125.0f, 1.0f, "nobody", 130.0f}, Case{100.0f, 2.0f, "blue", 150.0f}, Case{100.0f, 2.0f, "red", 230.0f}}) {
        site.CostParam().Set(TreasureKeeper::FromGold(c.base));
        // Set anew in each row because the tunable keeps its value from the row before.
        BuildingCostChangeCoefficient().Set(c.coefficient);
        EXPECT_EQ(Gold(site, c.kingdom), c.price) << c.base << " " << c.coefficient << " " << c.kingdom;
    }
    TreasureKeeper price;
    site.GetPrice(price, Game::KingdomDescriptor(eTag("blue")), nullptr);
    EXPECT_TRUE(price.IsEnabled(TreasureKeeper::MONEY));
    // Being enabled and having an amount are separate: wood belongs to the price although its
    // amount is 0.
    EXPECT_TRUE(price.IsEnabled(TreasureKeeper::WOOD)) << "the enabled kinds of the cost";
    EXPECT_EQ(price.Get(TreasureKeeper::WOOD), 0.0f);
}

TEST_F(BuildingCommodityTest, ACoefficientThatIsNoNumberAboveZeroIsRefused) {
    // NaN and infinity need rows of their own: every ordered comparison with NaN is false, so a
    // plain "value <= 0" check would let it through, and infinity is above 0.
    for (float refused : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        // A new capture for each value, so that exactly one line can be expected per refusal.
        xConsole::eCapture console;
        BuildingCostChangeCoefficient().Set(refused);
        EXPECT_EQ(BuildingCostChangeCoefficient().Get(), 1.0f) << refused;
        ASSERT_EQ(console.Lines().size(), 1u) << refused;
        EXPECT_NE(console.Lines()[0].find("zqBuildingCostChangeCoefficient: "), std::string::npos) << console.Text();
        EXPECT_NE(console.Lines()[0].find("refused, the coefficient must be a number above 0"), std::string::npos) << console.Text();
    }
    // The upgrade coefficients have a looser lower bound: 0 is taken, while -0.5 leaves 0.5 to be
    // read. They are put back to 0.5 at the end because TearDown does not reset them.
    for (xSet::eFloat* upgrade : {&UpgradeCostCoefficient1(), &UpgradeCostCoefficient2()}) {
        upgrade->Set(-0.5f);
        EXPECT_EQ(upgrade->Get(), 0.5f);
        upgrade->Set(0.0f);
        EXPECT_EQ(upgrade->Get(), 0.0f) << "an upgrade may cost nothing";
        upgrade->Set(0.5f);
    }
    // The peers' price stays the same in a multiplayer game.
    Game::Multiplayer::Init("Tarvane2", eCRC(), "@/user_content/", "user_content", "1.0", nullptr);
    BuildingCostChangeCoefficient().Set(3.0f);
    EXPECT_EQ(BuildingCostChangeCoefficient().Get(), 1.0f);
    Game::Multiplayer::Done();
}

// The castle only names the kingdom as seller; what counts are red's two halls. The good is
// available while the count is below the limit, so with two halls a limit of 2 already blocks and
// 3 leaves room for one more. A limit of -1 switches the check off.
TEST_F(BuildingCommodityTest, TheCountLimitFollowsTheMaxCountAndMinusOneNeverLimits) {
    xEntity::eEntity* castle = Place("castle", "red");
    Place("hall", "red");
    Place("hall", "red");
    struct Case {
        int maxCount;
        bool available;
    };
    for (const Case c : {Case{-1, true}, Case{0, false}, Case{2, false}, Case{3, true}}) {
        hall.MaxCountParam().Set(c.maxCount);
        EXPECT_EQ(hall.IsAvailable(false, castle), c.available) << c.maxCount;
        // The count helper holds its own copy of the limit, which must agree with the parameter
        // after the check.
        EXPECT_EQ(hall.CountHelper().limit, c.maxCount);
    }
    EXPECT_FALSE(hall.IsAvailable(false, nullptr)) << "no seller, no kingdom to count for";
}

// The level is worked out from the id passed in, not from the commodity's name, which stays "hall"
// throughout. Two steps lead from level 1 to 3; in mission mode the limitation of 2 lowers that
// and also marks the parameter as set. A type without upgrades ends at level 1 with a console
// line.
TEST_F(BuildingCommodityTest, TheHighestLevelFollowsTheTypesUpgrades) {
    hall.OnEntityChanged(xEntity::xRaw::eId("tavern"));
    EXPECT_EQ(hall.GetMaxUpgrade(), 3) << "the sample tavern's two steps";
    EXPECT_FALSE(hall.MaxUpgradeParam().IsSet()) << "global settings";
    // Stored by type in an object outside the commodity, so it has to be there before the next
    // OnEntityChanged, which reads it.
    Game::UpgradesLimitations::Get()->SetMaxUpLevel(xEntity::xRaw::eId("tavern"), 2);
    TheShops().SetType(Shops::MISSION);
    hall.OnEntityChanged(xEntity::xRaw::eId("tavern"));
    EXPECT_EQ(hall.GetMaxUpgrade(), 2) << "the mission's limitation";
    EXPECT_TRUE(hall.MaxUpgradeParam().IsSet());
    xConsole::eCapture console;
    hall.OnEntityChanged(xEntity::xRaw::eId("hall"));
    EXPECT_EQ(hall.GetMaxUpgrade(), 1);
    EXPECT_EQ(console.Lines(), std::vector<std::string>{"Entity <hall> have not building upgrades"});
}

// The level in the event is used directly as the index into the sets, so level 0 gets the first
// one. An index outside the two sets, a building of another type and a null building all leave the
// caller's set untouched.
TEST_F(BuildingCommodityTest, ALevelsSetAnswersTheUpgradeLogicOfItsOwnTypeOnly) {
    xEntity::eEntity* building = Place("hall", "red");
    xEntity::eEntity* other = Place("castle", "red");
    hall.UpgradePrerequisites()[0].Buildings().SetText("castle_1");
    hall.UpgradePrerequisites()[1].Buildings().SetText("hall_2");
    EXPECT_EQ(Requested(building, 0).Buildings().GetText(), "castle_1");
    EXPECT_EQ(Requested(building, 1).Buildings().GetText(), "hall_2");
    EXPECT_EQ(Requested(building, 2).Buildings().GetText(), "") << "two sets held: index 2 changes nothing";
    EXPECT_EQ(Requested(building, -1).Buildings().GetText(), "");
    EXPECT_EQ(Requested(other, 0).Buildings().GetText(), "") << "another type";
    EXPECT_EQ(Requested(nullptr, 0).Buildings().GetText(), "");
}

// The castle is named first and decides the answer: as soon as red owns one the veto is gone,
// while blue's castle does not help red.
TEST_F(BuildingCommodityTest, AnUpgradeIsVetoedWhileTheFirstRequiredBuildingIsMissing) {
    xEntity::eEntity* building = Place("hall", "red");
    xEntity::eEntity* stall = Place("castle", "blue");
    hall.BuildingHelper().SetBuildings("castle_1 hall_1");
    EXPECT_FALSE(UpgradeAllowed(building)) << "red has no castle: the first line (castle) is not met";
    EXPECT_TRUE(UpgradeAllowed(stall)) << "a building of another type is not this commodity's";
    Place("castle", "red");
    EXPECT_TRUE(UpgradeAllowed(building));
    // Gold, heroes, an invention and a quest veto too.
    hall.MoneyHelper().Param().Set(5000.0f);
    EXPECT_FALSE(UpgradeAllowed(building));
    hall.MoneyHelper().Param().Set(0.0f);
    hall.HeroesHelper().Param().Set(1);
    EXPECT_FALSE(UpgradeAllowed(building)) << "no hero in red's guilds";
    hall.HeroesHelper().Param().Set(0);
    hall.InventionHelper().SetInventionName("strong_ale");
    EXPECT_FALSE(UpgradeAllowed(building));
}

// A helper that asks for nothing adds no line, while price and count are listed even for a plain
// commodity. The quest line in the second list was there beforehand, as hall has no quest; it
// proves that GetPrerequisites appends and does not clear.
TEST_F(BuildingCommodityTest, TheLinesFollowTheHelpersThatAskForSomething) {
    ASSERT_TRUE(SetCurrentPlayer("red"));
    xEntity::eEntity* castle = Place("castle", "red");
    Game::PrerequisiteInfoList list;
    hall.GetPrerequisites(true, list, castle);
    ASSERT_EQ(list.Size(), 2) << "nothing asked for: the price and the count";
    EXPECT_EQ(list[0].type, Game::PT_PRICE);
    EXPECT_EQ(list[1].type, Game::PT_MAX_COUNT);
    hall.InventionHelper().SetInventionName("strong_ale");
    hall.MoneyHelper().Param().Set(5.0f);
    hall.HeroesHelper().Param().Set(1);
    // Written with the hall first on purpose: the lines come out with the castle first.
    hall.BuildingHelper().SetBuildings("hall_1 castle_1");
    Game::PrerequisiteInfoList full;
    full.Append(Game::PrerequsityData{Game::PT_QUEST, 0.0f, "kept", true});
    hall.GetPrerequisites(true, full, castle);
    std::vector<int> types;
    for (const Game::PrerequsityData& line : full) types.push_back(line.type);
    EXPECT_EQ(types, (std::vector<int>{Game::PT_QUEST, Game::PT_INVENTION, Game::PT_GOLD, Game::PT_HEROES, Game::PT_BUILDING,
                                       Game::PT_BUILDING, Game::PT_PRICE, Game::PT_MAX_COUNT}))
        << "appended to what the list held";
    EXPECT_EQ(full[4].name, "castle") << "buildings sorted by type";
    EXPECT_TRUE(full[4].satisfied);
    EXPECT_EQ(full[5].name, "hall");
    EXPECT_FALSE(full[5].satisfied);
    // Red owns no hall, so the price does not grow and only the rounding shows.
    EXPECT_EQ(full[6].value, 130.0f) << "125 rounded to tens";
}

// A commodity is enabled only if the goods for its required buildings can themselves be had at the
// required level. The hall needs a level 2 tavern, so the tavern's highest level, its own
// requirements and its enabled state all decide about the hall.
TEST_F(BuildingCommodityTest, EnabledFollowsTheChainOfRequiredBuildings) {
    Shop& castle = *TheShops().FindShop("castle");
    // Dereferenced without a check: the sample castle shop has to sell the tavern, or the test
    // fails here.
    CommodityBuilding& tavern = *CommodityBuilding::Cast(castle.FindCommodity(CT_BUILDING, eTag("tavern")));
    CommodityBuilding& sold = *CommodityBuilding::Cast(castle.GetPriceList(CT_BUILDING)->Add("hall"));
    sold.SetEntityName("hall");
    sold.BuildingHelper().SetBuildings("tavern_2");
    EXPECT_TRUE(sold.IsEnabled());
    tavern.MaxUpgradeParam().Set(1);
    EXPECT_FALSE(sold.IsEnabled()) << "taverns may not reach level 2";
    tavern.MaxUpgradeParam().Set(3);
    // Closes a loop of hall and tavern. The walk has to notice it and answer false with a message,
    // as following the requirements blindly would not end.
    tavern.BuildingHelper().SetBuildings("hall_1");
    {
        xConsole::eCapture console;
        EXPECT_FALSE(sold.IsEnabled()) << "the tavern waits for a hall, which waits for a tavern";
        EXPECT_NE(console.Text().find("requires itself"), std::string::npos) << console.Text();
    }
    // Points the tavern at the castle instead, which breaks the loop and enables the hall again.
    tavern.BuildingHelper().SetBuildings("castle_1");
    EXPECT_TRUE(sold.IsEnabled());
    tavern.SetEnabled(false);
    EXPECT_FALSE(sold.IsEnabled());
    // The seller is in order here, so the refusal comes from the disabled tavern: availability
    // includes being enabled.
    EXPECT_FALSE(sold.IsAvailable(false, Place("castle", "red")));
}

// Covers both directions: the current nested form written by Save, and the flat form that Load
// still accepts.
TEST_F(BuildingCommodityTest, TheSavedFormNestsTheBaseAndKeepsTheLevelSets) {
    TheShops().SetType(Shops::MISSION);
    hall.MaxUpgradeParam().Set(2);
    // The parameters are marked by hand because a value appears in the saved form only for a
    // parameter that is set; an unset one writes an empty block.
    hall.MaxUpgradeParam().MarkSet();
    hall.MoneyHelper().Param().Set(10.0f);
    hall.MoneyHelper().Param().MarkSet();
    hall.EntityNameParam().MarkSet();
    hall.UpgradePrerequisites()[1].Buildings().SetText("castle_1");
    const std::string text = xIo::xSdl::StoreText([&](xIo::xSdl::eWriter& w) { hall.Save(w); });
    for (const char* key : {"{building_base\n\t{entity_base", "{entity_raw\n\t\t{value \"hall\"}", "{invention_helper", "{money_helper\n\t{gold\n\t\t{value 10.0}",
                            "{heroes_helper", "{building_helper", "{quest_helper", "{max_upgrade\n\t{value 2}", "{upgrade_prerequsity 1\n"})
        EXPECT_NE(text.find(key), std::string::npos) << key << "\n" << text;
    CommodityBuilding fresh;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(hall, fresh));
    EXPECT_EQ(fresh.GetEntityName(), "hall");
    EXPECT_EQ(fresh.UpgradePrerequisites()[1].Buildings().GetText(), "castle_1");

    // An index 2 grows two sets to three; 3 and below 0 are passed over; the older flat keys read.
    CommodityBuilding older;
    // Here entity_base and entity_raw stand at the top, without building_base around them. Index 3
    // would be the next free place once index 2 has been added, so its being passed over shows a
    // fixed limit of three sets, not a check for gaps.
    auto reader = xIo::xSdl::eReader::FromText(R"({entity_base {max_count {value 4}}} {entity_raw {value "castle"}}
        {max_upgrade {value 1}} {upgrade_prerequsity 2 {building_prerequsity {buildings "hall_1"}}}
        {upgrade_prerequsity 3 {building_prerequsity {buildings "hall_2"}}} {upgrade_prerequsity -1}
        {quest_helper {quest_id {value "q1"}}})",
                                               "@/saves/x.sav");
    older.Load(reader);
    // The passed-over blocks must still be read to their end, or the reader would stop short and
    // quest_helper after them would be lost.
    EXPECT_TRUE(reader.CheckEOF());
    EXPECT_EQ(older.GetEntityName(), "castle");
    EXPECT_EQ(older.GetMaxCount(), 4);
    EXPECT_EQ(older.GetMaxUpgrade(), 1);
    ASSERT_EQ(older.UpgradePrerequisites().Size(), 3);
    EXPECT_EQ(older.UpgradePrerequisites()[2].Buildings().GetText(), "hall_1");
    EXPECT_EQ(older.QuestHelper().Param().Get(), "q1");
}

// Each edit goes through a page path, as the editor does it, and is then checked on the helper
// behind it. That shows that the page writes into the commodity's own helpers.
TEST_F(BuildingCommodityTest, ThePageEditsTheHelpersTheLevelSetsAndAMissionsLimitation) {
    EXPECT_FALSE(xDda::EditValue(hall, xDda::MakePath({"production time"}), xDda::eValue::Of(30.0f))) << "no production time";
    EXPECT_EQ(hall.GetProductionTime(), 0.0f);
    xConsole::eCapture console;
    // The edit counts as done although the value is not kept: -5 becomes 0, and the console tells
    // why.
    ASSERT_TRUE(xDda::EditValue(hall, xDda::MakePath({"prerequesities", "gold"}), xDda::eValue::Of(-5.0f)));
    EXPECT_EQ(hall.MoneyHelper().GetGold(), 0.0f);
    EXPECT_NE(console.Text().find(" \"gold\" value must be non negative. "), std::string::npos) << console.Text();
    ASSERT_TRUE(xDda::EditValue(hall, xDda::MakePath({"prerequesities", "buildings"}), xDda::eValue::Of(string("castle_1"))));
    ASSERT_EQ(hall.BuildingHelper().GetEntries().size(), 1u);
    // The page numbers the sets from 1, so "2" edits the set at index 1.
    ASSERT_TRUE(xDda::EditValue(hall, xDda::MakePath({"upgrades prerequsity", "2", "buildings"}), xDda::eValue::Of(string("hall_1"))));
    EXPECT_EQ(hall.UpgradePrerequisites()[1].Buildings().GetText(), "hall_1");
    EXPECT_EQ(hall.CountHelper().type, xEntity::xRaw::eId("hall")) << "the count helper follows the page";
    // A mission's highest level becomes the type's limitation.
    TheShops().SetType(Shops::MISSION);
    // Drops the earlier output, so the message found below belongs to the edit of the highest
    // level.
    console.Clear();
    ASSERT_TRUE(xDda::EditValue(hall, xDda::MakePath({"max upgrade"}), xDda::eValue::Of(2)));
    EXPECT_TRUE(hall.MaxUpgradeParam().IsSet());
    // The edit reaches beyond the commodity: the limitation is kept by building type, so it holds
    // for the type and not just for this good.
    EXPECT_EQ(Game::UpgradesLimitations::Get()->GetMaxUpLevel(xEntity::xRaw::eId("hall")), 2);
    EXPECT_NE(console.Text().find("changing max upgrade level limitation for building <hall> by commodity building "), std::string::npos)
        << console.Text();
}

}  // namespace
