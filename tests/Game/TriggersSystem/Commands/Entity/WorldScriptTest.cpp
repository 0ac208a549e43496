// The sample mission "world_script": its one trigger makes k1 and k2 allies, gives k1's hero the
// ring, hangs the glow on both heroes, gives the "town" 50 experience (the sign has no level),
// sets the tavern's guard radii, links the yard to the first hero and deletes the chest - and two
// loopback peers playing it from one seed end equal.
#include <gtest/gtest.h>

#include "EntityCommandsFixture.h"
#include "Game/Diplomacy/Diplomacy.h"
#include "Game/EntityExtenders/GuardPoint.h"
#include "Game/EntityExtenders/Level.h"
#include "Game/InventoryItems/Artefact.h"
#include "Game/RPG/ZQInventory.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/Random.h"
#include "engine/net/PeerScenes.h"
#include "engine/scene/Location.h"

namespace {

using Strings = std::vector<std::string>;

// Overriding Mission() is what makes the fixture open "world_script", so the first test can use
// the current scene right away. The second test closes that scene and plays the same mission on
// two peers instead.
class WorldScriptTest : public EntityCommandsTest::EntityCommandsFixture {
protected:
    std::string Mission() const override { return "world_script"; }
    // Counts only what lies under EQUIPMENT; a ring held under another item type would not show.
    // The hero must have an inventory, as the pointer is used without a check.
    static int Rings(const xEntity::eEntity* hero) {
        const Game::ZQInventory* inventory = Game::ZQInventory::FromEntity(hero);
        int count = 0;
        for (int i = 0; i < inventory->Count(Game::InventoryItem::EQUIPMENT); ++i)
            count += inventory->Item(Game::InventoryItem::EQUIPMENT, i)->GetItemName() == "ring_of_haste" ? 1 : 0;
        return count;
    }
};

TEST_F(WorldScriptTest, TheTriggerActsOnTheWorldOnce) {
    xConsole::eCapture console;
    xScene::eScene::the->GameMode(true);
    // More quants than the trigger needs: if it ran again, the console would have more than two
    // lines and the counts below would be higher.
    for (int quant = 0; quant < 3; ++quant) xScene::eScene::the->Quant(16);
    // The whole output is compared, in order. The sign without a level gives one line, and the
    // other entities still get their experience, so a member that lacks the extender does not stop
    // the command.
    EXPECT_EQ(console.Lines(), (Strings{"Diplomacy relation between kingdom <k1> and kingdom <k2> changed to Ally",
                                        "Can't find level extender in <tavern_sign> entity "}));
    // Asked from k2 towards k1, the reverse of the order in the message, so the alliance has to
    // hold from the other side as well.
    EXPECT_EQ(Diplomacy().GetRelation(Game::KingdomDescriptor(eTag("k2")), Game::KingdomDescriptor(eTag("k1"))).value,
              Game::Diplomacy::ALLY);
    EXPECT_EQ(Rings(Entity(2)), 1);
    EXPECT_EQ(Rings(Entity(3)), 0) << "k2's hero";
    for (unsigned id : {2u, 3u}) {
        EXPECT_EQ(Linked(Entity(id)), (Strings{"hero_glow@head_fx_point"})) << id;
        EXPECT_EQ(xEntity::Extender<Game::Level>(Entity(id))->GetExperience(), 50.0f) << id;
    }
    EXPECT_EQ(xEntity::Extender<Game::Level>(Entity(1))->GetExperience(), 50.0f) << "the tavern has a level too";
    const Game::GuardPoint* post = Game::GuardPoint::FromEntity(Entity(1));
    EXPECT_EQ(post->zoneradius, 4.0f);
    EXPECT_EQ(post->guardradius, 8.0f);
    // The link is an extender that only the first hero should have; the second hero is expected to
    // have none, not an empty one.
    ASSERT_NE(xEntity::Extender<Game::ZoneLinker>(Entity(2)), nullptr);
    // The leading space is part of the zone list's text, and the saved form in the next test has
    // it too.
    EXPECT_EQ(xEntity::Extender<Game::ZoneLinker>(Entity(2))->ZoneNames(), " tavern_yard");
    EXPECT_EQ(xEntity::Extender<Game::ZoneLinker>(Entity(3)), nullptr);
    EXPECT_EQ(Entity(5), nullptr) << "the chest is gone";
}

TEST_F(WorldScriptTest, TwoPeersPlayingTheMissionEndEqual) {
    // The fixture's scene is closed and the generators are reset before seeding, so that neither
    // leaves anything behind for the peers' run.
    xScene::Close();
    xRnd::Reset();
    xRnd::synced.SetState(20240611);
    Game::Multiplayer::Loopback::ePeerScenes peers(2);
    ASSERT_TRUE(peers.Load(xScene::eLocation("single_missions/sample:world_script")));
    for (int peer = 0; peer < 2; ++peer) peers.Scene(peer)->GameMode(true);
    const auto report = peers.Run(200, 16);
    ASSERT_EQ(report.firstDifference, -1) << report.detail;
    // The run above found no difference between the peers, so the stored text of one of them is
    // enough to look at.
    const std::string stored = peers.Store(1);
    // The quotes are part of the search, so only the exact name counts and not a longer one that
    // contains it.
    EXPECT_EQ(stored.find("\"chest\""), std::string::npos);
    EXPECT_NE(stored.find("{guardradius 8.0}"), std::string::npos) << stored;
    EXPECT_NE(stored.find("{l_zones \" tavern_yard\"}"), std::string::npos);
    // Entity() looks in the current scene, so the checks have to run inside With(), which makes it
    // the scene of peer 1.
    peers.With(1, [] {
        EXPECT_EQ(Linked(Entity(3)).front(), "hero_glow@head_fx_point");
        EXPECT_EQ(Rings(Entity(2)), 1);
    });
}

}  // namespace
