#pragma once
// The life state of a building as its extender last computed it (sent with notification 89).
#include "engine/entity/Notify.h"

namespace Game {

enum class BuildingState : int {
    Whole = 0,
    Building = 1,
    Broken = 2,
    VeryBroken = 3,
    Upgrading = 4,
    None = 5,  // never computed yet
};

// Notification 89: the building's state changed.
class BuildingStateNotify : public xEntity::eNotify {
public:
    static constexpr unsigned ID = 89;
    BuildingStateNotify(BuildingState was, BuildingState now) : xEntity::eNotify(ID), oldState(was), newState(now) {}
    BuildingState oldState;
    BuildingState newState;
};

}  // namespace Game
