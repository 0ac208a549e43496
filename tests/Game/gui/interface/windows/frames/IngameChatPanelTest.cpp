// The in-game chat: received lines in the sender's kingdom colour with the peer's markup removed,
// system lines without a name, unknown senders in white, a history trimmed from the front, the
// pop-up's ten seconds, and the input line that sends only what it holds.
#include "Game/gui/interface/windows/frames/IngameChatPanel.h"

#include <gtest/gtest.h>

#include <string>

#include "Game/gui/guiHelpers/NumberTexts.h"
#include "Game/gui/interface/windows/MainGameWindowFixture.h"
#include "Game/gui/interface/windows/multiplayer/MultiplayerChatState.h"
#include "engine/core/Event.h"
#include "engine/net/Replies.h"

namespace {

using Game::Ui::IngameChatPanel;

// Alice is the one sender known to the chat state, tied to the red kingdom; a test that needs an
// unknown sender uses another name.
class IngameChatPanelTest : public MainGameWindowTest::MainGameWindowFixture {
protected:
    void SetUp() override {
        MainGameWindowFixture::SetUp();
        ASSERT_TRUE(Window().OpenInGame());
        StartMultiplayer();
        // The chat state is reached through a global accessor, so it is emptied before and after
        // each test to keep names from leaking into the next one.
        Game::Ui::GetMultiplayerChatState().clear();
        Game::Ui::GetMultiplayerChatState()[red] = {1, "Alice"};
    }
    void TearDown() override {
        Game::Ui::GetMultiplayerChatState().clear();
        MainGameWindowFixture::TearDown();
    }
    static IngameChatPanel& Chat() { return Window().GetChatPanel(); }
    // Goes through the EV_CHAT event instead of calling the panel, so the panel's subscription is
    // tested along with its formatting.
    static void Receive(const std::string& sender, const std::string& text) {
        eEvent(Game::Multiplayer::EV_CHAT, new Game::Multiplayer::ChatEventData(sender, text)).Send();
    }
    std::string RedColour() const { return Game::Ui::KingdomColorText(red); }
};

TEST_F(IngameChatPanelTest, AReceivedLineIsShownInTheSendersColourWithoutTheirMarkup) {
    struct Case {
        const char* sender;
        const char* text;
        std::string line;
    };
    // A bar ends each line of the history, so one inside a message becomes a space; otherwise
    // "a|b" would be read as two lines. A named line has a space before its closing tag, a <bot>
    // line has none.
    const Case cases[] = {
        {"Alice", "a|b", "<" + RedColour() + ">Alice: a b </>|"},
        {"Alice", "a <b>bold</b> word", "<" + RedColour() + ">Alice: a bold word </>|"},
        {"Alice", "<bot>Bob joined", "<" + RedColour() + ">Bob joined</>|"},
        {"Zed", "hi", "<WHITE>Zed: hi </>|"},
    };
    // The rows share one panel, so its history grows; the comparison is made against the newest
    // line alone.
    for (const Case& c : cases) {
        Receive(c.sender, c.text);
        EXPECT_EQ(Chat().GetLastMessage(), c.line) << c.text;
    }
    EXPECT_EQ(Chat().GetMode(), IngameChatPanel::Messages) << "a line pops up";
}

TEST_F(IngameChatPanelTest, ThePopUpGoesAfterTenSecondsButAnOpenInputLineStays) {
    Receive("Alice", "hello");
    ASSERT_EQ(Chat().GetMode(), IngameChatPanel::Messages);
    EXPECT_FLOAT_EQ(Chat().GetMessageTime(), 10.0f);
    // The limit is inclusive: 9 s leave the pop-up in place, and the tenth second hides it.
    Chat().Tick(9.0f);
    EXPECT_EQ(Chat().GetMode(), IngameChatPanel::Messages);
    Chat().Tick(1.0f);
    EXPECT_EQ(Chat().GetMode(), IngameChatPanel::Hidden);
    // With the input line open, a received line must not switch the mode back to Messages, or the
    // timer would close the line while the player is typing.
    Chat().Open(IngameChatPanel::Input);
    Receive("Alice", "again");
    Chat().Tick(20.0f);
    EXPECT_EQ(Chat().GetMode(), IngameChatPanel::Input);
}

TEST_F(IngameChatPanelTest, NothingIsShownOutsideAMultiplayerGame) {
    Game::Multiplayer::Done();
    Receive("Alice", "hello");
    EXPECT_TRUE(Chat().GetHistory().empty());
}

TEST_F(IngameChatPanelTest, AnEmptyLineNeitherSendsNorClears) {
    Chat().Open(IngameChatPanel::Input);
    Window().SetChildText(IngameChatPanel::kInput, "");
    Chat().SendMessage();
    EXPECT_TRUE(Chat().GetHistory().empty()) << "nothing sent";
    Window().SetChildText(IngameChatPanel::kInput, "hello");
    // Ending the multiplayer game with text in the line separates the two cases: empty text
    // returns early, while real text is cleared even though it cannot be sent.
    Game::Multiplayer::Done();
    Chat().SendMessage();
    EXPECT_EQ(Window().GetChildText(IngameChatPanel::kInput), "") << "outside multiplayer the line is cleared unsent";
}

// The first bar sits at index 600, so 601 characters go and the 1499 after it remain. Without a
// bar from index 500 on, the cut falls at 500 itself and takes 501 characters, leaving 1599 of
// 2100. A length of exactly 2000 is still within the limit.
TEST(IngameChatHistory, AHistoryPast2000LosesItsLinesUpToTheFirstBarFrom500) {
    std::string history = std::string(600, 'a') + "|" + std::string(1499, 'b');
    ASSERT_EQ(history.size(), 2100u);
    Game::Ui::TrimChatHistory(history);
    EXPECT_EQ(history, std::string(1499, 'b'));
    std::string noBar(2100, 'c');
    Game::Ui::TrimChatHistory(noBar);
    EXPECT_EQ(noBar.size(), 2100u - 501u);
    std::string barBefore500 = "x|" + std::string(2000, 'd');
    Game::Ui::TrimChatHistory(barBefore500);
    EXPECT_EQ(barBefore500.size(), 2002u - 501u) << "a bar before 500 does not count";
    std::string shortOne(2000, 'e');
    Game::Ui::TrimChatHistory(shortOne);
    EXPECT_EQ(shortOne.size(), 2000u);
}

}  // namespace
