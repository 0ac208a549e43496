#pragma once
// What the action manager's editor page ("Start action") asks of the unit's attacker
// (Game/AI/Attacker.h) before the action starts: to take the target with the action's alignment
// and become active. The attacker installs these when the first one is made; before that no unit
// has one.
namespace xEntity {
class eEntity;
}

namespace Game {

class Attacker;

struct AttackerAim {
    Attacker* (*find)(const xEntity::eEntity* entity) = nullptr;
    void (*aim)(Attacker& attacker, xEntity::eEntity* target, int alignment) = nullptr;
};

void InstallAttackerAim(const AttackerAim& aim);
// The entity's attacker, or null.
Attacker* FindAttacker(const xEntity::eEntity* entity);
// Attacker::SetTarget, then Attacker::Activate.
void AimAttacker(Attacker& attacker, xEntity::eEntity* target, int alignment);

}  // namespace Game
