#pragma once
// The attack points of a building: the bones of its model whose names hold "attack_p", of the
// building's current upgrade level, each with a count of the attackers holding it. The building
// hands out the least used point and takes it back (Building::FindAttackPoint/ReleaseAttackPoint).
//
// Saved form: {level 0} {bones 2} {is_init true} {logic_point {counter 1}} ... The bones are found
// again by the next Init, which keeps the saved counters while the model still has the same
// attack bones for the level.
#include <vector>

#include "Game/Utility/ISDLSerialized.h"
#include "engine/geometry/Vec3.h"

namespace xBone {
class eBone;
}
namespace xEntity {
class eEntity;
}

namespace Game {

class LogicPoint : public Utility::ISDLSerialized {
public:
    int counter = 0;

    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) const override;
};

class ForcePoints : public Utility::ISDLSerialized {
public:
    static constexpr std::size_t RESERVE = 16;

    ForcePoints();

    // Builds the points of the level from the entity's skeleton, or refreshes them keeping the
    // counters when they were built for that level with the same number of bones.
    void Init(const xEntity::eEntity* building, int level);
    // The world position of point index; reported through the error handler when there is no
    // such point (the origin is answered then).
    Vec3 GetLogicPointPosition(int index) const;
    // One attacker fewer on the point; a counter at 0 stays 0 with a console line.
    void Release(int index);
    // One attacker more on the point (a count read from a save never wraps over).
    void Lock(int index);
    // The attack bones of the level in the bone's subtree, the bone included.
    static int CountAttackBones(const xBone::eBone* bone, int level);

    int Level() const { return m_level; }
    int Count() const { return static_cast<int>(m_points.size()); }
    int Counter(int index) const { return m_points[static_cast<std::size_t>(index)].counter; }
    const std::vector<const xBone::eBone*>& Bones() const { return m_bones; }

    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) const override;

private:
    void CollectBones(const xBone::eBone* bone, int level);

    int m_level = -1;
    int m_bonesCount = -1;
    bool m_initialised = false;
    std::vector<const xBone::eBone*> m_bones;
    std::vector<LogicPoint> m_points;
};

}  // namespace Game
