// Keeping a guild's population: the missing residents are asked of the entity's spawner 15 s
// ahead and 2 s apart, what is pending counts, units of the listed types that come out are
// enrolled, and an entity without a guild or a spawner schedules nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Buildings/Building.h"
#include "Game/Buildings/Sewers.h"
#include "Game/EntityExtenders/UnitFixture.h"
#include "Game/SceneExtenders/InfrequentQuantManager.h"
#include "Game/Spawn/EntitySpawner.h"
#include "Game/Spawn/KeepPopulation.h"
#include "Game/Spawn/RegisterSpawn.h"
#include "Game/Units/Unit.h"
#include "engine/core/DebugCapture.h"
#include "engine/entity/Delete.h"
#include "engine/entity/Notify.h"

namespace {

using Game::EntitySpawner;
using Game::KeepPopulation;

// Spawns a den whose population is given as text, then compares the schedule of its spawner with
// what should be missing. Most tests call Update on the keeper directly, so the due times count
// from the start of the scene; one lets the infrequent quant manager call it. Units that come out
// are reported by a notification to the building, without waiting for a spawn.
class KeepPopulationTest : public WorldModelTest::UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        // Registered before any definition that names the spawner or the population keeper.
        Game::RegisterSpawn();
        OpenScene();
        Define("rabbit", R"({skeleton {bone "root"}})");
        Define("wolf", R"({skeleton {bone "root"}})");
    }
    // A building keeping the population the text gives.
    xEntity::eEntity* Den(const std::string& population, const char* extra = R"({"entityspawner"})") {
        // The extra text is the spawner by default; an empty one gives a den that keeps a
        // population but cannot spawn.
        Define("den", std::string(R"({skeleton {bone "root" {bone "door_p" {at 0.0 -3.0 0.0}}}}
                          {extenders {"building"} )") + extra + R"( {"keeppopulation" )" + population + "}}");
        return Spawn("den");
    }
    // The pending spawns as "<type>@<due ms>".
    static std::vector<std::string> Pending(const xEntity::eEntity* entity) {
        std::vector<std::string> pending;
        // The spawner is used without a check, so this helper is only for entities that have one.
        for (const EntitySpawner::Scheduled& entry : EntitySpawner::FromEntity(entity)->GetSchedule())
            pending.push_back(std::string(entry.type.Text()) + "@" + std::to_string(entry.due));
        return pending;
    }
};

TEST_F(KeepPopulationTest, TwoTypesOfTwoWithoutMembersAreScheduledFifteenSecondsAheadTwoApart) {
    xEntity::eEntity* den = Den(R"({targetpopulation "rabbit" 2 "wolf" 2})");
    KeepPopulation::FromEntity(den)->Update();
    // The 2 s steps run on across the types: the first wolf follows the last rabbit at 19 s and
    // does not start again from 15 s.
    EXPECT_EQ(Pending(den), (std::vector<std::string>{"rabbit@15000", "rabbit@17000", "wolf@19000", "wolf@21000"}));
}

TEST_F(KeepPopulationTest, MembersAndPendingSpawnsCount) {
    xEntity::eEntity* den = Den(R"({targetpopulation "rabbit" 3})");
    Game::Building::FromEntity(den)->AddUnit(Spawn("rabbit"));
    Game::Building::FromEntity(den)->AddUnit(Spawn("wolf"));  // not of the population
    // One member and this pending spawn make 2 of the 3 rabbits, so Update asks for a single one
    // more. Its 15 s are counted from now, not from the spawn already due at 5 s.
    EntitySpawner::FromEntity(den)->Schedule(xEntity::xRaw::eId("rabbit"), 5.0f, eTag());
    KeepPopulation& keeper = *KeepPopulation::FromEntity(den);
    keeper.Update();
    EXPECT_EQ(Pending(den), (std::vector<std::string>{"rabbit@5000", "rabbit@15000"}));
    ASSERT_EQ(keeper.CurrentPopulation().size(), 1u);
    // Only members are counted here. The pending rabbit lowers what is asked for but is not part
    // of the current population.
    EXPECT_EQ(keeper.CurrentPopulation()[0].count, 1);
    // Now 1 member and 2 pending make up the target of 3, so repeated updates do not pile up
    // requests.
    keeper.Update();
    EXPECT_EQ(Pending(den).size(), 2u) << "what is pending is not asked for again";
}

TEST_F(KeepPopulationTest, UnitsOfTheListedTypesThatComeOutJoinTheGuild) {
    // Sewers in place of a building: the keeper has to find the guild in either kind of extender.
    Define("warren", R"({skeleton {bone "root" {bone "door_p" {at 0.0 -3.0 0.0}}}}
                        {extenders {"sewers" {level "warren"}} {"entityspawner"} {"keeppopulation" {targetpopulation "rabbit" 2}}})");
    xEntity::eEntity* warren = Spawn("warren");
    xEntity::eEntity* rabbit = Spawn("rabbit");
    xEntity::eEntity* wolf = Spawn("wolf");
    // The unit is the notification's subject and the warren its receiver. Both units are announced
    // alike, so only the target list can keep the wolf out.
    xEntity::eNotifyEntity(KeepPopulation::NC_UNIT_CAME_OUT, rabbit).Send(warren);
    xEntity::eNotifyEntity(KeepPopulation::NC_UNIT_CAME_OUT, wolf).Send(warren);
    const auto& members = Game::Sewers::FromEntity(warren)->GetUnits();
    EXPECT_EQ(std::vector<xEntity::eEntity*>(members.begin(), members.end()), (std::vector<xEntity::eEntity*>{rabbit}))
        << "the sewers' guild, and only the listed type";
}

// A resident that came out of a building lives there: the building is its owner building, as a
// peasant needs one before it takes up any work.
TEST_F(KeepPopulationTest, AResidentOfABuildingHasItForItsOwnerBuilding) {
    // Unlike the rabbit, the villager has the unit extender, because the owner building is kept
    // there.
    Define("villager", R"({skeleton {bone "root"}} {extenders {"unit"}})");
    xEntity::eEntity* den = Den(R"({targetpopulation "villager" 1})");
    xEntity::eEntity* villager = Spawn("villager");
    xEntity::eNotifyEntity(KeepPopulation::NC_UNIT_CAME_OUT, villager).Send(den);
    ASSERT_NE(Game::Unit::FromEntity(villager), nullptr);
    EXPECT_EQ(Game::Unit::FromEntity(villager)->OwnerBuilding(), den);
    const auto& members = Game::Building::FromEntity(den)->GuildMembers();
    // Comparing the whole list also catches a second entry, which could come from joining the
    // guild and setting the owner each adding the unit.
    EXPECT_EQ(std::vector<xEntity::eEntity*>(members.begin(), members.end()), (std::vector<xEntity::eEntity*>{villager})) << "enrolled once";
}

TEST_F(KeepPopulationTest, ItUpdatesEveryOneAndAHalfSecondsFromItsSpawnToItsDeletion) {
    Game::InfrequentQuantManager manager;
    // The manager is set before the den is spawned, because the keeper subscribes as it spawns.
    Game::InfrequentQuantManager::SetInstance(&manager);
    xEntity::eEntity* den = Den(R"({targetpopulation "rabbit" 1})");
    EXPECT_EQ(manager.SubscribersCount(), 1);
    // Spawning only subscribes; nothing is asked for until the first periodic update.
    EXPECT_TRUE(Pending(den).empty());
    // 125 quants of 16 ms make 2 s, which is past one period of 1.5 s and short of a second at 3
    // s.
    Quant(2000 / 16);
    EXPECT_EQ(Pending(den).size(), 1u) << "asked for within the first period";
    xEntity::Delete(den);
    EXPECT_EQ(manager.SubscribersCount(), 0);
    // One more quant after the deletion, so a subscriber left behind would be called here.
    Quant();
    // The manager is a local and ends with this test, so the global pointer is cleared first. The
    // checks above are all EXPECT, which do not return early, so a failure still reaches this
    // line.
    Game::InfrequentQuantManager::SetInstance(nullptr);
}

TEST_F(KeepPopulationTest, AnEmptyTargetPopulationNeverSchedules) {
    // A target with no pairs is read as an empty list, not refused.
    xEntity::eEntity* den = Den("{targetpopulation}");
    KeepPopulation& keeper = *KeepPopulation::FromEntity(den);
    EXPECT_TRUE(keeper.TargetPopulation().empty());
    keeper.Update();
    keeper.Update();
    EXPECT_TRUE(Pending(den).empty());
}

TEST_F(KeepPopulationTest, WithoutASpawnerItWarnsOnceAndSchedulesNothing) {
    xEntity::eEntity* den = Den(R"({targetpopulation "rabbit" 2})", "");
    // Capturing starts after the spawn, so only warnings from the two updates are counted. Two
    // updates with one warning show that the keeper remembers having warned; otherwise it would
    // repeat it every period.
    xDebug::eCapture reports;
    KeepPopulation::FromEntity(den)->Update();
    KeepPopulation::FromEntity(den)->Update();
    ASSERT_EQ(reports.Warnings().size(), 1u);
    EXPECT_NE(reports.Warnings()[0].text.find("\"den\""), std::string::npos) << reports.Warnings()[0].text;
}

}  // namespace
