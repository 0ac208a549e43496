// The level editor's quest page and quest window: the page's tree of the quest list and its
// selection (which names the current quest, folders and empty selections leaving it), the window's
// layout and its editors bound to the current quest's parts (empty without a quest, the
// parameters editor keeping its binding), the page's button and the console command toggling the
// very dialog the registry holds, refused in a multiplayer game.
#include "Game/QuestManagement/QuestEditor.h"

#include <gtest/gtest.h>

#include <string>

#include "Game/QuestManagement/QuestEditorBar.h"
#include "QuestsFixture.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/Event.h"
#include "engine/net/Multiplayer.h"
#include "engine/scene/SceneEvents.h"
#include "engine/script/Console.h"
#include "engine/ui/DDAEditor.h"
#include "engine/ui/Desktop.h"
#include "engine/ui/Widgets.h"

namespace {

using xSceneControl::QuestEditor;
using xSceneControl::QuestEditorBar;

// Gives each test a running user interface, two quests and a page of 200 by 440, the size from
// which the group's measures are checked.
class QuestEditorTest : public QuestsTest::QuestsFixture {
protected:
    // The order matters: the base fixture comes first because the quests are added through it, and
    // the interface has to run before the page is created. Both quests exist by the time the tree
    // is bound to the list.
    void SetUp() override {
        QuestsFixture::SetUp();
        xUi::Init();
        sample = &AddQuest("q_sample");
        other = &AddQuest("q_other");
        bar.SetPlace(0, 0, 200, 440);
        bar.Create();
    }
    // Undoes SetUp in reverse, so the interface is shut down while the base fixture still stands.
    void TearDown() override {
        xUi::Done();
        QuestsFixture::TearDown();
    }
    // Looked up anew on each call, and null while no quest window has been opened.
    QuestEditor* Window() const { return dynamic_cast<QuestEditor*>(xUi::GetDesktop()->GetDialog(QuestEditor::NAME)); }
    // The stored name, which need not belong to an existing quest.
    static std::string Current() { return QuestList().CurrentQuest().str(); }

    Game::SC_Quest* sample = nullptr;
    Game::SC_Quest* other = nullptr;
    QuestEditorBar bar;
};

TEST_F(QuestEditorTest, ThePageIsATreeOfTheQuestList) {
    xUi::Group* group = bar.QuestsGroup();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->Title(), "Quests");
    EXPECT_EQ(group->X(), QuestEditorBar::CENTRED);
    EXPECT_EQ(group->Y(), 3);
    EXPECT_EQ(group->Width(), 200);
    EXPECT_EQ(group->Height(), 400) << "10/11 of the bar, truncated";
    xUi::eDDAEditor* tree = bar.Tree();
    // The tree works on the quest list's own server object, so it has to be bound again when that
    // object changes.
    EXPECT_EQ(tree->Object(), QuestList().DDA_Server());
    EXPECT_EQ(tree->TurnOnRight(), 1);
    EXPECT_EQ(tree->SortMode(), 3);
    EXPECT_EQ(tree->ExpandFolders(), 0);

    // The page is found by its group and name joined with a slash, the two parts checked below.
    const xSceneControl::ePanelEditorInfo* page = xSceneControl::FindPanelEditor("mission_editor/quests_editor");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->group, "mission_editor");
    EXPECT_EQ(page->name, "quests_editor");
    EXPECT_EQ(page->order, 8.0f);
    // The creator hands over a new page, which the caller has to delete.
    std::unique_ptr<xUi::eDialog> made(page->creator());
    EXPECT_NE(dynamic_cast<QuestEditorBar*>(made.get()), nullptr);
}

TEST_F(QuestEditorTest, SelectingAQuestMakesItTheCurrentOne) {
    xUi::eDDAEditor* tree = bar.Tree();
    tree->Choose({"q_sample"}, 0);
    EXPECT_EQ(Current(), "q_sample");
    EXPECT_EQ(bar.Selected(), sample);

    struct Case {
        const char* what;
        std::vector<std::string> path;
        uint32_t flags;
    };
    // The folder's path spells the name of a real quest, so it is the folder flag alone that keeps
    // "q_other" from becoming current.
    for (const Case& c : {Case{"a folder", {"q_other"}, xUi::eDDAEditor::FLAG_FOLDER}, Case{"nothing", {}, 0}}) {
        tree->Choose(c.path, c.flags);
        EXPECT_EQ(Current(), "q_sample") << c.what << " leaves the current name";
        // The selection is cleared even though the current name stays, so the two can disagree.
        EXPECT_EQ(bar.Selected(), nullptr) << c.what;
    }

    tree->Choose({"q_gone"}, 0);
    EXPECT_EQ(Current(), "q_gone") << "the name is taken even when no quest has it";
    // Selected() looks for an actual quest and gives null here, so a set name does not guarantee a
    // quest.
    EXPECT_EQ(bar.Selected(), nullptr);

    // A real quest is selected first, so the null after the reload can only come from the new
    // binding.
    tree->Choose({"q_other"}, 0);
    EXPECT_EQ(bar.Selected(), other);
    eEvent(xScene::EV_SCENE_RELOADED).Send();
    EXPECT_EQ(tree->Object(), QuestList().DDA_Server());
    EXPECT_EQ(bar.Selected(), nullptr) << "bound anew, nothing is selected";
    EXPECT_EQ(Current(), "q_other");
}

TEST_F(QuestEditorTest, TheWindowShowsTheCurrentQuestsParts) {
    bar.Tree()->Choose({"q_sample"}, 0);
    bar.Tree()->NotifyParent(4359);  // the tree's editor button
    // Fetched only after the button's notification, since that is what opens the window.
    QuestEditor* window = Window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->Visible());
    EXPECT_EQ(window->Width(), 810);
    EXPECT_EQ(window->Height(), 600);
    const xUi::eDialog* params = window->GetDialog("Params");
    ASSERT_NE(params, nullptr);
    EXPECT_EQ((std::vector<int>{params->X(), params->Y(), params->Width(), params->Height()}), (std::vector<int>{5, 20, 231, 575}));
    // The groups are nested, so a condition or an action is reached in two steps, through
    // "Conditions" or "Actions".
    const xUi::eDialog* defeat = window->GetDialog("Conditions")->GetDialog("Defeat condition");
    ASSERT_NE(defeat, nullptr);
    EXPECT_EQ((std::vector<int>{defeat->X(), defeat->Y(), defeat->Width(), defeat->Height()}), (std::vector<int>{277, 182, 267, 152}));
    const xUi::eDialog* victory = window->GetDialog("Actions")->GetDialog("Victory action");
    ASSERT_NE(victory, nullptr);
    EXPECT_EQ((std::vector<int>{victory->X(), victory->Y(), victory->Width(), victory->Height()}), (std::vector<int>{5, 10, 267, 192}));
    EXPECT_EQ(window->ParamsEditor()->Width(), 231) << "each editor fills its group";

    // The parameters editor is bound to the quest's data itself, the five others to the server of
    // one part each.
    EXPECT_EQ(window->ParamsEditor()->Object(), &sample->Data());
    EXPECT_EQ(window->LaunchConditionEditor()->Object(), sample->LaunchCondition().Server());
    EXPECT_EQ(window->VictoryConditionEditor()->Object(), sample->VictoryCondition().Server());
    EXPECT_EQ(window->DefeatConditionEditor()->Object(), sample->DefeatCondition().Server());
    EXPECT_EQ(window->VictoryReactionEditor()->Object(), sample->VictoryReaction().Server());
    EXPECT_EQ(window->DefeatReactionEditor()->Object(), sample->DefeatReaction().Server());
    // Rules out that the comparisons above hold merely because both sides are null.
    EXPECT_NE(window->LaunchConditionEditor()->Object(), nullptr);

    // The page names another quest; the window follows on the editor's rename event.
    bar.Tree()->Choose({"q_other"}, 0);
    eEvent(13046).Send();
    EXPECT_EQ(window->DefeatReactionEditor()->Object(), other->DefeatReaction().Server());
    EXPECT_EQ(window->ParamsEditor()->Object(), &other->Data());

    // No quest of the current name: empty part editors, the parameters kept.
    QuestList().SetCurrentQuest(eTag("q_none"));
    // Asks the window directly to bind again, without the event used above.
    window->OnNotify(QuestEditor::NOTIFY_BIND);
    for (const xUi::eDDAEditor* editor : {window->LaunchConditionEditor(), window->VictoryConditionEditor(), window->DefeatConditionEditor(),
                                          window->VictoryReactionEditor(), window->DefeatReactionEditor()})
        EXPECT_EQ(editor->Object(), nullptr);
    // The parameters editor still points at the data of "q_other" although the current name is
    // "q_none". What it shows may therefore belong to a quest that is not the current one.
    EXPECT_EQ(window->ParamsEditor()->Object(), &other->Data());

    bar.OnNotify(QuestEditorBar::NOTIFY_TOGGLE_WINDOW);
    // Read through the pointer fetched earlier: the toggle hides the window and does not destroy
    // it.
    EXPECT_FALSE(window->Visible()) << "the button toggles the window";
}

TEST_F(QuestEditorTest, TheCommandAndThePageAskForTheRegisteredDialog) {
    const xUi::eDialogInfo* record = xUi::eDialogRegistry::Get().Find(std::string("quest_editor"));
    ASSERT_NE(record, nullptr);
    // As with the page, the created dialog belongs to the caller.
    std::unique_ptr<xUi::eDialog> made(record->Create());
    auto* window = dynamic_cast<QuestEditor*>(made.get());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->IR_Name(), "quest_editor");
    // Compares addresses: the dialog refers to the registry's own record, not to a copy of it.
    EXPECT_EQ(&window->IR_Info(), record);

    Game::Multiplayer::Init("Tarvane2", eCRC(), "@/user_content/", "user_content", "1.0", nullptr);
    {
        xConsole::eCapture console;
        xConsole::ExecString("zqQuestEditor");
        EXPECT_NE(console.Text().find("refused in a multiplayer game"), std::string::npos);
        // The refusal comes before the dialog is created, so there is not even a hidden window.
        EXPECT_EQ(Window(), nullptr);
    }
    // Leaves multiplayer again, without which the commands below would be refused as well.
    Game::Multiplayer::Done();
    xConsole::ExecString("zqQuestEditor");
    ASSERT_NE(Window(), nullptr);
    EXPECT_TRUE(Window()->Visible());
    // The second call hides the window but keeps it on the desktop, where Window() still finds it.
    xConsole::ExecString("zqQuestEditor");
    EXPECT_FALSE(Window()->Visible());
}

}  // namespace
