#include "Game/gui/interface/ui_controls/PartyControl.h"

#include <algorithm>

#include "Game/EntityExtenders/EntityClasses.h"
#include "engine/core/Event.h"
#include "engine/core/PeerLocal.h"
#include "engine/ui/Cursor.h"

namespace Game::Ui {

namespace {

struct RankCounterValue {
    int value = -1;
};

// Resets the current peer's counter whether or not a main window (and its party control) exists:
// every peer hears its own 7000374 while its state is the process's.
class RankCounterReset : public eEventable {
public:
    RankCounterReset() {
        SetHandler(PartyControl::EV_GATHERING_FINISHED, true);
        SetHandler(PartyControl::EV_PLAY_STARTED, true);
    }
    void HandleEvent(const eEvent&) override { PartyControl::ResetRankCounter(); }
};

RankCounterValue& PeerRankCounter() {
    static xCore::ePeerLocal<RankCounterValue> counter;
    // Made once and kept for the process, so it never unsubscribes after the events have gone.
    // It resets each peer's own counter, so it hears every peer's events, whichever peer first
    // asked for a counter.
    static RankCounterReset* reset = [] {
        const xCore::eEveryPeerSubscriptions everyPeer;
        return new RankCounterReset;
    }();
    (void)reset;
    return counter.Get();
}

}  // namespace

PartyControl::PartyControl() {
    SetHandler(EV_GATHERING_FINISHED, true);
    PeerRankCounter();
}

PartyControl::~PartyControl() { SetHandler(EV_GATHERING_FINISHED, false); }

void PartyControl::Activate() {
    Control::Activate();
    xUi::xCursor::Lock(xUi::xCursor::HOLD);
}

void PartyControl::Deactivate(bool applyPause) {
    if (IsActive()) xUi::xCursor::Unlock();
    Control::Deactivate(applyPause);
}

void PartyControl::FilterTargets(std::vector<EntitySelect::SelectionItem>& candidates) {
    candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                    [](const EntitySelect::SelectionItem& item) { return !EntityClasses::IsHero(item.Entity()); }),
                     candidates.end());
}

void PartyControl::HandleEvent(const eEvent& event) {
    // Picking members for a gathering that is over would pick for nothing.
    if (event.Id() == EV_GATHERING_FINISHED) CancelIfActive();
}

int PartyControl::RankCounter() { return PeerRankCounter().value; }
void PartyControl::SetRankCounter(int rank) { PeerRankCounter().value = rank; }

}  // namespace Game::Ui
