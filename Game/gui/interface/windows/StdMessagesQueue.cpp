#include "Game/gui/interface/windows/StdMessagesQueue.h"

#include "Game/gui/interface/windows/ZQMessageBox.h"
#include "engine/core/Event.h"
#include "engine/scene/SceneEvents.h"

namespace Game::Ui {

StdMessagesQueue& StdMessagesQueue::Instance() {
    static StdMessagesQueue queue;
    return queue;
}

void StdMessagesQueue::ResetForTests() { Instance() = StdMessagesQueue(); }

int StdMessagesQueue::Show(const std::string& text, const std::string& title) {
    const int id = m_nextId++;
    m_queue.push_back(Message{id, text, title});
    if (m_queue.size() == 1) ShowCurrent();
    return id;
}

void StdMessagesQueue::Close(int id) {
    if (m_queue.empty() || m_queue.front().id != id) return;
    m_queue.pop_front();
    ZQMessageBox::CloseCurrent();
    eEvent(EV_MESSAGE_CLOSED, new xScene::eIntEventData(id)).Send();
    if (!m_queue.empty()) ShowCurrent();
}

void StdMessagesQueue::ShowCurrent() {
    if (ZQMessageBox* box = ZQMessageBox::Existing(); box && !box->IsOpened()) box->Open(2, 0);
}

}  // namespace Game::Ui
