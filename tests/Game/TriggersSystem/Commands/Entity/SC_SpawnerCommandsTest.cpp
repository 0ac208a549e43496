// "Set spawn prog" and "Update spawner" on the sample level: their texts and labels, the spawner
// extender made where there was none, the raw variant that reaches buildings only, and the
// switch of lairs by engine name, tag and unique name within a zone.
#include "Game/TriggersSystem/Commands/Entity/SC_SetSpawnProg.h"
#include "Game/TriggersSystem/Commands/Entity/SC_UpdateSpawner.h"

#include <gtest/gtest.h>

#include "EntityCommandsFixture.h"
#include "Game/Spawn/EntitySpawner.h"
#include "Game/Spawn/RegisterSpawn.h"
#include "Game/Spawn/SpawnerExtender.h"
#include "engine/entity/Tags.h"

namespace {

using namespace Game::TriggerSystem;

// Entity 1 of the sample level is the tavern, a building; entities 2 and 3 are heroes. The tests
// tell the variants apart by which of these three a command changes.
class SpawnerCommandsTest : public EntityCommandsTest::EntityCommandsFixture {
protected:
    void SetUp() override {
        EntityCommandsFixture::SetUp();
        Game::RegisterSpawn();
    }
    // Keeps two cases apart: "(none)" means the entity has no spawner extender, while an empty
    // string means it has one whose program list is empty.
    static std::string Programs(unsigned id) {
        const Game::SpawnerExtender* spawner = Game::SpawnerExtender::FromEntity(Entity(id));
        return spawner ? spawner->GetProgramList() : "(none)";
    }
    // Asks for the extender by its registered name, so RegisterSpawn must have run. The cast gives
    // null if another type comes back, hence the caller's ASSERT_NE.
    static Game::EntitySpawner* Lair(unsigned id) {
        return dynamic_cast<Game::EntitySpawner*>(Entity(id)->ExtenderCreate(Game::EntitySpawner::NAME));
    }
};

TEST_F(SpawnerCommandsTest, EveryVariantCompilesAndLabelsItsParameters) {
    ExpectCompiledAndLabelled("Set spawn prog", R"({type name} {name n} {zone z} {spawn_prog "a b"})",
                              R"({sc_set_spawn_prog_name "n" "z" "a b"})", "N: n; Z: z; S: a b");
    ExpectCompiledAndLabelled("Set spawn prog", R"({type tag} {tag t} {zone ""} {spawn_prog p})", R"({sc_set_spawn_prog_tag "t" "" "p"})",
                              "T: t; Z: ; S: p");
    ExpectCompiledAndLabelled("Set spawn prog", R"({type raw} {raw x} {zone z} {spawn_prog p})", R"({sc_set_spawn_prog_raw "x" "z" "p"})",
                              "R: x; Z:z; S: p");
    // The state is written as a number in the script: "on" becomes 1 here and "off" becomes 0 in
    // the tag case below.
    ExpectCompiledAndLabelled("Update spawner", R"({type raw} {logovo den} {state on} {zone z})", R"({sc_update_spawner_raw "den" 1 "z"})",
                              "R: den; S: on; Z: z");
    ExpectCompiledAndLabelled("Update spawner", R"({type tag} {tag t} {state off} {zone ""})", R"({sc_update_spawner_tag "t" 0 ""})",
                              "T: t; S: off; Z: ");
    ExpectCompiledAndLabelled("Update spawner", R"({type name} {name n} {state on} {zone z})", R"({sc_update_spawner_name "n" 1 "z"})",
                              "N: n; S: on; Z: z");
    // Items nobody has edited show the defaults: "Set spawn prog" starts on its name variant,
    // "Update spawner" on its raw variant with state 0.
    EXPECT_EQ(Compiled(*Item("Set spawn prog")), R"({sc_set_spawn_prog_name "" "" ""})");
    EXPECT_EQ(Compiled(*Item("Update spawner")), R"({sc_update_spawner_raw "" 0 ""})");
}

TEST_F(SpawnerCommandsTest, SpawnProgramsReplaceTheListAndMakeTheSpawner) {
    ASSERT_EQ(Programs(1), "(none)");
    Run(R"({sc_set_spawn_prog_raw "tavern" "" "a b"})");
    EXPECT_EQ(Programs(1), "a b");
    Run(R"({sc_set_spawn_prog_raw "hero_warrior" "" "a"})");
    EXPECT_EQ(Programs(2), "(none)") << "the raw variant reaches buildings only";
    // Changes nothing because of the zone, not because of the capital letter: the next command
    // also writes "Tavern" and does reach the building.
    Run(R"({sc_set_spawn_prog_raw "Tavern" "market" "c"})");
    EXPECT_EQ(Programs(1), "a b") << "outside the zone";
    // The old "a b" is replaced, not added to, so an empty program text leaves an existing spawner
    // with an empty list rather than "(none)".
    Run(R"({sc_set_spawn_prog_raw "Tavern" "moon" ""})");
    EXPECT_EQ(Programs(1), "") << "a zone the mission lacks restricts nothing; no program left";
    // The tag variant has no buildings-only limit: both heroes, which had no spawner after the raw
    // command, get one here.
    Run(R"({sc_set_spawn_prog_tag "hero" "tavern_yard" "p"})");
    EXPECT_EQ(Programs(2), "p");
    EXPECT_EQ(Programs(3), "p");
    Name(Entity(3), "rival");
    Run(R"({sc_set_spawn_prog_name "rival" "" "q r"})");
    EXPECT_EQ(Programs(3), "q r");
    EXPECT_EQ(Programs(2), "p");
}

TEST_F(SpawnerCommandsTest, SpawnersAreSwitchedByEngineNameTagAndName) {
    // The spawner is created before any command runs, and the pointer is kept so that each later
    // check reads the same object.
    Game::EntitySpawner* lair = Lair(1);
    ASSERT_NE(lair, nullptr);
    Run(R"({sc_update_spawner_raw "tavern" 0 ""})");
    EXPECT_FALSE(lair->IsEnabled());
    Run(R"({sc_update_spawner_raw "tavern" 7 "market"})");
    EXPECT_FALSE(lair->IsEnabled()) << "outside the zone";
    Run(R"({sc_update_spawner_raw "tavern" 7 "moon"})");
    EXPECT_TRUE(lair->IsEnabled()) << "any state but 0 turns it on";
    // Entity 2 gets the tag but no spawner, so the tag command below meets one entity it can
    // switch and one it cannot.
    xEntity::Tagged(Entity(1), eTag("den"), true);
    xEntity::Tagged(Entity(2), eTag("den"), true);
    Run(R"({sc_update_spawner_tag "den" 0 "tavern_yard"})");
    EXPECT_FALSE(lair->IsEnabled()) << "a tagged entity without a spawner is passed over";
    Name(Entity(1), "inn");
    Run(R"({sc_update_spawner_name "inn" 1 ""})");
    EXPECT_TRUE(lair->IsEnabled());
    // A name that no entity bears must leave the lair as the previous command set it, that is, on.
    Run(R"({sc_update_spawner_name "nobody" 0 ""})");
    EXPECT_TRUE(lair->IsEnabled());
}

}  // namespace
