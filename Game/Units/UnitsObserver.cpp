/*
 * Keeps one list of units per kingdom in step with process-wide events. Init notes the scene's
 * world and subscribes; from then on HandleEvent sorts each event to the list it concerns and
 * drops those about entities of another world. List creates a missing list and is used for adding,
 * while FindList only looks, so removing a unit never creates one. Entries can become null, so
 * readers test each one. Handled events mark the place table stale, and Places rebuilds it at the
 * next query.
 */
#include "Game/Units/UnitsObserver.h"

#include "Game/Buildings/Building.h"
#include "Game/Buildings/BuildingEventData.h"
#include "Game/Buildings/BuildingObserver.h"
#include "Game/Death/Death.h"
#include "Game/Death/DeathEventData.h"
#include "Game/Death/Deaths/UnitDeath.h"
#include "Game/EntityExtenders/DDAParams.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/Kingdoms/KingdomEventData.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/Nationality/RequireFatherland.h"
#include "Game/Units/Unit.h"
#include "Game/Units/UnitEventData.h"
#include "engine/core/Event.h"
#include "engine/core/Format.h"
#include "engine/dda/Declare.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Notify.h"
#include "engine/scene/MissionZones.h"
#include "engine/scene/Scene.h"

namespace Game {

namespace {

// Subscribe walks this array both to switch handlers on and to switch them off. An event given a
// case in HandleEvent but left out here would not be subscribed to.
const int EVENTS[] = {Unit::EV_UNIT_APPEARED, UnitDeath::EV_PHASE_CHANGED, Unit::EV_UNIT_GONE, Kingdoms::EV_KINGDOM_REMOVED,
                      EntityNationality::EV_FATHERLAND_CHANGED, BuildingObserver::EV_BUILDING_REMOVED};
constexpr const char* UNITS_OBSERVER_SOURCE = "Units/UnitsObserver";

// The entity's fatherland, or null when it has none.
const KingdomDescriptor* Fatherland(const xEntity::eEntity* entity) {
    const EntityNationality* nationality = EntityNationality::Find(entity);
    return nationality && nationality->HasFatherland() ? &nationality->GetFatherland() : nullptr;
}

}  // namespace

UnitsObserver* UnitsObserver::Get() { return Utility::FindSceneExtender<UnitsObserver>(); }

const xScene::eExtender::eIR_Info& UnitsObserver::E_StaticInfo() const { return Utility::SceneExtenderRecord<UnitsObserver>(); }

const Utility::EntitySmartVector* UnitsObserver::Units(const KingdomDescriptor& kingdom) const {
    const auto found = m_units.find(kingdom);
    return found == m_units.end() ? nullptr : found->second.get();
}

const Utility::EntityPlaces& UnitsObserver::Places() const {
    // Rebuilding waits for a query, so a burst of events costs one rebuild. The cache is mutable
    // because this query is const. Lists are added in the map's key order.
    if (m_placesStale) {
        m_places.Clear();
        for (const auto& [kingdom, list] : m_units) m_places.Add(*list);
        m_placesStale = false;
    }
    return m_places;
}

int UnitsObserver::CountUnits(const KingdomDescriptor& kingdom, const xEntity::xRaw::eId& type) const {
    const Utility::EntitySmartVector* list = Units(kingdom);
    if (!list) return 0;
    int count = 0;
    for (const xEntity::eEntity* unit : *list)
        if (unit && unit->RawId() == type) ++count;
    return count;
}

int UnitsObserver::CountUnitsInZone(const KingdomDescriptor& kingdom, const eTag& zoneId) const {
    const xHelper::eMissionZones* zones = xHelper::eMissionZones::Get();
    const xHelper::eZone* zone = zones ? zones->Find(zoneId) : nullptr;
    const Utility::EntitySmartVector* list = Units(kingdom);
    // A scene without mission zones, an unknown zone id and a kingdom without a list all count as
    // 0.
    if (!zone || !list) return 0;
    int count = 0;
    for (const xEntity::eEntity* unit : *list)
        if (unit && zone->Inside(unit)) ++count;
    return count;
}

Utility::EntitySmartVector* UnitsObserver::FindList(const KingdomDescriptor& kingdom) {
    const auto found = m_units.find(kingdom);
    return found == m_units.end() ? nullptr : found->second.get();
}

Utility::EntitySmartVector& UnitsObserver::List(const KingdomDescriptor& kingdom) {
    std::unique_ptr<Utility::EntitySmartVector>& list = m_units[kingdom];
    if (!list) {
        list = std::make_unique<Utility::EntitySmartVector>();
        // Sets room aside once, so a new list does not have to grow while its first 64 units join.
        list->reserve(LIST_RESERVE);
    }
    return *list;
}

void UnitsObserver::Subscribe(bool on) {
    for (int id : EVENTS) SetHandler(id, on);
}

// An observer whose Init found no scene has no world and accepts every entity. A null entity
// passes as well, so this test does not replace a null check.
bool UnitsObserver::OfMyWorld(const xEntity::eEntity* entity) const { return !m_world || !entity || entity->World() == m_world; }

void UnitsObserver::Init() {
    m_units.clear();
    m_placesStale = true;
    // The world is noted before subscribing, so that the first event handled is already checked
    // against it.
    m_world = xScene::eScene::the ? &xScene::eScene::the->World() : nullptr;
    Subscribe(true);
}

void UnitsObserver::Destroy() {
    m_units.clear();
    m_placesStale = true;
    Subscribe(false);
}

void UnitsObserver::OnPhaseChanged(xEntity::eEntity* unit, int phase) {
    const KingdomDescriptor* kingdom = RequireFatherland(unit, UNITS_OBSERVER_SOURCE, __LINE__);
    if (!kingdom) return;
    // Only these two phases touch the lists; a unit in any other phase keeps its place. AddUnique
    // matters because a unit that never reached the soul phase is still listed when it is
    // resurrected.
    if (phase == UnitDeath::UNIT_RESURRECTION) {
        List(*kingdom).AddUnique(unit);
    } else if (phase == UnitDeath::SOUL) {
        if (Utility::EntitySmartVector* list = FindList(*kingdom)) list->Remove(unit);
    }
}

void UnitsObserver::OnBuildingRemoved(const xEntity::eEntity* building) {
    // Outside game mode, removing a castle leaves the kingdom's units alone.
    if (!xScene::eScene::the || !xScene::eScene::the->GameMode()) return;
    if (!EntityClasses::EntityHasClass(building, eTag("castle"))) return;
    const KingdomDescriptor* kingdom = Fatherland(building);
    const Utility::EntitySmartVector* list = kingdom ? FindList(*kingdom) : nullptr;
    if (!list) return;
    // A copy: a unit that leaves at once empties its entry while the list is walked.
    const std::vector<xEntity::eEntity*> units(list->begin(), list->end());
    // Null entries and units already marked as deleted get no notification.
    for (xEntity::eEntity* unit : units)
        if (unit && !unit->Deleted()) xEntity::eNotify(Death::NC_LEAVE_GAME).Send(unit);
}

void UnitsObserver::HandleEvent(const eEvent& event) {
    // Every event handled here may change the lists.
    m_placesStale = true;
    switch (event.Id()) {
        case EntityNationality::EV_FATHERLAND_CHANGED: {
            const auto* change = event.DataAs<FatherlandChangedEventData>();
            // Fatherland changes can concern entities other than units; only those with the unit
            // extender's slot are listed.
            if (!change || !HasExtenderSlot<Unit>(change->entity) || !OfMyWorld(change->entity)) return;
            // Either side may be null: a unit that gains its first fatherland is only added, and
            // one that loses its fatherland is only removed.
            if (change->newFatherland) List(*change->newFatherland).AddUnique(change->entity);
            if (change->oldFatherland)
                if (Utility::EntitySmartVector* old = FindList(*change->oldFatherland)) old->Remove(change->entity);
            return;
        }
        case UnitDeath::EV_PHASE_CHANGED: {
            const auto* data = event.DataAs<DeathPhaseEventData>();
            if (data && data->entity && OfMyWorld(data->entity)) OnPhaseChanged(data->entity, data->phase);
            return;
        }
        case Kingdoms::EV_KINGDOM_REMOVED: {
            // Destroys the list together with its key, so a pointer obtained from Units for this
            // kingdom is invalid afterwards. A kingdom without a list is ignored.
            if (const auto* data = event.DataAs<KingdomEventData>()) m_units.erase(data->descriptor);
            return;
        }
        case BuildingObserver::EV_BUILDING_REMOVED: {
            const auto* data = event.DataAs<BuildingEventData>();
            if (data && data->building && OfMyWorld(data->building->Owner())) OnBuildingRemoved(data->building->Owner());
            return;
        }
        default: break;
    }
    // Only the appeared and gone events get this far; both carry UnitEventData, while the cases
    // above have returned.
    const auto* data = event.DataAs<UnitEventData>();
    if (!data || !OfMyWorld(data->entity)) return;
    const KingdomDescriptor* kingdom = Fatherland(data->entity);
    if (!kingdom) return;
    if (event.Id() == Unit::EV_UNIT_APPEARED) {
        // A unit that spawns already dead for good is left out. AddUnique keeps a unit that was
        // listed earlier, for instance by its fatherland change, from being entered twice.
        if (!Death::IsInPhase7(data->entity)) List(*kingdom).AddUnique(data->entity);
    } else if (event.Id() == Unit::EV_UNIT_GONE) {
        // Drops only entries that are already null. A unit that died but whose entity still exists
        // keeps its place until the soul phase removes it in OnPhaseChanged.
        if (Utility::EntitySmartVector* list = FindList(*kingdom)) list->RemoveNulls();
    }
}

void UnitsObserver::DDA_Handle() {
    xDda::eServer::DDA_Handle();
    // SublevelEnd is called only for a level whose SublevelBegin returned true, here and in the
    // loop; a new early exit must keep the pairs matched.
    if (!xDda::SublevelBegin("Map units")) return;
    for (const auto& [kingdom, list] : m_units) {
        if (!xDda::SublevelBegin(kingdom.GetName().str())) continue;
        for (std::size_t i = 0; i < list->size(); ++i) {
            const xEntity::eEntity* unit = (*list)[i];
            if (!unit) continue;
            // The page works on a local copy, so nothing done there reaches the unit's actor id.
            int actor = unit->ActorId();
            // The list index keeps labels distinct when a kingdom has several units of one type,
            // as in "hero_warrior (0)" and "hero_warrior (3)". Null entries are skipped but still
            // counted, so the numbers can have gaps.
            Utility::DDAParamInt(format("%1% (%2%)", unit->RawId().Text(), i).str(), &actor, xDda::eValueInfo::WithFlag(0, true));
        }
        xDda::SublevelEnd();
    }
    xDda::SublevelEnd();
}

}  // namespace Game
