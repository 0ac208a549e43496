// "Update quest" and "Update trigger": their script texts and labels, what their atoms switch,
// and the names they report missing when run and when the mission is checked.
#include <gtest/gtest.h>

#include "Game/QuestManagement/QuestsFixture.h"
#include "Game/TriggersSystem/Commands/System/SC_UpdateQuest.h"
#include "Game/TriggersSystem/Commands/System/SC_UpdateTrigger.h"
#include "engine/core/DebugCapture.h"
#include "engine/core/Event.h"

namespace {

using namespace QuestsTest;
using Game::QuestSystem::SC_UpdateQuest;
using Game::TriggerSystem::SC_UpdateTrigger;

// Drives the two commands that switch a quest or a trigger by name, both as items compiled to
// script text and labels and as script text handed to Run. State 0 means on and 1 means off in
// both. Switching a quest also acts on its launched state, so those cases read the quest list and
// the quest object side by side. Reports of missing names go to a debug capture, which has to
// exist before the command runs or the validation event is sent.
class UpdateSwitchCommandsTest : public QuestsFixture {};

TEST_F(UpdateSwitchCommandsTest, ScriptTextsAndLabels) {
    SC_UpdateQuest quest;
    quest.Target() = "q1";
    // The state was never set, so the trailing 0 is the item's default, which the label shows as
    // "on".
    EXPECT_EQ(Compiled(quest), R"({Update_Quest  "q1" 0})");
    EXPECT_EQ(quest.DDA_Export(), "Q: q1 E: on");
    SC_UpdateTrigger trigger;
    trigger.Target() = "t1";
    trigger.State() = 1;
    EXPECT_EQ(Compiled(trigger), R"({Update_trigger  "t1" 1})");
    EXPECT_EQ(trigger.DDA_Export(), "T: t1 E: off");
    // 5 has no name in the state table, so the label ends after "E: ". The lookup by name wants
    // the whole word: "of" does not match "off" and gives -1.
    trigger.State() = 5;
    EXPECT_EQ(trigger.DDA_Export(), "T: t1 E: ");
    EXPECT_EQ(xEnumWithNames::eTable<Game::TriggerSystem::SC_SwitchState>::ValueOf("of"), -1);
}

TEST_F(UpdateSwitchCommandsTest, RegisteredBetweenTheGoldCommandsAndTheDayDelay) {
    std::vector<std::string> names;
    for (const auto& info : xHelper::eScriptCommand::Registry()) names.push_back(info.Key());
    const auto at = std::find(names.begin(), names.end(), "player.change_gold");
    ASSERT_NE(at, names.end());
    // Guards the range below: at + 5 must not pass the end of the list.
    ASSERT_GE(names.end() - at, 5);
    EXPECT_EQ(std::vector<std::string>(at, at + 5),
              (std::vector<std::string>{"player.change_gold", "Show Advisor", "Update quest", "Update trigger", "delay_days"}));
}

TEST_F(UpdateSwitchCommandsTest, UpdateQuestTurnsOffFreezesAndTurnsOnRestarts) {
    Game::SC_Quest& quest = AddQuest("q1");
    flags[0] = true;
    StartGame();
    Quant();
    ASSERT_TRUE(quest.Launched());
    struct Case {
        const char* script;
        bool on;
    };
    // The last case shows that 7 turns the quest off just as 1 does.
    for (const Case& c : {Case{R"({Update_Quest "q1" 1})", false}, Case{R"({Update_Quest "q1" 0})", true},
                          Case{R"({Update_Quest "q1" 7})", false}}) {
        // Each case starts from a launched quest. Without this the third would inherit the
        // unlaunched quest left by the second, and could not show that off keeps it launched.
        quest.Launch();
        Run(c.script);
        EXPECT_EQ(QuestList().Item_Turn(0), c.on) << c.script;
        EXPECT_EQ(quest.Launched(), !c.on) << c.script << ": on starts the quest over, off freezes it";
    }
}

TEST_F(UpdateSwitchCommandsTest, UnknownNamesAreReportedWhenRunAndWhenChecked) {
    AddQuest("q1");
    xHelper::eTriggers::Get()->Add("t1");
    SC_UpdateQuest quest;
    quest.Target() = "nope";
    SC_UpdateTrigger trigger;
    // This trigger exists, so its command adds no text to the capture.
    trigger.Target() = "t1";
    xDebug::eCapture capture;
    eEvent(SC_UpdateQuest::EV_VALIDATE).Send();
    Run(R"({Update_Quest "" 0})");
    Run(R"({Update_trigger "t9" 0})");
    EXPECT_EQ(capture.Texts(), (std::vector<std::string>{"Can't validate Update Quest comand. Quest <nope> not found!",
                                                         "Can't execute Update Quest comand. Quest <> not found!",
                                                         "Can't execute Update trigger comand. Trigger <t9> not found!"}));
    // The failed lookups left the one real quest on.
    EXPECT_TRUE(QuestList().Item_Turn(0));
}

TEST_F(UpdateSwitchCommandsTest, UpdateTriggerSwitchesTheTriggerAndLetsItFireAgain) {
    xHelper::eTrigger* trigger = xHelper::eTriggers::Get()->Add("t1");
    trigger->On(true);
    Run(R"({Update_trigger "t1" 1})");
    EXPECT_FALSE(trigger->IsOn());
    Run(R"({Update_trigger "t1" 0})");
    EXPECT_TRUE(trigger->IsOn());
    EXPECT_FALSE(trigger->Completed());
}

TEST_F(UpdateSwitchCommandsTest, AWrongArgumentTypeStopsTheCommand) {
    AddQuest("q1");
    xDebug::eCapture capture;
    // 5 stands where a quoted name belongs. The state 1 would turn a quest off, so q1 still being
    // on shows that nothing was switched.
    Run(R"({Update_Quest 5 1})");
    EXPECT_TRUE(QuestList().Item_Turn(0));
    ASSERT_EQ(capture.Texts().size(), 1u);
    EXPECT_NE(capture.Texts()[0].find("Update_Quest: type of expr1 is wrong"), std::string::npos) << capture.Texts()[0];
}

}  // namespace
