/*
 * Supplies the paying part of a building visit as overrides of UseBuildingMovement. OnEnter
 * empties the tax card into the building and then either deletes the unit or tries to buy it a
 * rest. The flag isComplete links the steps: it starts true, a bought rest clears it, PayDutyTask
 * sets it again when the purchase is finished, and CanLeave reads it.
 */
#include "Game/AI/Tasks/PayDutyTask/PayDutyMovement.h"

#include "Game/AI/Tasks/UseBuildingTask/BuildingVisitTask.h"
#include "Game/EntityExtenders/Emotion.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityExtenders/EntityUtilities.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Home.h"
#include "Game/EntityTrading/BuyRest.h"
#include "Game/Flags/OrderFlag.h"
#include "Game/Sound/EntitySoundEvent.h"
#include "Game/Sound/SoundEventName.h"
#include "Game/Sound/UnitVoice.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::AI {

void PayDutyMovement::StartGoTo(xEntity::eEntity* unit) {
    if (EntityClasses::IsCaravan(unit)) {
        // The heroes who guarded the caravan are paid as it arrives.
        if (Flags::OrderFlag* flag = Flags::FindOrderFlag(unit)) flag->SettleOrders();
        Sound::HandleEntitySoundEvent(unit, Sound::SE_CARAVAN_ARRIVED, true);
    }
    Sound::NotifyPlayerUnitVoice(unit, eTag("pay_duty"));
    SetEmotion(unit, eTag());
    UseBuildingMovement::StartGoTo(unit);
}

void PayDutyMovement::OnEnter(xEntity::eEntity* unit, xEntity::eEntity* building) {
    // Payment comes before the branch on isDie, because a unit that is deleted below could no
    // longer pay.
    PayTaxCardIn(unit, building);
    if (!isDie) {
        // When BuyRest answers true, isComplete becomes false and CanLeave holds the unit inside;
        // when it answers false there is nothing to wait for and the unit may leave at once.
        isComplete = !Trading::BuyRest(unit, building);
        return;
    }
    // The unit is taken off the home's list before it is deleted, so that the home keeps no entry
    // for it. A building without a Home extender skips this.
    if (Home* home = FindExtender<Home>(building)) home->RemoveUnit(unit);
    // Gone for every lookup now, freed at the end of the quant: the task that runs this call
    // returns through its own owner's extenders untouched.
    DeleteEntity(unit);
}

bool PayDutyMovement::CanLeave(xEntity::eEntity*, xEntity::eEntity* building) {
    if (isDie) return false;
    // Without a building isComplete is ignored, so a unit waiting for its rest is not held by a
    // building that is gone.
    return building ? isComplete : true;
}

void PayDutyMovement::Save(xIo::xSdl::eWriter& writer) const {
    SaveMovementBase(writer);
    writer["is_die"] << isDie << xIo::xSdl::endl;
    // Load compares with this exact spelling, so the key must stay the same in both places for
    // existing saves to be read.
    writer["is_complit"] << isComplete << xIo::xSdl::endl;
}

void PayDutyMovement::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        const string& key = item.Token();
        item.consumed = 1;
        if (LoadMovementBaseKey(reader, key)) return;
        if (key == "is_die") reader >> isDie;
        else if (key == "is_complit") reader >> isComplete;
        else if (key != "complit") item.consumed = 0;
    });
}

}  // namespace Game::AI
