#pragma once
// The scene extender "ui_control_group_mgr_helper": keeps the dynamic controls that mission
// scripts blocked with the mission's part of the scene (place 2 only), through the control group
// manager's own saved form.
#include "engine/scene/Extender.h"

namespace GUI::Dynamic {

class ControlGroupManagerSDLHelper : public xScene::eExtender {
public:
    static constexpr const char* NAME = "ui_control_group_mgr_helper";

    const eIR_Info& E_StaticInfo() const override;
    std::pair<int, int> QuantInfo() const override { return {0, 0}; }
    int StorePlace() const override { return xScene::PLACE_MISSION; }
    void StoreTo(xIo::xSdl::eWriter& writer, int place) override;
    void LoadFrom(xIo::xSdl::eReader& reader, int place) override;
};

}  // namespace GUI::Dynamic
