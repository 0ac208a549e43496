/*
 * Runs a treatment visit on a single flag, isComplete: OnEnter raises it when no rest could be
 * bought, the owning task raises it on delivery, and CanLeave uses it up.
 */
#include "Game/AI/Tasks/UndergoTreatmentTask/UndergoTreatmentMovement.h"

#include "Game/AI/Tasks/UseBuildingTask/BuildingVisitTask.h"
#include "Game/EntityExtenders/Emotion.h"
#include "Game/EntityTrading/BuyRest.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::AI {

void UndergoTreatmentMovement::StartGoTo(xEntity::eEntity* unit) {
    SetEmotion(unit, eTag());
    UseBuildingMovement::StartGoTo(unit);
}

void UndergoTreatmentMovement::OnEnter(xEntity::eEntity* unit, xEntity::eEntity* building) {
    TellPartyOfLeader(unit, building, true);
    PayTaxCardIn(unit, building);
    // Without a purchase no delivery can raise the flag later, so CanLeave would hold the unit
    // inside.
    if (!Trading::BuyRest(unit, building)) isComplete = true;
}

void UndergoTreatmentMovement::OnLeave(xEntity::eEntity* unit, xEntity::eEntity* building) { TellPartyOfLeader(unit, building, false); }

bool UndergoTreatmentMovement::CanLeave(xEntity::eEntity*, xEntity::eEntity* building) {
    if (!building) return true;
    if (!isComplete) return false;
    // The true answer is given once per stay: asking again returns false, so the caller must act
    // on the first.
    isComplete = false;
    return true;
}

void UndergoTreatmentMovement::Save(xIo::xSdl::eWriter& writer) const {
    SaveMovementBase(writer);
    if (isComplete) writer.begb("complit").endbl();
}

void UndergoTreatmentMovement::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        const string& key = item.Token();
        item.consumed = 1;
        if (LoadMovementBaseKey(reader, key)) return;
        // The key carries no value; its presence alone means true.
        if (key == "complit") isComplete = true;
        else if (key != "id_rest") item.consumed = 0;
    });
}

}  // namespace Game::AI
