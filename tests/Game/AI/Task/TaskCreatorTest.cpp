#include "Game/AI/Task/TaskCreator.h"

#include <gtest/gtest.h>

#include "Game/AI/Behaviour/BehaviourFixture.h"

namespace {

using namespace Game::AI;
using BehaviourTest::BehaviourFixture;

TEST_F(BehaviourFixture, EveryWaitingTaskHasTheIdThatItsNameGives) {
    const char* id = TaskRegistry::GetIdByName("WaitingTask");
    ASSERT_NE(id, nullptr);
    EXPECT_EQ(id, WaitingTask::TYPE_NAME);
    std::unique_ptr<Task> made = TaskRegistry::CreateTask("WaitingTask");
    EXPECT_EQ(made->GetId(), id);
    EXPECT_EQ(WaitingTask().Clone()->GetId(), id);
    EXPECT_EQ(made->GetTextKey(), "#ai_WaitingTask");
    EXPECT_EQ(TaskCast<WaitingTask>(made.get()), made.get());
    BehaviourTest::BlockingTask blocking;
    EXPECT_EQ(TaskCast<WaitingTask>(&blocking), nullptr);

    std::string name;
    TaskCreator<WaitingTask>().GetName(name);
    EXPECT_EQ(name, "WaitingTask");
}

TEST_F(BehaviourFixture, TaskNamesAreComparedWithTheirCase) {
    EXPECT_FALSE(TaskRegistry::IsRegistered("waitingtask"));
    EXPECT_EQ(TaskRegistry::GetIdByName("waitingtask"), nullptr);
    try {
        TaskRegistry::CreateTask("waitingtask");
        FAIL() << "created a task of a name not registered";
    } catch (const TaskFactory::EClassNotFound& error) {
        EXPECT_STREQ(error.what(), "Class waitingtask not found");
    }
}

TEST_F(BehaviourFixture, RegisteringTheAreaAgainChangesNothing) {
    const std::size_t size = TaskRegistry::GetFactory()->Size();
    Game::RegisterAI();
    EXPECT_EQ(TaskRegistry::GetFactory()->Size(), size);
}

}  // namespace
