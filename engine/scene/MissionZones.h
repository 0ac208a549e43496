#pragma once
// The mission's zones as a scene extender ("helper/zones", stored with the mission):
//     {"helper/zones"
//         {zone "north@castle" {position x y z} {radius r}}                      a circle
//         {zone "market" {position x y z} {area obb2 {center 0 0} {extent 4 3} {axis 1 0}}}
//         {zone "shore" {position x y z} {area concave {points 0 0 6 0 3 5}}}
//     }
// (areas relative to the position, in the form of engine/entity/AreaIO.h). A zone without a name,
// twice, with a negative radius or an unknown kind: xIo::xSdl::EFormat.
// Found with SE_Get(xHelper::eMissionZones::static_info).
#include "engine/scene/Extender.h"
#include "engine/scene/Zones.h"

namespace xHelper {

class eMissionZones : public xScene::eExtender, public eZones {
public:
    static eIR_Info static_info;
    const eIR_Info& E_StaticInfo() const override { return static_info; }
    std::pair<int, int> QuantInfo() const override { return {0, 0}; }
    int StorePlace() const override { return xScene::PLACE_MISSION; }
    // The zones of the current scene, or null.
    static eMissionZones* Get();

    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
};

}  // namespace xHelper
