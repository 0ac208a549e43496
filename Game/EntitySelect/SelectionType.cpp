/*
 * Classifies entities and zones for picking and answers related questions, such as whether an
 * entity is alive or first in its party. MakeItem stores an entity or zone together with its type,
 * and ItemPosition later turns such an item back into a point. GetSelectionType combines lookups
 * of flags, nationality, death, diplomacy and buildings. Its answer depends on the current player
 * and the entity's state, so a type kept in an item can go out of date.
 */
#include "Game/EntitySelect/SelectionType.h"

#include "Game/AI/Behaviour/Behaviour.h"
#include "Game/AI/Parts/PartsObserver.h"
#include "Game/Buildings/Building.h"
#include "Game/Buildings/Sewers.h"
#include "Game/Death/Death.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/Diplomacy/Diplomacy.h"
#include "Game/Death/Deaths/UnitDeath.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/Flags/FlagView.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "Game/Units/Unit.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/scene/Zone.h"

namespace Game::EntitySelect {

namespace {

constexpr const char* SOURCE = "EntitySelect/SelectionType";

}  // namespace

const Kingdom* CurrentKingdom() {
    const PlayerManager* players = PlayerManager::Get();
    return players && players->HasCurrentPlayer() ? players->GetCurrentKingdom() : nullptr;
}

// A zone without an area is treated like a null zone. Callers can't tell these fallbacks from a
// real zone centred on the origin.
Vec3 ZoneCenter(const xHelper::eZone* zone) {
    if (!zone || !zone->Area()) return {};
    // The circle is flat, so a centre of (12, 7) becomes (12, 7, 0).
    if (const auto* circle = dynamic_cast<const xGeometry::eCircle2*>(zone->Area())) return {circle->center.x, circle->center.y, 0.0f};
    xDebug::Warning(0, SOURCE, 0,
                    format("zone '%1%' has bad geometry '%2%' - can not get center position!", zone->Id().c_str(),
                           zone->Area()->TypeName()));
    return {};
}

// The order of the tests matters: chests and flags return before the kingdom is looked at, so they
// are recognised even without a current player, and their relation is not worked out.
SelectionType GetSelectionType(const xEntity::eEntity* entity) {
    SelectionType type;
    if (EntityClasses::EntityHasClass(entity, EntityClass::Chest)) {
        type.kind = KIND_CHEST;
        return type;
    }
    // A flag view with no entries does not count and falls through to the rules below.
    if (const Flags::FlagView* view = Flags::GetFlagView(entity); view && view->Count() > 0) {
        type.kind = KIND_FLAG;
        return type;
    }
    const Kingdom* current = CurrentKingdom();
    const EntityNationality* nationality = entity ? EntityNationality::Find(entity) : nullptr;
    // The relation below needs both kingdoms. A null entity has no nationality, so it cannot get
    // past this point.
    if (!current || !nationality || !nationality->HasFatherland()) {
        type.kind = KIND_UNSELECTABLE;
        return type;
    }
    const bool sewers = Sewers::FromEntity(entity) != nullptr;
    const UnitDeath* death = GetUnitDeath(entity);
    // A dead unit whose grave has a name passes the alive test below and is still classified.
    const bool grave = death && !death->GraveName().empty();
    type.Flag(FLAG_GRAVE, grave);
    if (!sewers && !grave && !IsAlive(entity)) {
        type.kind = KIND_UNSELECTABLE;
        type.Flag(FLAG_SELECTABLE, false);
        return type;
    }
    // A failed relation lookup does not stop the classification; the relation falls back to 0.
    try {
        type.relation = static_cast<int>(Diplomacy::GetRelation(current->GetDescriptor(), nationality->GetFatherland()).value);
    } catch (const std::exception&) {
        type.relation = 0;
    }
    if (EntityClasses::IsUnit(entity)) {
        const Unit* unit = Unit::FromEntity(entity);
        // A grave without a unit extender is still of the unit kind, but the flag below stays
        // false for it because there is no unit to select.
        type.kind = grave || unit ? KIND_UNIT : KIND_OTHER;
        // Units carry no personal name of their own yet: the named byte stays clear.
        type.Flag(FLAG_SELECTABLE, unit && !unit->IsInBuilding());
    } else if (Building::FromEntity(entity)) {
        type.kind = KIND_BUILDING;
    } else if (sewers) {
        // The sewers share the building kind, so the extra flag is what tells them apart.
        type.kind = KIND_BUILDING;
        type.Flag(FLAG_SEWERS, true);
    } else {
        type.kind = KIND_OTHER;
    }
    return type;
}

SelectionItem MakeItem(xEntity::eEntity* entity) {
    SelectionItem item;
    item.type = GetSelectionType(entity);
    item.entity = entity;
    return item;
}

SelectionItem MakeItem(const xHelper::eZone* zone) {
    SelectionItem item;
    item.type = SelectionType::FromZone(zone);
    item.zone = zone;
    return item;
}

// A missing behaviour, nationality or observer gives false, as does a negative party id. The
// members are compared by actor id, not by pointer.
bool IsSelectableUnit(const xEntity::eEntity* entity) {
    const AI::Behaviour* behaviour = entity ? AI::Behaviour::Find(entity) : nullptr;
    const EntityNationality* nationality = entity ? EntityNationality::Find(entity) : nullptr;
    const AI::PartsObserver* parties = AI::PartsObserver::Get();
    if (!behaviour || !nationality || !parties || behaviour->GetPartyId() < 0) return false;
    const xEntity::eEntity* first = parties->FindPartyFirstMember(behaviour->GetPartyId(), nationality->GetFatherland());
    return first && first->ActorId() == entity->ActorId();
}

bool IsPartyLeader(const xEntity::eEntity*) { return false; }

// Null counts as not alive, unlike an entity that merely has no death extender.
bool IsAlive(const xEntity::eEntity* entity) {
    const Death* death = FindExtender<Death>(entity);
    return entity && (!death || death->IsAlive());
}

// The entity takes precedence over the zone; with neither, ZoneCenter's null case gives the
// origin.
Vec3 ItemPosition(const SelectionItem& item) {
    if (const xEntity::eEntity* entity = item.Entity()) return entity->Position();
    return ZoneCenter(item.zone);
}

}  // namespace Game::EntitySelect
