// What the interface shows of a unit's task: the picture key of the current task in capitals and
// the name of the innermost active task; nothing without a behaviour or a task.
#include "Game/gui/guiHelpers/TaskTexts.h"

#include <gtest/gtest.h>

#include <string>

#include "Game/AI/Behaviour/BehaviourFixture.h"

namespace {

class TaskTextsTest : public BehaviourTest::BehaviourFixture {};

TEST_F(TaskTextsTest, TheCurrentTaskGivesThePictureAndTheCaption) {
    std::string key = "old";
    std::string name = "old";
    Game::Ui::TaskImageKey(nullptr, key);
    Game::Ui::TaskDisplayName(nullptr, name);
    EXPECT_EQ(key, "");
    EXPECT_EQ(name, "");
    xEntity::eEntity* soldier = Soldier();
    BehaviourTest::TestBehaviour& behaviour = BehaviourOf(soldier);
    Game::Ui::TaskImageKey(&behaviour, key);
    Game::Ui::TaskDisplayName(&behaviour, name);
    EXPECT_EQ(key, "") << "no current task";
    EXPECT_EQ(name, "");
    behaviour.ChooseWorkTask("");
    ASSERT_NE(behaviour.GetCurrentTask(), nullptr);
    Game::Ui::TaskImageKey(&behaviour, key);
    Game::Ui::TaskDisplayName(&behaviour, name);
    EXPECT_EQ(key, "IMG_COUNTINGTASK");
    EXPECT_EQ(name, behaviour.GetCurrentTaskName());
}

}  // namespace
