#pragma once
// The camera controls' fixture: the engine's and the camera's tunables registered at their
// defaults, the perspective camera kept and put back, no input devices, no current control.
#include <gtest/gtest.h>

#include <vector>

#include "Game/CameraControl/RegisterCameraControl.h"
#include "engine/core/SetRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/RegisterRender.h"
#include "engine/render/Screen.h"
#include "engine/script/RegisterScript.h"
#include "engine/ui/CameraControl.h"
#include "engine/ui/Hid.h"
#include "support/EventRecorder.h"

namespace CameraTest {

using TestSupport::EventRecorder;

class CameraFixture : public ::testing::Test {
protected:
    void SetUp() override {
        xScript::RegisterScript();
        xRender::RegisterRender();
        Game::RegisterCameraControl();
        xSet::ResetAll();
        xRender::screen.Reset();
        saved = xRender::cameraPerspective;
    }
    void TearDown() override {
        xSceneControl::current_cc = nullptr;
        xRender::cameraPerspective = saved;
        xSet::ResetAll();
        xHid::Clear();
    }
    static void SetFloat(const char* name, float value) { static_cast<xSet::eFloat*>(xSet::Find(name))->Set(value); }
    static float Degrees(float radians) { return radians * 180.0f / 3.14159265f; }

    xRender::eCamera saved;
};

}  // namespace CameraTest
