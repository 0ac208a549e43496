#include "Game/CSS/LinkedCameraPlayer.h"

#include <cmath>
#include <numbers>

#include "Game/CSS/CSSManager.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "engine/core/Event.h"
#include "engine/render/Camera.h"

namespace Game {

void LinkedCameraPlayer::Init() {
    m_entity = nullptr;
    m_playing = nullptr;
    m_counter = 0;
    SetHandler(CSSManager::EV_AFTERMATH, true);
}

void LinkedCameraPlayer::Destroy() { SetHandler(CSSManager::EV_AFTERMATH, false); }

void LinkedCameraPlayer::HandleEvent(const eEvent& event) {
    if (event.Id() != CSSManager::EV_AFTERMATH) return;
    Stop();
    m_playing = nullptr;
    m_counter = 0;
}

const xScene::eExtender::eIR_Info& LinkedCameraPlayer::E_StaticInfo() const {
    return Utility::SceneExtenderRecord<LinkedCameraPlayer>();
}

LinkedCameraPlayer* LinkedCameraPlayer::Get() { return Utility::FindSceneExtender<LinkedCameraPlayer>(); }

void LinkedCameraPlayer::StartLinked(const xHelper::xCamera::eTrajectory* trajectory, unsigned flags, xEntity::eEntity* entity) {
    Start(trajectory, flags);
    m_entity = entity;
    m_playing = trajectory;
    if (CSSManager* css = GetCutSceneManager()) css->StartCSS();
}

void LinkedCameraPlayer::StopLinked() {
    Stop();
    if (CSSManager* css = GetCutSceneManager()) css->FinishCSS();
    m_playing = nullptr;
    m_counter = 0;
}

void LinkedCameraPlayer::OnFrame(const xHelper::xCamera::eKeyFrame& frame) {
    const xEntity::eEntity* entity = m_entity.Get();
    const Vec3 base = entity ? entity->Position() : Vec3::ZERO;
    Vec3 d = frame.b - frame.a;
    xRender::eCamera& camera = xRender::cameraPerspective;
    camera.DisableUpdate(true);
    camera.SetFieldOfView(frame.fov);
    camera.Origin(base + frame.b);
    const float length = d.Length();
    if (length > 0.0f) {
        camera.Distance(length);
    } else {
        camera.Distance(0.0f);
        d = {0.0f, 0.0f, 1.0f};
    }
    camera.ViewAngle(std::acos(d.z / d.Length()) - std::numbers::pi_v<float> / 2.0f);
    camera.YawAngle(-std::numbers::pi_v<float> / 2.0f - std::atan2(d.y, d.x));
    camera.DisableUpdate(false);
    camera.Update();
    const bool ended = m_trajectory && (m_flags & LOOP) == 0 && m_time >= m_trajectory->Duration();
    if (ended) StopLinked();
    eEvent(EV_FRAME_PLAYED).Send();
}

}  // namespace Game
