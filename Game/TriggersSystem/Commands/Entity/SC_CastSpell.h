#pragma once
// "Cast spell": casts a spell of the spell table as the player would, without cost, cool-down or
// spell book: on a named unit, on each unit of a tag, on the entity whose script runs, or on the
// area of one mission zone drawn from a list. The caster is the script's player kingdom
// (ScriptPlayerKingdom.h); the spell's own test still refuses a cast on targets when that kingdom
// holds less gold than the spell's cost. Where the spell lands its "player_spell_gfx" is spawned,
// applied or not.
//
// By "type" ("name" 0 at first, "tag" 1, "zone" 2, "script" 3):
//   name    Name, Spell, Zone  {sc_cast_name "n" "s" "z"}  "N: n; S: s; Z: z"
//   tag     Tag, Spell, Zone   {sc_cast_tag "t" "s" "z"}   "T: t; S: s; Z: z"
//   zone    Spell, Zone        {sc_cast_zones "s" "a b"}   "S: s; Z: a b"   (zone ids, blanks)
//   script  Spell              {sc_cast_script "s"}        "S: s"
// A unit gets a spell only while its death extender says alive. A zone id no mission zone has
// restricts nothing for the name and tag atoms; the zone atom draws one id of its list (one draw
// of the synchronised generator, also for a single id) and casts nothing when that id names no
// zone. The mission check (7000398) reports a missing zone of the name and tag variants, and
// drops the missing ids of the zone variant's list (MissionZoneList.h).
#include "Game/Magic/Spells.h"
#include "Game/TriggersSystem/CommandAtom.h"
#include "Game/TriggersSystem/Commands/Entity/EntityParams.h"
#include "Game/TriggersSystem/SC_VariantCommand.h"

namespace xEntity {
class eEntity;
}
namespace Game::Magic {
struct SpellCastContext;
}

namespace Game::TriggerSystem {

enum SC_CastSpellType : int { CAST_SPELL_NAME = 0, CAST_SPELL_TAG = 1, CAST_SPELL_ZONE = 2, CAST_SPELL_SCRIPT = 3 };

// The name table, made known when the family registers.
void SetCastSpellNames();

// Applies the spell of that name in the context (nothing without one), then spawns its cast effect
// at the context's point.
void CastSpellInContext(Magic::SpellCastContext& context, const string& spell);
// The spell on the living entity alone, aimed at its position.
void CastSpellOnEntity(xEntity::eEntity* entity, const string& spell);

namespace CastSpellParams {
using UnitSpell = DDATemplatedSelectParam<string, ParamNameGenerated_Spellname, &Magic::ListPointSpells>;
using ZoneSpell = DDATemplatedSelectParam<string, ParamNameGenerated_Spellname, &Magic::ListAreaSpells>;
using Zones = DDATemplatedSetParam<string, ParamNameGenerated_Zonename, &Utility::GetZones>;
}  // namespace CastSpellParams

inline constexpr char CAST_NAME_ATOM[] = "sc_cast_name";
inline constexpr char CAST_TAG_ATOM[] = "sc_cast_tag";
inline constexpr char CAST_ZONES_ATOM[] = "sc_cast_zones";
inline constexpr char CAST_SCRIPT_ATOM[] = "sc_cast_script";

class SC_SpellCastTypeName
    : public SC_Variant<CAST_NAME_ATOM, TriggerParams<EntityParams::Name, CastSpellParams::UnitSpell, EntityParams::Zone>> {
public:
    void Describe(string& label) override;
    void Validate() override;
};

class SC_SpellCastTypeTag
    : public SC_Variant<CAST_TAG_ATOM, TriggerParams<EntityParams::SpacedTag, CastSpellParams::UnitSpell, EntityParams::Zone>> {
public:
    void Describe(string& label) override;
    void Validate() override;
};

class SC_SpellCastTypeZones : public SC_Variant<CAST_ZONES_ATOM, TriggerParams<CastSpellParams::ZoneSpell, CastSpellParams::Zones>> {
public:
    void Describe(string& label) override;
    void Validate() override;
};

class SC_SpellCastTypeScript : public SC_Variant<CAST_SCRIPT_ATOM, CastSpellParams::UnitSpell> {
public:
    void Describe(string& label) override;
};

class SC_CastSpell : public SC_VariantCommand {
public:
    SC_CastSpell();
    static eInfo& Info();
    const eInfo& IR_Info() const override { return Info(); }
};

class eAtom_sc_cast_zones : public CommandAtom<CAST_ZONES_ATOM, string, string> {
    void Perform(const string& spell, const string& zones) override;
};

class eAtom_sc_cast_name : public CommandAtom<CAST_NAME_ATOM, string, string, string> {
    void Perform(const string& name, const string& spell, const string& zone) override;
};

class eAtom_sc_cast_tag : public CommandAtom<CAST_TAG_ATOM, string, string, string> {
    void Perform(const string& tag, const string& spell, const string& zone) override;
};

class eAtom_sc_cast_script : public CommandAtom<CAST_SCRIPT_ATOM, string> {
    void Perform(const string& spell) override;
};

}  // namespace Game::TriggerSystem
