#pragma once
// The scene functions entity scripts call by name (engine/scene/SceneFunction.h):
//   "Spawn" {entity "blood_splash"} {effector ""}: spawns `entity` at the notification's
//            "position" (the origin without one) for the notifying entity; answers the new entity.
//            A type name leaving the repository ("..", absolute, a drive) spawns nothing.
//   "ZQ_Fallen": answers whether the notifying entity is a fallen tree.
// Both act only while a script notification runs its scripts.
#include <string>

#include "engine/scene/SceneFunction.h"

namespace xScene {

class eSDF_Spawn : public eFunctionScene {
public:
    void Parameters() override;
    void Call() override;

    std::string entity;
    // Accepted and kept, not used by the call.
    std::string effector;
};

class eSDF_IF_Fallen : public eFunctionScene {
public:
    void Call() override;

    std::string entity;
    std::string effector;
};

}  // namespace xScene

namespace Game {

// Adds "Spawn" and "ZQ_Fallen" to the scene's functions.
void RegisterSceneScriptFunctions();

}  // namespace Game
