#pragma once
// What one sensor update finds around its owner, shared by the sensor's visors: the units and
// buildings strictly within the view radius, each with its place in the observers' lists. The
// candidates come from the scene's spatial storage (what stands near the owner, each with its
// position and id), not from a walk over every unit and building, so an update costs what the
// owner can see and reads no entity it does not see. Visors keep the observers' order: units list
// by list in the order they pick the lists, by place in each list; buildings by place in the
// building list.
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "Game/EntityExtenders/EntitySmartVector.h"
#include "engine/core/Tag.h"
#include "engine/scene/Spatial.h"

namespace xEntity {
class eEntity;
}

namespace Game {
class KingdomDescriptor;
}

namespace Game::Diplomacy {
class Diplomacy;
}

namespace Game::AI::Vision {

class Sight {
public:
    struct Unit {
        const Utility::EntitySmartVector* list;
        std::size_t index;
        xEntity::eEntity* entity;
    };
    struct Building {
        std::size_t index;
        xEntity::eEntity* entity;
        int relation;  // of the owner's kingdom to the building's; -1 without a fatherland
    };
    // A kingdom of the scene, in the kingdoms' order: the owner's relation to it and its units.
    struct Kingdom {
        int relation;
        const Utility::EntitySmartVector* units;
    };

    // Finds what lies strictly within the radius of the owner's position (3-D distance). An
    // owner without a fatherland sees nothing.
    void Look(const xEntity::eEntity& owner, float radius);
    bool HasFatherland() const { return m_hasFatherland; }
    // The units seen that stand in the list, by place; empty for a null list.
    std::span<const Unit> UnitsOf(const Utility::EntitySmartVector* list) const;
    // The kingdoms in their order, each with the owner's relation to it.
    const std::vector<Kingdom>& Kingdoms() const { return m_kingdoms; }
    // The list of the owner's own kingdom, or null.
    const Utility::EntitySmartVector* OwnUnits() const { return m_ownUnits; }
    // The buildings seen, by place in the building observer's list.
    const std::vector<Building>& Buildings() const { return m_buildings; }

private:
    // The units of one list among m_units.
    struct Group {
        const Utility::EntitySmartVector* list;
        std::size_t first, count;
    };
    // Groups the units found by list (lists in the order first met), each by place.
    void GroupUnits();
    // The owner's relation to the kingdom of that name, asked of the diplomacy once per look.
    int RelationTo(const KingdomDescriptor& own, const KingdomDescriptor& side);

    std::vector<Unit> m_units;  // grouped by list, by place within a list
    std::vector<Group> m_groups;
    std::vector<Building> m_buildings;
    std::vector<Kingdom> m_kingdoms;
    const Utility::EntitySmartVector* m_ownUnits = nullptr;
    bool m_hasFatherland = false;
    // What one look works with: the entities near the owner, the units among them as found, and
    // the relations asked so far.
    std::vector<xSpatial::eStorage::ePoint> m_candidates;
    std::vector<Unit> m_found;
    std::vector<std::size_t> m_groupOf;  // of each unit found
    std::vector<std::pair<eTag, int>> m_relations;
    const Diplomacy::Diplomacy* m_diplomacy = nullptr;
};

}  // namespace Game::AI::Vision
