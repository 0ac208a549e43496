#pragma once
// Fills the interface sounds' table when a scene comes up and empties it when the scene goes
// (scene extender "sound_scene_valid_listener_gui_fixer", no data): the sounds of the table are
// the scene's. Nothing happens while the interface is not started or another sound manager is
// current.
#include "engine/scene/Extender.h"

namespace Game::Sound {

class SceneValidListenerInterfaceFixer : public xScene::eExtender {
public:
    static constexpr const char* NAME = "sound_scene_valid_listener_gui_fixer";

    const eIR_Info& E_StaticInfo() const override;
    std::pair<int, int> QuantInfo() const override { return {0, 0}; }
    void Init() override;
    void Destroy() override;
};

}  // namespace Game::Sound
