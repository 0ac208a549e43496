/*
 * Decides whether a spell can be cast and carries out its effects. CanCast is the gate:
 * FilterCandidates puts it to one entity at a time, and Apply asks it again before changing
 * anything. Apply then narrows the context's targets with SelectTargets and works in a fixed
 * order: money collection, the preview exit, the summoned unit, the money percentage, and last the
 * effects on each target.
 */
#include <cmath>

#include "Game/AI/PathsFinder/PointPassable.h"
#include "Game/Utility/SelectionItem.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Magic/CastEffects.h"
#include "Game/Magic/MoneyPreview.h"
#include "Game/Magic/Spell.h"
#include "Game/Magic/SpellCastContext.h"
#include "Game/Magic/SpellTargets.h"
#include "Game/Death/Death.h"
#include "Game/EntityExtenders/EntityUtilities.h"
#include "Game/RPG/RPGModule.h"
#include "Game/Units/Unit.h"
#include "engine/entity/Bone.h"
#include "engine/entity/Entity.h"

namespace Game::Magic {

namespace {

// Amounts no greater than this count as no effect.
constexpr float CAST_EPSILON = 1.1920929e-7f;

const Kingdom* FindCastingKingdom(const KingdomDescriptor& kingdom) {
    const Kingdoms* kingdoms = Kingdoms::Get();
    return kingdoms ? kingdoms->FindKingdom(kingdom) : nullptr;
}

void AttachTargetVisual(xEntity::eEntity* target, const xEntity::xRaw::eId& visual) {
    const xBone::eBone* root = target->RootBone();
    if (root) SpawnEntityOnBoneLinked(target, root->Name(), visual, true, false);
}

}  // namespace

bool Spell::CanCast(const SpellCastContext& context) const {
    // The order of the tests matters: a summoning spell depends on the ground alone and a spell
    // for any target passes at once, so money and targets are weighed only for the other kinds.
    if (effects.summonedUnit.Valid()) return IsPointPassable(context.point);
    if (target == ST_ANY) return true;
    if (context.targets.empty()) return false;
    const Kingdom* kingdom = FindCastingKingdom(context.kingdom);
    // Having exactly the cost is enough: 300 passes for a cost of 300, 299 does not.
    if (!kingdom || kingdom->Get(TreasureKeeper::MONEY) < static_cast<float>(costMoney)) return false;
    for (const xEntity::eEntity* candidate : context.targets)
        if (IsValidTargetForKingdom(candidate, context.kingdom, target, filter)) return true;
    return false;
}

std::vector<xEntity::eEntity*> Spell::SelectTargets(const SpellCastContext& context) const {
    std::vector<xEntity::eEntity*> selected;
    for (xEntity::eEntity* candidate : context.targets)
        if (IsValidTargetForKingdom(candidate, context.kingdom, target, filter)) selected.push_back(candidate);
    return selected;
}

void Spell::FilterCandidates(std::vector<EntitySelect::SelectionItem>& candidates, const SpellCastContext& context) const {
    // CanCast is content with one fit target, so each candidate is tried alone in a copy of the
    // context; judged together, one fit entity would let the unfit ones through.
    SpellCastContext alone(context);
    std::erase_if(candidates, [&](const EntitySelect::SelectionItem& candidate) {
        if (candidate.type.kind == EntitySelect::KIND_ZONE) return true;
        alone.targets.assign(1, candidate.Entity());
        return !CanCast(alone);
    });
}

bool Spell::Apply(SpellCastContext& context, MoneyPreview* preview) const {
    if (!CanCast(context)) return false;
    // The list may be empty for a summoning spell or one for any target, since CanCast passes
    // those without looking at the targets.
    const std::vector<xEntity::eEntity*> targets = SelectTargets(context);
    // The percentage becomes a fraction, 25 giving 0.25. This step precedes the preview exit
    // because it is the one that is handed the preview.
    if (effects.moneyCollectionPercent > CAST_EPSILON)
        CollectMoney(preview, effects.moneyCollectionPercent * 0.01f, targets, context.kingdom);
    if (preview && preview->previewOnly) return true;

    if (effects.summonedUnit.Valid())
        SpawnSpellUnit(context.point, effects.summonedUnit, context.kingdom, effects.summonedUnitLifeTime);
    if (effects.moneyPercent > CAST_EPSILON && culldownTime > CAST_EPSILON && context.kingdom.GetName() != eTag::ZERO) {
        if (const Kingdoms* kingdoms = Kingdoms::Get())
            if (Kingdom* kingdom = kingdoms->FindKingdom(context.kingdom)) kingdom->SetMoneyPercent(effects.moneyPercent, culldownTime);
    }
    for (xEntity::eEntity* affected : targets) {
        if (!affected) continue;
        if (effects.perk != eTag::ZERO)
            if (RPGModule* module = RPGModule::Find(affected)) module->AddPerk(effects.perk);
        if (std::fabs(effects.strength) > CAST_EPSILON && Death::IsEntityAlive(affected)) {
            const Unit* unit = Unit::FromEntity(affected);
            // Targets that are not units have no Unit and are changed as well.
            if (!unit || !unit->IsInBuilding()) ChangeHealth(affected, effects.damageKind, effects.strength);
        }
        if (targetVisual.Valid()) AttachTargetVisual(affected, targetVisual);
    }
    return true;
}

}  // namespace Game::Magic
