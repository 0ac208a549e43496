/*
 * A dying subscriber takes itself out of the installed manager; with none installed there is
 * nothing to leave.
 */
#include "Game/SceneExtenders/InfrequentQuantSubscriber.h"

#include "Game/SceneExtenders/InfrequentQuantManager.h"

namespace Game {

InfrequentQuantSubscriber::~InfrequentQuantSubscriber() {
    if (!m_subscribed) return;
    if (InfrequentQuantManager* manager = InfrequentQuantManager::Instance()) manager->Unsubscribe(this);
}

}  // namespace Game
