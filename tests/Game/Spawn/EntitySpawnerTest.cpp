// The entity spawner: crowds of random size leaving at growing delays, the spawn limit and its
// timer restart, the caravan's market, the switch, the building's state, the editor's checks and
// the saved form with its format errors.
#include "Game/Spawn/EntitySpawner.h"

#include <gtest/gtest.h>

#include "Game/EntityExtenders/EntityUtilities.h"
#include "Game/Spawn/LairDoor.h"
#include "Game/Spawn/SpawnFixture.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/DebugCapture.h"
#include "engine/core/QuantClock.h"
#include "engine/dda/CallRequest.h"
#include "engine/dda/Service.h"
#include "engine/dda/Value.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Tags.h"
#include "engine/entity/World.h"
#include "engine/io/Sdl/Format.h"
#include "engine/scene/Scene.h"

namespace SpawnTest {
namespace {

// A spawner on a red trading post is run under a clock that the tests move by hand. Schedule and
// StartCrowd add entries with a due time, and a quant deals with those that have come due: a unit
// leaves through the door, or the entry is dropped or marked. The units still alive, the limit and
// the crowd timer together decide when the next crowd may start. Further tests reach the same
// state through the editor's calls and the saved text, and the last one spawns at a door without a
// spawner. The skeleton text here puts the door five units from the root along negative y.
constexpr const char* DOOR = R"({skeleton {bone "root" {bone "door_p" {at 0.0 -5.0 0.0}}}})";

// A test starts with the post whole at (20, 20) and the clock at 1000; its spawner sends crowds of
// 2 to 4 "foot", 1 to 3 seconds apart, unless the test sets other values.
class EntitySpawnerTest : public SpawnFixture {
protected:
    void SetUp() override {
        SpawnFixture::SetUp();
        Define("caravan", R"({extenders {"entitynationality"} {"entityclasses" "unit"}})");
        // The two definitions differ only in name and current health: "post" has 100 of 100, while
        // "post_site" has 10 and serves as a building still under construction.
        for (const char* health : {"100.0", "10.0"})
            Define(std::string(health) == "100.0" ? "post" : "post_site",
                   std::string(R"({extenders {"building"} {"entitynationality"} {"entityclasses" "tradepost"}
                                   {"health" {value_new {max 100.0} {current )") + health + R"(}}}
                                   {"entityspawner" {count 2 4} {secperiodincrowd 1.0 3.0} {crowdmembership "foot"}}})" + DOOR);
        Define("market", R"({extenders {"building"} {"entitynationality"} {"entityclasses" "market"}})");
        // The clock starts above 0 because a due time of 0 has a meaning of its own: the entry
        // came due while the spawner was disabled. It is set before the post is made, so times
        // taken from then on count from 1000.
        eQuantImpl::current = 1000;
        post = Built("post", {20.0f, 20.0f, GROUND});
        spawner = Game::EntitySpawner::FromEntity(post);
    }
    // A red building past its construction (its first quant finds it whole).
    static xEntity::eEntity* Built(const char* definition, Vec3 at) {
        xEntity::eEntity* entity = Place(definition, "red", at);
        Of(entity).Quant();
        return entity;
    }
    void TearDown() override {
        // The clock is shared by the whole process, so a value left here would carry over into
        // later tests.
        eQuantImpl::Reset();
        SpawnFixture::TearDown();
    }
    // The clock moves on by the seconds, then one spawner quant.
    void After(float seconds) {
        // Seconds become the clock's milliseconds. The whole span passes in one jump, so entries
        // due at different moments within it are handled in the same quant.
        eQuantImpl::current += static_cast<uint32_t>(seconds * 1000.0f);
        spawner->Quant();
    }

    xEntity::eEntity* post = nullptr;
    Game::EntitySpawner* spawner = nullptr;
};

TEST_F(EntitySpawnerTest, ACrowdOfTwoToFourLeavesOneToThreeSecondsApartThroughTheDoor) {
    ASSERT_NE(spawner, nullptr);
    // Both values keep other rules out of the way: 20 rounds of at most 4 units stay far below
    // 1000 alive, and 20 x 12 s = 240 s is less than the 1000 s after which the timer would start
    // a crowd itself.
    spawner->SetSpawnLimit(1000);
    spawner->SetCrowdPeriod(1000.0f, 1000.0f);
    for (int round = 0; round < 20; ++round) {
        spawner->StartCrowd();
        const std::vector<Game::EntitySpawner::Scheduled>& schedule = spawner->GetSchedule();
        ASSERT_GE(schedule.size(), 2u);
        ASSERT_LE(schedule.size(), 4u);
        // Due times add up along the schedule: the first lies 1 to 3 s after the clock, the next 1
        // to 3 s after the first. The numbers are unsigned, so an entry out of order would wrap to
        // a huge difference and fail the upper bound.
        uint32_t previous = eQuantImpl::current;
        for (const Game::EntitySpawner::Scheduled& entry : schedule) {
            EXPECT_EQ(entry.type, xEntity::xRaw::eId("foot"));
            EXPECT_GE(entry.due - previous, 1000u);
            EXPECT_LE(entry.due - previous, 3000u);
            previous = entry.due;
        }
        // The size is copied now because schedule refers to the spawner's own list, which the
        // quant below empties.
        const std::size_t crowd = schedule.size();
        const int before = spawner->GetAliveCount();
        // The latest possible crowd has 4 units 3 s apart, so 12 s is enough for all of them to be
        // due.
        After(12.0f);
        EXPECT_TRUE(spawner->GetSchedule().empty());
        EXPECT_EQ(spawner->GetAliveCount(), before + static_cast<int>(crowd));
    }
    for (xEntity::eEntity* entity : xScene::eScene::the->World().Entities()) {
        if (!spawner->IsAlive(entity)) continue;
        // The post stands at y = 20 and the door bone at -5, which gives 15.
        EXPECT_NEAR(entity->Position().y, 15.0f, 0.01f) << "at the door";
        EXPECT_EQ(Game::EntityNationality::Find(entity)->GetFatherland().GetName(), eTag("red"));
    }
}

TEST_F(EntitySpawnerTest, AtItsLimitACrowdWaitsUntilTheLastIsGoneAndTheTimerRestartsThen) {
    spawner->SetCount(3, 3);
    spawner->SetSpawnLimit(1);
    spawner->SetCrowdPeriod(10.0f, 10.0f);
    spawner->SetInCrowdPeriod(1.0f, 1.0f);
    // The first quant only sets the timer: 1000 + 10000 = 11000.
    spawner->Quant();
    EXPECT_EQ(spawner->GetCrowdTimer(), eQuantImpl::current + 10000u);
    // The clock reaches 11000 and nothing is alive, so the crowd of three is scheduled for 12000,
    // 13000 and 14000.
    After(10.0f);
    ASSERT_EQ(spawner->GetSchedule().size(), 3u) << "the crowd starts with nothing alive";
    // At 14000 all three are due. The limit of 1 holds back a new crowd, not the units of one
    // already started.
    After(3.0f);
    EXPECT_EQ(spawner->GetAliveCount(), 3) << "the whole crowd leaves, past the limit";
    After(10.0f);
    EXPECT_TRUE(spawner->GetSchedule().empty()) << "no crowd while at the limit";
    // The units are gathered first, since deleting them inside the loop would change the entity
    // list being walked.
    std::vector<xEntity::eEntity*> alive;
    for (xEntity::eEntity* entity : xScene::eScene::the->World().Entities())
        if (spawner->IsAlive(entity)) alive.push_back(entity);
    ASSERT_EQ(alive.size(), 3u);
    // Two deletions take the count from 3 to 1, which is still the limit, so crowds stay blocked.
    Game::DeleteEntity(alive[0]);
    Game::DeleteEntity(alive[1]);
    const uint32_t timer = spawner->GetCrowdTimer();
    // The clock moves without a quant, so the restart checked below comes from the deletion itself
    // and counts from this later time.
    eQuantImpl::current += 5000;
    EXPECT_EQ(spawner->GetCrowdTimer(), timer) << "deletions below the limit leave it";
    Game::DeleteEntity(alive[2]);
    EXPECT_EQ(spawner->GetAliveCount(), 0);
    EXPECT_EQ(spawner->GetCrowdTimer(), eQuantImpl::current + 10000u) << "one full period from the last one's going";
}

TEST_F(EntitySpawnerTest, ACaravanLeavesOnlyWhenItsKingdomHasAMarket) {
    // Both entries fall due in the same quant, so the walker that leaves shows that the door and
    // the kingdom are in order and that just the caravan is held back by the lack of a market.
    spawner->Schedule(xEntity::xRaw::eId("caravan"), 0.5f, eTag("trade"));
    spawner->Schedule(xEntity::xRaw::eId("foot"), 0.5f, eTag());
    EXPECT_EQ(spawner->CountScheduled(xEntity::xRaw::eId("caravan")), 1);
    After(1.0f);
    EXPECT_EQ(spawner->GetAliveCount(), 1) << "the walker leaves, the caravan does not";
    EXPECT_EQ(spawner->CountScheduled(xEntity::xRaw::eId("caravan")), 0) << "the entry is used up";

    // Built makes the market red, so it is given to blue before the spawner's next quant can count
    // it.
    Game::EntityNationality::Find(Built("market", {50.0f, 50.0f, GROUND}))->SetFatherland(Game::KingdomDescriptor(eTag("blue")));
    spawner->Schedule(xEntity::xRaw::eId("caravan"), 0.5f, eTag("trade"));
    After(1.0f);
    EXPECT_EQ(spawner->GetAliveCount(), 1) << "another kingdom's market does not count";
    // This market stays red, the post's own kingdom, and the caravan may leave.
    Built("market", {50.0f, 10.0f, GROUND});
    spawner->Schedule(xEntity::xRaw::eId("caravan"), 0.5f, eTag("trade"));
    After(1.0f);
    ASSERT_EQ(spawner->GetAliveCount(), 2);
    for (xEntity::eEntity* entity : xScene::eScene::the->World().Entities())
        if (spawner->IsAlive(entity) && entity->RawId() == xEntity::xRaw::eId("caravan")) {
            // The tag given when the entry was scheduled is passed on to the unit.
            EXPECT_TRUE(xEntity::Tagged(entity, eTag("trade")));
        }
}

TEST_F(EntitySpawnerTest, EntriesDueWhileDisabledNeverSpawn) {
    spawner->Schedule(xEntity::xRaw::eId("foot"), 1.0f, eTag());
    spawner->SetEnabled(false);
    // The entry was due at 2000 and the clock now stands at 3000. A disabled spawner keeps such an
    // entry but sets its due time to 0.
    After(2.0f);
    ASSERT_EQ(spawner->GetSchedule().size(), 1u);
    EXPECT_EQ(spawner->GetSchedule()[0].due, 0u);
    spawner->SetEnabled(true);
    After(2.0f);
    // A due time of 0 is not read as long overdue: the entry stays in the schedule and is still
    // counted, but no unit comes of it even after the spawner is enabled again.
    EXPECT_EQ(spawner->GetAliveCount(), 0);
    EXPECT_EQ(spawner->CountScheduled(xEntity::xRaw::eId("foot")), 1);
}

TEST_F(EntitySpawnerTest, ABuildingUnderConstructionOrNearlyDestroyedUsesUpItsEntries) {
    xEntity::eEntity* site = PlaceSite("post_site", "red", {40.0f, 40.0f, GROUND});
    ASSERT_TRUE(Of(site).IsBuilding());
    Game::EntitySpawner* building = Game::EntitySpawner::FromEntity(site);
    building->Schedule(xEntity::xRaw::eId("foot"), 0.5f, eTag());
    // After gives a quant to the post's spawner alone, so the site's spawner is driven by hand.
    eQuantImpl::current += 1000;
    building->Quant();
    EXPECT_TRUE(building->GetSchedule().empty());
    EXPECT_EQ(building->GetAliveCount(), 0);
    // 4 of 100 health is a building still standing but nearly destroyed: its entry is used up and
    // no unit leaves.
    HealthOf(post).SetValue(4.0f);
    spawner->Schedule(xEntity::xRaw::eId("foot"), 0.5f, eTag());
    After(1.0f);
    EXPECT_TRUE(spawner->GetSchedule().empty());
    EXPECT_EQ(spawner->GetAliveCount(), 0);
    // With no health left the quant stops before it looks at the schedule, so the overdue entry
    // remains, unlike the two cases above, where it was removed.
    HealthOf(post).SetValue(0.0f);
    spawner->Schedule(xEntity::xRaw::eId("foot"), 0.5f, eTag());
    After(1.0f);
    EXPECT_EQ(spawner->GetSchedule().size(), 1u) << "a destroyed spawner does nothing at all";
}

TEST_F(EntitySpawnerTest, ASpawnerWithoutKingdomOrDoorSaysSoAndDropsTheEntry) {
    Define("shed", R"({extenders {"building"} {"entitynationality"} {"entityspawner"}} {skeleton {bone "root"}})");
    Define("tent", std::string(R"({extenders {"building"} {"entityspawner"}})") + DOOR);
    // Each case lacks one thing that spawning needs: the tent has no nationality extender, the
    // post has the extender but no kingdom, and the shed has a kingdom but no door bone.
    struct Case {
        const char* definition;
        const char* kingdom;
        const char* text;
    } cases[] = {
        {"tent", nullptr, "Entity spawner can't find nationality extender in entity <name \""},
        {"post", nullptr, "Entity spawner can't find fatherland in entity <name \""},
        {"shed", "red", "Entity spawner can't find door point <name \""},
    };
    for (const Case& c : cases) {
        xEntity::eEntity* entity = Place(c.definition, nullptr, {40.0f, 40.0f, GROUND});
        // The shed needs a kingdom to get past that check and reach the missing door.
        if (c.kingdom) Game::EntityNationality::Find(entity)->SetFatherland(Game::KingdomDescriptor(eTag(c.kingdom)));
        Game::EntitySpawner* other = Game::EntitySpawner::FromEntity(entity);
        other->Schedule(xEntity::xRaw::eId("foot"), 0.5f, eTag());
        // The capture opens just before the quant, so the text searched holds what the quant
        // prints and not what placing the building may have printed.
        xConsole::eCapture console;
        eQuantImpl::current += 1000;
        other->Quant();
        EXPECT_NE(console.Text().find(c.text), std::string::npos) << c.definition << ": " << console.Text();
        EXPECT_NE(console.Text().find(", id " + std::to_string(entity->ActorId()) + ">."), std::string::npos) << console.Text();
        // The entry is dropped along with the message, so later quants do not try it again.
        EXPECT_TRUE(other->GetSchedule().empty());
        EXPECT_EQ(other->GetAliveCount(), 0);
    }
}

TEST_F(EntitySpawnerTest, TheEditorRefusesValuesOutOfTheirRanges) {
    // The cases run in order on one spawner, and a value that is taken holds for those after it.
    // The count starts at 2 to 4, so a minimum of 5 lies above the maximum and a maximum of 1
    // below the minimum, while 6 is taken.
    struct Case {
        const char* path;
        xDda::eValue value;
        const char* warning;  // null: taken
    } cases[] = {
        {"count min", xDda::eValue::Of(5), "Invalid value: > count max"},
        {"count min", xDda::eValue::Of(-1), "Invalid value: < 0"},
        {"count max", xDda::eValue::Of(1), "Invalid value: < count min"},
        {"count max", xDda::eValue::Of(6), nullptr},
        {"crowd period min", xDda::eValue::Of(0.5f), "Invalid value: < 1"},
        {"crowd period min", xDda::eValue::Of(11.0f), "Invalid value: > crowd period max"},
        {"crowd period max", xDda::eValue::Of(9.0f), "Invalid value: < crowd period min"},
        {"in-crowd period min", xDda::eValue::Of(-0.5f), "Invalid value: < 0"},
        {"in-crowd period max", xDda::eValue::Of(0.5f), "Invalid value: < in-crowd period min"},
        {"spawn limit", xDda::eValue::Of(0), "spawn limit must be integer positive value"},
        {"spawn limit", xDda::eValue::Of(3), nullptr},
    };
    for (const Case& c : cases) {
        xDebug::eCapture reports;
        xDda::xService::Update(*spawner, c.path, c.value);
        const std::vector<string> texts = reports.Texts();
        if (c.warning) {
            ASSERT_EQ(texts.size(), 1u) << c.path;
            EXPECT_EQ(texts[0], c.warning) << c.path;
        } else {
            EXPECT_TRUE(texts.empty()) << c.path;
        }
    }
    // The refused values left no trace: the minimum is still 2 after 5 and -1 were tried, and only
    // the accepted 6 and 3 were stored.
    EXPECT_EQ(spawner->GetCountMin(), 2);
    EXPECT_EQ(spawner->GetCountMax(), 6);
    EXPECT_EQ(spawner->GetSpawnLimit(), 3);
}

TEST_F(EntitySpawnerTest, TheEditorAddsAndRemovesCrowdMembersByName) {
    xDebug::eCapture reports;
    EXPECT_TRUE(xDda::CallFunction(*spawner, "AddCrowdMember", {xDda::eValue::Of(string("caravan"))}));
    // The call itself succeeds even though no entity has this name; the refusal shows in the
    // report and in the member list, which stays at foot and caravan.
    EXPECT_TRUE(xDda::CallFunction(*spawner, "AddCrowdMember", {xDda::eValue::Of(string("dragon"))}));
    ASSERT_EQ(spawner->GetMembers().size(), 2u);
    EXPECT_EQ(spawner->GetMembers()[1], xEntity::xRaw::eId("caravan"));
    xDda::eValue shown;
    // A member's path is made of its index and its name.
    EXPECT_TRUE(xDda::xService::Get(*spawner, "membership/1:caravan", shown));
    EXPECT_TRUE(xDda::CallFunction(*spawner, "RemoveCrowdMember", {xDda::eValue::Of(string("foot"))}));
    // Foot was removed by the call before, so this one finds no such member, reports it and
    // changes nothing.
    EXPECT_TRUE(xDda::CallFunction(*spawner, "RemoveCrowdMember", {xDda::eValue::Of(string("foot"))}));
    ASSERT_EQ(spawner->GetMembers().size(), 1u);
    EXPECT_EQ(spawner->GetMembers()[0], xEntity::xRaw::eId("caravan"));
    const std::vector<string> texts = reports.Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "EntitySpawner::AddCrowdMember: Entity \"dragon\" not found");
    EXPECT_EQ(texts[1], "EntitySpawner::RemoveCrowdMember: Entity \"foot\" is not member of crowd");
}

TEST_F(EntitySpawnerTest, TheStateSurvivesStoreAndLoad) {
    spawner->Quant();
    spawner->StartCrowd();
    // The first unit of a crowd is due within 3 s, so at least one has left by now and the saved
    // state has something alive in it.
    After(3.0f);
    // This entry falls due during the 30 s in which the spawner is disabled, which puts a due time
    // of 0 into the schedule.
    spawner->Schedule(xEntity::xRaw::eId("foot"), 20.0f, eTag());
    spawner->SetEnabled(false);
    After(30.0f);
    spawner->SetEnabled(true);
    ASSERT_GE(spawner->GetAliveCount(), 1);
    // Due already, not yet handled.
    spawner->Schedule(xEntity::xRaw::eId("foot"), 1.0f, eTag());
    spawner->RestartCrowdTimer();
    // The clock passes both the new entry and the restarted timer without a quant, so the state is
    // saved while they are overdue.
    eQuantImpl::current += 20000;
    std::string text;
    EXPECT_TRUE(RoundTrip(*spawner, PrototypeOf<Game::EntitySpawner>("post"), &text));
    EXPECT_NE(text.find("{count 2 4}"), std::string::npos) << text;
    // Times are saved as the seconds left. What is overdue but not yet handled is written as 0.001
    // and not as 0, because an entry saved as 0 is one that came due while disabled and would not
    // spawn after loading.
    EXPECT_NE(text.find("{crowdtimer 0.001}"), std::string::npos) << text;
    EXPECT_NE(text.find("\"foot\" 0.001"), std::string::npos) << text;
    EXPECT_NE(text.find("\"foot\" 0\n"), std::string::npos) << "an entry due while disabled: " << text;

    // This spawner does not start from the post's definition, so the values compared have to come
    // from the saved text.
    Game::EntitySpawner loaded;
    LoadInto(loaded, text);
    EXPECT_EQ(loaded.GetAliveCount(), spawner->GetAliveCount());
    EXPECT_EQ(loaded.GetSchedule().size(), spawner->GetSchedule().size());
    EXPECT_EQ(loaded.GetMembers(), spawner->GetMembers());
}

TEST_F(EntitySpawnerTest, ImpossibleSavedRangesAreFormatErrorsNamingTheFile) {
    // The texts hold a maximum two below the minimum, maxima of 101 and 2147483647, a negative
    // minimum, a negative period, periods of nan and inf, and a timer with negative time left.
    for (const char* text : {"{count 5 3}", "{count 0 101}", "{count -1 3}", "{count 0 2147483647}", "{seccrowdperiod -1.0 10.0}", "{seccrowdperiod 1.0 nan}",
                             "{secperiodincrowd 1.0 inf}", "{crowdtimer -0.5}"}) {
        Game::EntitySpawner loaded;
        try {
            LoadInto(loaded, text);
            // This line is reached only if the load did not throw; the failure is noted and the
            // remaining texts are still tried.
            ADD_FAILURE() << text << " loaded";
        } catch (const xIo::xSdl::EFormat& error) {
            EXPECT_NE(std::string(error.what()).find("/saves/test.sav"), std::string::npos) << error.what();
        }
    }
    Game::EntitySpawner loaded;
    // A maximum exactly one below the minimum is accepted, whereas 5 and 3 above are refused; the
    // crowd then has the minimum of 4 units.
    LoadInto(loaded, "{count 4 3}");
    EXPECT_EQ(loaded.GetCountMin(), 4) << "one above the maximum is a crowd of the minimum";
    // The crowd needs a member whose type its entries can take.
    loaded.AddCrowdMember("foot");
    loaded.StartCrowd();
    EXPECT_EQ(loaded.GetSchedule().size(), 4u);
}

TEST_F(EntitySpawnerTest, SpawningAtALairDoorTagsPlacesAndGivesTheKingdom) {
    EXPECT_TRUE(Game::HasDoorBone(post));
    // The post is red but the unit is to be blue: its kingdom comes from the argument and not from
    // the building.
    xEntity::eEntity* unit = Game::SpawnAtLairDoor(xEntity::xRaw::eId("foot"), post, Game::KingdomDescriptor(eTag("blue")), 0, eTag("guards"));
    ASSERT_NE(unit, nullptr);
    EXPECT_TRUE(xEntity::Tagged(unit, eTag("guards")));
    EXPECT_NEAR(unit->Position().y, 15.0f, 0.01f);
    EXPECT_EQ(Game::EntityNationality::Find(unit)->GetFatherland().GetName(), eTag("blue"));
    Define("shed", R"({extenders {"building"} {"entitynationality"}} {skeleton {bone "root"}})");
    xEntity::eEntity* shed = Place("shed", "red", {40.0f, 40.0f, GROUND});
    EXPECT_FALSE(Game::HasDoorBone(shed));
    // The count is taken before the call that fails, so a unit created and then left in the world
    // without a door would show.
    const int before = xScene::eScene::the->World().Count();
    EXPECT_EQ(Game::SpawnAtLairDoor(xEntity::xRaw::eId("foot"), shed, Game::KingdomDescriptor(eTag("red")), 0, eTag()), nullptr);
    EXPECT_EQ(xScene::eScene::the->World().Count(), before);
}

}  // namespace
}  // namespace SpawnTest
