#pragma once
// The camera player of mission scripts' "camera.linked_trajectory" (scene extender
// "helper/linked_camera_player"): it plays a trajectory relative to a moving entity - each key
// frame's points are offsets from the entity's position (the origin once the entity is gone) -
// and holds the game in cut-scene mode while it plays. Every frame played sends 13043; the end of
// the path, a stop or 7000098 ends the cut-scene mode.
#include "engine/core/Eventable.h"
#include "engine/core/SoftLink.h"
#include "engine/entity/Entity.h"
#include "engine/render/CameraPlayer.h"

namespace Game {

class LinkedCameraPlayer : public xHelper::xCamera::ePlayer, public eEventable {
public:
    static constexpr const char* NAME = "helper/linked_camera_player";
    static constexpr int EV_FRAME_PLAYED = 13043;

    void Init() override;
    void Destroy() override;
    void HandleEvent(const eEvent& event) override;
    const eIR_Info& E_StaticInfo() const override;

    // Plays the trajectory around the entity (replacing any earlier link) and starts the cut-scene
    // mode.
    void StartLinked(const xHelper::xCamera::eTrajectory* trajectory, unsigned flags, xEntity::eEntity* entity);
    // Stops playing and ends the cut-scene mode.
    void StopLinked();
    xEntity::eEntity* Linked() const { return m_entity.Get(); }

    // The current scene's player, or null.
    static LinkedCameraPlayer* Get();

protected:
    void OnFrame(const xHelper::xCamera::eKeyFrame& frame) override;

private:
    eSoftLink<xEntity::eEntity> m_entity;
    const xHelper::xCamera::eTrajectory* m_playing = nullptr;
    int m_counter = 0;
};

}  // namespace Game
