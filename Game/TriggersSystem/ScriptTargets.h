#pragma once
// The entities a mission-script command acts on (or a term looks at), gathered before it acts: an
// action may delete entities or change the very lists they were chosen from (the tag lists, the
// observers' lists), so the command first gathers every match, each entity once, then acts on each
// one still there.
//
//     ScriptTargets targets;
//     const xHelper::eZone* zone = FindZoneArgument(zoneId);           // none: no restriction
//     targets.AddUnitsOfTypes(ParseRawTypes(units), kingdom, zone);    // the two-pass raw gathering
//     targets.AddBuildingsOfTypes(ParseRawTypes(units), kingdom, zone);
//     targets.ForEach([](xEntity::eEntity* entity) { Game::DeleteEntity(entity); });
//
// The lookups the command families share:
// - a zone argument names a mission zone ("helper/zones"); an empty id, or one no zone has, gives
//   none, and none restricts nothing;
// - a tag gives the engine's list of entities carrying it, in that list's order;
// - a unique name gives the name manager's entity, found without selecting it;
// - raw types are blank-separated raw ids (empty pieces skipped), each made a raw id (lower case,
//   '/' for '\') and compared with the entities' own;
// - a kingdom argument names one kingdom by its name; an empty one means every kingdom of the
//   "kingdoms" extender, in its order. A kingdom's units are those the unit observer lists for it
//   (none for a kingdom it does not list);
// - the script's context entity (none for a trigger's script).
// Commands that act once per match (a target named by two raw types is attacked twice, an entity
// listed twice changes side twice) gather with repeats kept: each match is appended in order.
// Nothing here draws from a random generator, so every peer gathers alike.
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "Game/Kingdoms/KingdomDescriptor.h"
#include "engine/core/SoftLink.h"
#include "engine/core/String.h"
#include "engine/entity/RawId.h"

namespace xEntity {
class eEntity;
}
namespace xHelper {
class eZone;
}

namespace Game::TriggerSystem {

using RawTypes = std::vector<xEntity::xRaw::eId>;

// Whether a gathering keeps an entity (or a raw type) each time it matches, or once.
enum class Repeats { Once, Kept };

// The mission zone of that id, or null (an empty id, an id no mission zone has, no scene).
const xHelper::eZone* FindZoneArgument(std::string_view id);
// Within the zone; anything is within no zone.
bool InZone(const xHelper::eZone* zone, const xEntity::eEntity* entity);
// The pieces of a blank-separated list (or one split at any of the separator characters), in
// order, empty pieces skipped.
std::vector<string> SplitScriptList(std::string_view list, std::string_view separators = " ");
// The raw ids of a blank-separated list, in order, each once (or as often as listed).
RawTypes ParseRawTypes(std::string_view list, Repeats repeats = Repeats::Once);
// The kingdom of that name; with an empty name every kingdom of the "kingdoms" extender, in order.
std::vector<KingdomDescriptor> KingdomsOfArgument(const string& kingdom);

class ScriptTargets {
public:
    explicit ScriptTargets(Repeats repeats = Repeats::Once) : m_repeats(repeats) {}
    ScriptTargets(const ScriptTargets&) = delete;
    ScriptTargets& operator=(const ScriptTargets&) = delete;

    // AddTagged or AddNamed, for the atoms that differ only in how their text finds entities.
    using TextLookup = void (ScriptTargets::*)(const string& text, const xHelper::eZone* zone);

    // Appends the entity unless it is null or (gathering each once) gathered already.
    void Add(xEntity::eEntity* entity);
    // Every entity carrying the tag that is within the zone, in the tag list's order.
    void AddTagged(const string& tag, const xHelper::eZone* zone);
    // The entity of that unique name when there is one and it is within the zone.
    void AddNamed(const string& name, const xHelper::eZone* zone);
    // Every unit of the kingdom (empty: of every kingdom) within the zone.
    void AddUnits(const string& kingdom, const xHelper::eZone* zone);
    // The units' pass of the raw gathering: for each raw type in order, the units of the kingdom
    // (empty: of every kingdom, kingdom by kingdom) of that type within the zone.
    void AddUnitsOfTypes(const RawTypes& types, const string& kingdom, const xHelper::eZone* zone);
    // The buildings' pass: for each raw type in order, the building observer's buildings of that
    // type, in its order. Each building of the type is asked its kingdom (an entity without
    // nationality reports it on the console and has the empty kingdom); it is taken when it is
    // within the zone and, unless the kingdom argument is empty, of that kingdom.
    void AddBuildingsOfTypes(const RawTypes& types, const string& kingdom, const xHelper::eZone* zone);
    // Every building of the building observer, in its order, within the zone, whose nationality
    // names that kingdom (asked quietly: a building without one is of no kingdom).
    void AddBuildingsOfFatherland(const string& kingdom, const xHelper::eZone* zone);
    // The building observer's buildings of the raw type, in its order; with a kingdom only those
    // whose nationality names it (asked quietly), anywhere.
    void AddBuildingsOfTypeAndFatherland(const xEntity::xRaw::eId& type, const string& kingdom);
    // The entity the running script acts for, when there is one.
    void AddScriptContext();

    // Gathered, gone ones included.
    std::size_t Size() const { return m_entities.size(); }
    // Acts on every gathered entity that is still there, in the order gathered.
    void ForEach(const std::function<void(xEntity::eEntity*)>& act) const;
    // The gathered entities still there, in the order gathered.
    std::vector<xEntity::eEntity*> Entities() const;

private:
    Repeats m_repeats;
    std::vector<eSoftLink<xEntity::eEntity>> m_entities;
    // One bit per entity id (ids are 16 bits and unique in the world), made on the first Add.
    std::vector<std::uint64_t> m_gathered;
};

}  // namespace Game::TriggerSystem
