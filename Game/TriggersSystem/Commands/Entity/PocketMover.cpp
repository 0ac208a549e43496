/*
 * Sends gathered units home through a randomly drawn exit. Add stores soft links, and Run resolves
 * each one, finds the unit's home with FindHome, draws an exit and gives the order. The list is
 * emptied at the end of a run, so the same object can be filled again.
 */
#include "Game/TriggersSystem/Commands/Entity/PocketMover.h"

#include <limits>

#include "Game/AI/Behaviour/Behaviour.h"
#include "Game/AI/Behaviour/Order.h"
#include "Game/AI/KingdomRelation.h"
#include "Game/Buildings/Building.h"
#include "Game/Diplomacy/DiplomacyRelation.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityTrading/Prerequisites/HelperKingdom.h"
#include "Game/Kingdoms/KingdomDescriptor.h"
#include "Game/Utility/RandomBelow.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/entity/Bone.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Tags.h"

namespace Game::TriggerSystem {

namespace {

// Both name a kingdom and the two are at war.
bool AreEnemies(const xEntity::eEntity* unit, const xEntity::eEntity* building) {
    KingdomDescriptor own, other;
    // A unit or building without a kingdom counts as no enemy, so such a building remains a
    // possible home.
    if (!Trading::EntityKingdom(unit, own) || !Trading::EntityKingdom(building, other)) return false;
    return AI::KingdomRelation(own, other) == Diplomacy::ENEMY;
}

// Where units come out of the exit: its door for its current level, else (an exit drawn without
// such a door) the exit's own position.
Vec2 ExitPoint(const xEntity::eEntity* exit) {
    const Building* building = Building::Get(exit);
    const xBone::eBone* door = building ? building->GetCurrentStructureBone() : nullptr;
    const Vec3 point = door ? door->WorldPosition() : exit->Position();
    return Vec2(point.x, point.y);
}

std::vector<xEntity::eEntity*> ExitsOf(const string& tag) {
    std::vector<xEntity::eEntity*> exits;
    for (xEntity::eEntity* entity : xEntity::GetEntitiesByTag(eTag(tag)))
        if (entity && HasNamedExtender(entity, "home")) exits.push_back(entity);
    return exits;
}

}  // namespace

void PocketMover::Add(xEntity::eEntity* unit) {
    if (unit) m_units.emplace_back(unit);
}

// Scans the tagged entities for the smallest straight-line distance, height included. The
// comparison is strict, so of equally near homes the first listed wins: distances 10, 7, 7 pick
// the second.
xEntity::eEntity* PocketMover::FindHome(const xEntity::eEntity* unit) const {
    xEntity::eEntity* home = nullptr;
    float nearest = std::numeric_limits<float>::max();
    for (xEntity::eEntity* candidate : xEntity::GetEntitiesByTag(eTag(m_inTag))) {
        if (!candidate || AreEnemies(unit, candidate) || !HasNamedExtender(candidate, "home")) continue;
        const float distance = (candidate->Position() - unit->Position()).Length();
        if (distance < nearest) {
            nearest = distance;
            home = candidate;
        }
    }
    return home;
}

void PocketMover::Run() {
    for (const eSoftLink<xEntity::eEntity>& link : m_units) {
        xEntity::eEntity* unit = link.Get();
        // A unit may have vanished between Add and Run; its link then gives null, and it costs no
        // draw.
        if (!unit) continue;
        xEntity::eEntity* home = FindHome(unit);
        // The exits are looked at anew for each unit: an order may change what carries the tag.
        const std::vector<xEntity::eEntity*> exits = ExitsOf(m_outTag);
        if (exits.empty()) {
            xConsole::eWriter(3) << "Sewers have not Home extender . Can't execute pocket trigger! Please check sewers defenition!"
                                 << xConsole::endl;
            // Leaves the loop rather than the function, so the units are still cleared below.
            break;
        }
        // The draw comes before the check for a home on purpose of order: moving it below would
        // shift the exits drawn for all later units whenever one has no home.
        xEntity::eEntity* exit = exits[RandomBelow(static_cast<uint32_t>(exits.size()))];
        if (!home) continue;
        AI::Behaviour* behaviour = AI::Behaviour::Find(unit);
        if (!behaviour) {
            xDebug::Warning(0, "TriggersSystem\\Commands\\Entity\\PocketTrigger", 138, "Trying to set attack mode for entity with out behaviour");
            continue;
        }
        behaviour->SetStrategy(AI::Behaviour::GOLEM);
        AI::Order order("GoHomeTask", home);
        // The home is the order's target, while the exit only supplies its position.
        order.SetPosition(ExitPoint(exit));
        behaviour->ExecuteOrder(order);
    }
    m_units.clear();
}

}  // namespace Game::TriggerSystem
