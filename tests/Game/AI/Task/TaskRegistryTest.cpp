/*
 * Follows the task registry through its whole life: no factory, a factory made by the first
 * registration and shared by the later one, and no factory again after the last name is removed.
 * The registry is state of the whole process, so the test empties it first and then fills it with
 * two small tasks. The order of the steps matters, since each expectation depends on the names
 * left by the steps before it.
 */
#include "Game/AI/Task/TaskRegistry.h"

#include <gtest/gtest.h>

namespace {

using namespace Game::AI;

// Stand-ins named apart from the game's tasks of those names (a batch compiles test files together).
struct StandInGuardTask : Task {
    const char* GetTypeName() const override { return "GuardTask"; }
    std::unique_ptr<Task> Clone() const override { return std::make_unique<StandInGuardTask>(); }
};
struct StandInPatrolTask : Task {
    const char* GetTypeName() const override { return "PatrolTask"; }
    std::unique_ptr<Task> Clone() const override { return std::make_unique<StandInPatrolTask>(); }
};

TEST(TaskRegistryTest, TasksAreCreatedByNameBetweenTheFirstRegistrationAndTheLast) {
    // The area's registration may have run before in this process: start from no registry.
    while (TaskFactory* left = TaskRegistry::GetFactory()) TaskRegistry::Unregister(left->Names().front());
    // The loop above ends because removing the last name also drops the factory.
    ASSERT_EQ(TaskRegistry::GetFactory(), nullptr);
    // Without a factory an unknown name gives null; once a factory exists, the same call throws
    // EClassNotFound, as the SleepTask step shows.
    EXPECT_EQ(TaskRegistry::CreateTask("GuardTask"), nullptr);  // no factory yet
    EXPECT_FALSE(TaskRegistry::IsRegistered("GuardTask"));

    TaskRegistry::Register<StandInGuardTask>("GuardTask", "class Game::AI::GuardTask");
    // Kept to prove by address that later calls neither replace the factory nor drop it early.
    TaskFactory* factory = TaskRegistry::GetFactory();
    ASSERT_NE(factory, nullptr);
    TaskRegistry::Register<StandInPatrolTask>("PatrolTask", "class Game::AI::PatrolTask");
    EXPECT_EQ(TaskRegistry::GetFactory(), factory);
    EXPECT_TRUE(TaskRegistry::IsRegistered("PatrolTask"));
    EXPECT_STREQ(TaskRegistry::CreateTask("GuardTask")->GetTypeName(), "GuardTask");

    try {
        TaskRegistry::Register<StandInPatrolTask>("GuardTask", "class Game::AI::PatrolTask");
        FAIL() << "registered twice";
    } catch (const Utility::ObjectFactory<Task, string>::EDublicateError& error) {
        // The message names the class that was refused, not the one that already holds the alias.
        EXPECT_STREQ(error.what(), "Class class Game::AI::PatrolTask already registered with alias GuardTask");
    }
    try {
        TaskRegistry::CreateTask("SleepTask");
        FAIL() << "created an unknown task";
    } catch (const TaskFactory::EClassNotFound& error) {
        EXPECT_STREQ(error.what(), "Class SleepTask not found");
    }

    TaskRegistry::Unregister("GuardTask");
    EXPECT_EQ(TaskRegistry::GetFactory(), factory);
    TaskRegistry::Unregister("PatrolTask");
    EXPECT_EQ(TaskRegistry::GetFactory(), nullptr);
    // Unlike CreateTask, Unregister throws even when there is no factory.
    EXPECT_THROW(TaskRegistry::Unregister("PatrolTask"), TaskFactory::EClassNotFound);
}

}  // namespace
