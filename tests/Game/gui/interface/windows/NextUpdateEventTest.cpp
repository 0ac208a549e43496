// The delayed events of the main game window: each runs on the update after the one its count
// reaches zero, in queue order, and one queued by an action waits for the next update.
#include "Game/gui/interface/windows/NextUpdateEvent.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class Recorded : public Game::NextUpdateEvent {
public:
    Recorded(std::string& log, char name, int count, Game::Ui::DeferredReleaseList* queueAgain = nullptr)
        : m_log(log), m_name(name), m_again(queueAgain) {
        countdown = count;
    }
    void Action() override {
        m_log += m_name;
        if (m_again) m_again->Add(std::make_unique<Recorded>(m_log, static_cast<char>(m_name + 1), 0));
    }

private:
    std::string& m_log;
    char m_name;
    Game::Ui::DeferredReleaseList* m_again;
};

TEST(DeferredReleaseList, EventsRunWhenTheirCountFallsBelowZeroInQueueOrder) {
    std::string log;
    Game::Ui::DeferredReleaseList list;
    list.Add(std::make_unique<Recorded>(log, 'b', 1));
    list.Add(std::make_unique<Recorded>(log, 'a', 0, &list));
    list.Add(std::make_unique<Recorded>(log, 'c', 1));
    list.Tick();
    EXPECT_EQ(log, "a") << "the count 1 waits for the second update";
    EXPECT_EQ(list.Size(), 3u) << "b and c wait, a queued its follower";
    list.Tick();
    EXPECT_EQ(log, "abcb");
    EXPECT_EQ(list.Size(), 0u);
}

}  // namespace
