#pragma once
// The first order a spawn program gives each unit it spawns, chosen by kind in the editor:
//   0 "none"                nothing
//   1 "attack"              every entity carrying "target_tag" becomes a target (spread over the units)
//   2 "attack_in_zone"      clear the mission zone "target_zone" (no such zone: no order)
//   3 "protect"             guard the nearest entity carrying "target_tag" within "protect_radius"
//   4 "go_safety_building"  shelter in one building carrying "target_tag", the same for all
//   5 "waypoints"           walk the waypoint group "waypoint" in the manner "type"
// Its parameters are part of the program's page, stored with it. Kinds are registered by number.
#include <vector>

#include "engine/core/EnumWithNames.h"
#include "engine/core/IntrusiveRegistrator.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class DefaultAITask : public eIR_Item<DefaultAITask, int> {
public:
    enum Kind : int { NONE = 0, ATTACK = 1, ATTACK_IN_ZONE = 2, PROTECT = 3, GO_SAFETY_BUILDING = 4, WAYPOINTS = 5 };

    const eInfo& GetRegInfo() const { return IR_Info(); }
    int GetKind() const { return IR_Name(); }
    virtual void DDA_Handle() {}
    // The order of one unit.
    void Apply(xEntity::eEntity* unit);
    // The same order for every unit of the list.
    virtual void ApplyAll(const std::vector<xEntity::eEntity*>& units) = 0;
};

using DefaultAITaskRegInfo = eIntrusiveRegInfo<DefaultAITask, int>;
using DefaultAITaskRegistry = eIntrusiveRegistrator<DefaultAITaskRegInfo, DefaultAITask>::eDef;

// A kind's class with its registry record.
template <class T, int KIND>
class RegisteredDefaultAITask : public DefaultAITask {
public:
    static DefaultAITaskRegInfo& Info() {
        static DefaultAITaskRegInfo info(KIND, []() -> DefaultAITask* { return new T; });
        return info;
    }
    const eInfo& IR_Info() const override { return Info(); }
};

// The names of the kinds, by number.
const xEnumWithNames::ePair* DefaultAITaskNames();
// A new task of the kind, or null for a kind without creator.
DefaultAITask* CreateDefaultAITask(int kind);
// Appends the six kinds to the registry (once).
void RegisterDefaultAITasks();

}  // namespace Game
