// Lords in a running mission: the price, who is offered, spawning at a hall's door, counting, and
// storing the heroes back into the profile.
#include "Game/gui/interface/windows/utils/lordHelpers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Game/Campaigns/CampaignsManager.h"
#include "Game/Units/DelayedUnitUpgrade.h"
#include "Game/Utility/SelectionQueries.h"
#include "support/EventRecorder.h"
#include "Game/Death/GraveManager.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Level.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/gui/interface/windows/LordsFixture.h"
#include "engine/core/DebugCapture.h"
#include "engine/core/SetRegistry.h"
#include "engine/entity/Entity.h"

namespace {

using Game::LordRecord;
using MainGameWindowTest::LordsFixture;
using testing::ElementsAre;

// The tests lean on the fixture's first campaign, which holds two records in this order: m1 at
// level 1, then m3 at level 3.
class LordHelpersTest : public LordsFixture {
protected:
    // Collects afresh on each call, so the answer follows whatever the test has just placed,
    // buried or handed to another kingdom. The order of collection is kept, and the ElementsAre
    // checks depend on it.
    static std::vector<std::string> Offered() {
        std::vector<LordRecord> lords;
        Game::Ui::CollectSummonableLords(lords);
        std::vector<std::string> ids;
        for (const LordRecord& lord : lords) ids.push_back(lord.mission.str());
        return ids;
    }
    // The reference points into the live profile, so a value read after StoreKingdomLords is the
    // stored one. The index is a position, not an identity: an upgrade moves m1 from 0 to 1.
    static const LordRecord& Lord(int i) { return Profiles().GetProfile().Statistics().At(0).lords[static_cast<size_t>(i)]; }
};

TEST_F(LordHelpersTest, ThePriceGrowsWithTheLevelByTheCoefficients) {
    EXPECT_FLOAT_EQ(Game::Ui::GetLordCost(200.0f, 1), 100.0f) << "level 1: half the base";
    EXPECT_FLOAT_EQ(Game::Ui::GetLordCost(200.0f, 3), 200.0f) << "level 3: the base";
    // Lord(1) is level 3, whose factor is 1, so the price shows the hire price unchanged.
    EXPECT_FLOAT_EQ(Game::Ui::GetLordPrice(Lord(1)), 200.0f) << "the base is the hire price of the lord's type";
    // With the level 1 coefficient raised from a half to 1.0, the level 1 lord costs 200 instead
    // of 100. The setting is therefore read at each pricing, not once at start.
    xSet::Find("zqLordCostCoefficient_1")->SetText("1.0");
    EXPECT_FLOAT_EQ(Game::Ui::GetLordPrice(Lord(0)), 200.0f);
    // The setting lives in a registry reached through a static lookup, so the override has to be
    // undone here or it would outlast this check.
    xSet::Find("zqLordCostCoefficient_1")->Reset();

    // Tests both sides of the limit for a price of 200: a treasure of 200 is enough, 199 is not.
    Kingdom()->SetTreasure(Game::TreasureKeeper::MONEY, 200.0f);
    EXPECT_TRUE(Game::Ui::CanAffordLord(Lord(1))) << "gold equal to the price";
    Kingdom()->SetTreasure(Game::TreasureKeeper::MONEY, 199.0f);
    EXPECT_FALSE(Game::Ui::CanAffordLord(Lord(1)));
}

TEST_F(LordHelpersTest, ALordAliveOrInTheGraveyardIsNotOffered) {
    using Game::Ui::LordPlace;
    EXPECT_THAT(Offered(), ElementsAre("m1", "m3"));
    EXPECT_EQ(Game::Ui::KingdomLordPlace("m1"), LordPlace::Absent);
    xEntity::eEntity* alive = PlaceLord("m1");
    EXPECT_THAT(Offered(), ElementsAre("m3"));
    EXPECT_EQ(Game::Ui::KingdomLordPlace("m1"), LordPlace::Standing);
    EXPECT_EQ(Game::Ui::CountKingdomLords(red), 1);
    EXPECT_EQ(Game::Ui::CountKingdomLords(blue), 0);

    // The entity still carries the id m1, but it now belongs to blue. Both the offer and
    // KingdomLordPlace go by id and kingdom together, so m1 becomes free for red again.
    Game::EntityNationality::Find(alive)->SetFatherland(blue);
    xEntity::eEntity* dead = PlaceLord("m3", "dead_lord");
    // The same body is added twice, first as red's and then as blue's. The order matters: red's
    // grave must exist before the nationality changes, and the later blue one must not hide it, so
    // m3 stays Fallen for red.
    Game::GraveManager::Get()->AddDeadUnit(dead);
    ASSERT_EQ(Game::GraveManager::Get()->GetDeadCount(red), 1);
    Game::EntityNationality::Find(dead)->SetFatherland(blue);
    Game::GraveManager::Get()->AddDeadUnit(dead);
    EXPECT_THAT(Offered(), ElementsAre("m1")) << "another kingdom's lord does not count; red's dead one does";
    EXPECT_EQ(Game::Ui::KingdomLordPlace("m1"), LordPlace::Absent);
    EXPECT_EQ(Game::Ui::KingdomLordPlace("m3"), LordPlace::Fallen);
}

TEST_F(LordHelpersTest, OutsideACampaignAtMostTwentyEightAreCollected) {
    Game::CampaignStatisticInfo& other = *Profiles().GetProfile().Statistics().FindOrAddCampaign("sample_side");
    // These 28 join m1 and m3, which makes 30 candidates. Two are left out, yet a single report
    // covers them both.
    for (int i = 0; i < 28; ++i) other.FindOrAddLord(eTag("s" + std::to_string(i))).unitType = eTag("hero_lord");
    xDebug::eCapture reports;
    EXPECT_EQ(Offered().size(), 28u);
    EXPECT_THAT(reports.Texts(), ElementsAre("more than 28 lords to summon: the rest are left out"));
}

TEST_F(LordHelpersTest, ASummonedLordStandsAtTheDoorAndIsThePlayersLord) {
    xEntity::eEntity* hall = Place("hall_lords", "red", {10.0f, 10.0f, 0.0f});
    xEntity::eEntity* lord = Game::Ui::SpawnLordAtDoor(Lord(1), hall);
    ASSERT_NE(lord, nullptr);
    // The hall stands at (10, 10) and the lord appears at (10, 6), so he is placed at the door
    // point, four units along negative y, and not at the hall's own origin.
    EXPECT_NEAR(lord->Position().x, 10.0f, 1e-4f);
    EXPECT_NEAR(lord->Position().y, 6.0f, 1e-4f);
    EXPECT_EQ(Game::EntityNationality::Find(lord)->GetFatherland().GetName(), eTag("red"));
    EXPECT_EQ(Game::Unit::FromEntity(lord)->GetLordId(), "m3");
    EXPECT_EQ(Game::FindExtender<Game::Level>(lord)->GetLevel(), 3);

    xEntity::eEntity* doorless = Place("hero_lord", "red");
    // Two calls fail below but one report is expected: a building without a door is reported,
    // while a null building just gives null.
    xDebug::eCapture reports;
    EXPECT_EQ(Game::Ui::SpawnLordAtDoor(Lord(0), doorless), nullptr);
    EXPECT_EQ(Game::Ui::SpawnLordAtDoor(Lord(0), nullptr), nullptr);
    EXPECT_THAT(reports.Texts(), ElementsAre("building without door-p, can not spawn entity at door-p!"));
    // A copy is changed, so the record in the profile keeps its real type.
    LordRecord unknown = Lord(0);
    unknown.unitType = eTag("no_such_type");
    EXPECT_EQ(Game::Ui::SpawnLordAtOrigin(unknown), nullptr);
}

TEST_F(LordHelpersTest, TheKingdomsLordsAreStoredIntoTheRunningCampaign) {
    xEntity::eEntity* hero = PlaceLord("m1");
    Game::FindExtender<Game::Level>(hero)->SetLevel(4);
    Game::Ui::StoreKingdomLords();
    EXPECT_EQ(Lord(0).unitLevel, 1) << "no campaign runs";

    Game::CampaignsManager& campaigns = *Game::Application::Instance().GetCampaignsManager();
    campaigns.LoadCampaignGraph();
    ASSERT_NE(campaigns.SelectCampaign("sample_main"), nullptr);
    // The same call now has a running campaign to write to. m1 takes level 4 from his entity; m3
    // has no entity in the mission, so his record keeps level 3.
    Game::Ui::StoreKingdomLords();
    EXPECT_EQ(Lord(0).unitLevel, 4);
    EXPECT_EQ(Lord(1).unitLevel, 3);
    campaigns.SelectCampaign("");
}

TEST_F(LordHelpersTest, AnUpgradedLordTakesHisRecordInTheRunningCampaignAndIsSelected) {
    Define("hero_lord_knight", R"({extenders {"entitynationality"} {"entityclasses" "unit" "hero"} {"name"} {"level" {maxlevel 10}}
                                               {"unit"}})");
    Game::CampaignsManager& campaigns = *Game::Application::Instance().GetCampaignsManager();
    campaigns.LoadCampaignGraph();
    ASSERT_NE(campaigns.SelectCampaign("sample_main"), nullptr);
    xEntity::eEntity* hero = PlaceLord("m1");
    // The cast gives null both when nothing was created and when the extender is of another type,
    // so the one assertion covers both.
    auto* upgrade = dynamic_cast<Game::DelayedUnitUpgrade*>(hero->ExtenderCreate(Game::DelayedUnitUpgrade::NAME));
    ASSERT_NE(upgrade, nullptr);
    upgrade->Start(0.0f, xEntity::xRaw::eId("hero_lord_knight"), Place("hall_lords", "red"));
    // Recording begins after Start and still catches both events, which shows that the upgrade
    // itself happens in the scene's quant.
    TestSupport::EventRecorder events{Game::DelayedUnitUpgrade::EV_UNIT_UPGRADED, Game::Ui::EV_SELECTION_CHANGED};
    xScene::eScene::the->Quant(16);
    campaigns.SelectCampaign("");
    ASSERT_EQ(events.received.size(), 2u) << "selected (red is the current player's), then announced";
    EXPECT_EQ(events.received[0], Game::Ui::EV_SELECTION_CHANGED);
    const auto& lords = Profiles().GetProfile().Statistics().At(0).lords;
    ASSERT_EQ(lords.size(), 2u);
    EXPECT_EQ(lords[0].mission.str(), "m3");
    EXPECT_EQ(lords[1].mission.str(), "m1") << "the old record dropped, the new one added";
    EXPECT_EQ(lords[1].unitType.str(), "hero_lord_knight");
}

}  // namespace
