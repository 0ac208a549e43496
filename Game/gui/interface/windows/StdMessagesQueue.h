#pragma once
// The game's queue of messages to the player, shown one at a time in the in-game message box.
// Each message gets a new id; closing the current message by its id sends event 7200053 (game
// message closed) with the id and shows the next one.
//
//   const int id = Game::Ui::StdMessagesQueue::Instance().Show("#msg_castle_attacked");
//   ...
//   Game::Ui::StdMessagesQueue::Instance().Close(id);   // the voice of the message has ended
#include <deque>
#include <string>

namespace Game::Ui {

class StdMessagesQueue {
public:
    static constexpr int EV_MESSAGE_CLOSED = 7200053;
    static constexpr int NO_MESSAGE = -1;

    struct Message {
        int id = NO_MESSAGE;
        std::string text;
        std::string title;
    };

    static StdMessagesQueue& Instance();
    // An empty queue whose ids start again from 1 (tests).
    static void ResetForTests();

    // Queues the message under a new id and answers it; the first message of an empty queue is
    // shown at once.
    int Show(const std::string& text, const std::string& title = std::string());
    // Whether a message is shown.
    bool IsBusy() const { return !m_queue.empty(); }
    // The id of the message shown, or NO_MESSAGE.
    int GetCurrentId() const { return m_queue.empty() ? NO_MESSAGE : m_queue.front().id; }
    const Message* GetCurrent() const { return m_queue.empty() ? nullptr : &m_queue.front(); }
    size_t GetCount() const { return m_queue.size(); }
    // When the id is the shown message's: the box is closed, event 7200053 goes out with the id
    // and the next message is shown. Any other id changes nothing.
    void Close(int id);

private:
    void ShowCurrent();

    std::deque<Message> m_queue;
    int m_nextId = 1;
};

}  // namespace Game::Ui
