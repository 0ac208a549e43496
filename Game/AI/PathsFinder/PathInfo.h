#pragma once
// Where a unit is to walk for a task: the destination point, how far short of it the mover may
// stop, and for a building target the number of the attack point chosen (-1 otherwise).
//
// Saved form: {index -1} {point 1.0 2.0 0.0} {distance 0.5}.
#include <cstdint>

#include "Game/Utility/ISDLSerialized.h"
#include "engine/geometry/Vec3.h"

namespace Game::AI {

class PathInfo : public Utility::ISDLSerialized {
public:
    PathInfo() = default;
    PathInfo(const Vec3& point, int32_t index, float distance) : index(index), point(point), distance(distance) {}

    void Reset() { *this = PathInfo(); }

    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) const override;

    int32_t index = -1;
    Vec3 point;
    float distance = 0.0f;
};

}  // namespace Game::AI
