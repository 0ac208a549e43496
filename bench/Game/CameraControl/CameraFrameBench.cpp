// The strategy camera's frame update (the engine's update, the input checks, the keyboard
// scrolling, the tilt limits and the terrain lift) in a scene with a location and no interface:
// - BM_CameraFrame_Idle: no key held;
// - BM_CameraFrame_HeldKeys: Up and Right held, so every frame moves the camera, sends the camera
//   moved event and lifts it onto the ground.
// Items per second is frames per second; the ratio of the two is the cost of gliding.
#include <benchmark/benchmark.h>

#include "Game/CameraControl/RegisterCameraControl.h"
#include "Game/CameraControl/ZQCameraControl.h"
#include "engine/render/Camera.h"
#include "engine/render/RegisterRender.h"
#include "engine/scene/Location.h"
#include "engine/scene/Manager.h"
#include "engine/scene/RegisterScene.h"
#include "engine/scene/Scene.h"
#include "engine/script/RegisterScript.h"
#include "engine/ui/Hid.h"

namespace {

void CameraFrame(benchmark::State& state, bool held) {
    xScript::RegisterScript();
    xRender::RegisterRender();
    xScene::RegisterScene();
    Game::RegisterCameraControl();
    auto* scene = new xScene::eScene(false);
    scene->Location(xScene::eLocation("single_missions/bench", "bench"));
    auto* keyboard = static_cast<xHid::eKeyboard*>(xHid::Add("dx_keyboard"));
    if (held) keyboard->keys[0xC8] = keyboard->keys[0xCD] = 0x80;
    {
        Game::ZQCameraControl camera;
        xSceneControl::current_cc = &camera;
        for (int i = 0; i < 100; ++i) camera.Update(true, 0.016f);  // past the keys' delay
        for (auto _ : state) {
            camera.Update(true, 0.016f);
            benchmark::DoNotOptimize(xRender::cameraPerspective.Origin());
        }
        xSceneControl::current_cc = nullptr;
    }
    state.SetItemsProcessed(state.iterations());
    xHid::Clear();
    xScene::Close();
}

void BM_CameraFrame_Idle(benchmark::State& state) { CameraFrame(state, false); }
void BM_CameraFrame_HeldKeys(benchmark::State& state) { CameraFrame(state, true); }

}  // namespace

BENCHMARK(BM_CameraFrame_Idle);
BENCHMARK(BM_CameraFrame_HeldKeys);
