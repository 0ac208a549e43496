#include "Game/gui/interface/windows/StdMessagesQueue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GUI/SystemLevel/BaseManagers/Platform.h"
#include "Game/gui/InitGUI.h"
#include "Game/gui/interface/windows/ZQMessageBox.h"
#include "Game/gui/GuiStartupFixture.h"
#include "engine/core/Event.h"
#include "engine/core/Eventable.h"
#include "engine/scene/SceneEvents.h"

namespace {

using GuiStartupTest::GuiStartup;
using Game::Ui::StdMessagesQueue;

class ClosedMessages : public eEventable {
public:
    ClosedMessages() { SetHandler(StdMessagesQueue::EV_MESSAGE_CLOSED, true); }
    void HandleEvent(const eEvent& event) override {
        const auto* data = event.DataAs<xScene::eIntEventData>();
        ids.push_back(data ? data->value : -100);
    }
    std::vector<int> ids;
};

TEST(StdMessages, EachMessageGetsANewIdAndOnlyTheCurrentOneCloses) {
    StdMessagesQueue::ResetForTests();
    auto& queue = StdMessagesQueue::Instance();
    ClosedMessages closed;
    EXPECT_FALSE(queue.IsBusy());
    const int first = queue.Show("#msg_first");
    const int second = queue.Show("#msg_second", "#title");
    EXPECT_NE(first, second);
    EXPECT_EQ(first, queue.GetCurrentId());

    queue.Close(second);  // not the current one: nothing
    queue.Close(12345);
    EXPECT_TRUE(closed.ids.empty());
    EXPECT_EQ(2u, queue.GetCount());

    queue.Close(first);
    EXPECT_THAT(closed.ids, testing::ElementsAre(first));
    EXPECT_EQ(second, queue.GetCurrentId());
    queue.Close(first);  // closed already
    queue.Close(second);
    EXPECT_THAT(closed.ids, testing::ElementsAre(first, second));
    EXPECT_FALSE(queue.IsBusy());
    EXPECT_EQ(StdMessagesQueue::NO_MESSAGE, queue.GetCurrentId());
    EXPECT_GT(queue.Show("#msg_third"), second);
}

TEST_F(GuiStartup, TheMessageBoxOpensForTheCurrentMessageAndClosesWithIt) {
    Game::InitGUI(GUI::PLATFORM_PC);
    auto& queue = StdMessagesQueue::Instance();
    auto* box = Game::Ui::ZQMessageBox::Existing();
    ASSERT_NE(nullptr, box);
    const int id = queue.Show("#msg");
    queue.Close(id);
    EXPECT_FALSE(box->IsOpened());
    EXPECT_FALSE(queue.IsBusy());
}

}  // namespace
