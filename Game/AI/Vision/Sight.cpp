#include "Game/AI/Vision/Sight.h"

#include <algorithm>

#include "Game/AI/KingdomRelation.h"
#include "Game/Buildings/BuildingObserver.h"
#include "Game/Diplomacy/Diplomacy.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/Units/UnitsObserver.h"
#include "engine/entity/Entity.h"
#include "engine/entity/World.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Spatial.h"

namespace Game::AI::Vision {

namespace {

const KingdomDescriptor* SightFatherland(const xEntity::eEntity* entity) {
    const EntityNationality* nationality = EntityNationality::Find(entity);
    return nationality && nationality->HasFatherland() ? &nationality->GetFatherland() : nullptr;
}

}  // namespace

void Sight::Look(const xEntity::eEntity& owner, float radius) {
    m_units.clear();
    m_groups.clear();
    m_found.clear();
    m_buildings.clear();
    m_candidates.clear();
    m_kingdoms.clear();
    m_relations.clear();
    m_ownUnits = nullptr;
    const KingdomDescriptor* own = SightFatherland(&owner);
    m_hasFatherland = own != nullptr;
    if (!own) return;
    m_diplomacy = Diplomacy::Diplomacy::Get();
    const UnitsObserver* units = UnitsObserver::Get();
    const BuildingObserver* buildings = BuildingObserver::Get();
    if (units) {
        // The observer's lists by kingdom, found by name tag: one tag is one text, so this finds
        // what the observer's own look-up by text finds, without comparing texts.
        const auto unitsOf = [&](const KingdomDescriptor& kingdom) -> const Utility::EntitySmartVector* {
            for (const auto& [key, list] : units->Groups())
                if (key.GetName() == kingdom.GetName()) return list.get();
            return nullptr;
        };
        m_ownUnits = unitsOf(*own);
        if (const Game::Kingdoms* kingdoms = Game::Kingdoms::Get())
            for (const auto& kingdom : *kingdoms)
                m_kingdoms.push_back({RelationTo(*own, kingdom->GetDescriptor()), unitsOf(kingdom->GetDescriptor())});
    }
    // Nothing lies strictly within a radius that is not positive (or no number).
    if ((!units && !buildings) || !(radius > 0.0f)) return;
    const Vec3 centre = owner.Position();
    xScene::eScene* scene = xScene::eScene::the;
    if (scene && owner.World() == &scene->World()) {
        // A margin keeps every entity the exact test below can pass among the candidates,
        // whatever the rounding of the box. The storage hands over each entity's position and id
        // as the entity holds them, so the entities themselves are not read here.
        scene->Spatial().EntitiesAround(centre, radius * 1.001f + 0.01f, m_candidates);
    } else if (const xEntity::eWorld* world = owner.World()) {
        for (xEntity::eEntity* entity : world->Entities())
            if (entity && entity->Spawned() && !entity->Deleted()) m_candidates.push_back({entity, entity->Position(), entity->Id().Value()});
    }
    const Utility::EntityPlaces* unitPlaces = units ? &units->Places() : nullptr;
    const Utility::EntityPlaces* buildingPlaces = buildings ? &buildings->Places() : nullptr;
    for (const xSpatial::eStorage::ePoint& candidate : m_candidates) {
        if (!((candidate.at - centre).Length() < radius)) continue;
        xEntity::eEntity* entity = candidate.entity;
        if (unitPlaces)
            unitPlaces->ForEach(candidate.id, entity, [&](const Utility::EntitySmartVector& list, std::size_t index) {
                m_found.push_back({&list, index, entity});
            });
        if (buildingPlaces)
            buildingPlaces->ForEach(candidate.id, entity, [&](const Utility::EntitySmartVector&, std::size_t index) {
                const KingdomDescriptor* side = SightFatherland(entity);
                m_buildings.push_back({index, entity, side ? RelationTo(*own, *side) : -1});
            });
    }
    GroupUnits();
    std::sort(m_buildings.begin(), m_buildings.end(), [](const Building& a, const Building& b) { return a.index < b.index; });
}

void Sight::GroupUnits() {
    // The visors pick the lists in their own order, so the order of the groups is no promise and
    // nothing seen depends on where the lists lie in memory. A sensor sees units of a few lists,
    // mostly several of one list in a row.
    m_groupOf.clear();
    std::size_t last = 0;
    for (const Unit& unit : m_found) {
        if (m_groups.empty() || m_groups[last].list != unit.list) {
            last = 0;
            while (last < m_groups.size() && m_groups[last].list != unit.list) ++last;
            if (last == m_groups.size()) m_groups.push_back({unit.list, 0, 0});
        }
        ++m_groups[last].count;
        m_groupOf.push_back(last);
    }
    std::size_t first = 0;
    for (Group& group : m_groups) {
        group.first = first;
        first += group.count;
        group.count = 0;
    }
    m_units.resize(m_found.size());
    for (std::size_t i = 0; i < m_found.size(); ++i) {
        Group& group = m_groups[m_groupOf[i]];
        m_units[group.first + group.count++] = m_found[i];
    }
    for (const Group& group : m_groups) {
        const auto begin = m_units.begin() + static_cast<std::ptrdiff_t>(group.first);
        std::sort(begin, begin + static_cast<std::ptrdiff_t>(group.count), [](const Unit& a, const Unit& b) { return a.index < b.index; });
    }
}

int Sight::RelationTo(const KingdomDescriptor& own, const KingdomDescriptor& side) {
    // Kingdoms that share a name tag are one kingdom to the diplomacy.
    for (const auto& [name, relation] : m_relations)
        if (name == side.GetName()) return relation;
    const int relation = KingdomRelation(m_diplomacy, own, side);
    m_relations.emplace_back(side.GetName(), relation);
    return relation;
}

std::span<const Sight::Unit> Sight::UnitsOf(const Utility::EntitySmartVector* list) const {
    if (!list) return {};
    for (const Group& group : m_groups)
        if (group.list == list) return {m_units.data() + group.first, group.count};
    return {};
}

}  // namespace Game::AI::Vision
