// The commands that change a kingdom's shared settings (default flag rewards, tax thresholds):
// their wire form, execution on every peer and only then, what every peer refuses alike, and the
// kingdoms page that issues them.
#include "Game/Kingdoms/KingdomSettingsAction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Game/Kingdoms/MissionFixture.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/DebugCapture.h"
#include "engine/core/Random.h"
#include "engine/dda/PageRequest.h"
#include "engine/dda/Path.h"
#include "engine/dda/Service.h"
#include "engine/net/ApplyUserAction.h"
#include "engine/net/Loopback.h"
#include "engine/net/PeerScenes.h"
#include "engine/net/UserActionFactory.h"
#include "support/TempFolder.h"

namespace {

namespace Loopback = Game::Multiplayer::Loopback;
using Game::Kingdom;

// Gives each test a mission with k1 and k2. Most tests change k1 and use k2 to show that a command
// reaches only the kingdom it names.
class KingdomSettingsTest : public KingdomsTest::MissionFixture {
protected:
    void SetUp() override {
        MissionFixture::SetUp();
        AddKingdoms({"k1", "k2"});
    }
    void TearDown() override {
        // Only some tests start a multiplayer game, hence the question first. The game is ended
        // before the base fixture takes the mission down.
        if (Game::Multiplayer::Initialized()) Game::Multiplayer::Done();
        MissionFixture::TearDown();
    }
    // Looks the kingdom up anew on each call, so no pointer is held from one mission to the next.
    // The result is dereferenced unchecked: k1 must exist.
    static Kingdom& K1() { return *Kingdoms().FindKingdomByName("k1"); }
    // Runs the queued commands.
    static void Execute() { Game::Multiplayer::Update(16, 16); }
    static void StartMultiplayer() { Game::Multiplayer::Init("Tarvane2", eCRC(), "@/user_content/", "user_content", "1.0", nullptr); }
};

TEST_F(KingdomSettingsTest, ACommandChangesTheKingdomOnlyWhenItExecutes) {
    K1().SetMinDutyMoneyByUser(250.0f);
    K1().SetMinCollectMoneyByUser(40.0f);
    K1().SetDefFlagCostByUser(Kingdom::FLAG_EXPLORE, 75.0f);
    // The ByUser setters only queue a command. Until Execute runs, the kingdom still shows its
    // starting values, 100 for the threshold and 0 for the flag reward.
    EXPECT_FLOAT_EQ(K1().GetMinDutyMoney(), 100.0f);
    EXPECT_FLOAT_EQ(K1().GetDefFlagCost(Kingdom::FLAG_EXPLORE), 0.0f);
    Execute();
    EXPECT_FLOAT_EQ(K1().GetMinDutyMoney(), 250.0f);
    EXPECT_FLOAT_EQ(K1().GetMinCollectMoney(), 40.0f);
    EXPECT_FLOAT_EQ(K1().GetDefFlagCost(Kingdom::FLAG_EXPLORE), 75.0f);
    EXPECT_FLOAT_EQ(Kingdoms().FindKingdomByName("k2")->GetMinDutyMoney(), 100.0f);
}

TEST_F(KingdomSettingsTest, TheWireFormIsTheNumbersThenTheDescriptor) {
    Game::KingdomDescriptor human(eTag("k1"), true);
    Game::ChangeMinCollectMoneyUserAction collect;
    collect.value = 42.5f;
    collect.kingdom = human;
    Game::ApplyUserAction(collect);
    Game::ChangeFlagDefCostUserAction flag;
    flag.flagKind = Kingdom::FLAG_FEAR;
    flag.cost = 12.0f;
    flag.kingdom = human;
    Game::ApplyUserAction(flag);
    // Each ApplyUserAction puts one text on the wire at once, before anything is executed, so the
    // two entries stand in the order of the calls.
    ASSERT_EQ(Loopback::Wire().size(), 2u);
    EXPECT_EQ(Loopback::Wire()[0],
              "{action \"ChangeMinCollectMoneyUserAction\" 42.5\n\t{kingdomdescriptor \"k1\"}\n\t{humanplayer true}\n}\n");
    // This command carries two numbers, the flag kind and then the cost; FLAG_FEAR is written as
    // its number, 2.
    EXPECT_EQ(Loopback::Wire()[1],
              "{action \"ChangeFlagDefCostUserAction\" 2 12.0\n\t{kingdomdescriptor \"k1\"}\n\t{humanplayer true}\n}\n");
    Execute();
    EXPECT_FLOAT_EQ(K1().GetMinCollectMoney(), 42.5f);
    EXPECT_FLOAT_EQ(K1().GetDefFlagCost(Kingdom::FLAG_FEAR), 12.0f);
}

TEST_F(KingdomSettingsTest, WhatAPeerCouldSendWronglyIsRefusedOnEveryPeer) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        int flagKind;
        float value;
        const char* kingdom;
        bool reported;
    };
    // Each row spoils the flag command in one way. The duty command built from the same row has no
    // flag kind, so in the first two rows it is a valid command and must take effect.
    const Case cases[] = {
        {"a flag kind past 3", 4, 10.0f, "k1", true},
        {"a flag kind below 0", -1, 10.0f, "k1", true},
        {"a cost that is no number", 0, nan, "k1", true},
        {"an infinite value", 0, inf, "k1", true},
        {"a kingdom this peer does not hold", 0, 10.0f, "k9", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game::ChangeFlagDefCostUserAction flag;
        flag.flagKind = c.flagKind;
        flag.cost = c.value;
        flag.kingdom = Game::KingdomDescriptor(eTag(c.kingdom));
        Game::ChangeMinDutyMoneyUserAction duty;
        duty.value = c.value;
        duty.kingdom = flag.kingdom;
        // A peer's bytes: this peer would have refused them where they were issued.
        Loopback::Receive(Game::WriteUserAction(flag));
        // Both commands are handed over as received text, which skips the check made on issuing,
        // so the refusal has to come from the execution itself.
        Loopback::Receive(Game::WriteUserAction(duty));
        xConsole::eCapture console;
        Execute();
        // In none of the rows may the flag command do anything, so the rewards of all kinds stay 0
        // throughout.
        for (int kind = 0; kind < Kingdom::FLAG_KINDS; ++kind) EXPECT_FLOAT_EQ(K1().GetDefFlagCost(kind), 0.0f);
        if (std::isfinite(c.value)) {
            // With a finite value the duty command fails only for the unknown kingdom: the k1 rows
            // move the threshold to 10, while the k9 row leaves it at 100.
            EXPECT_FLOAT_EQ(K1().GetMinDutyMoney(), c.kingdom == std::string("k1") ? c.value : 100.0f);
            // Put back directly, without a command, so that the next row starts from 100 again.
            K1().SetMinDutyMoney(100.0f);
        } else {
            EXPECT_FLOAT_EQ(K1().GetMinDutyMoney(), 100.0f);
        }
        // A bad number or flag kind prints something on the console, while a kingdom that is not
        // found is passed over silently.
        EXPECT_EQ(console.Lines().empty(), !c.reported);
    }
}

// The same numbers are refused where the command is issued, with the reason: nothing is sent, so
// no peer runs it and no saved game holds it.
TEST_F(KingdomSettingsTest, ACommandOutOfItsOwnBoundsIsRefusedWhereIssued) {
    const struct {
        const char* name;
        int flagKind;
        float value;
        const char* reason;
    } cases[] = {
        {"a flag kind past 3", 4, 10.0f, "the flag kind 4 is none of 0 to 3"},
        {"a cost that is no number", 0, std::numeric_limits<float>::quiet_NaN(), "the value nan is not a number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The wire still holds what was sent earlier, so the check compares its length with the
        // length before this command instead of expecting it to be empty.
        const std::size_t sent = Loopback::Wire().size();
        // Made anew for each row and before the command is issued, so the single error it holds
        // belongs to this row.
        xDebug::eCapture reports;
        Game::ChangeFlagDefCostUserAction flag;
        flag.flagKind = c.flagKind;
        flag.cost = c.value;
        flag.kingdom = Game::KingdomDescriptor(eTag("k1"));
        Game::ApplyUserAction(flag);
        ASSERT_EQ(reports.Errors().size(), 1u);
        EXPECT_NE(reports.Errors()[0].text.find(c.reason), std::string::npos) << reports.Errors()[0].text;
        EXPECT_EQ(Loopback::Wire().size(), sent);
    }
    // The kingdom's own setter goes the same way: infinity is refused when issued, so Execute
    // finds nothing to run and the threshold stays at 100.
    K1().SetMinDutyMoneyByUser(std::numeric_limits<float>::infinity());
    Execute();
    EXPECT_FLOAT_EQ(K1().GetMinDutyMoney(), 100.0f);
}

TEST_F(KingdomSettingsTest, RegistrationTwiceKeepsTheFirstCreators) {
    const Game::UserActionFactory* factory = Game::REGISTER_USER_ACTION_BaseRegistrator::userActionFactory;
    ASSERT_NE(factory, nullptr);
    const size_t size = factory->Size();
    // The three commands are already registered when the test begins. A second registration must
    // add no entries, which the unchanged size shows.
    Game::KingdomSettingsAction::RegisterAll();
    EXPECT_EQ(factory->Size(), size);
    // The name under which an action is created must equal its ClassName, since that name stands
    // at the head of the wire text and is what a receiver has to go by.
    for (const char* name : {"ChangeFlagDefCostUserAction", "ChangeMinDutyMoneyUserAction", "ChangeMinCollectMoneyUserAction"})
        EXPECT_EQ(factory->Create(name)->ClassName(), name);
}

TEST_F(KingdomSettingsTest, ThePageEditsIssueCommandsWhileALoadSetsTheThresholds) {
    // The path runs through the rows of the kingdoms page: the kingdom, its group, then the
    // property. Editing there takes the same way as the ByUser setters, so a command goes on the
    // wire and the value waits for Execute.
    ASSERT_TRUE(xDda::EditValue(Kingdoms(), xDda::MakePath({"k1", "taxer properties", "1) duty money"}), xDda::eValue::Of(250.0f)));
    EXPECT_FLOAT_EQ(K1().GetMinDutyMoney(), 100.0f) << "not before the command executed";
    ASSERT_EQ(Loopback::Wire().size(), 1u);
    Execute();
    EXPECT_FLOAT_EQ(K1().GetMinDutyMoney(), 250.0f);

    auto reader = xIo::xSdl::eReader::FromText("{k2 {\"taxer properties\" {\"2) collect money\" 60.0}} {color 0xff00ff00}}", "/map/test/test.mi");
    xDda::xService::Load(Kingdoms(), reader);
    // The one entry is the command of the edit above. The load wrote k2's threshold directly; if
    // it issued commands, reading a mission would send its settings to the other peers as well.
    EXPECT_EQ(Loopback::Wire().size(), 1u) << "a load issues nothing";
    EXPECT_FLOAT_EQ(Kingdoms().FindKingdomByName("k2")->GetMinCollectMoney(), 60.0f);
    EXPECT_EQ(Kingdoms().FindKingdomByName("k2")->GetColor(), 0xff00ff00u);

    const xDda::ePage page = xDda::ShowPage(Kingdoms());
    const xDda::ePageRow* color = page.Find(xDda::MakePath({"k1", "color"}));
    ASSERT_NE(color, nullptr);
    EXPECT_EQ(color->info.name, "color_browser");
    EXPECT_NE(page.Find(xDda::MakePath({"k1", "treasures", "count money"})), nullptr);
    EXPECT_NE(page.Find(xDda::MakePath({"k2", "taxer properties", "2) collect money"})), nullptr);
}

TEST_F(KingdomSettingsTest, AMultiplayerGameRefusesPageEditsOfColourAndTreasury) {
    K1().SetTreasure(Kingdom::MONEY, 500.0f);
    StartMultiplayer();
    xConsole::eCapture console;
    // The results of the two edits are not looked at; the refusal is judged by the unchanged
    // colour and gold and by one console line for each edit, in order.
    xDda::EditValue(Kingdoms(), xDda::MakePath({"k1", "color"}), xDda::eValue::Of(eRGBAColor(0xff123456u)));
    xDda::EditValue(Kingdoms(), xDda::MakePath({"k1", "treasures", "count money"}), xDda::eValue::Of(9999.0f));
    EXPECT_EQ(K1().GetColor(), Kingdom::NO_COLOR);
    EXPECT_FLOAT_EQ(K1().Get(Kingdom::MONEY), 500.0f);
    EXPECT_EQ(console.Lines(), (std::vector<string>{"kingdoms: the colour of k1 cannot be edited in a multiplayer game",
                                                    "kingdoms: the treasury of k1 cannot be edited in a multiplayer game"}));
    // Ending the game lifts the refusal: the same treasury path that was turned down above now
    // takes 700.
    Game::Multiplayer::Done();
    xDda::EditValue(Kingdoms(), xDda::MakePath({"k1", "treasures", "count money"}), xDda::eValue::Of(700.0f));
    EXPECT_FLOAT_EQ(K1().Get(Kingdom::MONEY), 700.0f) << "in single play the editor sets it";
}

TEST_F(KingdomSettingsTest, TwoPeersChangeTheThresholdOnlyWhenTheCommandRunsOnBoth) {
    ASSERT_TRUE(MountSample());
    xRnd::Reset();
    // The synced random state is set to a fixed value before the peers load, so that each run of
    // the test starts from the same numbers.
    xRnd::synced.SetState(20240601);
    TestSupport::ScopedProfileFolder profile;
    Loopback::ePeerScenes peers(2);
    ASSERT_TRUE(peers.Load(xScene::eLocation("single_missions/sample")));
    float beforeExecution = 0.0f;
    const auto report = peers.Run(20, 16, [&](int quant) {
        // The command is issued in one quant only, the one numbered 5 of the 20, which leaves the
        // later ones for it to reach both peers and run.
        if (quant != 5) return;
        // Makes peer 1 the issuer. The kingdom is looked up after this switch, so the pointer
        // belongs to whatever mission is current at that moment.
        Loopback::SetLocalPeer(1);
        Kingdom& k1 = *Kingdoms().FindKingdomByName("k1");
        k1.SetMinDutyMoneyByUser(250.0f);
        // Read in the same quant, right after issuing: the value must still be 100, so the issuer
        // may not run ahead of the other peer.
        beforeExecution = k1.GetMinDutyMoney();
    });
    EXPECT_FLOAT_EQ(beforeExecution, 100.0f) << "the issuing peer waits for the command too";
    // The value -1 stands for no difference between the peers during the run. It is asserted
    // first, because the stores below mean little once the peers have parted.
    ASSERT_EQ(report.firstDifference, -1) << report.detail;
    for (int peer = 0; peer < 2; ++peer)
        EXPECT_NE(peers.Store(peer).find("{min_duty_money 250.0}"), std::string::npos) << peer;
}

TEST_F(KingdomSettingsTest, APeerChangingAnotherPeersKingdomIsRefusedOnEveryPeer) {
    ASSERT_TRUE(MountSample());
    xRnd::Reset();
    xRnd::synced.SetState(20240601);
    TestSupport::ScopedProfileFolder profile;
    Loopback::SetLocalPeer(0);
    StartMultiplayer();
    Loopback::ePeerScenes peers(2);
    ASSERT_TRUE(peers.Load(xScene::eLocation("single_missions/sample")));
    // Peer 0 plays k1 and peer 1 plays k2. This is what decides below which of the two commands of
    // peer 1 is allowed.
    Loopback::SetClientKingdom(0, "k1");
    Loopback::SetClientKingdom(1, "k2");
    const auto report = peers.Run(20, 16, [&](int quant) {
        if (quant != 5) return;
        Loopback::SetLocalPeer(1);
        // Both commands leave peer 1 in the same quant with different amounts, so the stored text
        // tells them apart: 300 must appear and 250 must not.
        Kingdoms().FindKingdomByName("k2")->SetMinDutyMoneyByUser(300.0f);  // its own
        Kingdoms().FindKingdomByName("k1")->SetMinDutyMoneyByUser(250.0f);  // the other peer's
    });
    ASSERT_EQ(report.firstDifference, -1) << report.detail;
    // Both peers are searched, since a refusal on only one of them would leave their missions
    // different.
    for (int peer = 0; peer < 2; ++peer) {
        const std::string store = peers.Store(peer);
        EXPECT_NE(store.find("{min_duty_money 300.0}"), std::string::npos) << peer;
        EXPECT_EQ(store.find("{min_duty_money 250.0}"), std::string::npos) << peer;
    }
}

}  // namespace
