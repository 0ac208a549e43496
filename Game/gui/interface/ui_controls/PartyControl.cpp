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

RankCounterValue& PeerRankCounter() {
    static xCore::ePeerLocal<RankCounterValue> counter;
    return counter.Get();
}

}  // namespace

PartyControl::PartyControl() {
    SetHandler(EV_GATHERING_FINISHED, true);
    SetHandler(EV_PLAY_STARTED, true);
}

PartyControl::~PartyControl() {
    SetHandler(EV_GATHERING_FINISHED, false);
    SetHandler(EV_PLAY_STARTED, false);
}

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
    if (event.Id() != EV_GATHERING_FINISHED && event.Id() != EV_PLAY_STARTED) return;
    ResetRankCounter();
    // Picking members for a gathering that is over would pick for nothing.
    if (event.Id() == EV_GATHERING_FINISHED) CancelIfActive();
}

int PartyControl::RankCounter() { return PeerRankCounter().value; }
void PartyControl::SetRankCounter(int rank) { PeerRankCounter().value = rank; }

}  // namespace Game::Ui
