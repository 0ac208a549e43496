#pragma once
// The auto-fog zones (scene extender "autofog_zones"): circles the designer marks. As soon as a
// unit of the current player's kingdom stands inside one, the fog over it opens for the unit's
// kingdom, and so does the fog over every not yet opened zone touching it, directly or through a
// chain of touching zones - each as an OpenFogOfWarUserAction, so that every peer opens the same
// zones in the same order. One zone is tested per step, in turn.
//
// Stored with the mission in the form of the mission zones; the saved game keeps
// {not_opened "<id>" ...}. A polygon zone is deleted when the mission starts (7000398), from both
// lists, with the line "Concave (yellow) prohibited zone <name> deleted to avoid application crash".
#include <vector>

#include "engine/core/Eventable.h"
#include "engine/scene/MissionZones.h"

namespace Game {

class AutofogZones : public xHelper::eMissionZones, public eEventable {
public:
    static constexpr const char* NAME = "autofog_zones";
    static constexpr int EV_SCENE_READY = 13061;
    static constexpr int EV_REMOVE_CONCAVE_ZONES = 7000398;
    static constexpr int EV_STATE_RESET = 13093;

    AutofogZones();
    static eIR_Info static_info;
    const eIR_Info& E_StaticInfo() const override { return static_info; }
    std::pair<int, int> QuantInfo() const override { return {1, 0}; }
    int StorePlace() const override { return xScene::PLACE_MISSION | xScene::PLACE_STATE; }
    static AutofogZones* Get();

    void StoreTo(xIo::xSdl::eWriter& writer, int place) override;
    void LoadFrom(xIo::xSdl::eReader& reader, int place) override;
    // Unless the saved game brought the list back, every zone is not opened; the check starts at
    // the first.
    void Init() override;
    void Destroy() override;
    void HandleEvent(const eEvent& event) override;
    void Quant(unsigned) override;

    const std::vector<const xHelper::eZone*>& NotOpened() const { return m_notOpened; }
    bool StateLoaded() const { return m_stateLoaded; }

private:
    void RemoveConcave();

    std::vector<const xHelper::eZone*> m_notOpened;
    size_t m_cursor = 0;
    bool m_stateLoaded = false;
};

}  // namespace Game
