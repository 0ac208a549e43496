#pragma once
// The description of one unit action, shared by every unit that knows it: what it costs, whom it
// may target, what it does (its logic effects, in a fixed order) and how it looks (animation,
// missile model, visual effects on four anchors).
#include <array>
#include <vector>

#include "Game/Units/Actions/ActionEffectTrigger.h"
#include "Game/Units/Actions/ActionLogicEffect.h"
#include "StdLibrary/Std/StackArray.h"
#include "engine/core/Tag.h"

namespace Game::UnitActions {

struct ActionStaticData {
    static constexpr int MAX_EFFECTS = 8;
    enum Alignment : int { HARM = 0, HELP = 1, BUFF = 2 };
    enum Type : int { TYPE_NONE = 0, ATTACK = 1, HEAL = 2 };
    enum Skill : int { MELEE = 0, MISSILE = 1, MAGIC = 2 };
    enum Location : int { SELF = 0, TARGET = 1 };
    // Target groups; slot 0 is never set by the data.
    enum Group : int { GROUP_NONE = 0, GROUP_SELF = 1, ALLY_UNIT = 2, ALLY_BUILDING = 3, ENEMY_UNIT = 4, ENEMY_BUILDING = 5 };

    eTag name;
    bool ranged = false;
    bool trimDistance = false;
    float manaCost = 0.0f;
    float coolDown = 0.0f;
    float aoeRadius = 0.0f;
    float rangeMod = 1.0f;
    float missileVelocity = 13.0f;
    int alignment = HARM;
    int type = ATTACK;
    int usedSkill = MELEE;
    float skillMod = 1.0f;
    int minUnitLevel = 0;
    int location = SELF;
    std::array<bool, 6> targetGroups{};
    std::vector<eTag> filter;
    std::vector<eTag> units;
    bool system = false;
    eTag animation;
    eTag missileModel;
    StackArray<ActionLogicEffect, MAX_EFFECTS> effects;
    std::array<ActionEffectTrigger, ActionEffectTrigger::ANCHORS> triggers{};
};

}  // namespace Game::UnitActions
