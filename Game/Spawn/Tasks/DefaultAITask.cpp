/*
 * Ties the numeric task kinds to their names and to the classes that carry them out. Registration
 * fills the shared registry, and creation by number then looks the kind up there, so
 * RegisterDefaultAITasks has to run before CreateDefaultAITask can return a task.
 */
#include "Game/Spawn/Tasks/DefaultAITask.h"

#include "Game/Spawn/Tasks/AttackEntityDefaultAITask.h"
#include "Game/Spawn/Tasks/AttackInZoneDefaultAITask.h"
#include "Game/Spawn/Tasks/EmptyDefaultAITask.h"
#include "Game/Spawn/Tasks/GoSafetyBuildingDefaultAItask.h"
#include "Game/Spawn/Tasks/ProtectEntityDefaultAITask.h"
#include "Game/Spawn/Tasks/WaypointDefaultAITask.h"

namespace Game {

void DefaultAITask::Apply(xEntity::eEntity* unit) { ApplyAll({unit}); }

// The null name ends the table, so a new kind goes before it.
const xEnumWithNames::ePair* DefaultAITaskNames() {
    static const xEnumWithNames::ePair names[] = {{"none", DefaultAITask::NONE},
                                                  {"attack", DefaultAITask::ATTACK},
                                                  {"attack_in_zone", DefaultAITask::ATTACK_IN_ZONE},
                                                  {"protect", DefaultAITask::PROTECT},
                                                  {"go_safety_building", DefaultAITask::GO_SAFETY_BUILDING},
                                                  {"waypoints", DefaultAITask::WAYPOINTS},
                                                  {nullptr, 0}};
    return names;
}

// The task is allocated with new and handed over as a raw pointer, so the caller must take
// ownership.
DefaultAITask* CreateDefaultAITask(int kind) {
    const DefaultAITaskRegInfo* info = DefaultAITaskRegistry::Get().Find(kind);
    return info ? info->Create() : nullptr;
}

void RegisterDefaultAITasks() {
    DefaultAITaskRegistry& registry = DefaultAITaskRegistry::Get();
    // The presence of NONE marks the whole group as registered, so a repeated call appends
    // nothing.
    if (registry.Find(static_cast<int>(DefaultAITask::NONE))) return;
    registry.Append(EmptyDefaultAITask::Info());
    registry.Append(AttackEntityDefaultAITask::Info());
    registry.Append(AttackInZoneDefaultAITask::Info());
    registry.Append(ProtectEntityDefaultAITask::Info());
    registry.Append(GoSafetyBuildingDefaultAItask::Info());
    registry.Append(WaypointDefaultAITask::Info());
}

}  // namespace Game
