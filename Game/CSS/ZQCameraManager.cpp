/*
 * Keeps one marker on the land at (0, 0) while the camera tool is on. The save events are
 * subscribed from construction to destruction, so they also arrive while the tool is off.
 * Activation and the store event lead to PlaceMarker, switching off and the start of a save to
 * DeleteMarker; the link m_marker is the state they share.
 */
#include "Game/CSS/ZQCameraManager.h"

#include "Game/CameraControl/CameraEvents.h"
#include "engine/core/Event.h"
#include "engine/entity/Delete.h"
#include "engine/entity/Spawn.h"
#include "engine/scene/Land.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneEvents.h"

namespace xSceneControl {

ZQCameraManager::ZQCameraManager() {
    SetHandler(xScene::EV_EDITOR_SAVE_BEGIN, true);
    SetHandler(xScene::EV_SCENE_STORE, true);
}

ZQCameraManager::~ZQCameraManager() {
    SetHandler(xScene::EV_EDITOR_SAVE_BEGIN, false);
    SetHandler(xScene::EV_SCENE_STORE, false);
}

void ZQCameraManager::DeleteMarker() {
    // The link is cleared even when it holds no entity, so repeated calls do no harm.
    if (xEntity::eEntity* marker = m_marker.Get()) xEntity::Delete(marker);
    m_marker = nullptr;
}

void ZQCameraManager::PlaceMarker() {
    DeleteMarker();
    const Vec3 at(0.0f, 0.0f, xScene::LandAltitude(0.0f, 0.0f));
    if (xScene::eScene::the) {
        // Only this peer's editor sees the marker: it takes no id of the shared world.
        m_marker = xEntity::eSpawn(xEntity::xRaw::eId(MARKER)).World(&xScene::eScene::the->World()).Position(at).Manager(0).Local().Entity();
    }
    // Sent outside the scene check, so the glide is requested even when no marker was spawned.
    eEvent(Game::Camera::EV_GLIDE_TO, new Game::Camera::GlideEventData(at)).Send();
}

void ZQCameraManager::Activate(bool on) {
    eCameraManager::Activate(on);
    if (on)
        PlaceMarker();
    else
        DeleteMarker();
}

void ZQCameraManager::HandleEvent(const eEvent& event) {
    if (event.Id() == xScene::EV_EDITOR_SAVE_BEGIN)
        DeleteMarker();
    else if (event.Id() == xScene::EV_SCENE_STORE && Active())
        PlaceMarker();
    else
        eCameraManager::HandleEvent(event);
}

}  // namespace xSceneControl
