#pragma once
// Between two campaign levels: the strategic map, and the options opened from it.
#include "gamestates/StateContainer.h"

namespace GameStates {

class GameStateCampaignIntermission : public StateContainer {
public:
    explicit GameStateCampaignIntermission(string name);
    string StateClassName() const override { return "GameStateCampaignIntermission"; }
};

}  // namespace GameStates
