/*
 * Handles a hero's stay in a shop as a chain of single purchases. OnEnter starts the timer and the
 * first purchase, and each delivery calls BuyNext, which closes that purchase and tries another.
 * Two conditions hold the hero inside: the running timer and isComplete, which is false while a
 * delivery is awaited. The purchaser is not owned or saved here and has to be set from outside.
 */
#include "Game/AI/Tasks/PurchaseTask/PurchaseMovement.h"

#include "Game/AI/Purchaser/Purchaser.h"
#include "Game/AI/Tasks/UseBuildingTask/BuildingVisitTask.h"
#include "Game/EntityExtenders/Emotion.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityExtenders/EntityUtilities.h"
#include "Game/Sound/UnitVoice.h"
#include "engine/core/SetRegistry.h"
#include "engine/io/Sdl/QuantTimerIO.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::AI {

xSet::eFloat& PurchaseMovement::BuyingTime() { return xSet::RegisterFloat("zqPurchaseMovement_BuyingTime", 2.0f); }

void PurchaseMovement::StartGoTo(xEntity::eEntity* unit) {
    SetEmotion(unit, eTag());
    UseBuildingMovement::StartGoTo(unit);
}

void PurchaseMovement::OnEnter(xEntity::eEntity* unit, xEntity::eEntity* building) {
    TellPartyOfLeader(unit, building, true);
    // Started once per visit and not again for later items, so the time is a minimum stay, not a
    // time per item.
    buyTimer.Start(BuyingTime().Get());
    Buy(unit, building);
}

void PurchaseMovement::OnLeave(xEntity::eEntity* unit, xEntity::eEntity* building) {
    buyTimer.Stop();
    // Leaving clears a purchase still open, so it cannot hold the hero back on the next visit.
    isComplete = true;
    TellPartyOfLeader(unit, building, false);
    Sound::NotifyPlayerUnitVoice(unit, eTag("buying"));
    const char* effect = EntityClasses::IsSmithy(building) ? "buy_in_blacksmith" : "buy_in_market";
    SpawnEntityOnBoneLinked(unit, eTag("head_fx_point"), xEntity::xRaw::eId(effect), false, false);
}

bool PurchaseMovement::CanLeave(xEntity::eEntity*, xEntity::eEntity* building) {
    if (!building) return true;
    return buyTimer.Expired() && isComplete;
}

void PurchaseMovement::BuyNext(xEntity::eEntity* unit, xEntity::eEntity* building) {
    // Set first, because Buy returns early when nothing is wanted and would otherwise leave the
    // hero waiting for a delivery.
    isComplete = true;
    if (building) Buy(unit, building);
}

void PurchaseMovement::Buy(xEntity::eEntity* unit, xEntity::eEntity* building) {
    int kind = -1;
    eTag tag;
    if (!purchaser || !purchaser->ChooseCommodity(unit, building, kind, tag)) return;
    // A purchase that goes through leaves isComplete false until its delivery; a failed one leaves
    // it true, so the chain ends there.
    isComplete = !purchaser->MakePurchase(unit, building, kind, tag);
}

void PurchaseMovement::Save(xIo::xSdl::eWriter& writer) const {
    SaveMovementBase(writer);
    writer["is_complit"] << isComplete << xIo::xSdl::endl;
    writer["timer"] << buyTimer << xIo::xSdl::endl;
}

void PurchaseMovement::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        const string& key = item.Token();
        item.consumed = 1;
        if (LoadMovementBaseKey(reader, key)) return;
        if (key == "is_complit") reader >> isComplete;
        else if (key == "timer") reader >> buyTimer;
        else if (key != "id" && key != "type") item.consumed = 0;
    });
}

}  // namespace Game::AI
