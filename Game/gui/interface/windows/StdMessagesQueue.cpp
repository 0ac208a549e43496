/*
 * Holds messages in order of arrival and passes them one by one to either the advisor panel or the
 * message box. Push only appends; Update, once the screen is free, calls ShowNext, which takes the
 * front message and picks its display. The id given by Push travels with the message to the voice
 * notifier and the display, and m_lastShownId ties a finished voice back to the message it belongs
 * to.
 */
#include "Game/gui/interface/windows/StdMessagesQueue.h"

#include "Game/Sound/VoiceNotifier.h"
#include "Game/Utility/Localize.h"
#include "Game/gui/interface/windows/AdvisorPanel.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "Game/gui/interface/windows/ZQMessageBox.h"
#include "engine/core/Event.h"
#include "engine/scene/SceneEvents.h"

namespace Game::Ui {

namespace {

// Stricter than IsGameMessageBoxOpen: a box that is open but covered by another window does not
// count here.
bool IsGameMessageBoxOnTop() {
    const ZQMessageBox* box = ZQMessageBox::Existing();
    return box && box->IsTopWindow();
}

std::string LocalizedMessageText(const std::string& text) {
    std::string out;
    Localize(text, out);
    return out;
}

}  // namespace

StdMessagesQueue& StdMessagesQueue::Instance() {
    static StdMessagesQueue queue;
    return queue;
}

void StdMessagesQueue::ResetForTests() {
    StdMessagesQueue& queue = Instance();
    queue.m_waiting.clear();
    queue.m_lastId = 0;
    queue.m_lastShownId = 0;
    queue.m_advisor.reset();
}

StdMessagesQueue::StdMessagesQueue() {
    Sound::VoiceNotifier::Instance().SetFinishedListener([](int messageId) { Instance().OnVoiceFinished(messageId); });
}
StdMessagesQueue::~StdMessagesQueue() = default;

AdvisorPanel& StdMessagesQueue::GetAdvisorPanel() {
    if (!m_advisor) m_advisor = std::make_unique<AdvisorPanel>();
    return *m_advisor;
}

int StdMessagesQueue::Push(const std::string& title, const std::string& text, const MessageImage& image,
                           const std::string& okAction, const std::string& yesAction, const std::string& noAction) {
    // The id is incremented before use, so the first is 1 and the 0 that m_lastShownId starts with
    // matches no message.
    m_waiting.push_back(GameMessage{okAction, yesAction, noAction, title, text, image, ++m_lastId});
    return m_lastId;
}

void StdMessagesQueue::Update() {
    if (IsMainGameWindowOnTop() && !GetAdvisorPanel().IsVisible()) ShowNext();
}

void StdMessagesQueue::ShowNext() {
    if (m_waiting.empty()) return;
    // Taken off the queue first: showing may run interface code that pushes again.
    const GameMessage message = m_waiting.front();
    m_waiting.pop_front();
    m_lastShownId = message.id;
    // The notifier gets the text as it was pushed, before localization, with the id that
    // OnVoiceFinished compares later.
    Sound::VoiceNotifier::Instance().SetMessageKey(message.text, message.id);
    const std::string title = LocalizedMessageText(message.title);
    const std::string text = LocalizedMessageText(message.text);
    if (message.IsAdvisor()) {
        GetAdvisorPanel().Show(message.id, title, text, message.image.name);
    } else if (ZQMessageBox* box = ZQMessageBox::Existing()) {
        box->ShowMessage(message.id, title, text, message.image, message.okAction, message.yesAction, message.noAction);
    }
}

bool StdMessagesQueue::IsBusy() { return GetAdvisorPanel().IsVisible() || IsGameMessageBoxOnTop(); }

void StdMessagesQueue::Flush() {
    std::deque<GameMessage> dropped;
    // Swapped out first, so that a message pushed by a handler of the closing event lands in
    // m_waiting and does not disturb this loop; such a message stays queued.
    dropped.swap(m_waiting);
    for (const GameMessage& message : dropped)
        eEvent(EV_MESSAGE_CLOSED, new xScene::eIntEventData(message.id)).Send();
    GetAdvisorPanel().Hide();
}

void StdMessagesQueue::HideAdvisorIfIdle() {
    if (m_waiting.empty()) GetAdvisorPanel().Hide();
}

void StdMessagesQueue::OnVoiceFinished(int messageId) {
    // If message 6 has been shown since message 5, a late end of voice 5 is ignored and the panel
    // showing 6 stays.
    if (messageId == m_lastShownId && !IsGameMessageBoxOnTop()) GetAdvisorPanel().Close();
}

int ShowAdvisorMessage(const std::string& title, const std::string& text, const std::string& imageName) {
    return StdMessagesQueue::Instance().Push(title, text, MessageImage{imageName, MessageImage::PICTURE}, "", "", "");
}

bool IsGameMessageBoxOpen() {
    const ZQMessageBox* box = ZQMessageBox::Existing();
    return box && box->IsOpened();
}

}  // namespace Game::Ui
