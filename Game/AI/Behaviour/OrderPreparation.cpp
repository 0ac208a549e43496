// How an order that may run now becomes a configured task: the prototype of the golem strategy
// named by the order gets the parameters (and, for some, the proposal) built from what the order
// carries, the current task is reset and the prototype started. Missing targets, homes or
// buildings make the order do nothing; the go-safety-building order says why on the console.
#include "Game/AI/Behaviour/Behaviour.h"

#include "Game/AI/Behaviour/Order.h"
#include "Game/AI/PathsFinder/PathsFinder.h"
#include "Game/AI/Task/TaskRegistry.h"
#include "Game/AI/Tasks/AttackEntityInZoneStaticParams.h"
#include "Game/AI/Tasks/AttackEntityStaticParams.h"
#include "Game/AI/Tasks/GoHomeStaticParams.h"
#include "Game/AI/Tasks/GoSafetyBuildingStaticParams.h"
#include "Game/AI/Tasks/OrderSuccesses.h"
#include "Game/AI/Tasks/ProtectEntityStaticParams.h"
#include "Game/AI/Tasks/WaypointBoldStaticParams.h"
#include "Game/AI/Tasks/WaypointTimidStaticParams.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/entity/Entity.h"

namespace Game::AI {

namespace {

// Every proposal built in this file carries this same score; it goes straight to SetParams with
// its task, so nothing here weighs it against rival proposals.
constexpr float ORDER_SCORE = 100.0f;

// A name for which the registry returns no id matches no task, so the chain in StartOrderTask
// simply moves on to its next branch.
bool Is(const Task& task, const char* name) {
    const char* id = TaskRegistry::GetIdByName(name);
    return id && task.GetId() == id;
}

// A null owner is printed with id 0.
void ReportSafetyBuildingOrder(const xEntity::eEntity* owner, const char* why) {
    xConsole::eWriter(3) << "Behaviour: execute order \"go safety building\" failed, " << why << " <\""
                         << xEntity::Name(owner) << "\", id " << (owner ? owner->ActorId() : 0u) << ">." << xConsole::endl;
}

}  // namespace

// Every branch that can give up does so before ResetCurrentTask, so an order that cannot be
// carried out returns with the current task not reset. Keep that order when adding a branch: check
// first, then reset, then start. SetCurrentTaskIfAlive at the end is reached only when no branch
// has returned.
void Behaviour::StartOrderTask(Task& task, const Order& order) {
    xEntity::eEntity* target = order.Target();
    if (Is(task, "WaypointBoldTask")) {
        WaypointBoldStaticParams params;
        params.mode = order.IsAggressive() ? 1 : 0;
        params.group = order.PathName();
        ResetCurrentTask();
        task.SetParams(&params, nullptr);
    } else if (Is(task, "WaypointTimidTask")) {
        WaypointTimidStaticParams params;
        params.group = order.PathName();
        ResetCurrentTask();
        task.SetParams(&params, nullptr);
    } else if (Is(task, "AttackEntityTask")) {
        if (!target) return;
        PathsFinder finder(Owner());
        PathInfo path;
        // The path found here travels inside the proposal, so a target without an attack path ends
        // the order before anything is reset.
        if (!finder.FindAttackPath(PathsFinder::HARM, target, path)) return;
        const AttackEntityStaticParams params(false, true);
        const AttackEntitySuccess proposal(ORDER_SCORE, "AttackEntityTask", path, target);
        ResetCurrentTask();
        task.SetParams(&params, &proposal);
    } else if (Is(task, "AttackEntityInZoneTask")) {
        AttackEntityInZoneStaticParams params;
        params.isAggressive = true;
        params.centre = order.Position();
        params.internalRadius = order.InternalRadius();
        params.externalRadius = order.ExternalRadius();
        // Unlike its neighbours this branch builds no proposal: ProposeAndApply lets the task make
        // its own from the zone, and a refusal ends the order.
        if (!Task::ProposeAndApply(task, &params)) return;
        ResetCurrentTask();
    } else if (Is(task, "GoHomeTask")) {
        // The target has to carry a "home" extender; the order's position is passed along
        // separately as outPosition.
        if (!HasNamedExtender(target, "home")) return;
        GoHomeStaticParams params;
        params.home.Set(target);
        params.outPosition = order.Position();
        ResetCurrentTask();
        task.SetParams(&params, nullptr);
    } else if (Is(task, "ProtectEntityTask")) {
        if (!target) return;
        const ProtectEntitySuccess proposal(ORDER_SCORE, "ProtectEntityTask", target);
        const ProtectEntityStaticParams params(order.InternalRadius(), order.ExternalRadius());
        ResetCurrentTask();
        task.SetParams(&params, &proposal);
    } else if (Is(task, "GoSafetyBuildingTask")) {
        // Repeating the order while this very task is current is refused, so the task under way is
        // not reset and started over.
        if (GetCurrentTask() == &task) {
            ReportSafetyBuildingOrder(Owner(), "current task as \"GoSafetyBuildingTask\"");
            return;
        }
        if (!target) {
            ReportSafetyBuildingOrder(Owner(), "target building not found");
            return;
        }
        if (!HasNamedExtender(target, "building")) {
            ReportSafetyBuildingOrder(Owner(), "\"building\" extender not found");
            return;
        }
        const GoSafetyBuildingSuccess proposal(ORDER_SCORE, "GoSafetyBuildingTask", target);
        const GoSafetyBuildingStaticParams params(false, true);
        ResetCurrentTask();
        task.SetParams(&params, &proposal);
    } else {
        // A task with no branch above gets no parameters from the order: target, path name,
        // position and radii are ignored, and the prototype starts as it stands.
        ResetCurrentTask();
    }
    SetCurrentTaskIfAlive(&task);
}

}  // namespace Game::AI
