/*
 * Holds an entity's alive mark and carries out its death. Notifications arrive in OnNotify: a kill
 * or die notice runs Die and then OnDeath once per life, and a hurt notice is passed on to the
 * heroes whose orders concern the entity's flag. The static queries combine the mark with the
 * phase kept by UnitDeath. Network, file and prototype code set the mark directly, without running
 * the steps of a death.
 */
#include "Game/Death/Death.h"

#include <vector>

#include "Game/Death/DeathNotifies.h"
#include "Game/Death/Deaths/UnitDeath.h"
#include "Game/Death/InventoryDropper.h"
#include "Game/Diplomacy/DiplomacyRelation.h"
#include "Game/EntityExtenders/DDAParams.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/PrototypeDiff.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "Game/Flags/OrderFlag.h"
#include "Game/Flags/PrizeTakers.h"
#include "Game/Units/SafetyEmitter.h"
#include "Game/Units/UnitEventData.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Notify.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game {

namespace {

const UnitDeath* UnitDeathOf(const xEntity::eEntity* entity) { return GetUnitDeath(entity); }

// Both bounds are included, and an entity without a UnitDeath is in no phase.
bool InPhase(const xEntity::eEntity* entity, int low, int high) {
    const UnitDeath* death = UnitDeathOf(entity);
    return death && death->GetPhase() >= low && death->GetPhase() <= high;
}

}  // namespace

Death* GetDeathExtender(const xEntity::eEntity* entity) {
    return RequireExtender<Death>(entity, "Death/Death", 68, MissingExtenderText("Death"));
}

// An entity without a Death extender is neither dead here nor alive in IsEntityAlive, so one is
// not the negation of the other.
bool IsDead(const xEntity::eEntity* entity) {
    const Death* death = FindExtender<Death>(entity);
    return death && IsDead(*death);
}

bool IsDead(const Death& death) { return !death.IsAlive(); }

bool Ui::IsEntityAlive(const xEntity::eEntity* entity) { return Death::IsEntityAlive(entity); }

bool Death::IsEntityAlive(const xEntity::eEntity* entity) {
    const Death* death = FindExtender<Death>(entity);
    return death && death->IsAlive();
}

// Differs from IsDead: only entities with a UnitDeath count, and such an entity counts as dead
// even when it has no Death extender.
bool Death::IsUnitDead(const xEntity::eEntity* entity) {
    const Death* death = FindExtender<Death>(entity);
    if (death && death->IsAlive()) return false;
    return GetUnitDeath(entity) != nullptr;
}

bool Death::IsInPhase4(const xEntity::eEntity* entity) { return InPhase(entity, UnitDeath::GRAVE_ALIVE, UnitDeath::GRAVE_ALIVE); }
// Relies on the order of the phase values: any phase numbered from GRAVE_ALIVE to
// GRAVE_RESURRECTION counts as having a grave.
bool Death::IsDeadWithGrave(const xEntity::eEntity* entity) {
    return InPhase(entity, UnitDeath::GRAVE_ALIVE, UnitDeath::GRAVE_RESURRECTION);
}
bool Death::IsInPhase7(const xEntity::eEntity* entity) { return InPhase(entity, UnitDeath::SOUL, UnitDeath::SOUL); }

void Death::Die() {
    // Cleared before anything is handed out, so that a second kill notice arriving during the
    // steps below is ignored by OnNotify.
    m_alive = false;
    if (SafetyEmitter* emitter = SafetyEmitter::Find(Owner())) emitter->Disable();
    DropInventory();
    ShareLoot();
}

// Undoes only the mark and the emitter; dropped items and shared loot don't come back. The entity
// can then die, and share loot, again.
void Death::SetAlive() {
    m_alive = true;
    if (SafetyEmitter* emitter = SafetyEmitter::Find(Owner())) emitter->Enable();
}

void Death::DropInventory() { DropInventoryOf(Owner()); }

void Death::ShareLoot() {
    xEntity::eEntity* owner = Owner();
    if (EntityClasses::IsTowerGuard(owner)) return;
    // A flag that still has orders shares nothing here.
    if (const Flags::OrderFlag* flag = Flags::FindOrderFlag(owner); flag && flag->HasOrders()) return;
    std::vector<xEntity::eEntity*> takers;
    Flags::CollectPrizeTakers(owner, Diplomacy::ENEMY, takers);
    // Leaving before the Take calls below means that treasures are not taken when nobody is there
    // to receive them.
    if (takers.empty()) return;
    ShareAmongPrizeTakers(takers, TakeTreasuresOnDeath(owner) + TakeBuildingTreasuresOnDeath(owner));
}

void Death::TellOrderHeroes(xEntity::eEntity* attacker) {
    Flags::OrderFlag* flag = Flags::FindOrderFlag(Owner());
    if (!flag) return;
    // The heroes are gathered first: a hero's own handler may change the orders.
    std::vector<eSoftLink<xEntity::eEntity>> heroes;
    // Heroes are not filtered for repeats, so one listed in several orders is told once for each
    // listing.
    for (const auto* orders : {&flag->AttackOrders(), &flag->ProtectOrders()})
        for (const Flags::Order& order : *orders) heroes.insert(heroes.end(), order.heroes.begin(), order.heroes.end());
    for (const auto& hero : heroes) {
        // Each hero gets a notification of its own, so nothing a handler does to it reaches the
        // next hero.
        FlagHurtNotify notify(attacker);
        notify.Send(hero.Get());
    }
}

void Death::OnNotify(xEntity::eNotify& notify) {
    xEntity::eExtender::OnNotify(notify);
    switch (notify.Code()) {
        // Attaching asks for the notifications handled below; the two that lead to Die are
        // requested through NotifyFirst.
        case xEntity::NC_Attach::ID:
            Notify(xEntity::NC_Dda::ID);
            Notify(xEntity::NC_Quant::ID);
            NotifyFirst(NC_KILLED);
            NotifyFirst(NC_DIE);
            Notify(NC_HURT);
            break;
        case xEntity::NC_Quant::ID: Quant(); break;
        case NC_HURT: {
            const auto* hurt = dynamic_cast<const HurtNotify*>(&notify);
            // Damage without an attacker, or of zero or less, is not reported to the heroes.
            if (hurt && hurt->attacker && hurt->amount > 0.0f) TellOrderHeroes(hurt->attacker);
            break;
        }
        case NC_DIE:
        case NC_KILLED:
            // The dead die once: their loot and their events are not handed out again.
            if (!m_alive) break;
            Die();
            // Runs after Die, so code reached from here already sees the entity as dead and its
            // loot handed out.
            OnDeath();
            break;
        default: break;
    }
}

void Death::DDA_Handle() {
    xDda::eServer::DDA_Handle();
    // The received value goes straight into the mark; Die is not called, so this path drops no
    // inventory and shares no loot.
    if (Utility::DDAParamBool("is alive", &m_alive)) Utility::DDAReadBool(&m_alive);
}

void Death::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    xEntity::eExtender::Store(writer, prototype);
    writer["is_alive"] << m_alive << xIo::xSdl::endl;
}

void Death::LoadIt(xIo::xSdl::eReaderIterator& it) {
    Utility::SdlBlockCursor cursor(it);
    // Either spelling is read, but Store writes only "is_alive". An entity loaded as dead does not
    // go through Die again.
    if (cursor.Accept("is_alive") || cursor.Accept("isalive")) m_alive = it.reader.GetBool();
    xEntity::eExtender::LoadIt(it);
}

void Death::MakeInstance(const eResource* prototype, unsigned long flags) {
    xEntity::eExtender::MakeInstance(prototype, flags);
    const Death* source = Utility::PrototypeAs<Death>(prototype);
    // With no Death prototype the mark keeps its value. A copy of a dead prototype starts out
    // dead, without dropping or sharing anything.
    if (source && source != this) m_alive = source->m_alive;
}

}  // namespace Game
