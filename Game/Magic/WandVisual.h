#pragma once
// What a wand shows while its spell is aimed - all of it local to this peer: the magic cursor's
// background and price (MagicCursor.h) and a marker entity at the aim point. Made, the cost cache
// takes the spell's cost dependees for the caster's kingdom, the cursor shows "not castable" with
// the price at the aim point, and the spell's cursor visual, when it has one, appears at the point
// as a local-only entity ("not_fogable", scaled to a tenth of the spell's area). Deleted, the cost
// cache forgets the spell, the marker goes and the cursor is unlocked.
#include "engine/core/SoftLink.h"
#include "engine/entity/Entity.h"
#include "engine/geometry/Vec3.h"

namespace Game::Magic {

class Spell;
struct SpellCastContext;

class WandVisual {
public:
    WandVisual(const Spell& spell, SpellCastContext& context);
    ~WandVisual();
    WandVisual(const WandVisual&) = delete;
    WandVisual& operator=(const WandVisual&) = delete;

    // The price at the aim point on the cursor; the marker moved to the aim point.
    void Update();
    bool castable = false;
    eSoftLink<xEntity::eEntity> marker;
    const Vec3* point;
    float price;
};

}  // namespace Game::Magic
