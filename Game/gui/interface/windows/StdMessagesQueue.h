#pragma once
// The game's messages to the player (mission message boxes, advisor remarks, the victory
// message), queued and shown one at a time: the next one only while the main game window is the
// top window and the advisor panel is hidden, so never over another window. A message leaves the
// queue when it is shown; closing it sends 7200053 (game message closed) with its id, which the
// scripts that showed it wait for. Ids grow by one per message for the whole process (the first
// is 1) and are never reused.
//
//   const int id = Game::Ui::ShowAdvisorMessage("#adv_title", "#adv_welcome", "IMG_TAXER");
//   Game::Ui::StdMessagesQueue::Instance().Push("#title", "#text", {}, "CloseZQMsgBox", "", "");
//
// The main game window calls Update in its periodic update (every 0.2 s); the voice notifier
// calls OnVoiceFinished when a message's voice has been spoken.
#include <deque>
#include <memory>
#include <string>

#include "Game/gui/interface/windows/GameMessage.h"

namespace Game::Ui {

class AdvisorPanel;

class StdMessagesQueue {
public:
    static constexpr int EV_MESSAGE_CLOSED = 7200053;

    static StdMessagesQueue& Instance();
    // An empty queue whose ids start again from 1, and a new advisor panel (tests).
    static void ResetForTests();

    StdMessagesQueue();
    ~StdMessagesQueue();
    StdMessagesQueue(const StdMessagesQueue&) = delete;
    StdMessagesQueue& operator=(const StdMessagesQueue&) = delete;

    // Queues a message under the next id and answers the id.
    int Push(const std::string& title, const std::string& text, const MessageImage& image, const std::string& okAction,
             const std::string& yesAction, const std::string& noAction);
    // Shows the message at the front when the main game window is on top, the advisor panel is
    // hidden and a message waits.
    void Update();
    // Shows the message at the front, when one waits, whatever is on the screen (Update's step).
    void ShowNext();
    // The advisor panel is shown or "GAME_MSG" is the top window; queued messages alone are not.
    bool IsBusy();
    // Every queued message dropped unshown, each with its 7200053 so that no script waits on it
    // for ever, then the advisor panel hidden (its last message's 7200053 again). An open box
    // stays open.
    void Flush();
    // The advisor panel hidden when no message waits.
    void HideAdvisorIfIdle();
    // The voice of the message of that id has been spoken: the advisor panel closes when it is the
    // message shown last and no box is on top. A box is never closed by its voice.
    void OnVoiceFinished(int messageId);

    AdvisorPanel& GetAdvisorPanel();
    const std::deque<GameMessage>& Waiting() const { return m_waiting; }
    int GetLastId() const { return m_lastId; }
    int GetLastShownId() const { return m_lastShownId; }


private:
    std::deque<GameMessage> m_waiting;
    int m_lastId = 0;
    int m_lastShownId = 0;
    std::unique_ptr<AdvisorPanel> m_advisor;
};

// Queues an advisor message (a picture, no actions); the id.
int ShowAdvisorMessage(const std::string& title, const std::string& text, const std::string& imageName);
// Whether "GAME_MSG" is on the window stack.
bool IsGameMessageBoxOpen();

}  // namespace Game::Ui
