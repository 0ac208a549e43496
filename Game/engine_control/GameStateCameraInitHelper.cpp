#include "Game/engine_control/GameStateCameraInitHelper.h"

#include <exception>

#include "Game/CameraControl/CurrentCameraControl.h"
#include "Game/CameraControl/ZQCameraControl.h"
#include "Game/gui/WorldQueries.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/ui/CameraControl.h"

namespace GameStates {

GameStateCameraInitHelper::GameStateCameraInitHelper() = default;

// The engine must not keep pointing at the control that goes.
GameStateCameraInitHelper::~GameStateCameraInitHelper() { Release(); }

void GameStateCameraInitHelper::Init(bool returning) {
    if (!m_cameraControl) {
        try {
            m_cameraControl.reset(Game::CreateCameraControl("default"));
        } catch (const std::exception& failure) {
            xConsole::eWriter(xConsole::MODE_ERROR) << failure.what() << xConsole::endl;
        }
    }
    if (!m_cameraControl) return;
    xSceneControl::current_cc = m_cameraControl.get();
    if (returning) return;
    // A mission need not give the player a castle; the camera then starts at its plain default.
    if (auto* camera = dynamic_cast<Game::ZQCameraControl*>(m_cameraControl.get()))
        camera->SetDefaultCameraPosition(Game::Ui::FindCastleQuietly());
}

void GameStateCameraInitHelper::Release() {
    if (m_cameraControl && Game::GetCurrentCameraControl() == m_cameraControl.get()) xSceneControl::current_cc = nullptr;
}

}  // namespace GameStates
