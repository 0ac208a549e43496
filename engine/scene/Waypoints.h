#pragma once
// The mission's waypoints (scene extender "helper/waypoints", stored with the mission): by id, each
// with a position (x, y, height), a group name and the ids of the waypoints that follow it. They are
// walked in id order.
//
//   {"helper/waypoints"
//       {waypoint 1 {position 10 12 0} {group "patrol"} {next 2}}
//       {waypoint 2 {position 20 12 0} {group "patrol"} {next 1}}
//   }
//
// An id given twice, or a "next" naming no waypoint of the block: xIo::xSdl::EFormat.
#include <map>
#include <vector>

#include "engine/core/Tag.h"
#include "engine/geometry/Vec3.h"
#include "engine/scene/Extender.h"

namespace xHelper::xWaypoint {

struct eWaypoint {
    int id = 0;
    Vec3 position;
    eTag group;
    std::vector<int> next;
};

class eWaypoints : public xScene::eExtender {
public:
    static eIR_Info static_info;
    const eIR_Info& E_StaticInfo() const override { return static_info; }
    std::pair<int, int> QuantInfo() const override { return {0, 0}; }
    int StorePlace() const override { return xScene::PLACE_MISSION; }
    // The waypoints of the current scene, or null.
    static eWaypoints* Get();

    const eWaypoint* Find(int id) const;
    // A new waypoint; null when the id is taken.
    eWaypoint* Add(int id, const Vec3& position, const eTag& group);
    bool Delete(int id);
    // In id order.
    std::vector<const eWaypoint*> Waypoints() const;
    // The group names, ascending, each once.
    std::vector<eTag> Groups() const;

    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;

private:
    std::map<int, eWaypoint> m_points;
};

}  // namespace xHelper::xWaypoint
