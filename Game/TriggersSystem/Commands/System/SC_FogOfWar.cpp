/*
 * Opens the fog of war for a kingdom around entities picked by name, by tag or by the running
 * script, or over zones. SC_FogOfWar is the editor side: it holds one variant for each way of
 * picking, and the variants supply the labels and, for zones, the validation. The four atoms do
 * the work at run time. Three of them first resolve the kingdom through FogKingdom and stop if it
 * is missing; the script atom takes the kingdom from its entity.
 */
#include "Game/TriggersSystem/Commands/System/SC_FogOfWar.h"

#include <optional>

#include "Game/Death/Death.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/FogOfWar/FogOpening.h"
#include "Game/FogOfWar/OpenFogOfWarUserAction.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/TriggersSystem/MissionZoneList.h"
#include "Game/TriggersSystem/ScriptTargets.h"
#include "Game/Nationality/EntityKingdom.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/entity/Entity.h"
#include "engine/entity/ScriptContext.h"
#include "engine/entity/Tags.h"

namespace Game::TriggerSystem {

namespace {

const xEnumWithNames::ePair FOG_TYPES[] = {{"name", 0}, {"tag", 1}, {"zone", 2}, {"script", 3}, {nullptr, 0}};
constexpr ZoneListNames FOG_ZONE_NAMES{"fog of war", "fog of war"};

// The kingdom the fog opens for, or none (reported) when the mission lacks it.
std::optional<KingdomDescriptor> FogKingdom(const string& kingdom) {
    const Kingdoms* kingdoms = Kingdoms::Get();
    if (!kingdoms || !kingdoms->FindKingdomByName(kingdom)) {
        xConsole::eWriter(xConsole::MODE_ERROR) << "Script command FOG OF WAR can not find kingdom <" << kingdom
                                                << ">. Please check trigger params" << xConsole::endl;
        return std::nullopt;
    }
    // The descriptor is built from the name only after the lookup has succeeded, so an unknown
    // name does not reach the fog code.
    return KingdomDescriptor(eTag(kingdom));
}

// Dead: a death extender whose flag says so; an entity without one is not dead.
bool IsFogDead(const xEntity::eEntity* entity) {
    // The extender lookup decides first: no death extender gives false, and so does one that says
    // the entity is alive.
    const Death* death = FindExtender<Death>(entity);
    return death && !death->IsAlive();
}

}  // namespace

void SetFogOfWarNames() { xEnumWithNames::eTable<SC_FogType>::Set(FOG_TYPES); }

void SC_FogTypeName::Describe(string& label) { label = "N: " + EntityParams::Name::Value(); }

void SC_FogTypeTag::Describe(string& label) { label = "T: " + EntityParams::Tag::Value(); }

void SC_FogTypeZones::Describe(string& label) { label = "Z: " + FogParams::Zones::Value(); }

// The stored list is replaced by what KeepMissionZones returns, so validation can change the
// parameter itself.
void SC_FogTypeZones::Validate() { FogParams::Zones::Value() = KeepMissionZones(FogParams::Zones::Value(), FOG_ZONE_NAMES); }

// This variant writes the atom's name alone, since neither a target nor a kingdom is passed to
// Perform.
void SC_FogTypeScript::Store(xHelper::eCompiler& compiler) { compiler << "{" << FOG_SCRIPT_ATOM << "}"; }

void SC_FogTypeScript::Describe(string& label) { label = "script"; }

// Each variant is added under its own type value, which has to agree with the number the name
// table gives for that choice.
SC_FogOfWar::SC_FogOfWar() : SC_VariantCommand(xEnumWithNames::eTable<SC_FogType>::Get(), FOG_NAME) {
    Variants().Add(FOG_NAME, std::make_unique<SC_FogTypeName>());
    Variants().Add(FOG_TAG, std::make_unique<SC_FogTypeTag>());
    Variants().Add(FOG_ZONES, std::make_unique<SC_FogTypeZones>());
    Variants().Add(FOG_SCRIPT, std::make_unique<SC_FogTypeScript>());
    Variants().SetSelectorInfo(xDda::eValueInfo::WithFlag(4, true));
}

SC_FogOfWar::eInfo& SC_FogOfWar::Info() {
    static eInfo info("Fog of war", []() -> xHelper::eScriptCommand* { return new SC_FogOfWar; });
    return info;
}

// The kingdom is checked before the entity, so a wrong kingdom is reported even when the name
// finds nothing.
void eAtom_sc_fog_name::Perform(const string& name, const string& kingdom) {
    const std::optional<KingdomDescriptor> opener = FogKingdom(kingdom);
    if (!opener) return;
    xEntity::eEntity* entity = FindEntityByName(name);
    const Death* death = FindExtender<Death>(entity);
    // Stricter than the tag and script atoms: the entity must have a death extender that says it
    // is alive, while those two also accept an entity without one.
    if (entity && death && death->IsAlive()) OpenAroundEntity(entity, *opener);
}

void eAtom_sc_fog_tag::Perform(const string& tag, const string& kingdom) {
    const std::optional<KingdomDescriptor> opener = FogKingdom(kingdom);
    if (!opener) return;
    ScriptTargets targets;
    targets.AddTagged(tag, nullptr);
    targets.ForEach([&](xEntity::eEntity* entity) {
        // The test is made for each entity, so a dead one is passed over and the others with the
        // tag still open the fog.
        if (!IsFogDead(entity)) OpenAroundEntity(entity, *opener);
    });
}

void eAtom_sc_fog_zones::Perform(const string& zones, const string& kingdom) {
    const std::optional<KingdomDescriptor> opener = FogKingdom(kingdom);
    if (!opener) return;
    // Zones are handled one by one: if the first of two ids is missing, it is reported and the
    // second is still opened.
    for (const string& id : SplitScriptList(zones)) {
        if (const xHelper::eZone* zone = FindZoneArgument(id))
            OpenToZone(zone, *opener);
        else
            ReportMissingZone(id, FOG_ZONE_NAMES);
    }
}

void eAtom_sc_fog_script::Perform() {
    // The entity comes from the script context; without one the command does nothing and reports
    // nothing.
    xEntity::eEntity* entity = xEntity::ScriptContextEntity();
    // The fog opens for the entity's own kingdom, so no name lookup is needed here.
    if (entity && !IsFogDead(entity)) OpenAroundEntity(entity, GetEntityKingdom(entity));
}

}  // namespace Game::TriggerSystem
