#pragma once
// The short-lived object through which tasks, behaviours and orders ask whether a unit can walk to
// where its work is: built on the stack for one unit, it holds one path handle of the unit's mover
// while it lives. A unit without a mover accepts every destination.
//
//     Game::AI::PathsFinder finder(unit);
//     Game::AI::PathInfo path;
//     if (finder.FindAttackPath(Game::AI::PathsFinder::HARM, enemy, path)) ...
//
// So far the attack path asks the mover for an exact path to the target's position; the attack
// points of buildings, the attack and approach distances and the other queries come with the
// movement's path queries.
#include "Game/AI/PathsFinder/PathInfo.h"

namespace xEntity {
class eEntity;
}

namespace Game::AI {

class PathsFinder {
public:
    // What the unit means to do to the target: harm it, help it, buff it.
    enum Alignment : int { HARM = 0, HELP = 1, BUFF = 2 };

    explicit PathsFinder(xEntity::eEntity* owner);
    virtual ~PathsFinder();
    PathsFinder(const PathsFinder&) = delete;
    PathsFinder& operator=(const PathsFinder&) = delete;

    xEntity::eEntity* Owner() const { return m_owner; }
    bool HasMover() const { return m_hasMover; }

    // Fills the info with the target's position and asks for an exact path there.
    bool FindAttackPath(int alignment, xEntity::eEntity* target, PathInfo& info);

private:
    // Sets the exact-path flag, the destination and the attack distance of the handle and runs the
    // search.
    bool RequestPath(const PathInfo& info);

    bool m_hasMover = false;
    int m_handle = -1;
    xEntity::eEntity* m_owner;
};

}  // namespace Game::AI
