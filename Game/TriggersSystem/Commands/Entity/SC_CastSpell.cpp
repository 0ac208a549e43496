/*
 * Carries out the four "Cast spell" atoms and gives the command's variants their labels and
 * mission checks. The name, tag and script atoms pass units to CastSpellOnEntity, which builds one
 * context per unit; the zone atom builds a single context holding the targets of the whole area.
 * Both routes end in CastSpellInContext, which applies the spell and spawns its visual.
 * SetCastSpellNames fills the table that the SC_CastSpell constructor reads, so it belongs before
 * the first command is made.
 */
#include "Game/TriggersSystem/Commands/Entity/SC_CastSpell.h"

#include "Game/Death/Death.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntitySelect/EntitiesInArea.h"
#include "Game/Magic/SpellCastContext.h"
#include "Game/TriggersSystem/MissionZoneList.h"
#include "Game/TriggersSystem/ScriptPlayerKingdom.h"
#include "Game/TriggersSystem/ScriptTargets.h"
#include "Game/Utility/RandomBelow.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/entity/Entity.h"
#include "engine/entity/ScriptContext.h"
#include "engine/entity/Spawn.h"
#include "engine/scene/Zone.h"

namespace Game::TriggerSystem {

namespace {

// The numbers repeat SC_CastSpellType by hand, so the two must change together; the null name
// closes the table.
const xEnumWithNames::ePair CAST_SPELL_TYPES[] = {{"name", 0}, {"tag", 1}, {"zone", 2}, {"script", 3}, {nullptr, 0}};
constexpr ZoneListNames CAST_ZONE_NAMES{"Spell cast", "spell cast"};

// The name and tag variants' check: a zone id no mission zone has is reported and kept.
void ReportCastZone(const string& zone) {
    // An empty id means no restriction and stays silent; only an id that was given and does not
    // resolve is reported.
    if (zone.empty() || FindZoneArgument(zone)) return;
    xConsole::eWriter(xConsole::MODE_ERROR) << "<spell cast> trigger warning: can't find zone <" << zone << ">" << xConsole::endl;
}

}  // namespace

void SetCastSpellNames() { xEnumWithNames::eTable<SC_CastSpellType>::Set(CAST_SPELL_TYPES); }

void CastSpellInContext(Magic::SpellCastContext& context, const string& spell) {
    const Magic::Spell* found = Magic::FindSpell(eTag(spell));
    // An unknown spell leaves before the visual as well, so a misspelt name shows nothing on the
    // map.
    if (!found) return;
    found->Apply(context);
    xEntity::eSpawn(found->playerSpellVisual).Manager(0).Position(context.point).Entity();
}

void CastSpellOnEntity(xEntity::eEntity* entity, const string& spell) {
    const Death* death = FindExtender<Death>(entity);
    // An entity without a death extender is treated like a dead one: no spell and no visual.
    if (!entity || !death || !death->IsAlive()) return;
    // The context is new for each unit, aimed at that unit's own position. A tag with three living
    // units therefore gives three casts and three visuals.
    Magic::SpellCastContext context(ScriptPlayerKingdom(), 0, entity->Position());
    context.AddTarget(entity);
    CastSpellInContext(context, spell);
}

void SC_SpellCastTypeName::Describe(string& label) {
    label = "N: " + EntityParams::Name::Value() + "; S: " + CastSpellParams::UnitSpell::Value() + "; Z: " + EntityParams::Zone::Value();
}

void SC_SpellCastTypeName::Validate() { ReportCastZone(EntityParams::Zone::Value()); }

void SC_SpellCastTypeTag::Describe(string& label) {
    label = "T: " + EntityParams::SpacedTag::Value() + "; S: " + CastSpellParams::UnitSpell::Value() + "; Z: " +
            EntityParams::Zone::Value();
}

void SC_SpellCastTypeTag::Validate() { ReportCastZone(EntityParams::Zone::Value()); }

void SC_SpellCastTypeZones::Describe(string& label) {
    label = "S: " + CastSpellParams::ZoneSpell::Value() + "; Z: " + CastSpellParams::Zones::Value();
}

void SC_SpellCastTypeZones::Validate() {
    // Writes the filtered list back, so this check alters the command's own parameter; the name
    // and tag checks only report.
    CastSpellParams::Zones::Value() = KeepMissionZones(CastSpellParams::Zones::Value(), CAST_ZONE_NAMES);
}

void SC_SpellCastTypeScript::Describe(string& label) { label = "S: " + CastSpellParams::UnitSpell::Value(); }

// A further type needs an enum value, a row in CAST_SPELL_TYPES and an Add here.
SC_CastSpell::SC_CastSpell() : SC_VariantCommand(xEnumWithNames::eTable<SC_CastSpellType>::Get(), CAST_SPELL_NAME) {
    Variants().Add(CAST_SPELL_NAME, std::make_unique<SC_SpellCastTypeName>());
    Variants().Add(CAST_SPELL_TAG, std::make_unique<SC_SpellCastTypeTag>());
    Variants().Add(CAST_SPELL_ZONE, std::make_unique<SC_SpellCastTypeZones>());
    Variants().Add(CAST_SPELL_SCRIPT, std::make_unique<SC_SpellCastTypeScript>());
}

SC_CastSpell::eInfo& SC_CastSpell::Info() {
    static eInfo info("Cast spell", []() -> xHelper::eScriptCommand* { return new SC_CastSpell; });
    return info;
}

void eAtom_sc_cast_zones::Perform(const string& spell, const string& zones) {
    const std::vector<string> ids = SplitScriptList(zones);
    if (ids.empty()) return;
    // The draw comes before the zone and spell lookups, so it is spent even when one of them
    // fails; moving it below them would shift later draws. The empty list has already left, so
    // there is at least one index to pick: "a b c" gives 0, 1 or 2.
    const string& picked = ids[RandomBelow(static_cast<uint32_t>(ids.size()))];
    const xHelper::eZone* zone = FindZoneArgument(picked);
    const Magic::Spell* found = Magic::FindSpell(eTag(spell));
    // A null zone must stop here, since the cast needs its position; in the name and tag atoms
    // null just means unrestricted.
    if (!zone || !found) return;
    Magic::SpellCastContext context(ScriptPlayerKingdom(), 0, zone->Position());
    // The spell is looked up in this method for its area; CastSpellInContext finds it again by
    // name. Targets have to be in the context before that call.
    CollectEntitiesInArea(context.point, found->area, context.targets);
    CastSpellInContext(context, spell);
}

void eAtom_sc_cast_name::Perform(const string& name, const string& spell, const string& zone) {
    ScriptTargets targets;
    targets.AddNamed(name, FindZoneArgument(zone));
    targets.ForEach([&](xEntity::eEntity* entity) { CastSpellOnEntity(entity, spell); });
}

void eAtom_sc_cast_tag::Perform(const string& tag, const string& spell, const string& zone) {
    ScriptTargets targets;
    targets.AddTagged(tag, FindZoneArgument(zone));
    targets.ForEach([&](xEntity::eEntity* entity) { CastSpellOnEntity(entity, spell); });
}

void eAtom_sc_cast_script::Perform(const string& spell) { CastSpellOnEntity(xEntity::ScriptContextEntity(), spell); }

}  // namespace Game::TriggerSystem

