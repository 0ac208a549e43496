/*
 * Reads one upgrade step and carries out its effects on a building and its kingdom. Check only
 * answers whether the step may start, Pay takes the price, and Apply hands out the gains once the
 * work is done; the record itself stays unchanged by all three. The caller must keep that order,
 * as Pay and Apply do not call Check themselves.
 */
#include "Game/Buildings/UpgradeLevel.h"

#include "Game/Buildings/TreasuresGenerator.h"
#include "Game/Buildings/UpgradeEventData.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/Units/Actions/ActionManager.h"
#include "engine/core/Event.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"

namespace Game {

void UpgradeLevel::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& it) {
        if (!it.Named()) return;
        // Claims the key in advance; the last branch takes the claim back for an unknown one.
        it.consumed = 1;
        const std::string& key = it.Token();
        if (key == "cost")
            cost.Load(reader);
        else if (key == "money")
            reader >> money;
        else if (key == "health")
            reader >> health;
        else if (key == "add_action")
            reader >> addAction;
        else if (key == "building_value")
            reader >> buildingValue;
        else if (key == "remove_action")
            reader >> removeAction;
        else
            it.consumed = 0;
    });
    // A block without "health" still has the default -1 here. It becomes 0, so that starting the
    // step does not lower the building's maximum.
    if (health <= MIN_HEALTH) health = 0.0f;
}

Kingdom* UpgradeLevel::KingdomOf(const xEntity::eEntity* entity) {
    const EntityNationality* nationality = EntityNationality::Find(entity);
    if (!nationality || !nationality->HasFatherland()) return nullptr;
    const Kingdoms* kingdoms = Kingdoms::Get();
    return kingdoms ? kingdoms->FindKingdom(nationality->GetFatherland()) : nullptr;
}

int UpgradeLevel::Check(xEntity::eEntity* building, bool checkConditions, bool interfaceFlag) const {
    if (checkConditions) {
        // A building of no kingdom, or of one the mission does not hold, has nobody to pay.
        const Kingdom* kingdom = KingdomOf(building);
        if (!kingdom) return NO_FATHERLAND;
        if (!kingdom->CanPay(cost)) return CANNOT_PAY;
    }
    // Handlers are asked only after the kingdom tests have passed. They answer by changing the
    // payload, which is read back after Send.
    eEvent event(7000322, new UpgradeCheckEventData(building, interfaceFlag));
    event.Send();
    const auto* data = event.DataAs<UpgradeCheckEventData>();
    if (checkConditions && data && !data->allowed) return VETOED;
    return OK;
}

void UpgradeLevel::Pay(const xEntity::eEntity* building) const {
    if (Kingdom* kingdom = KingdomOf(building)) kingdom->Pay(cost, nullptr, false);
}

// The money is added to the present rate, so each finished step must be applied once: 10 a day and
// a step of 5 give 15, a second call 20.
void UpgradeLevel::Apply(xEntity::eEntity* building) const {
    if (TreasuresGenerator* generator = FindExtender<TreasuresGenerator>(building))
        generator->AddRate(TreasureKeeper::MONEY, money);
    if (addAction.empty() && removeAction.empty()) return;
    UnitActions::ActionManager* actions = UnitActions::ActionManager::FromEntity(building);
    if (!actions) return;
    if (!addAction.empty()) actions->AddAction(eTag(addAction));
    if (!removeAction.empty()) actions->RemoveAction(eTag(removeAction));
}

}  // namespace Game
