// The quest log over the main game window's scene (current player "red") with the mission's
// quests: which quests it lists and in what order, the filters, the details of a selected quest,
// its keys and the pause.
#include "Game/gui/interface/windows/QuestlogWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "Game/QuestManagement/Quests.h"
#include "Game/QuestManagement/RegisterQuestManagement.h"
#include "Game/gui/interface/windows/ListItems.h"
#include "Game/gui/interface/windows/MainGameWindowFixture.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/dda/Service.h"
#include "engine/io/Sdl/Reader.h"

namespace {

using Game::SC_Quest;
using Game::Ui::QuestlogWindow;

// Fills the mission's quest container by hand, opens the log over it and reads the rows and detail
// labels back from the layout. AddQuest() has to run before Open() or FillQuestLists(), since
// those put the quests into the lists. The window is a single shared instance, so SetUp() sets its
// filters and TearDown() closes it before the scene beneath it goes.
class QuestlogWindowTest : public MainGameWindowTest::MainGameWindowFixture {
protected:
    // Quest management is registered before the base class sets up its scene, and the quest
    // container is expected to exist right after that. The filters are switched on each time
    // because they belong to the shared window and one test switches them off.
    void SetUp() override {
        Game::RegisterQuestManagement();
        MainGameWindowFixture::SetUp();
        ASSERT_NE(Game::Quests::Get(), nullptr);
        Log().SetShowCompleted(true);
        Log().SetShowFailed(true);
    }
    // Existing() may give null when a test failed before it reached the log, hence the check. The
    // log is closed first, while the main window's scene is still there.
    void TearDown() override {
        if (QuestlogWindow* log = QuestlogWindow::Existing(); log && log->IsOpened()) log->Close();
        MainGameWindowFixture::TearDown();
    }

    static QuestlogWindow& Log() { return *QuestlogWindow::Instance(); }
    // A quest as a loaded mission or save gives it: launched or not, in a state, launched at a time.
    static SC_Quest& AddQuest(const char* name, const char* state, unsigned launchTime, int type = Game::QT_MAIN,
                              const char* kingdom = "", bool launched = true) {
        // Builds the quest from two texts, because its launch time is read by quest.Load() and its
        // flag and state by the service loader. For ("old", "Active", 100) they are {launched
        // true}{state "Active"} and {launch_time 100}.
        SC_Quest& quest = *Game::Quests::Get()->Add(name);
        auto page = xIo::xSdl::eReader::FromText(std::string("{launched ") + (launched ? "true" : "false") + "}{state \"" + state + "\"}",
                                                 "mission");
        xDda::xService::Load(quest, page);
        auto saved = xIo::xSdl::eReader::FromText("{launch_time " + std::to_string(launchTime) + "}", "save");
        quest.Load(saved);
        // The key of the shown name is the quest's own name, so tests can compare captions with
        // the name they passed in.
        quest.Data().NameKey() = name;
        quest.Data().QuestType() = type;
        quest.Data().Kingdom() = kingdom;
        return quest;
    }
    // Collects the "tag" of each row from top to bottom, which makes a comparison check the order
    // as well as the content.
    static std::vector<std::string> Rows(const char* list) {
        std::vector<std::string> tags;
        const int count = ControlsListWrap(QuestlogWindow::kWindowName, list, false).GetItemsCount();
        for (int i = 0; i < count; ++i)
            tags.push_back(MainGameWindowTest::ItemText(MainGameWindowTest::ListItemAt(QuestlogWindow::kWindowName, list, i), "tag"));
        return tags;
    }
    // The caption of the sample layout's label that shows the window's property.
    static std::string Detail(const char* label) { return Property(QuestlogWindow::kWindowName, label, "caption").GetString(); }
};

TEST_F(QuestlogWindowTest, ActiveNewestFirstThenFailedThenCompleteAndOnlyThePlayersOrNoKingdoms) {
    // Added out of order on purpose of the check: the active ones must come out as new (300)
    // before old (100), followed by lost and then done.
    AddQuest("done", "Victory", 10);
    AddQuest("old", "Active", 100);
    AddQuest("lost", "Defeat", 20);
    AddQuest("new", "Active", 300, Game::QT_MAIN, "red");
    // With launch time 400 this would head the list if it were shown. It belongs to "blue" while
    // the player is "red", so it must be missing.
    AddQuest("theirs", "Active", 400, Game::QT_MAIN, "blue");
    // Victorious but not launched, so it is left out even though completed quests are shown.
    AddQuest("unlaunched_done", "Victory", 0, Game::QT_MAIN, "", false);
    AddQuest("side", "Active", 50, Game::QT_ADDITIONAL);
    ASSERT_TRUE(Log().Open(2, 0));
    EXPECT_EQ(Rows(QuestlogWindow::kMainList), (std::vector<std::string>{"new", "old", "lost", "done"}));
    EXPECT_EQ(Rows(QuestlogWindow::kOtherList), (std::vector<std::string>{"side"}));
    // Row 2, counted from 0, is "lost" in the order just checked.
    const GUI::BaseComponent* lost = MainGameWindowTest::ListItemAt(QuestlogWindow::kWindowName, QuestlogWindow::kMainList, 2);
    EXPECT_EQ(MainGameWindowTest::ItemText(lost, "hint"), Localized("#uiQuestStatusFailed"));
    EXPECT_EQ(MainGameWindowTest::ItemText(lost, "quest_name"), "lost");

    // Changes the filters while the log is open and then refills the lists explicitly. Only the
    // two active main quests remain.
    Log().SetShowCompleted(false);
    Log().SetShowFailed(false);
    Log().FillQuestLists();
    EXPECT_EQ(Rows(QuestlogWindow::kMainList), (std::vector<std::string>{"new", "old"}));
}

TEST_F(QuestlogWindowTest, ShowingAQuestFillsTheDetailsAndAnUnknownNameOnlyWarns) {
    AddQuest("q1", "Defeat", 5, Game::QT_ADDITIONAL);
    ASSERT_TRUE(Log().Open(2, 0));
    Log().ShowQuest("q1");
    EXPECT_EQ(Detail("v_quest_name"), "q1");
    EXPECT_EQ(Detail("v_quest_status"), Localized("#uiQuestStatusFailed"));
    EXPECT_EQ(Detail("v_quest_counter_remain"), "") << "no counter, no remaining count";

    // Capturing starts after the first ShowQuest(), so the warning found in the text belongs to
    // the unknown name.
    xConsole::eCapture console;
    Log().ShowQuest("x");
    EXPECT_NE(console.Text().find("quest \"x\" was not found!"), std::string::npos) << console.Text();
    // The failed lookup leaves the details of the quest shown before.
    EXPECT_EQ(Detail("v_quest_name"), "q1");
}

TEST_F(QuestlogWindowTest, TheRemainingCountStaysBetweenZeroAndTheTarget) {
    // 10 - 12 = -2 is raised to 0, 10 - (-5) = 15 is cut to the target 10, and 10 - 3.5 = 6.5 lies
    // within the range and stays.
    EXPECT_EQ(QuestlogWindow::RemainingCount(10.0f, 12.0f), 0.0f);
    EXPECT_EQ(QuestlogWindow::RemainingCount(10.0f, -5.0f), 10.0f);
    EXPECT_EQ(QuestlogWindow::RemainingCount(10.0f, 3.5f), 6.5f);
}

TEST_F(QuestlogWindowTest, EnterEscapeAndJCloseAndEveryKeyIsTaken) {
    // The log is opened anew for each key because the key before has closed it. Both the press and
    // the release are sent, as a real key would.
    for (uint32_t code : {28u, 1u, 36u}) {
        ASSERT_TRUE(Log().Open(2, 0));
        Log().OnInput(Key(code, GUI::InputEvent::PRESS));
        Log().OnInput(Key(code, GUI::InputEvent::RELEASE));
        EXPECT_FALSE(Log().IsOpened()) << "key " << code;
    }
    ASSERT_TRUE(Log().Open(2, 0));
    // A key without a meaning here still returns 2, so it does not reach the windows below, and
    // the log stays open.
    EXPECT_EQ(Log().OnInput(Key(30, GUI::InputEvent::PRESS)), 2);
    EXPECT_TRUE(Log().IsOpened());
}

TEST_F(QuestlogWindowTest, PausesWhileOnTopInSinglePlayOnly) {
    ASSERT_TRUE(Log().Open(2, 0));
    EXPECT_TRUE(Control()->Paused());
    // Closing must lift the pause, which also gives the multiplayer half below a running game to
    // start from.
    Log().Close();
    EXPECT_FALSE(Control()->Paused());

    StartMultiplayer();
    ASSERT_TRUE(Log().Open(2, 0));
    EXPECT_FALSE(Control()->Paused()) << "no peer stops the shared game";
}

}  // namespace
