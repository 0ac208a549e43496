#include "Game/AI/Vision/Sight.h"

#include <algorithm>

#include "Game/AI/KingdomRelation.h"
#include "Game/Buildings/BuildingObserver.h"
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
    m_buildings.clear();
    m_candidates.clear();
    m_kingdoms.clear();
    m_ownUnits = nullptr;
    const KingdomDescriptor* own = SightFatherland(&owner);
    m_hasFatherland = own != nullptr;
    if (!own) return;
    const UnitsObserver* units = UnitsObserver::Get();
    const BuildingObserver* buildings = BuildingObserver::Get();
    if (units) {
        m_ownUnits = units->Units(*own);
        if (const Game::Kingdoms* kingdoms = Game::Kingdoms::Get())
            for (const auto& kingdom : *kingdoms)
                m_kingdoms.push_back({KingdomRelation(*own, kingdom->GetDescriptor()), units->Units(kingdom->GetDescriptor())});
    }
    // Nothing lies strictly within a radius that is not positive (or no number).
    if ((!units && !buildings) || !(radius > 0.0f)) return;
    const Vec3 centre = owner.Position();
    xScene::eScene* scene = xScene::eScene::the;
    if (scene && owner.World() == &scene->World()) {
        // A margin keeps every entity the exact test below can pass among the candidates,
        // whatever the rounding of the box.
        scene->Spatial().EntitiesAround(centre, radius * 1.001f + 0.01f, m_candidates);
    } else if (const xEntity::eWorld* world = owner.World()) {
        for (xEntity::eEntity* entity : world->Entities())
            if (entity && entity->Spawned() && !entity->Deleted()) m_candidates.push_back(entity);
    }
    for (xEntity::eEntity* entity : m_candidates) {
        if (!((entity->Position() - centre).Length() < radius)) continue;
        if (units)
            units->Places().ForEach(entity, [&](const Utility::EntitySmartVector& list, std::size_t index) {
                m_units.push_back({&list, index, entity});
            });
        if (buildings)
            buildings->Places().ForEach(entity, [&](const Utility::EntitySmartVector&, std::size_t index) {
                const KingdomDescriptor* side = SightFatherland(entity);
                m_buildings.push_back({index, entity, side ? KingdomRelation(*own, *side) : -1});
            });
    }
    // Grouping by the list's address only brings a list's units together; the visors pick the
    // lists in their own order, so nothing seen depends on where the lists lie in memory.
    std::sort(m_units.begin(), m_units.end(), [](const Unit& a, const Unit& b) {
        return a.list != b.list ? std::less<const void*>()(a.list, b.list) : a.index < b.index;
    });
    std::sort(m_buildings.begin(), m_buildings.end(), [](const Building& a, const Building& b) { return a.index < b.index; });
}

std::span<const Sight::Unit> Sight::UnitsOf(const Utility::EntitySmartVector* list) const {
    if (!list) return {};
    const auto first = std::lower_bound(m_units.begin(), m_units.end(), list,
                                        [](const Unit& unit, const Utility::EntitySmartVector* l) {
                                            return std::less<const void*>()(unit.list, l);
                                        });
    auto last = first;
    while (last != m_units.end() && last->list == list) ++last;
    return {first, last};
}

}  // namespace Game::AI::Vision
