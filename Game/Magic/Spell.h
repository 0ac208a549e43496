#pragma once
// A spell of the spell table (Spells.h): what it may target, its area, price and cool-down, the
// effects it carries and the visual entities that show it. Records are read once from the spells
// file and never change afterwards.
//
// A spell element of "/gameData/magic/spells.xml" (values typed by their prefix: s_ text, i_ int,
// f_ float, b_ bool):
//     <Spell>
//         <s_name>fireball</s_name> <s_school>fire</s_school> <s_icon>fireball</s_icon>
//         <i_cost_money>100</i_cost_money> <s_invention>arcane_lore</s_invention>
//         <s_player_spell_gfx>fx\fireball</s_player_spell_gfx> (also cursor_cast_gfx, target_gfx)
//         <b_special>false</b_special> <b_instant>false</b_instant> <b_local>false</b_local>
//         <conditions><s_target>enemy</s_target><f_area>5</f_area><f_culldownTime>10</f_culldownTime></conditions>
//         <Blocks><DamageBlock><f_strength>30</f_strength><s_type>DISTANCE</s_type></DamageBlock></Blocks>
//         <cost_dependees><s_class>castle</s_class></cost_dependees>
//         <fliter><s_class>unit</s_class></fliter>
//     </Spell>
// Effect blocks apply in file order (a later damage or heal block overwrites the strength):
// PerkBlock (perkName), DamageBlock (strength, type HANDTOHAND / DISTANCE / other), HealBlock
// (strength), CollectMoneyOffPercent (percent, held in 0..100), UnitSpawn (name, liveTime),
// BldMoneyPercentMulti (percent, held in 0..100); other elements are passed over. A missing
// required value ("strength", "perkName", the unit's "name") is the document library's error.
// Entity definition names are taken in lower case with '/' for '\'.
#include <vector>

#include "Game/Magic/SpellTarget.h"
#include "StdLibrary/Std/StackArray.h"
#include "engine/core/String.h"
#include "engine/core/Tag.h"
#include "engine/entity/RawId.h"

namespace TXML {
class Node;
}
namespace xEntity {
class eEntity;
}
namespace Game::EntitySelect {
struct SelectionItem;
}

namespace Game::Magic {

struct SpellCastContext;
struct MoneyPreview;

// The effects a spell carries to its targets and to the world.
struct SpellEffects {
    // Negative for damage, positive for healing.
    float strength = 0.0f;
    // 0 hand to hand, 1 distance, 2 other.
    int damageKind = 2;
    eTag perk;
    // The part of the targets' cash machines' money that is collected, 0..100.
    float moneyCollectionPercent = 0.0f;
    xEntity::xRaw::eId summonedUnit;
    // 0: the summoned unit stays.
    float summonedUnitLifeTime = 0.0f;
    // The kingdom's money percent for the cool-down's time, 0..100.
    float moneyPercent = 0.0f;
};

class Spell {
public:
    static constexpr int MAX_CLASSES = 5;
    using ClassList = StackArray<eTag, MAX_CLASSES>;

    Spell() = default;
    Spell(const Spell&) = default;
    Spell& operator=(const Spell&) = default;
    virtual ~Spell() = default;

    // Reads the element's values and children (above).
    void Load(const TXML::Node& node);
    // Asserts "!name.empty()"; the record stays.
    void Validate() const;
    void CopyFrom(const Spell& other) { *this = other; }

    // Whether the spell can be cast in the context: a summons wants a passable aim point and
    // nothing else; a spell for any target always can; otherwise the context needs targets, an
    // existing kingdom with at least cost_money gold (the distance is not priced here) and one
    // target that IsValidTargetForKingdom takes.
    bool CanCast(const SpellCastContext& context) const;
    // The context's targets that IsValidTargetForKingdom takes, in order.
    std::vector<xEntity::eEntity*> SelectTargets(const SpellCastContext& context) const;
    // Keeps the picked candidates the spell could be cast on alone (zones never), in order.
    void FilterCandidates(std::vector<EntitySelect::SelectionItem>& candidates, const SpellCastContext& context) const;
    // Casts the spell in the context (false, and nothing done, when CanCast fails): the money
    // collection, then - unless the preview is preview-only - the summons, the kingdom's money
    // percent for the cool-down's time, and per target the perk, the health change (the living,
    // never a unit in a building) and the target visual on its root bone. Paying and the cool-down
    // are the caller's.
    bool Apply(SpellCastContext& context, MoneyPreview* preview = nullptr) const;

    bool IsPointSpell() const { return area == 0.0f; }

    eTag name;
    string school;
    string icon;
    eTag invention;
    xEntity::xRaw::eId playerSpellVisual;
    xEntity::xRaw::eId cursorVisual;
    xEntity::xRaw::eId targetVisual;
    int target = ST_ANY;
    float area = 0.0f;
    float culldownTime = 0.0f;
    int costMoney = 0;
    SpellEffects effects;
    // The caster's buildings the price is measured from (Spell price ranges).
    ClassList costDependees;
    // A target must carry one of these classes; empty: any.
    ClassList filter;
    bool special = false;
    bool instant = false;
    bool local = false;
};

}  // namespace Game::Magic
