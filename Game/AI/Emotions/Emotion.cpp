/*
 * Accepts an emotion for an entity and does nothing with it.
 */
#include "Game/AI/Emotions/Emotion.h"

namespace Game::AI {

void SetEmotion(xEntity::eEntity*, const eTag&) {}

}  // namespace Game::AI
