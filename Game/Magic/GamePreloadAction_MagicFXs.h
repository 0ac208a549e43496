#pragma once
// The preload "MagicFXs": the player visual of every spell of the table, in table order, is loaded
// before the mission plays, so that the first cast does not stop the game to load it.
#include "Game/Utility/GamePreloadAction.h"

namespace Game::Magic {

class GamePreloadAction_MagicFXs : public GamePreloadAction {
public:
    void Do() override;
    const char* Name() const override { return "MagicFXs"; }
};

}  // namespace Game::Magic
