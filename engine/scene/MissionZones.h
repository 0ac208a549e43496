#pragma once
// The mission's zones as a scene extender ("helper/zones", stored with the mission):
//     {"helper/zones" {zone "north@castle" {position x y z} {radius r}} ...}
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
