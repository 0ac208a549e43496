#pragma once
// The look-ups of a unit's behaviour and action manager for the code that needs them to work (the
// attacker among others): a missing one is reported through the error handler with the standard
// text ("... Cannot find 'Behaviour' extender. Check '.def' file for errors: expression failed:
// extender != NULL") and the caller goes on with null. Game::AI::FindMover (Chassis/Mover.h) is the
// mover's look-up without a report.
namespace xEntity {
class eEntity;
}

namespace Game {
class Knockback;
namespace UnitActions {
class ActionManager;
}

UnitActions::ActionManager* GetActionManager(const xEntity::eEntity* entity);

namespace AI {
class Behaviour;

Behaviour* GetBehaviour(const xEntity::eEntity* entity);
// The unit's knock-back extender, or null without a report (most units are never thrown).
Knockback* FindKnockback(const xEntity::eEntity* entity);
}  // namespace AI

}  // namespace Game
