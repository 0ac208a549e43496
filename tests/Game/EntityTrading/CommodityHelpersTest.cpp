// The conditions a good waits for: a quest, gold, heroes, a number of buildings and an invention,
// with their saved form and the lines they add to a good's prerequisites.
#include <gtest/gtest.h>

#include "TradingFixture.h"
#include "Game/EntityTrading/Commodities/CommodityInvention.h"
#include "Game/EntityTrading/Prerequisites/CommodityBuildingCountHelper.h"
#include "Game/EntityTrading/Prerequisites/CommodityBuildingHelper.h"
#include "Game/EntityTrading/Prerequisites/CommodityHeroesHelper.h"
#include "Game/EntityTrading/Prerequisites/CommodityInventionHelper.h"
#include "Game/EntityTrading/Prerequisites/CommodityMoneyHelper.h"
#include "Game/EntityTrading/Prerequisites/CommodityQuestHelper.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/QuestManagement/Quests.h"
#include "Game/QuestManagement/RegisterQuestManagement.h"
#include "support/SdlRoundTrip.h"

namespace {

using namespace Game::Trading;

// Rebuilds the scene so that quests exist in it, then gives the helpers two kingdoms to be judged
// by. Each test makes a bare helper and asks it directly, mostly without a commodity around it.
class CommodityHelpersTest : public TradingTest::TradingFixture {
protected:
    void SetUp() override {
        TradingFixture::SetUp();
        // The scene again, now with its quests.
        Game::RegisterQuestManagement();
        // Has to follow the registration, since the base SetUp ran before quest management was
        // known. The kingdoms are added afterwards so that they belong to the new scene.
        OpenScene();
        AddKingdoms({"red", "blue"});
        // Red's 100 gold is the amount the gold test measures against.
        Kingdoms().FindKingdomByName("red")->SetTreasure(Game::TreasureKeeper::MONEY, 100.0f);
    }
};

// An empty or blank id means no condition, but an id that names no quest is refused: a mistyped id
// blocks the good and is reported, and does not make it free.
TEST_F(CommodityHelpersTest, AQuestMustBeWonAndAMissingOneIsLogged) {
    CommodityQuestHelper quest;
    EXPECT_TRUE(quest.IsAllowed(false, nullptr)) << "no quest";
    quest.Param().Set(" ");
    EXPECT_TRUE(quest.IsAllowed(false, nullptr)) << "a single blank";
    Game::Quests::Get()->Add("rescue");
    quest.Param().Set("rescue");
    EXPECT_FALSE(quest.IsAllowed(false, nullptr)) << "still running";
    Game::PrerequsityData data;
    // The line is filled even though the quest is not won, so the player can be shown what is
    // missing.
    quest.GetPrerequsityData(false, nullptr, data);
    EXPECT_EQ(data.type, Game::PT_QUEST);
    EXPECT_EQ(data.name, "rescue");
    quest.Param().Set("lost");
    // Opened just before the failing lookup, so the two lines are all that this call prints.
    xConsole::eCapture console;
    EXPECT_FALSE(quest.IsAllowed(false, nullptr));
    EXPECT_EQ(console.Lines(), (std::vector<string>{"Error: CommodityQuestHelper::IsAllowed function can not find quest <lost>",
                                                    "Please check commodities prerequisites"}));
}

// Exactly the asked amount is enough: 100 of 100 passes and 100.5 does not. With neither entity
// nor current player there is nobody to check and the answer is yes, but an entity whose kingdom
// is missing or unknown gets a no.
TEST_F(CommodityHelpersTest, GoldIsTheKingdomsOrAllowedWithoutAnyone) {
    CommodityMoneyHelper money;
    money.Param().Set(100.0f);
    EXPECT_TRUE(money.IsAllowed(true, nullptr)) << "no entity and no current player";
    xEntity::eEntity* red = Place("stall", "red");
    EXPECT_TRUE(money.IsAllowed(false, red));
    money.Param().Set(100.5f);
    EXPECT_FALSE(money.IsAllowed(false, red));
    EXPECT_FALSE(money.IsAllowed(false, Place("stall"))) << "no kingdom";
    EXPECT_FALSE(money.IsAllowed(false, Place("stall", "green"))) << "a kingdom the mission does not hold";
    Game::PrerequsityData data;
    money.GetPrerequsityData(false, red, data);
    EXPECT_EQ(data.type, Game::PT_GOLD);
    EXPECT_FLOAT_EQ(data.value, 100.5f);
    EXPECT_FALSE(data.satisfied);
}

// The number of heroes is not the whole condition: the kingdom must own a building even when 0
// heroes are asked. That is why a default helper refuses the walker and passes the stall.
TEST_F(CommodityHelpersTest, HeroesNeedAKingdomWithBuildings) {
    CommodityHeroesHelper heroes;
    // A kingdom without buildings fails even for no heroes.
    xEntity::eEntity* walker = Place("walker");
    Game::EntityNationality::Find(walker);
    EXPECT_FALSE(heroes.IsAllowed(false, walker)) << "no nationality";
    EXPECT_FALSE(heroes.IsAllowed(true, nullptr)) << "no current player: an empty kingdom owns nothing";
    xEntity::eEntity* stall = Place("stall", "red");
    EXPECT_TRUE(heroes.IsAllowed(false, stall)) << "one building, 0 heroes asked";
    EXPECT_FALSE(heroes.IsAllowed(false, nullptr)) << "no entity, not for the current player";
    heroes.Param().Set(1);
    // The same stall fails once a hero is asked, since it has none to count.
    EXPECT_FALSE(heroes.IsAllowed(false, stall));
}

// Seen as unsigned, -1 is the largest value, so any real count lies below it; no count lies below
// 0. With a limit of 2, one stall passes (1 < 2) and the second one blocks (2 < 2 is false).
TEST_F(CommodityHelpersTest, ABuildingCountLimitCountsUnsigned) {
    CommodityBuildingCountHelper count;
    count.type = xEntity::xRaw::eId("stall");
    xEntity::eEntity* stall = Place("stall", "red");
    EXPECT_TRUE(count.IsAllowed(false, stall)) << "-1 never blocks";
    count.limit = 0;
    EXPECT_FALSE(count.IsAllowed(false, stall)) << "0 always blocks";
    count.limit = 2;
    EXPECT_TRUE(count.IsAllowed(false, stall));
    Place("stall", "red");
    EXPECT_FALSE(count.IsAllowed(false, stall));
    EXPECT_FALSE(count.IsAllowed(false, nullptr));
}

// Two separate questions: IsAllowed asks whether the invention has been made,
// AllInventionCommoditiesEnabled whether the shops hold a disabled offer of it. An invention sold
// nowhere passes the second.
TEST_F(CommodityHelpersTest, AnInventionOfferedOnlyDisabledDisablesWhatNeedsIt) {
    CommodityInventionHelper invention;
    EXPECT_TRUE(invention.IsAllowed(false, nullptr)) << "no invention needed";
    invention.SetInventionName("fire_arrows");
    EXPECT_FALSE(invention.IsAllowed(false, nullptr)) << "not made";
    EXPECT_TRUE(invention.AllInventionCommoditiesEnabled()) << "sold nowhere";
    PriceListBase* list = TheShops().Item(0)->GetPriceList(CT_INVENTION);
    ASSERT_NE(list, nullptr);
    auto* offer = CommodityInvention::Cast(list->Add("fire_arrows_research"));
    ASSERT_NE(offer, nullptr);
    // The offer's id is "fire_arrows_research", so the helper has to find it by the invention it
    // sells and not by its id.
    offer->SetInvention(eTag("fire_arrows"));
    EXPECT_TRUE(invention.AllInventionCommoditiesEnabled());
    // Add put the offer at the end of the list, so the last index is the one to turn off.
    list->Turn(list->Count() - 1, false);
    EXPECT_FALSE(invention.AllInventionCommoditiesEnabled());
}

// Saving and loading go through lambdas here, which call the helpers' own Save and Load.
TEST_F(CommodityHelpersTest, EachHelperKeepsItsParameterUnderItsKey) {
    CommodityMoneyHelper money;
    money.Param().Set(40.0f);
    // Without the mark the amount would not be written, and the loaded helper would keep its
    // default.
    money.Param().MarkSet();
    CommodityMoneyHelper loaded;
    std::string text;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(
        money, loaded, [](auto& x, xIo::xSdl::eWriter& w) { x.Save(w); }, [](auto& x, xIo::xSdl::eReader& r) { x.Load(r); }, &text));
    EXPECT_FLOAT_EQ(loaded.GetGold(), 40.0f);
    CommodityInventionHelper invention;
    invention.SetInventionName("fire_arrows");
    invention.Param().MarkSet();
    CommodityInventionHelper inventionLoaded;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(
        invention, inventionLoaded, [](auto& x, xIo::xSdl::eWriter& w) { x.Save(w); }, [](auto& x, xIo::xSdl::eReader& r) { x.Load(r); }));
    // The tag is held apart from the name parameter, so Load has to renew it; otherwise the helper
    // would know the name and look for the wrong invention.
    EXPECT_EQ(inventionLoaded.GetInvention(), eTag("fire_arrows")) << "the tag follows the loaded name";
}

// The text is only the stored form; the checks run on the entries parsed from it. Load must
// therefore parse again, or the loaded helper would have a text but no entries and ask for
// nothing.
TEST_F(CommodityHelpersTest, TheBuildingsHelperParsesWhatItLoads) {
    CommodityBuildingHelper buildings;
    buildings.SetBuildings("stall_2 tavern_1");
    buildings.Param().MarkSet();
    CommodityBuildingHelper loaded;
    std::string text;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(
        buildings, loaded, [](auto& x, xIo::xSdl::eWriter& w) { x.Save(w); }, [](auto& x, xIo::xSdl::eReader& r) { x.Load(r); }, &text));
    ASSERT_EQ(loaded.GetEntries().size(), 2u);
    EXPECT_EQ(loaded.GetEntries()[0].type.Text(), "stall");
    // Red does own a stall, so the refusal shows that owning the type is not enough when the type
    // has no upgrade levels to compare with.
    EXPECT_FALSE(loaded.Check(false, Place("stall", "red"))) << "a building without upgrades is not counted";
}

}  // namespace
