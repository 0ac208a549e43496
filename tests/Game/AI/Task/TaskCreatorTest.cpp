/*
 * Checks the registered tasks through the registry: identity, exact-case lookup, picture keys and
 * repeated registration. A task's id is the address of its type name, so lookup by name, a created
 * task, a clone and a cast must agree on one pointer. The fixture is expected to have the game's
 * tasks and its own test tasks registered before a test body runs. The tests then read the shared
 * factory and leave its set of names as it was.
 */
#include "Game/AI/Task/TaskCreator.h"

#include <gtest/gtest.h>

#include <map>

#include "Game/AI/Behaviour/BehaviourFixture.h"

namespace {

using namespace Game::AI;
using BehaviourTest::BehaviourFixture;

TEST_F(BehaviourFixture, EveryWaitingTaskHasTheIdThatItsNameGives) {
    const char* id = TaskRegistry::GetIdByName("WaitingTask");
    ASSERT_NE(id, nullptr);
    // EXPECT_EQ on C strings compares addresses, so the lookup must return the very array that
    // WaitingTask declares; an equal text stored elsewhere would fail.
    EXPECT_EQ(id, WaitingTask::TYPE_NAME);
    std::unique_ptr<Task> made = TaskRegistry::CreateTask("WaitingTask");
    EXPECT_EQ(made->GetId(), id);
    EXPECT_EQ(WaitingTask().Clone()->GetId(), id);
    EXPECT_EQ(made->GetTextKey(), "#ai_WaitingTask");
    EXPECT_EQ(TaskCast<WaitingTask>(made.get()), made.get());
    BehaviourTest::BlockingTask blocking;
    // A task of another type casts to null, so callers have to test the result before using it.
    EXPECT_EQ(TaskCast<WaitingTask>(&blocking), nullptr);

    std::string name;
    TaskCreator<WaitingTask>().GetName(name);
    EXPECT_EQ(name, "WaitingTask");
}

TEST_F(BehaviourFixture, TaskNamesAreComparedWithTheirCase) {
    EXPECT_FALSE(TaskRegistry::IsRegistered("waitingtask"));
    EXPECT_EQ(TaskRegistry::GetIdByName("waitingtask"), nullptr);
    // FAIL returns from the test body, so a call that doesn't throw can't pass unnoticed. The
    // exception is caught by hand because its text is checked too.
    try {
        TaskRegistry::CreateTask("waitingtask");
        FAIL() << "created a task of a name not registered";
    } catch (const TaskFactory::EClassNotFound& error) {
        EXPECT_STREQ(error.what(), "Class waitingtask not found");
    }
}

// Only the tasks that have a picture name one: a waiting unit's card asks for no picture at all.
TEST_F(BehaviourFixture, OnlyTheTasksWithAPictureGiveAnImageKey) {
    // A key can't be derived from the task's name: GoSafetyBuildingTask gives IMG_InBuilding,
    // while GoSafetyBuildingFearTask gives IMG_GoSafetyBuildingTask.
    const std::map<std::string, std::string> pictures = {
        {"CollectLootTask", "IMG_CollectLootTask"},
        {"GuardTask", ""},
        {"PatrolTask", ""},  // the zone attack's picture only while the zone attack runs
        {"AttackEntityInZoneTask", "IMG_AttackEntityInZoneTask"},
        {"WaypointTimidTask", ""},
        {"WaypointBoldTask", ""},
        {"UseBuildingTask", ""},
        {"WalkTask", ""},
        {"TheftTask", "IMG_TheftTask"},
        {"PurchaseTask", "IMG_PurchaseTask"},
        {"PayDutyTask", "IMG_PayDutyTask"},
        {"RotateTask", ""},
        {"StationaryAttackTask", ""},
        {"GoSafetyBuildingTask", "IMG_InBuilding"},
        {"GoSafetyBuildingFearTask", "IMG_GoSafetyBuildingTask"},
        {"ProtectEntityTask", ""},
        {"WaitingTask", ""},
        {"GoHomeTask", ""},
        {"CastingTask", "IMG_CastingTask"},
        {"AttackEntityTask", "IMG_AttackEntityTask"},
        {"SearchAdventureTask", "IMG_SearchAdventureTask"},
        {"CollectDutyTask", "IMG_CollectDutyTask"},
        {"RepairBuildingTask", "IMG_RepairBuildingTask"},
        {"UndergoTreatmentTask", "IMG_UndergoTreatmentTask"},
        {"HuntingTask", ""},
        {"BuffEntityTask", "IMG_BuffEntityTask"},
        {"HealEntityTask", "IMG_HealEntityTask"},
        {"PursueTask", ""},
        {"RandomWalkTask", ""},
        {"AttackQuest", "IMG_AttackQuest"},
        {"ExploreQuest", "IMG_ExploreQuest"},
        {"ProtectQuest", "IMG_ProtectQuest"},
        {"SleepTask", ""},
    };
    ASSERT_NE(TaskRegistry::GetFactory(), nullptr);
    for (const std::string& name : TaskRegistry::GetFactory()->Names()) {
        // The fixture's own tasks share the factory but have no row in the table.
        if (name == BehaviourTest::CountingTask::TYPE_NAME || name == BehaviourTest::BlockingTask::TYPE_NAME) continue;
        SCOPED_TRACE(name);
        // The loop runs over registered names, so a new task without a row fails here, while a row
        // whose task is no longer registered goes unnoticed.
        const auto row = pictures.find(name);
        ASSERT_NE(row, pictures.end()) << "a registered task missing from the table of pictures";
        EXPECT_EQ(TaskRegistry::CreateTask(name)->GetImageKey(), row->second);
    }
    EXPECT_EQ(WaitingTask().GetImageKey(), "");
}

TEST_F(BehaviourFixture, RegisteringTheAreaAgainChangesNothing) {
    const std::size_t size = TaskRegistry::GetFactory()->Size();
    // Register throws on a name already taken, so this second call must also get through without
    // an exception.
    Game::RegisterAI();
    EXPECT_EQ(TaskRegistry::GetFactory()->Size(), size);
}

}  // namespace
