#pragma once
// A wand: the aiming tool of one spell while its caster chooses where to cast it. Every quant it
// aims (the point under the caster's cursor and the spell's targets there, in its cast context),
// and, when it shows a visual (a caster whose cast value is 0), tells the magic cursor whether the
// spell can be cast there (and is not cooling down) and, every painted frame, what it would cost.
// A point wand (|area| below 0.00001) takes the entity under the cursor, an area wand everything
// within the area. SetTarget freezes the aim on a given context until Unfreeze.
//
// Wands are made by a spell caster (SpellCaster::CreateWand) and driven by the interface through
// a wand holder (WandHolder.h); the scene extender "zq_wands" (Wands.h) advances every live wand
// whose caster still lives.
// Aiming reads the local cursor only: what reaches the simulation is a cast command with the
// context.
#include <memory>
#include <vector>

#include "Game/Magic/SpellCastContext.h"
#include "Game/Magic/WandVisual.h"
#include "engine/core/Tag.h"

namespace xEntity {
class eEntity;
}
namespace Game {
class GameEntitySelectionControl;
}
namespace Game::EntitySelect {
struct SelectionItem;
}

namespace Game::Magic {

class Spell;
class SpellCaster;

class Wand {
public:
    Wand(SpellCaster& caster, GameEntitySelectionControl* selection, const Spell& spell);
    virtual ~Wand();
    Wand(const Wand&) = delete;
    Wand& operator=(const Wand&) = delete;

    // Each painted frame: the price at the aim point on the cursor, the marker at the point.
    virtual void UpdateCursor();
    // Each quant: aims.
    virtual void Quant() { Aim(); }
    virtual void Aim() = 0;

    // Takes the given aim (point, targets, kingdom, value) and keeps it until Unfreeze.
    void SetTarget(const SpellCastContext& target);
    void Unfreeze() { m_frozen = false; }
    bool Frozen() const { return m_frozen; }

    bool CanCastNow() const;
    bool CanCastIn(const SpellCastContext& context) const;
    // Applies the spell in the wand's context (no preview).
    bool Cast();
    void FilterCandidates(std::vector<EntitySelect::SelectionItem>& candidates) const;
    // The entities ordered for picking: valid targets that are units first, then valid buildings,
    // then the rest (stable).
    std::vector<xEntity::eEntity*> OrderCandidates(const std::vector<xEntity::eEntity*>& entities) const;

    const Spell& GetSpell() const { return *m_spell; }
    eTag SpellName() const;
    bool IsInstant() const;
    SpellCastContext& Context() { return m_context; }
    const SpellCastContext& Context() const { return m_context; }
    const WandVisual* Visual() const { return m_visual.get(); }
    SpellCaster& Caster() const { return *m_caster; }
    // The caster went before the wand (its player with the scene): the wand is no longer aimed,
    // and whoever holds it deletes it without its caster.
    bool Orphaned() const { return m_caster == nullptr; }
    // Called by the caster's destructor for each of its live wands.
    void ForgetCaster() { m_caster = nullptr; }

    // The live wands, in the order they were made.
    static const std::vector<Wand*>& LiveWands();

protected:
    // With a visual: whether the spell can be cast now (and is not cooling down); a change shows
    // on the cursor.
    void UpdateCastability();
    // The aim point: the world point under the caster's cursor.
    Vec3 CursorPoint() const;
    // Unless frozen: no targets, the point under the cursor; false when frozen.
    bool RestartAim();
    GameEntitySelectionControl* Selection() const { return m_selection; }

private:
    const Spell* m_spell;
    std::unique_ptr<WandVisual> m_visual;
    SpellCastContext m_context;
    SpellCaster* m_caster;
    GameEntitySelectionControl* m_selection;
    bool m_frozen = false;
};

class PointSpellWand : public Wand {
public:
    using Wand::Wand;
    // The entity under the cursor, when it is a fit target, becomes the only target and the aim
    // point its position. A fogged aim point leaves the castability as it was.
    void Aim() override;
};

class AreaSpellWand : public Wand {
public:
    using Wand::Wand;
    // Every entity within the area around the point under the cursor; with a kingdom in the
    // context, only the fit targets.
    void Aim() override;
};

}  // namespace Game::Magic
