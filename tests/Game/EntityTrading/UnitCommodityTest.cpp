// The hero a guild recruits: the guild limit of its "Max count" (members and recruits on order),
// the two lines it shows, the price line of any commodity, and the switch that takes it off sale.
#include "Game/EntityTrading/Commodities/CommodityUnit.h"

#include <gtest/gtest.h>

#include "Game/EntityTrading/RecruitHeroOrderCallback.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/PlayerManagement/PlayerSelection.h"
#include "TradingFixture.h"
#include "engine/dda/Path.h"
#include "engine/dda/PageRequest.h"

namespace {

using namespace Game::Trading;
using Game::TreasureKeeper;

// All tests work on one offer, the warrior at 100 gold with a limit of three, seen from a tavern
// of kingdom red.
class UnitCommodityTest : public TradingTest::TradingFixture {
protected:
    // The base SetUp has to run first, since it opens the scene and adds the kingdom that Place
    // and Red need. 150 gold pays for one warrior at 100, not for two.
    void SetUp() override {
        TradingFixture::SetUp();
        tavern = Place("tavern", "red");
        Red().SetTreasure(TreasureKeeper::MONEY, 150.0f);
    }
    static Game::Kingdom& Red() { return *Kingdoms().FindKingdomByName("red"); }
    // Gives the offer held by the shop settings, not a copy kept by the tavern, so an edit made
    // through it shows in later calls. The lookup is dereferenced unchecked: the sample must
    // contain this offer.
    static CommodityUnit& Warrior() {
        return *CommodityUnit::Cast(TheShops().FindShop("tavern")->FindCommodity(CT_UNIT, eTag("hero_warrior")));
    }
    // Puts a spawned warrior straight into the guild, with no order and no payment, so he counts
    // as a member at once.
    void Member() { Of(tavern).AddUnit(Spawn("hero_warrior")); }
    xEntity::eEntity* tavern = nullptr;
};

TEST_F(UnitCommodityTest, MaxCountThreeRecruitsWhileTheGuildHoldsTwo) {
    EXPECT_EQ(Warrior().GetMaxCount(), 3) << "the sample's limit";
    Member();
    // No time passes in this test, so the order stays queued and keeps counting: 1 member + 1
    // order = 2, below 3.
    SellerOf(tavern).MakeTradeOrder(eTag("hero_warrior"), CT_UNIT, Red(), RecruitHeroOrderCallback(tavern), nullptr);
    EXPECT_TRUE(Warrior().IsAvailable(false, tavern)) << "one member and one recruit on order";
    Member();
    EXPECT_FALSE(Warrior().IsAvailable(false, tavern)) << "two members and the recruit make three";
    // The seller keeps a price list of its own, so it is rebuilt here before the lookup; the
    // unavailable warrior is then missing from it.
    SellerOf(tavern).RebuildPriceList(CT_UNIT);
    EXPECT_EQ(SellerOf(tavern).FindCommodity(eTag("hero_warrior"), CT_UNIT), nullptr);
    // The limit follows the max count as the editor changes it.
    ASSERT_TRUE(xDda::EditValue(Warrior(), xDda::MakePath({"max count"}), xDda::eValue::Of(4)));
    // The limit is derived from the max count, so the edit to 4 reaches it without a separate
    // call. With 2 members + 1 order = 3, there is room again.
    EXPECT_EQ(Warrior().GetGuildLimit().maxCount, 4.0f);
    EXPECT_EQ(Warrior().GetGuildLimit().raw, "hero_warrior");
    EXPECT_TRUE(Warrior().IsAvailable(false, tavern));
}

TEST_F(UnitCommodityTest, ADisabledUnitIsNotAvailableWhateverTheGuildHolds) {
    Warrior().SetEnabled(false);
    // The guild is empty, so the limit itself passes; the refusal on the next line can come only
    // from the switch.
    EXPECT_TRUE(Warrior().GetGuildLimit().Check(false, tavern));
    EXPECT_FALSE(Warrior().IsAvailable(false, tavern));
}

TEST_F(UnitCommodityTest, ThePrerequisiteListAlwaysEndsWithTwoLines) {
    ASSERT_TRUE(SetCurrentPlayer("red"));
    Game::PrerequisiteInfoList list;
    // Five stale lines go in to show that the call cuts the list to two and overwrites what it
    // keeps, rather than appending.
    for (int i = 0; i < 5; ++i) list.Append(Game::PrerequsityData{Game::PT_QUEST, 1.0f, "old", true});
    Member();
    Member();
    Member();
    Warrior().GetPrerequisites(true, list, tavern);
    ASSERT_EQ(list.Size(), 2);
    EXPECT_EQ(list[0].type, Game::PT_PRICE);
    EXPECT_EQ(list[0].value, 100.0f);
    EXPECT_TRUE(list[0].name.empty()) << "a fresh line";
    EXPECT_TRUE(list[0].satisfied) << "red holds 150 gold";
    EXPECT_EQ(list[1].type, Game::PT_MAX_COUNT);
    EXPECT_EQ(list[1].value, 3.0f);
    EXPECT_FALSE(list[1].satisfied) << "three members fill the guild";
    Game::PrerequisiteInfoList empty;
    // Here the list starts empty and has to grow to two. With false the price stays 0 although the
    // tavern is passed, while AddPriceEntry called directly with the tavern does fill in 100.
    Warrior().GetPrerequisites(false, empty, tavern);
    ASSERT_EQ(empty.Size(), 2);
    EXPECT_EQ(empty[0].type, Game::PT_PRICE);
    EXPECT_EQ(empty[0].value, 0.0f) << "neither entity nor current player: only the type";
}

TEST_F(UnitCommodityTest, ThePriceLineIsMetByTheBuyersGold) {
    struct Case {
        float gold;
        bool met;
    };
    // The price is 100, and gold equal to it is enough: 100 passes and 99 fails.
    for (const Case c : {Case{150.0f, true}, Case{100.0f, true}, Case{99.0f, false}}) {
        Red().SetTreasure(TreasureKeeper::MONEY, c.gold);
        Game::PrerequsityData line;
        Warrior().AddPriceEntry(false, line, tavern);
        EXPECT_EQ(line.type, Game::PT_PRICE);
        EXPECT_EQ(line.value, 100.0f);
        EXPECT_EQ(line.satisfied, c.met) << c.gold;
    }
    Game::PrerequsityData nobody;
    // This stall is placed without a kingdom, so there is no treasury to measure the price
    // against.
    Warrior().AddPriceEntry(false, nobody, Place("stall"));
    EXPECT_FALSE(nobody.satisfied) << "an entity of no kingdom";
}

}  // namespace
