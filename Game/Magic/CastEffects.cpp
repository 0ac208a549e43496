/*
 * Carries out what a spell does once it is cast: changes health, spawns a unit for a kingdom, or
 * gathers gold from buildings. The three entry points share no state and can be called in any
 * order. Each reaches the entity through its extenders or its building and passes over what an
 * entity lacks. Money travels on cards: from each machine to a card per account, on to one common
 * card, and from there into the castle.
 */
#include "Game/Magic/CastEffects.h"

#include <cmath>

#include "Game/Buildings/Building.h"
#include "Game/Buildings/CashMachine.h"
#include "Game/Death/Death.h"
#include "Game/Death/DeathNotifies.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/EntityExtenders/Mover.h"
#include "Game/EntityExtenders/SoftDeleter.h"
#include "Game/Kingdoms/CashCard.h"
#include "Game/Magic/MoneyPreview.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/RPG/RPGModule.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Event.h"
#include "engine/entity/Entity.h"
#include "engine/entity/EntityEvents.h"
#include "engine/entity/Spawn.h"

namespace Game::Magic {

namespace {

constexpr int EV_SPELL_HIT = 7000072;
constexpr float HEALTH_STEP = 0.00001f;
// A life time at or below this counts as none, and the unit is not scheduled for deletion.
constexpr float LIFE_EPSILON = 1.1920929e-7f;

// The gold of both accounts of a machine.
float MachineGold(const Utils::CashMachine& machine) {
    float gold = 0.0f;
    for (int kind = 0; kind < Utils::CashMachine::KIND_COUNT; ++kind)
        if (const TreasureKeeper* account = machine.GetAccount(kind)) gold += account->Get(TreasureKeeper::MONEY);
    return gold;
}

// Kingdoms are matched by name; a castle without a fatherland belongs to nobody here.
bool IsCastleOf(const xEntity::eEntity* entity, const KingdomDescriptor& kingdom) {
    if (!EntityClasses::IsCastle(entity)) return false;
    const EntityNationality* nationality = EntityNationality::Find(entity);
    return nationality && nationality->HasFatherland() && nationality->GetFatherland().GetName() == kingdom.GetName();
}

// The machine the collection may empty: a living building's, finished and not at critical health,
// that is not a castle's.
Utils::CashMachine* CollectableMachine(const xEntity::eEntity* entity) {
    if (!Death::IsEntityAlive(entity)) return nullptr;
    const Building* building = Building::FromEntity(entity);
    if (!building || building->IsBuilding() || building->IsHealthCritical()) return nullptr;
    Utils::CashMachine* machine = building->CashMachine();
    return machine && !machine->IsCastle() ? machine : nullptr;
}

}  // namespace

// The defence factor applies to losses only; a heal is taken as given. At defence 0 the factor is
// 55 / 50 - 0.1 = 1, at 50 it is 0.45, so a strength of -20 takes 9 health, and at 500 it reaches
// 0.
void ChangeHealth(xEntity::eEntity* entity, int damageKind, float strength) {
    float amount = std::fabs(strength);
    if (strength < 0.0f) {
        amount = strength;
        if (const RPGModule* module = RPGModule::Find(entity)) {
            // Past a defence of 500 the factor turns negative: the hit stops there, it never heals.
            const float factor = 55.0f / (module->GetDefence(damageKind) + 50.0f) - 0.1f;
            amount = -std::max(0.0f, factor) * std::fabs(strength);
        }
    }
    Health* health = GetHealthExtender(entity);
    if (!health) return;
    // Needed to see whether the sum moves at all: with 1000000 held, floats lie 0.0625 apart and a
    // change of 0.01 would vanish.
    const float before = health->GetValue();
    // The change asked for and the one the float value can hold: 0.00001 or less is no change.
    if (std::fabs(amount) <= HEALTH_STEP || std::fabs((before + amount) - before) <= HEALTH_STEP) return;
    health->SetValue(before + amount);
    // Read back rather than computed, so the event and the notification speak of the health really
    // held.
    const float now = health->GetValue();
    if (now < before) eEvent(EV_SPELL_HIT, new xEntity::eEntityEventData(entity)).Send();
    // Goes out after a heal too: the code depends on the health left, not on the direction of the
    // change.
    HurtNotify notify(now > 0.0f ? Death::NC_HURT : Death::NC_KILLED, nullptr, now);
    notify.Send(entity);
}

xEntity::eEntity* SpawnSpellUnit(const Vec3& point, const xEntity::xRaw::eId& unit, const KingdomDescriptor& kingdom,
                                 float lifeTime) {
    xEntity::eEntity* spawned = xEntity::eSpawn(unit).Position(point);
    if (!spawned) {
        xConsole::eWriter(xConsole::MODE_ERROR) << "Magic can't spawn entity with RawId=" << unit.c_str() << "\""
                                                << xConsole::endl;
        return nullptr;
    }
    AI::eIMover::PlaceEntityAt(spawned, point);
    // A unit without a nationality extender is still returned, only without a kingdom.
    if (EntityNationality* nationality = EntityNationality::Find(spawned)) nationality->SetFatherland(kingdom);
    if (lifeTime > LIFE_EPSILON) SoftDeleter::ScheduleDeleteFlagged(spawned, lifeTime);
    return spawned;
}

// With machines holding 100 and 50 and a fraction of 0.2, collected is 150 and received is 120,
// which is also what the castle is given.
void CollectMoney(MoneyPreview* preview, float fraction, const std::vector<xEntity::eEntity*>& targets,
                  const KingdomDescriptor& kingdom) {
    // The card has no classes, so no machine would accept it: the spell takes and gives past the
    // machines' card rules.
    Utils::CashCard card(Utils::CashCard::KIND_TAX, 0.0f, true, true);
    if (preview) preview->collected = 0.0f;
    const bool previewOnly = preview && preview->previewOnly;
    xEntity::eEntity* receiver = nullptr;
    for (xEntity::eEntity* entity : targets) {
        if (!entity) continue;
        if (IsCastleOf(entity, kingdom)) {
            // The caster's castle is never emptied. If several are among the targets, the last one
            // receives.
            receiver = entity;
            continue;
        }
        Utils::CashMachine* machine = CollectableMachine(entity);
        if (!machine) continue;
        // Has to be summed before the accounts are drawn on below, which changes what the machine
        // holds.
        if (preview) preview->collected += MachineGold(*machine);
        if (previewOnly) continue;
        for (int kind = 0; kind < Utils::CashMachine::KIND_COUNT; ++kind) {
            Utils::CashCard account(kind, 0.0f, true, true);
            machine->Get(account, -1.0f);
            card.Keeper().TakeFrom(account.Keeper(), TreasureKeeper::MONEY, -1.0f);
        }
    }
    if (preview) {
        // Filled in whether or not a castle was found, so it tells what a castle would get.
        preview->received = (1.0f - fraction) * preview->collected;
        if (previewOnly) return;
    }
    const Building* castle = Building::FromEntity(receiver);
    Utils::CashMachine* machine = castle ? castle->CashMachine() : nullptr;
    if (!machine) return;
    const float gold = card.Keeper().Get(TreasureKeeper::MONEY);
    // The fraction is expected to lie between 0 and 1; above 1 the amount would turn negative,
    // which Set refuses.
    card.Keeper().Set(TreasureKeeper::MONEY, gold - gold * fraction);
    machine->PutWithCard(card, -1.0f, true);
}

}  // namespace Game::Magic
