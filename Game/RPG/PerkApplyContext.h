#pragma once
// What the effects of one perk act on: a stat block (a unit's effect cash, or a preview's), the
// unit's two counters (magic blockers, behaviour locks), and the unit's extenders that effects
// reach. Made for a unit, or without one (then only the stat block and the counters change).
#include "Game/Units/EffectorParams.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class FogVisor;
class Health;
class Mana;
class UnitDeath;
namespace AI {
class Behaviour;
}

struct PerkApplyContext {
    // The unit's extenders are looked up; health only while the unit is alive.
    PerkApplyContext(EffectorParams& cash, int& magicBlockers, int& aiLock, xEntity::eEntity* entity,
                     xEntity::eEntity* source);

    EffectorParams& cash;
    int& magicBlockers;
    int& aiLock;
    Health* health = nullptr;
    Mana* mana = nullptr;
    UnitDeath* death = nullptr;
    xEntity::eEntity* entity = nullptr;
    xEntity::eEntity* source = nullptr;
    AI::Behaviour* behaviour = nullptr;
    FogVisor* visor = nullptr;
};

class PerkInstance;

// Each active effect of the instance, slot by slot.
void ApplyPerkEffects(const PerkInstance& instance, PerkApplyContext& context);
// The undoing of each active effect (healing, damage and mana stay as they were done).
void RemovePerkEffects(const PerkInstance& instance, PerkApplyContext& context);
// The holder's immunities switch off what they cover of the target's effects.
void ApplyPerkImmunities(PerkInstance& target, const PerkInstance& holder);

}  // namespace Game
