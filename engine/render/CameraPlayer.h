#pragma once
// The scene's camera player (scene extender "camera_player", never stored): plays one trajectory
// on the perspective camera. It moves on with the scene's quanta; while the game is paused the
// application gives it the frame's time (PausedFrame), which it takes unless started with
// STOP_ON_PAUSE. A trajectory played to its end without LOOP stops the player on its last frame.
// The game's linked camera player derives from it (OnFrame).
#include "engine/render/CameraTrajectory.h"
#include "engine/scene/Extender.h"

namespace xHelper::xCamera {

class ePlayer : public xScene::eExtender {
public:
    static constexpr unsigned LOOP = 1;
    static constexpr unsigned STOP_ON_PAUSE = 2;
    static eIR_Info static_info;
    const eIR_Info& E_StaticInfo() const override { return static_info; }
    // The current scene's, or null.
    static ePlayer* Get();

    // Plays from its start; the trajectory must outlive the playing (or Stop first).
    void Start(const eTrajectory* trajectory, unsigned flags, int = 0);
    void Stop();
    bool Playing() const { return m_trajectory != nullptr; }
    const eTrajectory* Trajectory() const { return m_trajectory; }
    unsigned Flags() const { return m_flags; }
    // Seconds played.
    float Time() const { return m_time; }

    void Quant(unsigned milliseconds) override;
    // A frame while the game is paused.
    void PausedFrame(unsigned milliseconds);

protected:
    // Each frame played; the engine's puts the perspective camera there.
    virtual void OnFrame(const eKeyFrame& frame);

    const eTrajectory* m_trajectory = nullptr;
    float m_time = 0.0f;
    unsigned m_flags = 0;

private:
    void Advance(unsigned milliseconds);
};

}  // namespace xHelper::xCamera
