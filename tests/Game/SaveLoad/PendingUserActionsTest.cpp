// The user actions a save catches between their issue and the next update: the loaded game
// executes them as the saved one did, a load leaves none of the closed game's, and a damaged block
// refuses the save while the running game goes on with what waited in it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "Game/SaveLoad/PendingUserActions.h"
#include "Game/SaveLoad/SaveEntryPoints.h"
#include "Game/SaveLoad/SaveFixture.h"
#include "engine/core/DebugCapture.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/net/ActionQueue.h"
#include "engine/net/UserActionFactory.h"
#include "engine/scene/State.h"
#include "support/EntityUserAction.h"
#include "support/TempFolder.h"

namespace {

namespace Queue = Game::Multiplayer::ActionQueue;

// Records what each execution was given: its value and the sender the queue stamped.
class Noted : public TestSupport::EntityAction {
public:
    string ClassName() const override { return "Noted"; }
    void Execute() override { Executed().push_back({m_value, Sender()}); }
    static std::vector<std::pair<int, uint32_t>>& Executed() {
        static std::vector<std::pair<int, uint32_t>> executed;
        return executed;
    }
};

void Issue(int value) { TestSupport::Issue<Noted>(0, value); }

class PendingUserActionsTest : public SaveLoadTest::SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        Game::RegisterUserAction<Noted>("Noted", "Noted");
        Noted::Executed().clear();
        ASSERT_TRUE(PlaySample());
    }
    void TearDown() override {
        Queue::Clear();
        Game::UnregisterUserAction("Noted");
        SaveFixture::TearDown();
    }
    std::string State(const std::string& folder) const { return Disk("profiles/0/saves/singles/" + folder + "/state.sav"); }
    static std::vector<int> Waiting() {
        std::vector<int> values;
        for (const Queue::ePending& pending : Queue::Pending()) {
            auto reader = xIo::xSdl::eReader::FromText(pending.bytes, "<pending>");
            reader.EnterBlock();
            reader.GetString();
            reader.GetInt();
            values.push_back(reader.GetInt());
        }
        return values;
    }
};

}  // namespace

// A command and a save in one frame (the player buys back a hero and saves): the action waits in
// the queue, outside the world. The loaded game executes it at its next update, with its sender,
// as the saved game did; and it is saved again as it was.
TEST_F(PendingUserActionsTest, AnActionIssuedJustBeforeTheSaveIsExecutedByTheLoadedGame) {
    Issue(5);
    Issue(7);
    ASSERT_TRUE(Game::SaveLoad::SaveGame("caught", 2));
    const std::string saved = TestSupport::TempFolder::Read(State("save0"));
    EXPECT_NE(saved.find("{user_actions"), std::string::npos) << saved;
    Queue::Flush();
    const auto straight = Noted::Executed();
    ASSERT_EQ(straight.size(), 2u);
    Issue(9);  // the closed game's: the load leaves it out
    ASSERT_TRUE(Game::SaveLoad::LoadGameByName("caught"));
    EXPECT_EQ(Waiting(), (std::vector<int>{5, 7}));
    ASSERT_TRUE(Game::SaveLoad::SaveGame("again", 2));
    EXPECT_EQ(TestSupport::TempFolder::Read(State("save1")), saved);
    Noted::Executed().clear();
    Queue::Flush();
    EXPECT_EQ(Noted::Executed(), straight);
}

// Most saves catch no action: they hold no block, and their load empties the queue.
TEST_F(PendingUserActionsTest, ASaveWithNothingWaitingHoldsNoBlockAndItsLoadLeavesTheQueueEmpty) {
    ASSERT_TRUE(Game::SaveLoad::SaveGame("quiet", 2));
    EXPECT_EQ(TestSupport::TempFolder::Read(State("save0")).find("user_actions"), std::string::npos);
    Issue(3);
    ASSERT_TRUE(Game::SaveLoad::LoadGameByName("quiet"));
    EXPECT_EQ(Queue::Size(), 0u);
    Queue::Flush();
    EXPECT_TRUE(Noted::Executed().empty());
}

// A block the load could not put back is refused before the running game closes, naming the file
// and the block; the running game goes on with the action that waited in it.
TEST_F(PendingUserActionsTest, ADamagedBlockRefusesTheSaveAndTheRunningGameKeepsItsWaitingAction) {
    Issue(5);
    ASSERT_TRUE(Game::SaveLoad::SaveGame("caught", 2));
    const std::string saved = TestSupport::TempFolder::Read(State("save0"));
    // The action's written form as the transport carries it, its line end too.
    const std::string written = "{queued 0 \"{action \\\"Noted\\\" 0 5}\n\"}";
    ASSERT_NE(saved.find(written), std::string::npos) << saved;
    Queue::Clear();
    Issue(8);
    const struct {
        const char* to;
        const char* message;
    } damages[] = {
        {"{queued 0 \"{action \\\"Unheard\\\" 0 5}\n\"}", "user action \"Unheard\" is not registered"},
        {"{queued 0 \"{action \\\"Noted\\\" 0 5 6}\"}", "left fields unread"},
        {"{queued 0 \"{action \\\"Noted\\\" 0 five}\"}", "a queued user action that cannot be rebuilt"},
        {"{queued -1 \"{action \\\"Noted\\\" 0 5}\n\"}", "-1"},
        {"{queued 0}", "user_actions"},
        {"{queued 0 \"{action \\\"Noted\\\" 0 5}\" 1}", "user_actions"},
        {"{queue 0 \"{action \\\"Noted\\\" 0 5}\n\"}", "unknown key \"queue\""},
    };
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.to);
        std::string text = saved;
        text.replace(text.find(written), written.size(), damage.to);
        std::ofstream(State("save0"), std::ios::binary | std::ios::trunc) << text;
        xDebug::eCapture reports;
        EXPECT_FALSE(Game::SaveLoad::LoadGameByName("caught"));
        ASSERT_FALSE(reports.Errors().empty());
        EXPECT_TRUE(reports.Errors()[0].file.ends_with("/saves/singles/save0/state.sav")) << reports.Errors()[0].file;
        EXPECT_NE(reports.Errors()[0].text.find(damage.message), std::string::npos) << reports.Errors()[0].text;
        EXPECT_TRUE(xScene::state.GameMode());
        EXPECT_EQ(Waiting(), std::vector<int>{8});
    }
}
