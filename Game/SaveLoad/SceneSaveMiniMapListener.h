#pragma once
// The scene extender "save_map_minimap" (every scene has one): it writes the pictures asked for
// by events. 7000523 (a Game::StringEventData with a disk path) renders a screenshot there, armed
// or not; 13093 (an int) arms it when 1 and disarms it otherwise; 13071 (the editor wrote a
// level) writes the map's minimap while armed. Nothing is stored.
#include "engine/core/Eventable.h"
#include "engine/scene/Extender.h"

namespace Game::SaveLoad {

class SceneSaveMiniMapListener : public xScene::eExtender, public eEventable {
public:
    static constexpr const char* NAME = "save_map_minimap";
    static constexpr int EV_ARM = 13093;

    ~SceneSaveMiniMapListener() override;
    void Destroy() override;
    void Init() override;
    int StorePlace() const override { return 0; }
    const eIR_Info& E_StaticInfo() const override;
    void HandleEvent(const eEvent& event) override;

    bool Armed() const { return m_armed; }

private:
    bool m_armed = false;
};

}  // namespace Game::SaveLoad
