/*
 * Resolves the text arguments of script commands into zones, raw ids, kingdoms and finally a list
 * of entities. The gathering methods walk the tag list, the name lookup or the observers' lists,
 * test type, owner and zone, and pass each match to Add, which alone decides about repeats and
 * stores a soft link. ForEach then runs over those links, so gathering must be finished before
 * acting starts.
 */
#include "Game/TriggersSystem/ScriptTargets.h"

#include <algorithm>

#include "Game/Buildings/BuildingObserver.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/EntityExtenders/NameManager.h"
#include "Game/Units/UnitsObserver.h"
#include "Game/Nationality/EntityKingdom.h"
#include "engine/entity/Entity.h"
#include "engine/entity/ScriptContext.h"
#include "engine/entity/Tags.h"
#include "engine/scene/MissionZones.h"
#include "engine/scene/Zone.h"

namespace Game::TriggerSystem {

const xHelper::eZone* FindZoneArgument(std::string_view id) {
    if (id.empty()) return nullptr;
    const xHelper::eMissionZones* zones = xHelper::eMissionZones::Get();
    // An id that is not found widens a gathering rather than emptying it, because InZone passes
    // everything for null.
    return zones ? zones->Find(eTag(string(id))) : nullptr;
}

bool InZone(const xHelper::eZone* zone, const xEntity::eEntity* entity) { return !zone || zone->Inside(entity); }

std::vector<string> SplitScriptList(std::string_view list, std::string_view separators) {
    std::vector<string> pieces;
    std::size_t start = 0;
    while (start < list.size()) {
        // Clamping npos to the size ends the loop after the last piece; unclamped, end + 1 would
        // wrap to 0 and restart the scan. For "a  b" with two blanks the pieces end at 1, 2 and 4,
        // and the middle one is empty and skipped.
        const std::size_t end = std::min(list.find_first_of(separators, start), list.size());
        if (end > start) pieces.emplace_back(list.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

RawTypes ParseRawTypes(std::string_view list, Repeats repeats) {
    RawTypes types;
    for (const string& piece : SplitScriptList(list)) {
        xEntity::xRaw::eId id(piece);
        // The comparison is on ids, not on the text, so two spellings that give the same raw id
        // count as one type.
        if (repeats == Repeats::Kept || std::find(types.begin(), types.end(), id) == types.end()) types.push_back(std::move(id));
    }
    return types;
}

std::vector<KingdomDescriptor> KingdomsOfArgument(const string& kingdom) {
    if (!kingdom.empty()) return {KingdomDescriptor(eTag(kingdom))};
    std::vector<KingdomDescriptor> all;
    if (const Kingdoms* kingdoms = Kingdoms::Get())
        for (const auto& each : *kingdoms) all.push_back(each->GetDescriptor());
    return all;
}

void ScriptTargets::Add(xEntity::eEntity* entity) {
    if (!entity) return;
    if (m_repeats == Repeats::Kept) {
        m_entities.emplace_back(entity);
        return;
    }
    // The bitmap holds 0x10000 / 64 = 1024 words, room for 65536 ids; id 130 lands in word 2, bit
    // 2. Gathering with repeats kept returns earlier and does not allocate it.
    if (m_gathered.empty()) m_gathered.resize(0x10000 / 64);
    const unsigned id = entity->ActorId();
    std::uint64_t& word = m_gathered[id / 64];
    const std::uint64_t bit = std::uint64_t{1} << (id % 64);
    if (word & bit) return;
    word |= bit;
    m_entities.emplace_back(entity);
}

void ScriptTargets::AddTagged(const string& tag, const xHelper::eZone* zone) {
    if (tag.empty()) return;
    for (xEntity::eEntity* entity : xEntity::GetEntitiesByTag(eTag(tag)))
        if (entity && !entity->Deleted() && InZone(zone, entity)) Add(entity);
}

void ScriptTargets::AddNamed(const string& name, const xHelper::eZone* zone) {
    xEntity::eEntity* entity = FindEntityByName(name);
    if (entity && InZone(zone, entity)) Add(entity);
}

namespace {

// Each unit the observer lists for the kingdoms, kingdom by kingdom, that the test accepts.
template <class Accept>
void ForEachListedUnit(const std::vector<KingdomDescriptor>& kingdoms, Accept accept) {
    const UnitsObserver* observer = UnitsObserver::Get();
    if (!observer) return;
    for (const KingdomDescriptor& kingdom : kingdoms)
        if (const Utility::EntitySmartVector* units = observer->Units(kingdom))
            for (xEntity::eEntity* unit : *units)
                if (unit) accept(unit);
}

}  // namespace

void ScriptTargets::AddUnits(const string& kingdom, const xHelper::eZone* zone) {
    ForEachListedUnit(KingdomsOfArgument(kingdom), [&](xEntity::eEntity* unit) {
        if (InZone(zone, unit)) Add(unit);
    });
}

void ScriptTargets::AddUnitsOfTypes(const RawTypes& types, const string& kingdom, const xHelper::eZone* zone) {
    const std::vector<KingdomDescriptor> kingdoms = KingdomsOfArgument(kingdom);
    // Types form the outer loop, so results are grouped by type first and by kingdom within it. A
    // type listed twice visits its units twice, and Add keeps the second match only when repeats
    // are kept.
    for (const xEntity::xRaw::eId& type : types)
        ForEachListedUnit(kingdoms, [&](xEntity::eEntity* unit) {
            if (unit->RawId() == type && InZone(zone, unit)) Add(unit);
        });
}

void ScriptTargets::AddBuildingsOfTypes(const RawTypes& types, const string& kingdom, const xHelper::eZone* zone) {
    const BuildingObserver* observer = BuildingObserver::Get();
    if (!observer) return;
    const eTag wanted(kingdom);
    for (const xEntity::xRaw::eId& type : types)
        for (xEntity::eEntity* building : observer->GetBuildings()) {
            if (!building || building->RawId() != type) continue;
            // The kingdom is asked before the zone test because the lookup reports a building
            // without nationality on the console; moving it behind the test would silence the
            // reports for buildings outside the zone.
            const eTag owner = GetEntityKingdom(building).GetName();
            if (InZone(zone, building) && (kingdom.empty() || owner == wanted)) Add(building);
        }
}

void ScriptTargets::AddBuildingsOfTypeAndFatherland(const xEntity::xRaw::eId& type, const string& kingdom) {
    const BuildingObserver* observer = BuildingObserver::Get();
    if (!observer) return;
    const eTag wanted(kingdom);
    for (xEntity::eEntity* building : observer->GetBuildings()) {
        if (!building || building->RawId() != type) continue;
        const EntityNationality* nationality = kingdom.empty() ? nullptr : EntityNationality::Find(building);
        if (kingdom.empty() || (nationality && nationality->HasFatherland() && nationality->GetFatherland().GetName() == wanted)) Add(building);
    }
}

void ScriptTargets::AddBuildingsOfFatherland(const string& kingdom, const xHelper::eZone* zone) {
    const BuildingObserver* observer = BuildingObserver::Get();
    if (!observer) return;
    const eTag wanted(kingdom);
    for (xEntity::eEntity* building : observer->GetBuildings()) {
        const EntityNationality* nationality = building ? EntityNationality::Find(building) : nullptr;
        // An empty kingdom is compared as a name here, not taken as every kingdom as in the passes
        // by type.
        if (nationality && nationality->GetFatherland().GetName() == wanted && InZone(zone, building)) Add(building);
    }
}

void ScriptTargets::AddScriptContext() { Add(xEntity::ScriptContextEntity()); }

// The pointers are a snapshot: an entity deleted after the call stays in the returned vector,
// whereas ForEach checks again before each act.
std::vector<xEntity::eEntity*> ScriptTargets::Entities() const {
    std::vector<xEntity::eEntity*> entities;
    entities.reserve(m_entities.size());
    ForEach([&](xEntity::eEntity* entity) { entities.push_back(entity); });
    return entities;
}

void ScriptTargets::ForEach(const std::function<void(xEntity::eEntity*)>& act) const {
    // The link is resolved just before each call, so an entity deleted by an earlier act is
    // skipped. The callback must not add to this same object, since growing the vector would
    // invalidate the loop.
    for (const eSoftLink<xEntity::eEntity>& link : m_entities)
        if (xEntity::eEntity* entity = link.Get(); entity && !entity->Deleted()) act(entity);
}

}  // namespace Game::TriggerSystem
