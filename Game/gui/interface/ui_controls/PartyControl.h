#pragma once
// The party control (interaction control 4): holds the mouse, with the hold cursor, while the
// player picks heroes for a party a building gathers; only heroes may be picked and a right click
// ends it. Members come from the party manager panel's pool list, so offered selections and
// entities are ignored.
//
// It also keeps the rank counter of the gathering: the last rank given to a member, which the
// party commands read and raise in their Execute. It is game state of the peer: -1 at start, when
// a gathering is approved or cancelled (7000374) and when a mission starts playing (7000077), so
// a counter left by an earlier game cannot split the peers' ranks. A finished gathering also ends
// an active control.
#include "Game/Utility/SelectionItem.h"
#include "Game/gui/interface/ui_controls/Control.h"
#include "engine/core/Eventable.h"

namespace xEntity {
class eEntity;
}

namespace Game::Ui {

class PartyControl : public Control, public eEventable {
public:
    static constexpr int EV_GATHERING_FINISHED = 7000374;
    static constexpr int EV_PLAY_STARTED = 7000077;

    PartyControl();
    ~PartyControl() override;

    void Activate() override;
    void Deactivate(bool applyPause) override;
    void HandleInput(int code, int, int) override {
        if (IsRightButton(code)) Deactivate(true);
    }
    void CancelIfActive() {
        if (IsActive()) Deactivate(true);
    }
    // Keeps only the heroes, in their order.
    void FilterTargets(std::vector<EntitySelect::SelectionItem>& candidates) override;
    void OfferSelection(const EntitySelect::SelectionItem& selection) { (void)selection; }
    void OfferEntity(xEntity::eEntity* entity) { (void)entity; }

    // 7000374 ends an active control.
    void HandleEvent(const eEvent& event) override;

    // The current peer's counter.
    static int RankCounter();
    static void SetRankCounter(int rank);
    static void ResetRankCounter() { SetRankCounter(-1); }
};

}  // namespace Game::Ui
