#pragma once
// The game's collision processor: the engine's, except that building pieces which have touched
// each other while intact pass through each other (one of the two remembering the other is enough),
// so that the pieces of a building do not push each other apart when they break and fall. A unit
// touching a piece collides as with anything else.
//
// The buildings' registration function makes the scene create this class in place of the engine's
// (InstallCollisionProcessor).
#include "engine/scene/CollisionProcessor.h"

namespace Game {

class ZQCollisionProcessor : public xEntity::eCollisionProcessor {
public:
    ~ZQCollisionProcessor() override = default;
    bool IgnoreContact(xEntity::eEntity* a, xEntity::eEntity* b) override;

    // Replaces the create function of the engine's collision processor record.
    static void Install();
};

}  // namespace Game
