// The kingdoms editor: its rows filled from the mission, OK applying them (unchanged, a row
// deleted, a row renamed, a flag changed), Cancel emptying them; the rows' page and label; and the
// editors' console commands, which are refused in a multiplayer game.
#include "Game/Kingdoms/KingdomsEditor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Kingdoms/KingdomEventData.h"
#include "Game/Kingdoms/MissionFixture.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/ConsoleOutput.h"
#include "engine/dda/Service.h"
#include "engine/script/Console.h"
#include "engine/ui/DDAEditor.h"
#include "engine/ui/Desktop.h"

namespace {

using Game::KingdomDescriptor;
using Game::Trading::KingdomsEditor;
using KingdomsTest::EventRecorder;

class KingdomsEditorTest : public KingdomsTest::MissionFixture {
protected:
    void SetUp() override {
        MissionFixture::SetUp();
        AddKingdoms({"A", "B"});
        Kingdoms().GetKingdomAt(0)->SetTreasure(0, 500.0f);
        editor.Create();
        told.clear();
    }
    // The events of the kingdoms, as "<id> <name> <human>".
    EventRecorder recorder{{Game::Kingdoms::EV_KINGDOM_ADDED, Game::Kingdoms::EV_KINGDOM_REMOVED}, [this](const eEvent& e) {
        const KingdomDescriptor& d = e.DataAs<Game::KingdomEventData>()->descriptor;
        told.push_back(std::to_string(e.Id()) + " " + d.GetName().str() + (d.IsHumanPlayer() ? " human" : ""));
    }};
    std::vector<std::string> told;
    KingdomsEditor editor;
};

TEST_F(KingdomsEditorTest, TheRowsAreTheMissionsKingdomsInATreeOfTheDialog) {
    EXPECT_EQ(editor.Width(), 320);
    EXPECT_EQ(editor.Height(), 640);
    ASSERT_EQ(editor.List().Count(), 2);
    EXPECT_EQ(editor.List().Item_Name(1), "B");
    ASSERT_NE(editor.Editor(), nullptr);
    EXPECT_EQ(editor.Editor()->Object(), &editor.List());
    EXPECT_EQ(editor.Editor()->Height(), 640 - 60 - 30);
    EXPECT_EQ(editor.Editor()->SortMode(), 3);
    EXPECT_EQ(editor.Editor()->ExpandFolders(), 0);
    EXPECT_NE(editor.GetDialog("ok"), nullptr);

    // A row's page and label.
    Game::Trading::KingdomDescriptorDDA* row = editor.List().Item(0);
    EXPECT_EQ(row->DDA_Export(), "N:A; P:0");
    EXPECT_TRUE(xDda::xService::Set(xDda::xService::eProperty(*row, "human player"), xDda::eValue::Of(true)));
    EXPECT_TRUE(row->IsHumanPlayer());
    EXPECT_EQ(row->DDA_Export(), "N:A; P:1");
}

TEST_F(KingdomsEditorTest, OkAppliesTheRowsAndOnlyWhatChanged) {
    editor.OnNotify(xUi::eBox::NOTIFY_OK);
    EXPECT_TRUE(told.empty()) << "unchanged: nothing sent";
    EXPECT_EQ(editor.Result(), xUi::eBox::NOTIFY_OK);

    // B deleted, A renamed to C (and flagged), a new row D.
    editor.Create();
    editor.List().Item_Delete(1);
    EXPECT_TRUE(editor.List().Item_Name(0, "C"));
    editor.List().Item(0)->SetHumanPlayer(true);
    editor.List().NewItem("D");
    editor.OnNotify(xUi::eBox::NOTIFY_OK);
    EXPECT_EQ(told, (std::vector<std::string>{"7000167 A", "7000167 B", "7000166 C human", "7000166 D"}));
    ASSERT_EQ(Kingdoms().Count(), 2);
    EXPECT_EQ(Kingdoms().GetKingdomAt(0)->GetName(), eTag("C"));
    EXPECT_TRUE(Kingdoms().GetKingdomAt(0)->GetDescriptor().IsHumanPlayer());
    EXPECT_NE(Kingdoms().GetKingdomAt(0)->Get(0), 500.0f) << "a renamed kingdom is a new one: A's gold went with it";
    EXPECT_EQ(Diplomacy().KingdomCount(), 2);

    // Only the flag changes in place.
    told.clear();
    editor.Create();
    editor.List().Item(0)->SetHumanPlayer(false);
    editor.OnNotify(xUi::eBox::NOTIFY_OK);
    EXPECT_TRUE(told.empty());
    EXPECT_FALSE(Kingdoms().GetKingdomAt(0)->GetDescriptor().IsHumanPlayer());
}

TEST_F(KingdomsEditorTest, CancelChangesNothingAndTheNextCreateFillsTheRowsAgain) {
    editor.List().Item_Delete(0);
    editor.OnNotify(xUi::eBox::NOTIFY_CANCEL);
    EXPECT_EQ(editor.Result(), xUi::eBox::NOTIFY_CANCEL);
    EXPECT_EQ(editor.List().Count(), 0);
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(Kingdoms().Count(), 2);
    editor.Create();
    EXPECT_EQ(editor.List().Count(), 2);
    EXPECT_EQ(editor.Children().size(), 3u) << "one group and the two buttons, made once";
}

// Each editor changes the shared game state on this peer alone: its command is refused in a
// multiplayer game and opens its window in single play.
TEST_F(KingdomsEditorTest, TheEditorsCommandsAreRefusedInAMultiplayerGame) {
    xUi::Init();
    const char* commands[][2] = {{"zqKingdomsEditor", "kingdomsEditor editor"},
                                 {"zqDiplomacyEditor", "diplomacy"},
                                 {"zqTradingEditor", "trading editor"},
                                 {"zqMissionTradingEditor", "mission trading editor"},
                                 {"zqAnim", "anim_page"}};
    Game::Multiplayer::Init("Tarvane2", eCRC(), "@/user_content/", "user_content", "1.0", nullptr);
    for (const auto& [command, window] : commands) {
        xConsole::eCapture console;
        xConsole::ExecString(command);
        std::string said;
        for (const auto& piece : console.Pieces())
            if (piece.mode == xConsole::MODE_ERROR) said += piece.text;
        EXPECT_NE(said.find(std::string(command) + ": "), std::string::npos) << command;
        EXPECT_NE(said.find("refused in a multiplayer game"), std::string::npos) << command;
        EXPECT_EQ(xUi::GetDesktop()->GetDialog(window), nullptr) << command;
    }
    Game::Multiplayer::Done();
    for (const auto& [command, window] : commands) {
        xConsole::ExecString(command);
        ASSERT_NE(xUi::GetDesktop()->GetDialog(window), nullptr) << command;
        EXPECT_TRUE(xUi::GetDesktop()->GetDialog(window)->Visible()) << command;
    }
    xUi::Done();
}

}  // namespace
