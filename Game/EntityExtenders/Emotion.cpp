/*
 * Forwards an emotion to the entity's own manager, stamped with the current quant time in seconds,
 * the unit Set works in.
 */
#include "Game/EntityExtenders/Emotion.h"

#include "Game/EntityExtenders/EmotionsManager.h"
#include "engine/core/QuantClock.h"
#include "engine/core/Units.h"

namespace Game::AI {

void SetEmotion(xEntity::eEntity* entity, const eTag& tag) {
    if (EmotionsManager* manager = EmotionsManager::Find(entity)) manager->Set(tag, xUnits::ToSecond(eQuantImpl::current));
}

}  // namespace Game::AI
