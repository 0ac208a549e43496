#pragma once
// The short-lived object through which tasks, behaviours and orders ask whether a unit can walk to
// where its work is: built on the stack for one unit, it holds one path handle of the unit's mover
// while it lives. A unit without a mover accepts every destination: each query answers true and
// leaves the info as the caller filled it.
//
//     Game::AI::PathsFinder finder(unit);
//     Game::AI::PathInfo path;
//     if (finder.FindAttackPath(Game::AI::PathsFinder::HARM, enemy, path)) ...   // path kept
//
// The point of a building target is one of its attack points (drawn with the synchronised
// generator, the drawn number kept in the info's index); of any other target its position. The
// distance short of the point at which the walk ends follows the distance rules
// (Game/Units/DistanceRules.h): the melee approach distance, or the ranged one for a ranged attack action.
#include "Game/AI/PathsFinder/PathInfo.h"

namespace xEntity {
class eEntity;
}

namespace Game::AI {

class PathsFinder {
public:
    // What the unit means to do to the target: harm it, help it, buff it.
    enum Alignment : int { HARM = 0, HELP = 1, BUFF = 2 };
    // Bound of the number drawn for a building's attack point.
    static constexpr uint32_t POINT_DRAWS = 100000;

    explicit PathsFinder(xEntity::eEntity* owner);
    virtual ~PathsFinder();
    PathsFinder(const PathsFinder&) = delete;
    PathsFinder& operator=(const PathsFinder&) = delete;

    xEntity::eEntity* Owner() const { return m_owner; }
    bool HasMover() const { return m_hasMover; }

    // Whether an exact path reaches the point of the info and stops its distance short (the
    // candidate is not looked at).
    bool FindPath(xEntity::eEntity* candidate, const PathInfo& info);
    // Fills the info for the target (its point, the melee approach distance) and asks for the path.
    bool FindPathToEntity(xEntity::eEntity* target, PathInfo& info);
    // Fills the info for an action of the alignment on the target (the attacker's choice, Attacker::
    // FindAttackAction) and asks for the path; false when the unit has no such action. A unit
    // without an attacker or an action manager is reported and answers false.
    bool FindAttackPath(int alignment, xEntity::eEntity* target, PathInfo& info);

private:
    // Sets the exact-path flag, the destination and the attack distance of the handle and runs the
    // search.
    bool RequestPath(const PathInfo& info);
    // The target's point: a building's attack point by one draw, else its position.
    static void FillTargetPoint(const xEntity::eEntity* target, PathInfo& info);

    bool m_hasMover = false;
    int m_handle = -1;
    xEntity::eEntity* m_owner;
};

}  // namespace Game::AI
