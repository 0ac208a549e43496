#pragma once
// The campaign: the saved games, loading, the intermission with the strategic map, the running
// level and unloading. Entering it moves the progress between the profile and the campaign graph
// (a new campaign clears it first), and while it runs a level's change of state (7000118) is
// stored in the profile at once.
#include "gamestates/StateContainer.h"

namespace GameStates {

class GameStateCampaignGame : public StateContainer {
public:
    static constexpr int EV_CAMPAIGN_LEVEL_STATE = 7000118;

    explicit GameStateCampaignGame(string name);
    string StateClassName() const override { return "GameStateCampaignGame"; }

    void Activate(const eEvent& event) override;
    bool ReceiveEvent(const eEvent& event) override;
    void Subscribe(EventSubscription& subscription) override;

    // New: the profile's campaign statistics and every campaign's progress emptied; otherwise the
    // campaigns take their progress from the profile. Either is done on the profile as the disk
    // holds it (another run of it may have stored progress since this run read it), under the
    // profile folder's lock up to the save. Then the profile list is saved. Nothing without a
    // profile manager or campaigns manager.
    static void SyncCampaignProgress(bool newCampaign);
};

}  // namespace GameStates
