/*
 * Fills a spell record from its element of the spells file. Load reads the plain values, then the
 * conditions, then passes each effect block to ApplyBlock, which writes into the one SpellEffects
 * of the record, and last reads the two class lists.
 */
#include "Game/Magic/Spell.h"

#include <algorithm>

#include "StdLibrary/Std/Assert.h"
#include "txml/Node.h"

namespace Game::Magic {

namespace {

constexpr float MAX_PERCENT = 100.0f;

float Percent(const TXML::Node& block) { return std::clamp(block.GetFloat("percent", 0.0f), 0.0f, MAX_PERCENT); }

// The comparison is exact, case included; any other text counts as kind 2.
int DamageKindFromName(const std::string& name) {
    if (name == "HANDTOHAND") return 0;
    if (name == "DISTANCE") return 1;
    return 2;
}

// The element's values as class tags, the first five.
void ReadClasses(const TXML::Node& node, Spell::ClassList& classes) {
    // Values beyond the list's capacity are ignored without an error.
    for (int i = 0; i < node.GetValueCount() && !classes.Full(); ++i) classes.Add(eTag(node.GetString(i)));
}

void ApplyBlock(const TXML::Node& block, SpellEffects& effects) {
    if (block.IsName("PerkBlock")) {
        effects.perk = eTag(block.GetString("perkName"));
    } else if (block.IsName("DamageBlock")) {
        // Damage is kept as a negative strength: 30 in the file becomes -30, while a heal block
        // keeps its sign. Without a type, the damage kind stays as it was.
        effects.strength = -block.GetFloat("strength");
        if (block.HasValue("type")) effects.damageKind = DamageKindFromName(block.GetString("type"));
    } else if (block.IsName("HealBlock")) {
        effects.strength = block.GetFloat("strength");
    } else if (block.IsName("CollectMoneyOffPercent")) {
        effects.moneyCollectionPercent = Percent(block);
    } else if (block.IsName("UnitSpawn")) {
        effects.summonedUnit = xEntity::xRaw::eId(block.GetString("name"));
        effects.summonedUnitLifeTime = block.GetFloat("liveTime", 0.0f);
    } else if (block.IsName("BldMoneyPercentMulti")) {
        effects.moneyPercent = Percent(block);
    }
}

}  // namespace

// Meant for a fresh record: effects are not reset and classes are appended, so a second Load would
// mix two spells.
void Spell::Load(const TXML::Node& node) {
    name = eTag(node.GetString("name", ""));
    school = node.GetString("school", "");
    icon = node.GetString("icon", "");
    costMoney = node.GetInt("cost_money", 0);
    playerSpellVisual = xEntity::xRaw::eId(node.GetString("player_spell_gfx", ""));
    cursorVisual = xEntity::xRaw::eId(node.GetString("cursor_cast_gfx", ""));
    targetVisual = xEntity::xRaw::eId(node.GetString("target_gfx", ""));
    special = node.GetBool("special", false);
    instant = node.GetBool("instant", false);
    // Falls back to instant, which therefore has to be read first.
    local = node.GetBool("local", instant);
    invention = eTag(node.GetString("invention", ""));

    const TXML::Node& conditions = node.FindNode("conditions");
    target = SpellTargetFromName(conditions.GetString("target", ""));
    // A missing area gives 0, which makes IsPointSpell true; a missing culldownTime gives 0, for
    // which CulldownManager starts nothing.
    area = conditions.GetFloat("area", 0.0f);
    culldownTime = conditions.GetFloat("culldownTime", 0.0f);

    const TXML::Node& blocks = node.FindNode("Blocks");
    for (int i = 0; i < blocks.GetNodeCount(); ++i) ApplyBlock(blocks.GetNode(i), effects);

    ReadClasses(node.FindNode("cost_dependees"), costDependees);
    // The element name is spelled this way in the file format, so it must stay as it is.
    ReadClasses(node.FindNode("fliter"), filter);
}

void Spell::Validate() const {
    if (name == eTag::ZERO) StdLib::AssertSite::Failed("!name.empty()", __FILE__, __LINE__, __PRETTY_FUNCTION__);
}

}  // namespace Game::Magic
