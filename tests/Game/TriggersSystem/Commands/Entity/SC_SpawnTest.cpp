// "Spawn" on the sample level: the spawners' texts and pages, the zone spawn (types in order,
// tagged, of the kingdom, the effect at each, full health), its failures, the random zone's one
// draw, the lair's schedule and its switch, the building's door and the effect that opens the fog.
#include "Game/TriggersSystem/Commands/Entity/SC_Spawn.h"

#include <gtest/gtest.h>

#include "EntityCommandsFixture.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/FogOfWar/FogVisor.h"
#include "Game/SceneExtenders/TagsCollection.h"
#include "Game/Spawn/EntitySpawner.h"
#include "Game/Spawn/RegisterSpawn.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/DebugCapture.h"
#include "engine/core/QuantClock.h"
#include "engine/core/Random.h"
#include "engine/dda/PageRequest.h"
#include "engine/dda/Path.h"
#include "engine/entity/Flags.h"
#include "engine/entity/Tags.h"
#include "engine/io/Sdl/Format.h"
#include "engine/scene/MissionZones.h"
#include "engine/scene/Zone.h"

namespace {

using namespace Game::TriggerSystem;

// Covers the spawn commands from both ends: the editor's item, whose page of fields is compiled
// into script text, and the running script, whose effect on the scene is read back. A run is
// judged by the tagged entities it leaves, by a count per type where a tag does not help, and by
// the messages it writes. Messages are read in two ways, console lines through Lines() and reports
// through a debug capture, so a failure has to be looked for in the right one. Entities and random
// draws add up within a test, which makes later counts depend on earlier runs.
const std::vector<string> NO_LINES;

class SpawnTest : public EntityCommandsTest::EntityCommandsFixture {
protected:
    void SetUp() override {
        EntityCommandsFixture::SetUp();
        Game::RegisterSpawn();
        Utility::RegisterEntityExtender<Game::FogVisor>();
    }
    // The entities of the tag that are still there, in the tag list's order.
    static std::vector<xEntity::eEntity*> Tagged(const char* tag) {
        std::vector<xEntity::eEntity*> found;
        // Null and deleted entries are skipped, so a size compared later counts living entities;
        // the list order is kept because tests read the sequence of types from it.
        for (xEntity::eEntity* entity : xEntity::GetEntitiesByTag(eTag(tag)))
            if (entity && !entity->Deleted()) found.push_back(entity);
        return found;
    }
    static std::vector<std::string> Types(const std::vector<xEntity::eEntity*>& entities) {
        std::vector<std::string> types;
        for (const xEntity::eEntity* entity : entities) types.push_back(entity->RawId().Text());
        return types;
    }
    static std::string KingdomOf(const xEntity::eEntity* entity) {
        return Game::EntityNationality::Find(entity)->GetFatherland().GetName().str();
    }
    static int CountOf(const char* type) {
        // Walks the whole scene rather than a tag, so it also counts what the level held before
        // the test and what was spawned with an empty tag or as an effect.
        int count = 0;
        for (xEntity::eEntity* entity : xScene::eScene::the->Entities())
            if (entity && !entity->Deleted() && entity->RawId().Text() == type) ++count;
        return count;
    }
    // The console lines the script text writes, the engine's reports ("<source>(<line>): ...")
    // left out: the sample's heroes say a lot when they are spawned outside a game.
    static std::vector<string> Lines(const std::string& text) {
        xConsole::eCapture console;
        Run(text);
        std::vector<string> lines;
        // A line such as "x(12): warning ..." is dropped by the text after its bracket, while a
        // command's own message is kept. The filter also hides reports that reach the console, so
        // a test that expects one opens its own debug capture.
        for (const string& line : console.Lines())
            if (line.find("): warning") == string::npos && line.find("): error") == string::npos) lines.push_back(line);
        return lines;
    }
    static const xHelper::eZone& Yard() { return *xHelper::eMissionZones::Get()->Find(eTag("tavern_yard")); }
};

TEST_F(SpawnTest, EverySpawnerCompilesItsFieldsAndKeepsThem) {
    struct eCase {
        const char* page;
        const char* text;
    };
    // Blanks between entities become ";" in the call, the separator that the call itself carries
    // after the count. A lair is written with a hexadecimal id, after a dash if it has a name, and
    // the call gets the number: "den-12" gives 1 * 16 + 2 = 18 and "1f" gives 16 + 15 = 31. A page
    // without full_health compiles to 0, one with true to 1. An unknown spawn type compiles to an
    // empty block.
    const eCase cases[] = {
        {R"({"spawn type" "zone spawn"} {count 2} {entities "a b"} {tag t} {zone z} {fx ""} {nationality k1})",
         R"({SC_SpawnInZone  2 ";" "a;b" "t" 0 "z" "" "k1"})"},
        {R"({"spawn type" "random zone"} {count 0} {entities "a"} {tag ""} {full_health true} {zones "z1 z2"} {fx f} {nationality k2})",
         R"({SC_SpawnInRandomZone  0 ";" "a" "" 1 "z1 z2" "f" "k2"})"},
        {R"({"spawn type" "lair spawn"} {count 2} {entities "a b"} {tag t} {lair "den-12"} {delay 2.0})",
         R"({SC_SpawnInLair 2 ";" "a;b" "t" 0 18 2.0})"},
        {R"({"spawn type" "lair spawn"} {count 1} {entities "a"} {tag t} {lair "1f"} {delay 0.5})",
         R"({SC_SpawnInLair 1 ";" "a" "t" 0 31 0.5})"},
        {R"({"spawn type" "building spawn"} {count 3} {entities "a"} {tag t} {building inn})", R"({SC_SpawnInBuilding 3 ";" "a" "t" 0 "inn"})"},
        // A count of 0 or less spawns nothing, and is read as written; so is the highest count.
        {R"({"spawn type" "building spawn"} {count -3} {entities "a"} {tag t} {building inn})", R"({SC_SpawnInBuilding -3 ";" "a" "t" 0 "inn"})"},
        {R"({"spawn type" "zone spawn"} {count -2147483648} {entities "a"} {tag t} {zone z} {fx ""} {nationality k1})",
         R"({SC_SpawnInZone  -2147483648 ";" "a" "t" 0 "z" "" "k1"})"},
        {R"({"spawn type" "zone spawn"} {count 1000} {entities "a"} {tag t} {zone z} {fx ""} {nationality k1})",
         R"({SC_SpawnInZone  1000 ";" "a" "t" 0 "z" "" "k1"})"},
        {R"({"spawn type" "fx spawn"} {zone z} {fx hero_glow} {tag glow})", R"({SC_SpawnFX  "z" "hero_glow" "glow"})"},
        {R"({"spawn type" "no such way"})", "{}"},
    };
    for (const eCase& c : cases) {
        SCOPED_TRACE(c.text);
        std::unique_ptr<xHelper::eScriptCommand> item = Item("Spawn", c.page);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(Compiled(*item), c.text);
        std::unique_ptr<xHelper::eScriptCommand> again = Item("Spawn");
        auto reader = xIo::xSdl::eReader::FromText(Stored(*item), "mission");
        xDda::xService::Load(*again, reader);
        EXPECT_EQ(Stored(*again), Stored(*item));
        EXPECT_EQ(Compiled(*again), c.text);
        // The empty block holds no call. The other texts are loaded, not run, which proves that
        // the script side knows the command and accepts the arguments as written.
        if (std::string(c.text) != "{}") {
            auto script = xIo::xSdl::eReader::FromText(c.text, "script");
            EXPECT_NO_THROW(xScript::LoadCall(script, xScript::StaticBase()));
        }
    }
    // More copies than a spawn program may make would run away: refused naming the block.
    try {
        // One above the highest count accepted in the cases. Reaching the next line means that no
        // error was thrown; an error of another kind is not caught here and fails the test as
        // well.
        Item("Spawn", R"({"spawn type" "zone spawn"} {count 1001})");
        ADD_FAILURE() << "a count of 1001 was read";
    } catch (const xIo::xSdl::EFormat& error) {
        EXPECT_NE(error.Message().find("\"count\" must be from -2147483648 to 1000, found 1001 in block \""), std::string::npos)
            << error.what();
    }
    // A new command is a zone spawn of one copy; each spawner keeps its values while another is shown.
    auto item = Item("Spawn");
    EXPECT_EQ(Compiled(*item), R"({SC_SpawnInZone  1 ";" "" "" 0 "" "" ""})");
    ASSERT_TRUE(xDda::EditValue(*item, xDda::MakePath({"properties", "count"}), xDda::eValue::Of(5)));
    // Spawn types are set by index here: 4 is the effect, 0 the zone. The effect call has no
    // count, so the 5 set before shows again only if the zone spawner kept it while hidden.
    ASSERT_TRUE(xDda::EditValue(*item, xDda::MakePath({"properties", "spawn type"}), xDda::eValue::Of(4)));
    EXPECT_EQ(Compiled(*item), R"({SC_SpawnFX  "" "" ""})");
    ASSERT_TRUE(xDda::EditValue(*item, xDda::MakePath({"properties", "spawn type"}), xDda::eValue::Of(0)));
    EXPECT_EQ(Compiled(*item), R"({SC_SpawnInZone  5 ";" "" "" 0 "" "" ""})");
}

TEST_F(SpawnTest, TheTagOfASpawnerJoinsTheTagCollectionAndADoorlessBuildingIsRefused) {
    auto item = Item("Spawn", R"({"spawn type" "building spawn"} {tag "newcomers"} {building "nobody"})");
    const auto& tags = Game::TagsCollection::Get()->AddedTags();
    EXPECT_NE(std::find(tags.begin(), tags.end(), eTag("newcomers")), tags.end());
    EXPECT_NE(Stored(*item).find("nobody"), std::string::npos) << "a loaded name is kept";

    Name(Entity(1), "inn");
    Name(Entity(5), "box");
    xConsole::eCapture console;
    // The edit is taken but the name is not: the chest has no door bone, so a line is written and
    // the building becomes empty. Loading kept "nobody" above, whereas an edited name is checked
    // at once.
    ASSERT_TRUE(xDda::EditValue(*item, xDda::MakePath({"properties", "building"}), xDda::eValue::Of(string("box"))));
    EXPECT_EQ(console.Lines(), std::vector<string>{"Can't spawn in box. Bone \"door\" not found."});
    EXPECT_EQ(Compiled(*item), R"({SC_SpawnInBuilding 1 ";" "" "newcomers" 0 ""})");
    ASSERT_TRUE(xDda::EditValue(*item, xDda::MakePath({"properties", "building"}), xDda::eValue::Of(string("inn"))));
    EXPECT_EQ(Compiled(*item), R"({SC_SpawnInBuilding 1 ";" "" "newcomers" 0 "inn"})");
    EXPECT_EQ(console.Lines().size(), 1u);
}

TEST_F(SpawnTest, AZoneSpawnMakesEachTypeCountTimesInOrder) {
    Entity(2)->ExtenderCreate("fogvisor");
    EXPECT_EQ(Lines(R"({SC_SpawnInZone 2 ";" "hero_warrior;hero_rogue" "spawned" 1 "tavern_yard" "hero_glow" "k2"})"), NO_LINES);
    const std::vector<xEntity::eEntity*> spawned = Tagged("spawned");
    // Two types times a count of 2 give 4 entities, and the copies of a type stay together: the
    // list is walked once, not once a copy.
    EXPECT_EQ(Types(spawned), (std::vector<std::string>{"hero_warrior", "hero_warrior", "hero_rogue", "hero_rogue"}));
    EXPECT_EQ(CountOf("hero_glow"), 4);
    for (const xEntity::eEntity* entity : spawned) {
        EXPECT_EQ(KingdomOf(entity), "k2");
        const Game::Health* health = Game::FindExtender<Game::Health>(entity);
        ASSERT_NE(health, nullptr);
        EXPECT_FLOAT_EQ(health->GetValue(), health->GetMax());
        EXPECT_LT((entity->Position() - Yard().Position()).Length(), 6.0f + 31.0f) << "near the zone: a free place of its rings";
    }
    // Compares neighbours in the list only. Writing i + 1 < size() instead of i < size() - 1 keeps
    // an empty list from wrapping round, since the size is unsigned.
    for (std::size_t i = 0; i + 1 < spawned.size(); ++i) EXPECT_NE(spawned[i]->Position(), spawned[i + 1]->Position());

    // An empty tag is given too, an empty effect spawns none, no nationality keeps the type's own.
    EXPECT_EQ(Lines(R"({SC_SpawnInZone 1 ";" "hero_warrior" "" 0 "tavern_yard" "" "k1"})"), NO_LINES);
    EXPECT_EQ(CountOf("hero_glow"), 4);
    // Two were there before the first run, two came from it and one from the run above, whose
    // empty tag keeps it out of Tagged("spawned").
    EXPECT_EQ(CountOf("hero_warrior"), 2 + 2 + 1);
    EXPECT_EQ(Lines(R"({SC_SpawnInZone 0 ";" "hero_warrior" "" 0 "tavern_yard" "" "k1"})"), NO_LINES);
    EXPECT_EQ(Lines(R"({SC_SpawnInZone -3 ";" "hero_warrior" "" 0 "tavern_yard" "" "k1"})"), NO_LINES);
    EXPECT_EQ(CountOf("hero_warrior"), 5);
}

TEST_F(SpawnTest, AZoneSpawnReportsAndStops) {
    EXPECT_EQ(Lines(R"({SC_SpawnInZone 2 ";" "hero_warrior" "t" 0 "tavern_yard" "" "x"})"),
              std::vector<string>{"Can't execute spawn command. Kingdom x not found"});
    // The two blanks in the message surround the empty name; an empty kingdom is looked up and
    // refused like an unknown one.
    EXPECT_EQ(Lines(R"({SC_SpawnInZone 2 ";" "hero_warrior" "t" 0 "tavern_yard" "" ""})"),
              std::vector<string>{"Can't execute spawn command. Kingdom  not found"});
    {
        xDebug::eCapture debug;
        EXPECT_EQ(Lines(R"({SC_SpawnInZone 2 ";" "hero_warrior" "t" 0 "moon" "" "k1"})"), NO_LINES);
        EXPECT_EQ(debug.Texts(), std::vector<string>{"Spawn trigger activated, but zone param is NULL"});
    }
    EXPECT_TRUE(Tagged("t").empty());
    // The unknown type ends the run after the copies before it; names leaving the repository are
    // no definitions.
    for (const char* bad : {"nothing_such", "../units/heroes/hero_warrior", "/etc/passwd"}) {
        SCOPED_TRACE(bad);
        const std::string text = std::string(R"({SC_SpawnInZone 2 ";" "hero_rogue;)") + bad + R"(;hero_paladin" "t" 0 "tavern_yard" "" "k1"})";
        const std::vector<string> lines = Lines(text);
        // One line though the count is 2: the run ends at the first copy that fails, so
        // hero_paladin after it is not reached. The two rogues before it stay, and three bad names
        // leave 3 * 2 = 6.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].rfind("Can not spawn entity ", 0), 0u) << lines[0];
        EXPECT_EQ(lines[0].substr(lines[0].size() - 26), " in spawn in zone trigger ");
    }
    EXPECT_EQ(Types(Tagged("t")), (std::vector<std::string>(6, "hero_rogue")));
    EXPECT_EQ(CountOf("hero_paladin"), 0);
}

TEST_F(SpawnTest, ARandomZoneDrawsOnceARun) {
    const uint32_t before = xRnd::randomizer->Counter();
    Run(R"({SC_SpawnInRandomZone 0 ";" "hero_warrior" "t" 0 "tavern_yard market" "" "k1"})");
    EXPECT_EQ(xRnd::randomizer->Counter(), before + 1) << "count 0 draws its zone too";
    // A list with a single zone costs a draw too, so the counter moves by one for a run that gets
    // as far as its zone, however long the list.
    Run(R"({SC_SpawnInRandomZone 0 ";" "hero_warrior" "t" 0 "tavern_yard" "" "k1"})");
    EXPECT_EQ(xRnd::randomizer->Counter(), before + 2);
    Run(R"({SC_SpawnInRandomZone 1 ";" "hero_warrior" "t" 0 "tavern_yard" "" "nowhere"})");
    {
        xDebug::eCapture debug;
        Run(R"({SC_SpawnInRandomZone 1 ";" "hero_warrior" "t" 0 "" "" "k1"})");
        EXPECT_EQ(debug.Texts(), std::vector<string>{"Spawn trigger activated, but zone param is NULL"});
    }
    EXPECT_EQ(xRnd::randomizer->Counter(), before + 2) << "no draw without a kingdom or without zones";

    // Every copy of a run goes into the zone drawn.
    Run(R"({SC_SpawnInRandomZone 3 ";" "hero_rogue" "r" 0 "market pond_shore" "" "k1"})");
    const std::vector<xEntity::eEntity*> rogues = Tagged("r");
    ASSERT_EQ(rogues.size(), 3u);
    const Vec3 market = xHelper::eMissionZones::Get()->Find(eTag("market"))->Position();
    const Vec3 pond = xHelper::eMissionZones::Get()->Find(eTag("pond_shore"))->Position();
    // No seed is set, so either zone may be drawn. A rogue counts as being in the nearer of the
    // two, and the test asks only that all three agree with the first.
    const auto inMarket = [&](const xEntity::eEntity* rogue) {
        return (rogue->Position() - market).Length() < (rogue->Position() - pond).Length();
    };
    for (const xEntity::eEntity* rogue : rogues) EXPECT_EQ(inMarket(rogue), inMarket(rogues[0]));
}

TEST_F(SpawnTest, ALairQueuesEachCopyDelayApartAndOffHoldsThem) {
    xEntity::eEntity* lair = Entity(1);
    auto* spawner = dynamic_cast<Game::EntitySpawner*>(lair->ExtenderCreate(Game::EntitySpawner::NAME));
    ASSERT_NE(spawner, nullptr);
    xEntity::Tagged(lair, eTag("den"), true);
    const uint32_t now = eQuantImpl::current;
    // Copies are due 2.0 * 1000 clock units apart over the whole list, not per type: now, now +
    // 2000, now + 4000 and now + 6000, with the rogues as the last two.
    Run(R"({SC_SpawnInLair 2 ";" "hero_warrior;hero_rogue" "queued" 1 1 2.0})");
    const auto& schedule = spawner->GetSchedule();
    ASSERT_EQ(schedule.size(), 4u);
    const char* types[] = {"hero_warrior", "hero_warrior", "hero_rogue", "hero_rogue"};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(schedule[i].type.Text(), types[i]);
        // A due time is at least 1, so with the clock at 0 the first entry is due at 1 and not at
        // 0.
        EXPECT_EQ(schedule[i].due, std::max<uint32_t>(now + 2000u * static_cast<uint32_t>(i), 1u));
        EXPECT_EQ(schedule[i].tag, eTag("queued"));
    }
    // Nothing for an id no entity has, nothing (reported) for an entity without an entity spawner.
    Run(R"({SC_SpawnInLair 2 ";" "hero_warrior" "" 0 999 2.0})");
    EXPECT_EQ(Lines(R"({SC_SpawnInLair 2 ";" "hero_warrior" "" 0 5 2.0})"),
              std::vector<string>{"Can not spawn in lair entity{name = 'chest', id = '5'}: it has no entity spawner"});
    EXPECT_EQ(spawner->GetSchedule().size(), 4u);

    // Switched off, the spawner lets nothing out; switched on, what falls due afterwards comes out.
    Run(R"({sc_update_spawner_tag "den" 0 ""})");
    EXPECT_FALSE(spawner->IsEnabled());
    // The clock is set by hand. At now + 3000 both warriors are due, but the spawner is off and
    // they stay in. After switching on, now + 7000 passes the rogues' 4000 and 6000; they come out
    // alone, so what fell due while off is lost, not made up for.
    eQuantImpl::current = now + 3000;
    spawner->Quant();
    EXPECT_TRUE(Tagged("queued").empty());
    Run(R"({sc_update_spawner_tag "den" 1 ""})");
    EXPECT_TRUE(spawner->IsEnabled());
    eQuantImpl::current = now + 7000;
    spawner->Quant();
    EXPECT_EQ(Types(Tagged("queued")), (std::vector<std::string>{"hero_rogue", "hero_rogue"}));
}

TEST_F(SpawnTest, ABuildingLetsItsCopiesOutOfItsDoor) {
    Name(Entity(1), "inn");
    Name(Entity(5), "box");
    EXPECT_EQ(Lines(R"({SC_SpawnInBuilding 2 ";" "hero_rogue;hero_mind" "out" 1 "inn"})"), NO_LINES);
    const std::vector<xEntity::eEntity*> out = Tagged("out");
    EXPECT_EQ(Types(out), (std::vector<std::string>{"hero_rogue", "hero_rogue", "hero_mind", "hero_mind"}));
    for (const xEntity::eEntity* entity : out) EXPECT_EQ(KingdomOf(entity), "k1");
    // The door is looked for copy by copy, hence two identical lines for a count of 2, where an
    // unknown type in the zone spawn ends its run at the first failure.
    EXPECT_EQ(Lines(R"({SC_SpawnInBuilding 2 ";" "hero_rogue" "out" 0 "box"})"),
              std::vector<string>(2, "Can't spawn in box. Bone \"door\" not found."));
    EXPECT_EQ(Lines(R"({SC_SpawnInBuilding 2 ";" "hero_rogue" "out" 0 "nobody"})"), NO_LINES);
    EXPECT_EQ(Lines(R"({SC_SpawnInBuilding 1 ";" "nothing_such" "out" 0 "inn"})"),
              std::vector<string>{"Can not spawn entity  in spawn in building trigger "});
    EXPECT_EQ(Tagged("out").size(), 4u);
}

TEST_F(SpawnTest, AnEffectOpensTheFogAroundItself) {
    // Kept for the last comparison of the radii: the effect's visor gets a radius of 1, which must
    // be set on that visor alone and not by changing the shared default.
    const float radius = Game::FogVisor::GetDefaultRadius();
    EXPECT_EQ(Lines(R"({SC_SpawnFX "market" "hero_glow" "glow"})"), NO_LINES);
    const std::vector<xEntity::eEntity*> glows = Tagged("glow");
    ASSERT_EQ(glows.size(), 1u);
    EXPECT_EQ(glows[0]->Position(), xHelper::eMissionZones::Get()->Find(eTag("market"))->Position());
    EXPECT_EQ(xEntity::xFlags::Get(glows[0], xEntity::xFlags::not_fogable), 1u);
    EXPECT_EQ(KingdomOf(glows[0]), "k1");
    const Game::FogVisor* visor = Game::FogVisor::FromEntity(glows[0]);
    ASSERT_NE(visor, nullptr);
    EXPECT_FLOAT_EQ(visor->GetRadius(), 1.0f);
    EXPECT_FLOAT_EQ(Game::FogVisor::GetDefaultRadius(), radius);

    EXPECT_EQ(Lines(R"({SC_SpawnFX "market" "no_fx" "glow"})"),
              std::vector<string>{"Can not spawn fx {name = no_fx} in Spawn_FX trigger command"});
    xDebug::eCapture debug;
    EXPECT_EQ(Lines(R"({SC_SpawnFX "moon" "hero_glow" "glow"})"), NO_LINES);
    EXPECT_EQ(debug.Texts(), std::vector<string>{"Spawn trigger activated, but zone param is NULL"});
    EXPECT_EQ(Tagged("glow").size(), 1u);
}

TEST_F(SpawnTest, HugeCountsStopAtTheWorldsIds) {
    xEntity::eEntity* lair = Entity(1);
    auto* spawner = dynamic_cast<Game::EntitySpawner*>(lair->ExtenderCreate(Game::EntitySpawner::NAME));
    ASSERT_NE(spawner, nullptr);
    // Two types times 2147483647 copies is 4294967294, more than a signed 32-bit number holds, so
    // the product has to be formed in a wider or unsigned type. The queue is capped at 65535
    // entries, and the one line reports both numbers.
    const std::vector<string> lines = Lines(R"({SC_SpawnInLair 2147483647 ";" "a;b" "" 0 1 0.0})");
    EXPECT_EQ(lines, std::vector<string>{"SC_SpawnInLair: 4294967294 copies asked, a world holds 65535; the rest is dropped"});
    EXPECT_EQ(spawner->GetSchedule().size(), 65535u);
}

}  // namespace
