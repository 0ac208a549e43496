/*
 * Drives the game frame by frame: a clock turns elapsed time into milliseconds, which go to the
 * scheduler, the scene and the camera before the picture is drawn. Run counts frames in m_frames
 * and FrameTick notes the last one it handled in m_tickedFrame, so both the drawing and the loop
 * can ask for the tick while its events go out once. Quitting goes through one flag, m_quit, which
 * the loop tests between frames.
 */
#include "engine/app/Application.h"

#include <filesystem>

#include "engine/app/DataFolder.h"
#include "engine/app/Window.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/core/Format.h"
#include "engine/core/GlobalModule.h"
#include "engine/core/Scheduler.h"
#include "engine/io/Repository.h"
#include "engine/render/CameraPlayer.h"
#include "engine/render/DrawLog.h"
#include "engine/render/EntityPaint.h"
#include "engine/render/Fog.h"
#include "engine/render/Screen.h"
#include "engine/scene/Manager.h"
#include "engine/scene/QuantControl.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneEvents.h"
#include "engine/scene/Sound.h"
#include "engine/script/Console.h"
#include "engine/ui/CameraControl.h"
#include "engine/ui/Desktop.h"
#include "engine/ui/Hid.h"
#include "engine/ui/SceneControl.h"

namespace xApp {

eApplication::eApplication() : m_clock(std::make_unique<eRealFrameClock>()) {}

eApplication::~eApplication() {
    // Another application may have become current since, so the pointer is cleared only while it
    // still names this one.
    if (current == this) current = nullptr;
}

int eApplication::Run(eApplication& application) {
    // A quit asked for in an earlier run does not end this one.
    application.m_quit = false;
    // A quit asked for inside Init skips the loop, yet Done still runs.
    application.Init();
    while (!application.m_quit) {
        ++application.m_frames;
        const bool goOn = application.RunFrame();
        // Ticks a frame that RunFrame did not draw; after a drawn one the counters already match
        // and nothing happens. It stands before the break so that the last frame gets its events
        // too.
        application.FrameTick();
        if (!goOn) break;
    }
    application.Done();
    return 0;
}

void eApplication::Init() {
    current = this;
    GlobalCreate("app");
    RC.Clear();
    SetupRC();
    SetupSkipExts();
    SetupSkipFolders();
    SetHandler(EV_QUIT, true);
}

bool eApplication::RunFrame() {
    const xMsw::eWindow* main = xMsw::Find(xRender::screen.Window());
    const bool active = main && main->active;
    KickScreenSaver(active);
    ProcessMessages(active);
    xUi::Update();
    xHid::Update();
    xConsole::Update();
    // Read once and shared: a frame of 16 ms reaches Quant as 16, and the scheduler and the camera
    // as 0.016 seconds.
    const uint32_t ms = m_clock->NextFrame();
    if (auto* scheduler = eGlobalModule::GM_Get<eScheduler>("scheduler")) scheduler->CheckUp(static_cast<float>(ms) / 1000.0f);
    Quant(ms);
    xSceneControl::UpdateCamera(static_cast<float>(ms) / 1000.0f);
    RenderScreen();
    return !m_quit;
}

void eApplication::Done() {
    // Sent while the window records and scene controls still exist, so handlers can look them up.
    eEvent(EV_MAIN_WINDOW_DESTROYED).Send();
    xMsw::Reset();
    xSceneControl::DestroyControls();
    xHid::Clear();
    xRender::screen.Release();
    SetHandler(EV_QUIT, false);
    GlobalDestroy("app");
    if (current == this) current = nullptr;
}

void eApplication::Quant(unsigned milliseconds) {
    xScene::eQuantControl* control = xScene::eQuantControl::Get();
    if (!control) return;
    // Sounds go on while the game is paused: the sound extender alone takes the frame.
    if (control->Paused()) {
        if (xScene::xSound::eSceneSound* sound = xScene::xSound::eSceneSound::Get()) sound->Quant(milliseconds);
        if (xHelper::xCamera::ePlayer* player = xHelper::xCamera::ePlayer::Get()) player->PausedFrame(milliseconds);
        return;
    }
    control->Advance(milliseconds);
}

void eApplication::HandleEvent(const eEvent& event) {
    if (event.Id() == EV_QUIT) m_quit = true;
}

void eApplication::FrameTick() {
    if (m_tickedFrame == m_frames) return;
    // Marked before sending, so a handler that draws the screen does not send the events a second
    // time.
    m_tickedFrame = m_frames;
    eEvent(xScene::EV_SOUND_UPDATE).Send();
    eEvent(xScene::EV_FRAME).Send();
}

void eApplication::RenderScreen() {
    // A frame drawn from inside a load (the loading screen) is not the frame's tick.
    if (!xScene::WorkingManager) FrameTick();
    if (xScene::eScene* scene = xScene::eScene::the; scene && !xScene::WorkingManager) {
        scene->Paint([](xEntity::eEntity& entity) { xRender::PaintEntity(entity); });
        if (xSceneControl::eSceneControl* control = xSceneControl::Current()) control->Paint();
        xRender::xFog::PaintRenderAreas();
    }
    RenderRC();
}

void eApplication::RenderBusy() { xRender::eDrawLog::Get().Add("busy"); }
void eApplication::RenderWait() { xRender::eDrawLog::Get().Add("wait"); }

void eApplication::RenderRC() { RC.Render(); }

void eApplication::SetupRC() { RC.AddDefaults(); }

bool eApplication::ScreenShot(const std::string& name) {
    if (name.empty()) return false;
    xRender::eDrawLog::Get().Add("screenshot " + name);
    return true;
}

bool eApplication::ScreenShot() { return ScreenShot("screenshot"); }

void eApplication::ProcessMessages(bool) {}

bool eApplication::MountFolder(const std::string& name, bool required) {
    namespace fs = std::filesystem;
    std::error_code error;
    const std::string folder = ResolveDataPath(name);
    // The error_code overload answers false instead of throwing, so a missing path and a plain
    // file both count as not found.
    if (!fs::is_directory(folder, error)) {
        if (required) xDebug::Warning(0, "engine/app/Application", __LINE__, format("resource folder \"%1%\" not found", folder));
        return false;
    }
    return xIo::xRepository::Mount(fs::absolute(folder, error).string(), "/");
}

void eApplication::RequestClose() {
    // Handlers answer by setting handled on this object, so the pointer is kept and read after
    // Send, while the event is still in scope.
    auto* data = new eCloseEventData;
    eEvent event(EV_CLOSE_REQUESTED, data);
    event.Send();
    if (!data->handled) m_quit = true;
}

void eApplication::SetClock(std::unique_ptr<eFrameClock> clock) {
    // A null clock is ignored, because RunFrame and Clock dereference m_clock.
    if (clock) m_clock = std::move(clock);
}

}  // namespace xApp
