/*
 * Holds the conditions and the action that the reflexes share for fleeing. Both look the behaviour
 * up anew from the owner on each call.
 */
#include "Game/AI/Motivation/MotivationModifier.h"

#include "Game/AI/Behaviour/Behaviour.h"
#include "Game/Death/Death.h"
#include "Game/Units/Unit.h"

namespace Game::AI {

bool MotivationModifier::MayPanic() const {
    const Behaviour* behaviour = Behaviour::Find(m_owner);
    if (!behaviour || behaviour->IsSafetyMode() || !Death::IsEntityAlive(m_owner)) return false;
    if (const Unit* unit = Unit::FromEntity(m_owner); unit && unit->IsInBuilding()) return false;
    return behaviour->GetPartyId() == -1;
}

// Checks none of the conditions itself, so callers ask MayPanic first.
void MotivationModifier::Panic() const {
    if (Behaviour* behaviour = Behaviour::Find(m_owner)) behaviour->EnterSafetyMode();
}

}  // namespace Game::AI
