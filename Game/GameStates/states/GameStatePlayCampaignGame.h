#pragma once
// A running campaign level, with its options, its after-match screen and the credits after it.
#include "gamestates/StateContainer.h"

namespace GameStates {

class GameStatePlayCampaignGame : public StateContainer {
public:
    explicit GameStatePlayCampaignGame(string name);
    string StateClassName() const override { return "GameStatePlayCampaignGame"; }
};

}  // namespace GameStates
