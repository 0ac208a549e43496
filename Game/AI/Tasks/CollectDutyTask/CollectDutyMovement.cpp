/*
 * Takes the money when the collector arrives at a building and shows the result when it leaves.
 * The two moments are linked by taxCollection alone, which OnEnter sets and OnLeave reads and
 * clears. It is saved as well, so a game loaded between them still ends with the right effect.
 */
#include "Game/AI/Tasks/CollectDutyTask/CollectDutyMovement.h"

#include "Game/Buildings/Building.h"
#include "Game/Buildings/CashMachine.h"
#include "Game/EntityExtenders/EntityUtilities.h"
#include "Game/Sound/UnitVoice.h"
#include "Game/Units/Unit.h"
#include "engine/core/Debug.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::AI {

void CollectDutyMovement::OnEnter(xEntity::eEntity* unit, xEntity::eEntity* building) {
    Utils::CashCard* card = Unit::FromEntity(unit) ? Unit::GetTaxCashCard(unit) : nullptr;
    Utils::CashMachine* machine = Building::GetCashMachine(building);
    // Every arrival overwrites the flag, so a missing card, a missing machine or a refused
    // transfer leaves it false.
    taxCollection = card && machine && machine->GetWithCard(*card, -1.0f);
}

void CollectDutyMovement::OnLeave(xEntity::eEntity* unit, xEntity::eEntity*) {
    if (!taxCollection) {
        xDebug::Warning(0, "AI/Tasks/CollectDutyTask/CollectDutyMovement", __LINE__, "Put to taxer card failed.");
        return;
    }
    // Cleared before the effects, so that one collection is shown once; leaving again without a
    // new arrival gives the warning.
    taxCollection = false;
    SpawnEntityOnBoneLinked(unit, eTag("head_fx_point"), xEntity::xRaw::eId("loot_coin"), false, false);
    Sound::NotifyPlayerUnitVoice(unit, eTag("collect_duty"));
}

void CollectDutyMovement::Save(xIo::xSdl::eWriter& writer) const {
    SaveMovementBase(writer);
    writer["taxcollection"] << taxCollection << xIo::xSdl::endl;
}

void CollectDutyMovement::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        const string& key = item.Token();
        item.consumed = 1;
        if (LoadMovementBaseKey(reader, key)) return;
        if (key == "taxcollection") reader >> taxCollection;
        else item.consumed = 0;
    });
}

}  // namespace Game::AI
