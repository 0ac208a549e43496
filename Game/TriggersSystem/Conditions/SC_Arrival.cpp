/*
 * Compiles the "Arrival" item and evaluates the calls it produces. The item owns one observer for
 * each "Observe type" value; on compiling it hands the selected one the zone, and the observer
 * writes the call with the zone's id first. At run time an atom finds the zone again by that id
 * and tests entities against it. The model and named atoms start from the entities whose areas
 * meet the zone's, the tagged one from the carriers of the tag, and the player one asks the units
 * observer for a count.
 */
#include "Game/TriggersSystem/Conditions/SC_Arrival.h"

#include "Game/AI/Behaviour/Behaviour.h"
#include "Game/EntityExtenders/DDAParams.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "Game/TriggersSystem/ScriptArguments.h"
#include "Game/TriggersSystem/ScriptPlayerKingdom.h"
#include "Game/TriggersSystem/ScriptTargets.h"
#include "Game/Units/UnitsObserver.h"
#include "Game/Utility/DDATemplatedParam.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Tags.h"
#include "engine/net/Multiplayer.h"
#include "engine/scene/Spatial.h"
#include "engine/scene/Zone.h"

namespace Game::TriggerSystem {

namespace {

// The numbers are SC_ArrivalType values, which also index the item's observers.
const xEnumWithNames::ePair ARRIVAL_TYPES[] = {
    {"Entity model", 0}, {"Named entity", 1}, {"Tagged entity", 2}, {"Player unit", 3}, {nullptr, 0}};

// The entities whose spatial areas meet the zone's area.
std::vector<xEntity::eEntity*> ArrivalAreasMeeting(const xHelper::eZone& zone) {
    // A zone without an area meets nothing, so even an empty type or name then gives false.
    if (!zone.Area()) return {};
    return xSpatial::_IntersectMain(*zone.Area(), 1, nullptr);
}

// The kingdom an empty "Player unit" kingdom stands for: the current player's; in a multiplayer
// game the first human kingdom, the same on every peer.
const Kingdom* ArrivalPlayerKingdom() {
    if (Game::Multiplayer::Initialized()) return FirstHumanKingdom();
    const PlayerManager* players = PlayerManager::Get();
    return players ? players->GetCurrentKingdom() : nullptr;
}

}  // namespace

void SetArrivalNames() { xEnumWithNames::eTable<SC_ArrivalType>::Set(ARRIVAL_TYPES); }

// Each slot must be filled at its enum value, because Observer() uses the value as the index and
// takes a null result to mean an unknown type.
SC_Arrival::SC_Arrival() {
    m_observers[ARRIVAL_ENTITY_MODEL] = std::make_unique<EntityNameArrivalObserver>();
    m_observers[ARRIVAL_NAMED_ENTITY] = std::make_unique<EntityNameExtenderArrivalObserver>();
    m_observers[ARRIVAL_TAGGED_ENTITY] = std::make_unique<EntityTagArrivalObserver>();
    m_observers[ARRIVAL_PLAYER_UNIT] = std::make_unique<PlayerUnitArrivalObserver>();
}

SC_Arrival::eInfo& SC_Arrival::Info() {
    static eInfo info("Arrival", []() -> xHelper::eScriptTerm* { return new SC_Arrival; });
    return info;
}

EntityArrivalObserver* SC_Arrival::Observer(int type) const {
    return type >= 0 && type < static_cast<int>(m_observers.size()) ? m_observers[static_cast<size_t>(type)].get() : nullptr;
}

void SC_Arrival::HandleFields() {
    if (Utility::DDAParamBool("inverse", &m_inverse)) Utility::DDAReadBool(&m_inverse);
    m_zone.HandleDDA();
    Utility::ExchangeEnum("Observe type", m_observeType, xEnumWithNames::eTable<SC_ArrivalType>::Get());
    // Looked up after the exchange, so the fields shown belong to the type just chosen.
    if (EntityArrivalObserver* observer = Observer(m_observeType)) observer->DDA_Handle();
}

string SC_Arrival::DDA_Export() const {
    const EntityArrivalObserver* observer = Observer(m_observeType);
    return observer ? observer->DDA_Export() : string();
}

void SC_Arrival::Store(xHelper::eCompiler& compiler) {
    if (m_inverse) compiler << "{! ";
    OnStore(compiler);
    if (m_inverse) compiler << "}";
}

void SC_Arrival::OnStore(xHelper::eCompiler& compiler) {
    EntityArrivalObserver* observer = Observer(m_observeType);
    if (!observer) return;
    // The zone must be set before Store, which reads it for the first argument. Looking it up on
    // each compile keeps the observer from using a pointer left from an earlier one.
    observer->SetZone(FindZoneArgument(m_zone.Value()));
    observer->Store(compiler);
}

int eAtom_SC_NamedEntityObserver::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string zoneId, type;
    if (!ReadScriptArguments(args, zoneId, type)) return 0;
    const xHelper::eZone* zone = FindZoneArgument(zoneId);
    // A missing zone counts as arrived here, unlike in the other three atoms, which give false.
    if (!zone) {
        PackVerdict(result, true);
        return 0;
    }
    const std::vector<xEntity::eEntity*> met = ArrivalAreasMeeting(*zone);
    bool arrived = false;
    if (type.empty()) {
        arrived = !met.empty();
    } else {
        // Meeting areas only preselect. The entity must also be inside the zone, have a behaviour
        // and bear the type's name; the first such entity settles the verdict.
        for (const xEntity::eEntity* entity : met)
            if (zone->Inside(entity) && FindExtender<AI::Behaviour>(entity) && xEntity::Name(entity) == type) {
                arrived = true;
                break;
            }
    }
    PackVerdict(result, arrived);
    return 0;
}

int eAtom_SC_ConcreteEntityObserver::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string zoneId, name;
    int objectId = 0;
    if (!ReadScriptArguments(args, zoneId, name, objectId)) return 0;
    const xHelper::eZone* zone = FindZoneArgument(zoneId);
    bool arrived = false;
    if (zone) {
        const std::vector<xEntity::eEntity*> met = ArrivalAreasMeeting(*zone);
        if (name.empty()) {
            arrived = !met.empty();
        } else {
            // The name only tells whether any entity will do; the match itself is by the compiled
            // object id. Meeting areas are enough here, with no further test for being inside.
            for (const xEntity::eEntity* entity : met)
                if (entity && static_cast<int>(entity->Id().Value()) == objectId) {
                    arrived = true;
                    break;
                }
        }
    }
    PackVerdict(result, arrived);
    return 0;
}

int eAtom_SC_TaggedEntityObserver::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string zoneId, tag;
    int count = 0;
    if (!ReadScriptArguments(args, zoneId, tag, count)) return 0;
    // From here on the early returns mean "not arrived" and no longer an error.
    PackVerdict(result, false);
    const xHelper::eZone* zone = FindZoneArgument(zoneId);
    if (!zone) return 0;
    // The engine's tag list keeps an empty slot for an entity that lost the tag or was deleted in
    // this quant: only the entities that still carry the tag count.
    const eTag carried(tag);
    std::vector<const xEntity::eEntity*> carriers;
    for (const xEntity::eEntity* entity : xEntity::GetEntitiesByTag(carried))
        if (entity && xEntity::Tagged(entity, carried)) carriers.push_back(entity);
    // Needed counts down for each carrier inside. With a count of 3 and four carriers inside it
    // ends at -1, which is below 1, so the verdict is true. With -1, four carriers and three of
    // them inside it goes from 4 to 1, so the verdict is false.
    long needed = count == -1 ? static_cast<long>(carriers.size()) : count;
    // Without this return a zero would pass the "below 1" test at the end, and a tag without
    // carriers would count as all arrived.
    if (needed == 0) return 0;
    for (const xEntity::eEntity* entity : carriers)
        if (zone->Inside(entity)) --needed;
    PackVerdict(result, needed < 1);
    return 0;
}

int eAtom_SC_PlayerUnitEntityObserver::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string zoneId, name;
    if (!ReadScriptArguments(args, zoneId, name)) return 0;
    // Replaces the error value, so an unknown kingdom gives false and not an error.
    PackVerdict(result, false);
    const Kingdom* kingdom = nullptr;
    if (name.empty()) {
        kingdom = ArrivalPlayerKingdom();
    } else if (const Kingdoms* kingdoms = Kingdoms::Get()) {
        kingdom = kingdoms->FindKingdomByName(name);
    }
    if (!kingdom) {
        // Only a name that was given and not found is reported; an empty name without a player
        // kingdom gives false silently.
        if (!name.empty())
            xConsole::eWriter(xConsole::MODE_ERROR) << "Trigger Arrival::PlayerUnit can not find kingdom {" << name << "} "
                                                    << xConsole::endl;
        return 0;
    }
    const UnitsObserver* units = UnitsObserver::Get();
    // The zone is passed on by its id as a tag, with no zone lookup here; without a units observer
    // the verdict is false.
    PackVerdict(result, units && units->CountUnitsInZone(kingdom->GetDescriptor(), eTag(zoneId)) != 0);
    return 0;
}

}  // namespace Game::TriggerSystem
