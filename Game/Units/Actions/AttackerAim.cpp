#include "Game/Units/Actions/AttackerAim.h"

namespace Game {

namespace {

AttackerAim& InstalledAttackerAim() {
    static AttackerAim aim;
    return aim;
}

}  // namespace

void InstallAttackerAim(const AttackerAim& aim) { InstalledAttackerAim() = aim; }

Attacker* FindAttacker(const xEntity::eEntity* entity) {
    const AttackerAim& aim = InstalledAttackerAim();
    return aim.find ? aim.find(entity) : nullptr;
}

// An attacker exists only once the aim is installed.
void AimAttacker(Attacker& attacker, xEntity::eEntity* target, int alignment) {
    InstalledAttackerAim().aim(attacker, target, alignment);
}

}  // namespace Game
