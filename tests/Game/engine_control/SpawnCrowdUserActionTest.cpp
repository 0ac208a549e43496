// The console's crowd: where its units stand (one at the point, more spread by the shared
// generator), what every peer refuses alike, its wire form, and two peers in lock-step.
#include "Game/engine_control/SpawnCrowdUserAction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Game/Nationality/EntityNationality.h"
#include "Game/engine_control/SetKingdomTreasureUserAction.h"
#include "engine/core/ConsoleOutput.h"
#include "engine/core/DebugCapture.h"
#include "engine/entity/Entity.h"
#include "engine/io/MemoryStream.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/net/ActionQueue.h"
#include "engine/net/ApplyUserAction.h"
#include "engine/net/Loopback.h"
#include "engine/net/PeerScenes.h"
#include "engine/scene/Land.h"
#include "engine/scene/Location.h"
#include "support/TempFolder.h"
#include "Game/engine_control/ConsoleActionFixture.h"

namespace EngineControlTest {
namespace {

namespace Loopback = Game::Multiplayer::Loopback;
using xConsole::SpawnCrowdUserAction;

// A unit that draws nothing when it spawns, so that the crowd's draws are the generator's only
// ones; the lock-step test takes the sample's warrior, whose mind draws too.
constexpr const char* kUnit = "crowd_unit";
// Used where both peers must also agree on the draws a unit makes for itself.
constexpr const char* kWarrior = "hero_warrior";
constexpr const char* kLevel = "single_missions/sample";

// The units of a definition in the current scene, in list order.
std::vector<const xEntity::eEntity*> Warriors(const char* unit = kUnit) {
    std::vector<const xEntity::eEntity*> found;
    // Deleted entities can still be in the list and are left out. The order is kept because the
    // tests take the units after the earlier count to be the new ones.
    for (const xEntity::eEntity* entity : xScene::eScene::the->Entities())
        if (entity && !entity->Deleted() && entity->RawId().Text() == unit) found.push_back(entity);
    return found;
}

// Only issues the action; nothing stands in the scene until the queue is executed. The height is
// passed as 0, so a unit found at the land's altitude got it from the spawning.
void IssueCrowd(const std::string& unit, const std::string& kingdom, int count, float x, float y) {
    SpawnCrowdUserAction action(unit, kingdom, count);
    action.SetPosition(Vec3(x, y, 0.0f));
    Game::ApplyUserAction(action);
}

class SpawnCrowdTest : public ConsoleActionFixture {
protected:
    // The level comes before the count, so units it may already hold are not taken for spawned
    // ones. The test unit gets the nationality extender because the tests read its kingdom from
    // it.
    void SetUp() override {
        ConsoleActionFixture::SetUp();
        ASSERT_TRUE(MountSample());
        ASSERT_TRUE(LoadLevel(kLevel));
        Define(kUnit, R"({extenders {"entitynationality"}})");
        before = Warriors().size();
    }
    std::size_t before = 0;
};

TEST_F(SpawnCrowdTest, OneUnitStandsOnTheGroundAtThePointWithoutADraw) {
    // The counter tells how many draws the shared generator has made. Peers that draw a different
    // number of times drift apart, so a needless draw matters as much as a wrong position.
    const uint32_t draws = xRnd::synced.Counter();
    IssueCrowd(kUnit, "k2", 1, 40.25f, 20.5f);
    Execute();
    const auto warriors = Warriors();
    ASSERT_EQ(warriors.size(), before + 1);
    const xEntity::eEntity* unit = warriors.back();
    EXPECT_FLOAT_EQ(unit->Position().x, 40.25f);
    EXPECT_FLOAT_EQ(unit->Position().y, 20.5f);
    EXPECT_FLOAT_EQ(unit->Position().z, xScene::LandAltitude(40.25f, 20.5f));
    const auto* nationality = Game::EntityNationality::Find(unit);
    ASSERT_NE(nationality, nullptr);
    EXPECT_EQ(nationality->GetFatherland().GetName().str(), "k2");
    EXPECT_FALSE(nationality->GetFatherland().IsHumanPlayer());
    EXPECT_EQ(xRnd::synced.Counter(), draws) << "one unit draws nothing";
}

TEST_F(SpawnCrowdTest, ACrowdStandsAtTheGeneratorsPointsAroundThePoint) {
    const float x = 30.0f;
    const float y = 35.0f;
    // A copy taken before the crowd executes: it repeats the draws the action will make without
    // moving the shared generator on.
    xRnd::eGenerator expected = xRnd::synced;
    IssueCrowd(kUnit, "k1", 5, x, y);
    Execute();
    const auto warriors = Warriors();
    ASSERT_EQ(warriors.size(), before + 5);
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // Two draws a unit, in hundredths, less 12.5.
        const float ex = x + (static_cast<float>(expected.Rand(2500)) * 0.01f - 12.5f);
        // A statement of its own after x, because the order of the draws is part of the result. A
        // draw of 0 gives -12.5, 1250 gives 0 and 2499, the highest, gives 12.49.
        const float ey = y + (static_cast<float>(expected.Rand(2500)) * 0.01f - 12.5f);
        const Vec3& p = warriors[before + i]->Position();
        EXPECT_FLOAT_EQ(p.x, ex);
        EXPECT_FLOAT_EQ(p.y, ey);
        // Holds the spread to its range apart from the replayed draws: the lower end is reached
        // exactly, the upper stops a hundredth short of 12.5.
        EXPECT_GE(p.x, x - 12.5f);
        EXPECT_LE(p.x, x + 12.49f + 1e-4f);
        EXPECT_FLOAT_EQ(p.z, xScene::LandAltitude(p.x, p.y));
    }
}

TEST_F(SpawnCrowdTest, WhatCannotSpawnIsRefusedWithItsLineAndNoDraw) {
    const struct {
        const char* kingdom;
        int count;
        float x;
        const char* line;
    } cases[] = {
        {"k1", 0, 30.0f, "Count value must be positive."},
        {"k1", -3, 30.0f, "Count value must be positive."},
        {"nope", 5, 30.0f, "Kingdom nope not exist."},
        {"nope", 0, 30.0f, "Kingdom nope not exist."},
    };
    // The last case is wrong in both kingdom and count and gets the kingdom's line, so the kingdom
    // is checked first.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Without this the lines of the case before would still be there and the comparison with a
        // single line would fail.
        console->Clear();
        const uint32_t draws = xRnd::synced.Counter();
        IssueCrowd(kUnit, c.kingdom, c.count, c.x, 30.0f);
        Execute();
        EXPECT_EQ(Lines(), std::vector<std::string>{c.line});
        // With no output the mode reads as -1, so the check fails plainly instead of taking the
        // first piece of an empty list.
        EXPECT_EQ(console->Pieces().empty() ? -1 : console->Pieces().front().mode, xConsole::MODE_ERROR);
        EXPECT_EQ(Warriors().size(), before);
        EXPECT_EQ(xRnd::synced.Counter(), draws);
    }
}

// Numbers out of the crowd's own bounds are refused where it is issued, with the reason, and never
// queued; a peer that sends them anyway is refused alike on every peer when they execute.
TEST_F(SpawnCrowdTest, ACrowdOutOfItsBoundsIsRefusedWhereItIsIssuedAndWhereItExecutes) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        int count;
        float x;
        const char* sent;  // the same numbers as a peer sends them
        const char* reason;
    } cases[] = {
        {1001, 30.0f, "1001 30.0", "a crowd of 1001 is more than 1000"},
        {3, nan, "3 nan", "the point is no finite number inside the world"},
        {3, 1.0e30f, "3 1e30", "the point is no finite number inside the world"},
        {3, -1048570.0f, "3 -1048570.0", "the point is no finite number inside the world"},
    };
    // Each case goes both ways: issued here, where the refusal is a reported error, and received
    // as a peer's text, where it is a console line at execution. The reason is the same, the
    // wording around it is not.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        const uint32_t draws = xRnd::synced.Counter();
        {
            // Captures the reports of the local attempt only; the scope ends before the peer's
            // text arrives.
            xDebug::eCapture reports;
            IssueCrowd(kUnit, "k1", c.count, c.x, 30.0f);
            ASSERT_EQ(reports.Errors().size(), 1u);
            EXPECT_EQ(reports.Errors()[0].text, std::string("user action \"SpawnCrowdUserAction\" refused: ") + c.reason);
        }
        // An empty queue shows that the action was stopped at once, not merely dropped when it
        // would have run.
        EXPECT_EQ(Game::Multiplayer::ActionQueue::Size(), 0u);
        console->Clear();
        // Passes the text in as if another peer had sent it, so it does not go through the check
        // made on issuing, and only the check at execution can refuse it.
        Loopback::Receive(std::string("{action \"SpawnCrowdUserAction\" \"crowd_unit\" \"k1\" ") + c.sent + " 30.0}");
        Execute();
        EXPECT_EQ(Lines(), std::vector<std::string>{std::string("SpawnCrowdUserAction: ") + c.reason + ", refused"});
        EXPECT_EQ(Warriors().size(), before);
        EXPECT_EQ(xRnd::synced.Counter(), draws);
    }
}

TEST_F(SpawnCrowdTest, TheWireFormIsUnitKingdomCountXAndYAndLoadingKeepsZ) {
    SpawnCrowdUserAction issued(kUnit, "k1", 7);
    // The three heights differ on purpose: 9 is saved from, 4 is set before loading, and 4 must
    // remain. A height that was sent would turn it into 9.
    issued.SetPosition(Vec3(1.5f, -2.25f, 9.0f));
    xIo::eMemoryStream stream;
    {
        xIo::xSdl::eWriter writer(stream);
        issued.Save(writer);
        // Closed before the text is taken, so that everything written is in the stream.
        writer.Close();
    }
    const std::string text = stream.Take();
    auto reader = xIo::xSdl::eReader::FromText(text, "action");
    SpawnCrowdUserAction loaded;
    // Set before Load, since what is tested is that loading leaves this height alone.
    loaded.SetPosition(Vec3(0.0f, 0.0f, 4.0f));
    loaded.Load(reader);
    EXPECT_EQ(loaded.Unit(), kUnit);
    EXPECT_EQ(loaded.Kingdom(), "k1");
    EXPECT_EQ(loaded.Count(), 7);
    EXPECT_FLOAT_EQ(loaded.Position().x, 1.5f);
    EXPECT_FLOAT_EQ(loaded.Position().y, -2.25f);
    EXPECT_FLOAT_EQ(loaded.Position().z, 4.0f) << "z is not sent";
    EXPECT_EQ(text.find("9.0"), std::string::npos);
}

TEST_F(SpawnCrowdTest, TheConsoleCommandIssuesTheCrowdAtTheCursorsGround) {
    // The definition is "crowd_unit", so the capitals show that the command finds it whatever the
    // case.
    ASSERT_TRUE(xConsole::ExecString("zqSpawnCrowd Crowd_Unit k1 1"));
    EXPECT_EQ(Warriors().size(), before) << "the action runs at the next update";
    Execute();
    EXPECT_EQ(Warriors().size(), before + 1);
    // A count that is no number makes the command itself fail, unlike a count of 0, which is
    // refused only when the action executes.
    EXPECT_FALSE(xConsole::ExecString("zqSpawnCrowd crowd_unit k1 many"));
    EXPECT_EQ(Warriors().size(), before + 1);
}

// Two peers from one seed: peer 1 raises a crowd for its own kingdom, then tries one and a
// treasury setting for peer 0's kingdom.
class SpawnCrowdLockStepTest : public ConsoleActionFixture {};

// The random state is set before the scenes load, so both worlds start from the same draws. Each
// client then gets its kingdom, the rule by which the later actions are allowed or refused.
TEST_F(SpawnCrowdLockStepTest, APeersCrowdSpawnsAlikeOnBothAndAnotherKingdomsIsRefusedOnBoth) {
    ASSERT_TRUE(MountSample());
    xRnd::synced.SetState(20261214);
    TestSupport::ScopedProfileFolder profile;
    Loopback::SetLocalPeer(0);
    StartMultiplayer();
    Loopback::ePeerScenes peers(2);
    ASSERT_TRUE(peers.Load(xScene::eLocation(kLevel)));
    Loopback::SetClientKingdom(0, "k1");
    Loopback::SetClientKingdom(1, "k2");
    std::size_t warriorsBefore = 0;
    // Counted in peer 0's world and used for both, which holds because the two worlds load alike.
    peers.With(0, [&] { warriorsBefore = Warriors(kWarrior).size(); });
    const auto report = peers.Run(30, 16, [&](int quant) {
        if (quant == 5) {
            // What is issued from here on comes from peer 1, which owns k2.
            Loopback::SetLocalPeer(1);
            IssueCrowd(kWarrior, "k2", 4, 30.0f, 30.0f);
        }
        if (quant == 15) {
            // Peer 1 again, but both the crowd and the gold are for k1, the kingdom of peer 0.
            Loopback::SetLocalPeer(1);
            IssueCrowd(kWarrior, "k1", 4, 30.0f, 30.0f);
            xConsole::SetKingdomTreasureUserAction gold("k1", "money", 5.0f);
            Game::ApplyUserAction(gold);
        }
    });
    // Stops here if the worlds ever differed, as the counts below would then say little.
    ASSERT_EQ(report.firstDifference, -1) << report.detail;
    EXPECT_EQ(peers.DrawCounter(0), peers.DrawCounter(1));
    for (int peer = 0; peer < 2; ++peer) {
        // Makes this peer's world the current one, so the unit list and the kingdoms read inside
        // are its own.
        peers.With(peer, [&] {
            const auto warriors = Warriors(kWarrior);
            // Four more and not eight: the crowd for k2 spawned and the one for k1 did not.
            ASSERT_EQ(warriors.size(), warriorsBefore + 4) << peer;
            for (std::size_t i = warriorsBefore; i < warriors.size(); ++i)
                EXPECT_EQ(Game::EntityNationality::Find(warriors[i])->GetFatherland().GetName().str(), "k2");
            // 5 is the amount the refused action asked for, so any other value shows that the
            // treasury was not set.
            EXPECT_NE(Kingdoms().FindKingdomByName("k1")->Get(Game::Kingdom::MONEY), 5.0f) << peer;
        });
    }
}

}  // namespace
}  // namespace EngineControlTest
