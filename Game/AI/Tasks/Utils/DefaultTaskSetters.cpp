/*
 * Function objects that turn a command into an Order and hand it to a unit's Behaviour. The
 * single-unit setters check that the unit is alive, switch its strategy to golem and then execute
 * the order, with radii, position or building worked out beforehand in the constructor.
 * SetWaypointTask works in two stages instead: Collect gathers entities, and one call orders them
 * all together.
 */
#include "Game/AI/Tasks/Utils/DefaultTaskSetters.h"

#include "Game/AI/Behaviour/Behaviour.h"
#include "Game/AI/Behaviour/Order.h"
#include "Game/Death/Death.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Tags.h"
#include "engine/geometry/BoundingObject.h"
#include "engine/scene/Zone.h"

namespace Game::AI::Functional {

namespace {

constexpr const char* SOURCE = "ai/tasks/utils/DefaultTaskSetters";
constexpr const char* NO_BEHAVIOUR = "Trying to set attack mode for entity with out behaviour";

// The behaviour of a living unit, switched to golem; null (with the console line or the warning)
// when it has none.
Behaviour* GolemOf(xEntity::eEntity* entity, bool warn) {
    Behaviour* behaviour = Behaviour::Find(entity);
    if (!behaviour) {
        if (warn) xDebug::Warning(1, SOURCE, 40, NO_BEHAVIOUR);
        else xConsole::eWriter(3) << NO_BEHAVIOUR << xConsole::endl;
        return nullptr;
    }
    // The strategy is set before the caller executes its order, so each setter using this helper
    // keeps that sequence.
    behaviour->SetStrategy(Behaviour::GOLEM);
    return behaviour;
}

}  // namespace

void SetAttackEntityTask::operator()(xEntity::eEntity* entity, xEntity::eEntity* target) const {
    // Testing for life first means a dead unit neither changes strategy nor causes a message about
    // a missing behaviour.
    if (!Death::IsEntityAlive(entity)) return;
    if (Behaviour* behaviour = GolemOf(entity, false)) behaviour->ExecuteOrder(Order("AttackEntityTask", target));
}

void SetProtectEntityTask::operator()(xEntity::eEntity* entity, xEntity::eEntity* protectee) const {
    if (!Death::IsEntityAlive(entity)) return;
    if (Behaviour* behaviour = GolemOf(entity, false))
        behaviour->ExecuteOrder(Order("ProtectEntityTask", protectee, internalRadius, externalRadius));
}

SetAttackEntityInZoneTask::SetAttackEntityInZoneTask(const xHelper::eZone& zone) {
    // The cast also yields null when the zone has no area, which ends in the same console message.
    // A circle of radius 20 gives an inner radius of 20 and an outer one of 25.
    if (const auto* circle = dynamic_cast<const xGeometry::eCircle2*>(zone.Area())) {
        centre = circle->center;
        internalRadius = circle->radius;
        externalRadius = 1.25f * circle->radius;
        return;
    }
    xConsole::eWriter(3) << "Can not cast zone <" << zone.Id().str() << "> to Circle2. Please check zone! " << xConsole::endl;
}

void SetAttackEntityInZoneTask::operator()(xEntity::eEntity* entity) const {
    if (!Death::IsEntityAlive(entity)) return;
    Behaviour* behaviour = GolemOf(entity, true);
    if (!behaviour) return;
    // This order has no target entity; the place to fight comes from SetPosition, which must be
    // called before the order is executed.
    Order order("AttackEntityInZoneTask", nullptr, internalRadius, externalRadius);
    order.SetPosition(centre);
    behaviour->ExecuteOrder(order);
}

SetGoSafetyBuildingTask::SetGoSafetyBuildingTask(const string& classTag) {
    std::vector<xEntity::eEntity*> candidates;
    for (xEntity::eEntity* entity : xEntity::GetEntitiesByTag(eTag(classTag))) {
        if (!HasNamedExtender(entity, "building") || !HasNamedExtender(entity, "home")) continue;
        candidates.push_back(entity);
        // The search stops at MAX_CANDIDATES, so the order of the tag list decides which entities
        // can be drawn at all; a ninth match never is.
        if (static_cast<int>(candidates.size()) == MAX_CANDIDATES) break;
    }
    // An empty list returns before the draw, which avoids a modulo by zero and leaves the
    // generator where it was. With five candidates, a draw of 13 picks index 3. The draw happens
    // once per setter, so all units ordered through it share one building.
    if (candidates.empty()) return;
    // One step of the synchronised generator; its state shifted right by 8 picks the candidate.
    building = candidates[xRnd::randomizer->Next() % candidates.size()];
}

void SetGoSafetyBuildingTask::operator()(xEntity::eEntity* entity) const {
    if (!Death::IsEntityAlive(entity)) return;
    Behaviour* behaviour = Behaviour::Find(entity);
    if (!behaviour) {
        // A level-0 warning under the order setters' source and line.
        xDebug::Warning(0, "AI\\Tasks\\Utils\\Functional", 105, NO_BEHAVIOUR);
        return;
    }
    behaviour->SetStrategy(Behaviour::GOLEM);
    behaviour->ExecuteOrder(Order("GoSafetyBuildingTask", building));
}

void SetWaypointTask::Collect(xEntity::eEntity* entity) {
    if (m_zone && !m_zone->Inside(entity) && Death::IsEntityAlive(entity)) return;
    m_entities.push_back(entity);
}

void SetWaypointTask::operator()() {
    // Type 0 gives the timid task with the last argument false, type 1 the bold task with false,
    // and type 2 the bold task with true.
    const char* task = m_type == 0 ? "WaypointTimidTask" : "WaypointBoldTask";
    Behaviour::SetStrategyForAll(m_entities, Behaviour::GOLEM);
    Behaviour::ExecuteOrderForAll(m_entities, Order(task, m_group.c_str(), m_type == 2));
    // The list and the group are cleared only after the orders are out, since the Order was built
    // from the group's own characters. A second call without new Collect calls therefore has no
    // entities to order.
    m_entities.clear();
    m_entities.shrink_to_fit();
    m_group.clear();
}

}  // namespace Game::AI::Functional
