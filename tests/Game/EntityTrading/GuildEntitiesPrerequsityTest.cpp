// The guild's limit on units of one type: living members, members in their soul phase (reported,
// not counted) and recruits still waiting in the seller's queue.
#include <gtest/gtest.h>

#include "TradingFixture.h"
#include "Game/Death/Deaths/UnitDeath.h"
#include "Game/EntityTrading/Commodities/CommodityType.h"
#include "Game/EntityTrading/GuildEntitiesPrerequsity.h"
#include "Game/EntityTrading/RecruitHeroOrderCallback.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Units/Unit.h"
#include "support/SdlRoundTrip.h"

namespace {

using Game::GuildEntitiesPrerequsity;

// Every test asks a limit built by Limit() about one tavern of "red". Units get into the count in
// three ways: put straight into the guild by Member(), waiting as a recruit order at the tavern's
// seller, or joining through Revive().
class GuildEntitiesPrerequsityTest : public TradingTest::TradingFixture {
protected:
    void SetUp() override {
        TradingFixture::SetUp();
    
        tavern = Place("tavern", "red");
        Kingdoms().FindKingdomByName("red")->SetTreasure(Game::TreasureKeeper::MONEY, 5000.0f);
    }
    // The limit is held as a float while Count() gives a whole number. A negative maximum means no
    // limit and zero refuses everybody.
    static GuildEntitiesPrerequsity Limit(float max) {
        GuildEntitiesPrerequsity p;
        p.raw = "hero_warrior";
        p.maxCount = max;
        return p;
    }
    xEntity::eEntity* Member() {
        xEntity::eEntity* unit = Spawn("hero_warrior");
        Of(tavern).AddUnit(unit);
        return unit;
    }
    xEntity::eEntity* tavern = nullptr;
};

TEST_F(GuildEntitiesPrerequsityTest, MembersSoulsAndQueuedRecruitsCount) {
    Member();
    Member();
    xEntity::eEntity* soul = Spawn("hero_warrior");
    auto* death = Game::FindExtender<Game::UnitDeath>(soul);
    ASSERT_NE(death, nullptr);
    // The phase is set before AddUnit, so the guild already holds him as a soul when the count is
    // taken.
    death->SetPhase(Game::UnitDeath::SOUL);
    Of(tavern).AddUnit(soul);
    ASSERT_TRUE(Game::Death::IsInPhase7(soul));
    SellerOf(tavern).MakeTradeOrder(eTag("hero_warrior"), Game::Trading::CT_UNIT, *Kingdoms().FindKingdomByName("red"),
                                    Game::Trading::RecruitHeroOrderCallback(tavern), nullptr);
    // Capturing starts only here, so the first line read below comes from counting and not from
    // the setup.
    xConsole::eCapture console;
    // Two living members and one queued recruit make 3; with the soul counted it would be 4.
    EXPECT_EQ(Limit(3.0f).Count(tavern), 3);
    // The comparison is strict: 3 counted against a limit of 3 leaves no room for another, while 3
    // against 4 does.
    EXPECT_FALSE(Limit(3.0f).Check(false, tavern));
    EXPECT_TRUE(Limit(4.0f).Check(false, tavern));
    ASSERT_FALSE(console.Lines().empty());
    EXPECT_EQ(console.Lines()[0], "Guild has SOUL ENTITY {name = " + xEntity::Name(soul) + "}");
}

TEST_F(GuildEntitiesPrerequsityTest, AHeroBoughtBackRisesBeforeHisGuildTakesHimSoItCountsNoSoul) {
    Member();
    xEntity::eEntity* hero = Place("hero_warrior", "red");
    auto* death = Game::FindExtender<Game::UnitDeath>(hero);
    ASSERT_NE(death, nullptr);
    death->SetPhase(Game::UnitDeath::SOUL);
    xConsole::eCapture console;
    // The test never calls AddUnit for the hero: after Revive the tavern owns him. The count of 2
    // is Member() and the hero. Had he been counted as a soul, the console would hold a SOUL
    // ENTITY line.
    death->Revive(false);
    EXPECT_EQ(death->GetPhase(), Game::UnitDeath::UNIT_RESURRECTION);
    EXPECT_EQ(Game::Unit::GetOwnerBuilding(hero), tavern) << "the tavern recruits warriors";
    EXPECT_TRUE(Of(tavern).GuildMembers().Contains(hero));
    EXPECT_EQ(Limit(3.0f).Count(tavern), 2);
    for (const std::string& line : console.Lines()) EXPECT_EQ(line.find("SOUL ENTITY"), std::string::npos) << line;
}

// With nobody in the guild the count is 0, and 0 is not below 0, so a zero limit refuses even
// then. Without a building the answer is no, however high the limit.
TEST_F(GuildEntitiesPrerequsityTest, ZeroNeverAllowsAndBelowZeroSetsNoLimit) {
    EXPECT_FALSE(Limit(0.0f).Check(false, tavern)) << "even an empty guild";
    Member();
    EXPECT_TRUE(Limit(-1.0f).Check(false, tavern));
    EXPECT_FALSE(Limit(5.0f).Check(false, nullptr));
    Game::PrerequisiteInfoList list;
    Limit(2.0f).Describe(false, list, tavern);
    ASSERT_EQ(list.Size(), 1);
    EXPECT_EQ(list[0].type, Game::PT_MAX_COUNT);
    EXPECT_TRUE(list[0].satisfied);
    xConsole::eCapture console;
    // The list is used again on purpose: without a building Describe adds no line to the one
    // already there and reports once to the console.
    Limit(2.0f).Describe(false, list, nullptr);
    EXPECT_EQ(list.Size(), 1);
    EXPECT_EQ(console.Lines().size(), 1u);
}

TEST_F(GuildEntitiesPrerequsityTest, TheSavedFormHoldsTypeAndCount) {
    GuildEntitiesPrerequsity original = Limit(3.0f);
    // The second object starts with default values, so both fields checked below must have come
    // through the text.
    GuildEntitiesPrerequsity loaded;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(
        original, loaded, [](auto& x, xIo::xSdl::eWriter& w) { x.Save(w); }, [](auto& x, xIo::xSdl::eReader& r) { x.Load(r); }));
    EXPECT_EQ(loaded.raw, "hero_warrior");
    EXPECT_FLOAT_EQ(loaded.maxCount, 3.0f);
}

}  // namespace
