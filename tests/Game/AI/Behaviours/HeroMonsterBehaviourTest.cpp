// A hero monster relaxes by sleeping: its relaxation choice starts the sleep task, with nothing
// carried over from an earlier sleep.
#include "Game/AI/Behaviours/HeroMonsterBehaviour.h"

#include <gtest/gtest.h>

#include "Game/AI/Tasks/HeroTasksFixture.h"
#include "Game/AI/Tasks/SleepTask.h"

namespace HeroTasksTest {
namespace {

using namespace Game::AI;

class HeroMonsterBehaviourTest : public HeroTasks {
protected:
    void SetUp() override {
        HeroTasks::SetUp();
        // The ogre definition below names this behaviour as an extender, so its class is
        // registered before an entity is spawned from that definition. The base set-up runs first,
        // since Define and Spawn come from it.
        Utility::RegisterEntityExtender<HeroMonsterBehaviour>();
        Define("ogre", R"({skeleton {bone "root"}} {extenders {"ideath.testdeath"} {"behaviour.heromonsterbehaviour"}
                          {"health" {value_new {max 100.0} {current 100.0}}} {"unit"} {"entitynationality"} {"entityclasses" "unit"}})");
    }
};

TEST_F(HeroMonsterBehaviourTest, RelaxingItLiesDownToSleep) {
    xEntity::eEntity* ogre = Spawn("ogre");
    // A null result stays null through static_cast, so the assertion on the next line still
    // catches a missing behaviour. The cast itself checks no type; the type name comparison does
    // that.
    auto* behaviour = static_cast<HeroMonsterBehaviour*>(Behaviour::Find(ogre));
    ASSERT_NE(behaviour, nullptr);
    EXPECT_STREQ(behaviour->TypeName(), "heromonsterbehaviour");
    behaviour->ChooseRelaxationTask(nullptr);
    const Task* current = behaviour->GetCurrentTask();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->GetId(), SleepTask::TYPE_NAME);
    // Being the current task is not enough: the choice must also have set the task going.
    EXPECT_TRUE(current->IsActive());
}

}  // namespace
}  // namespace HeroTasksTest
