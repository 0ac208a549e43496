#include "Game/TriggersSystem/DaysScriptCounter.h"

#include "engine/core/Event.h"
#include "engine/core/PeerLocal.h"

namespace Game {

DaysScriptCounter::DaysScriptCounter() : m_peer(xCore::CurrentPeer()) { SetHandler(EV_NEW_DAY, true); }

void DaysScriptCounter::HandleEvent(const eEvent& event) {
    if (event.Id() == EV_NEW_DAY && Started() && xCore::CurrentPeer() == m_peer) Add(1.0f);
}

}  // namespace Game
