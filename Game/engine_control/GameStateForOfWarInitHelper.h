#pragma once
// What a game state derives from to have the scene's fog of war on while it runs: Init switches it
// on, Release off. Nothing happens without a scene.
namespace GameStates {

class GameStateForOfWarInitHelper {
public:
    virtual ~GameStateForOfWarInitHelper() = default;
    // The flag is the camera helper's "returning"; the fog does not depend on it.
    virtual void Init(bool returning);
    virtual void Release();
};

}  // namespace GameStates
