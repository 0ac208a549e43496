#pragma once
// Whether the scene may sound at all (scene extender "sound_scene_valid_listener", no state of its
// own): the process-wide scene-invalid flag is true at program start, false once a scene with this
// listener reports it is ready (13056), and true again when the scene closes (13058) or the
// listener goes. While it is true sound groups and one-off sounds play nothing.
#include "engine/core/Eventable.h"
#include "engine/scene/Extender.h"

namespace Game::Sound {

// The scene-invalid flag.
extern bool SoundSceneInvalid;

class SceneValidListener : public xScene::eExtender, public eEventable {
public:
    static constexpr const char* NAME = "sound_scene_valid_listener";

    ~SceneValidListener() override;
    const eIR_Info& E_StaticInfo() const override;
    std::pair<int, int> QuantInfo() const override { return {0, 0}; }
    void Init() override;
    void Destroy() override;
    void HandleEvent(const eEvent& event) override;
};

}  // namespace Game::Sound
