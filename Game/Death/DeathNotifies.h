#pragma once
// The notifications that hurt and kill: 69 (hurt, health still above 0) and 76 (killed, health at
// 0 or below) carry the attacker (null when none) and the amount; 70 tells a hero of a reward
// order that its flagged entity was hurt, carrying the attacker.
//
//     Game::HurtNotify killed(Game::Death::NC_KILLED, attacker, 100.0f);
//     killed.Send(unit);
#include "engine/entity/Notify.h"

namespace Game {

class HurtNotify : public xEntity::eNotify {
public:
    HurtNotify(unsigned code, xEntity::eEntity* attacker, float amount) : eNotify(code), attacker(attacker), amount(amount) {}
    xEntity::eEntity* attacker;
    float amount;
};

class FlagHurtNotify : public xEntity::eNotify {
public:
    static constexpr unsigned ID = 70;
    explicit FlagHurtNotify(xEntity::eEntity* attacker) : eNotify(ID), attacker(attacker) {}
    xEntity::eEntity* attacker;
};

}  // namespace Game
