#pragma once
// The owner of fire-and-forget sounds (scene extender "sound_scene_valid_listener_instant_snd"):
// it keeps their handles and, at most every 566 ms of game time, stops and forgets those that have
// ended. When the scene closes (13058) or the extender goes, every sound it holds is stopped.
#include <cstdint>
#include <vector>

#include "engine/core/Eventable.h"
#include "engine/scene/Extender.h"

namespace Game::Sound {

class SceneValidListenerInstantSnd : public xScene::eExtender, public eEventable {
public:
    static constexpr const char* NAME = "sound_scene_valid_listener_instant_snd";
    // 1.7 s divided by 3, in whole milliseconds.
    static constexpr uint32_t CLEANUP_PERIOD_MS = 566;

    // The current scene's, or null.
    static SceneValidListenerInstantSnd* Get();

    ~SceneValidListenerInstantSnd() override;
    const eIR_Info& E_StaticInfo() const override;
    std::pair<int, int> QuantInfo() const override { return {3, 0}; }
    void Init() override;
    void Quant(unsigned step) override;
    void Destroy() override;
    void HandleEvent(const eEvent& event) override;

    void Add(int handle) { m_handles.push_back(handle); }
    const std::vector<int>& Handles() const { return m_handles; }

private:
    void StopAll();

    std::vector<int> m_handles;
    uint32_t m_nextCleanup = 0;
};

}  // namespace Game::Sound
