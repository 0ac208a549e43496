#pragma once
// The application: the engine's main loop that the game's application derives from.
//
// Run(app) clears the quit flag, calls Init once, then RunFrame until it returns false (or the quit flag is set), then
// Done. Init makes the global modules of the group "app" (the scheduler, the music manager), Done
// destroys them. The base RunFrame is one frame of the engine: ProcessMessages, xUi::Update,
// xHid::Update, xConsole::Update, the frame's length from the frame clock (FrameClock.h) to the
// scheduler and to Quant, the camera control's Update (xSceneControl::UpdateCamera), then
// RenderScreen; it answers false once the quit flag is set. The base Quant advances the scene
// through its quant control (xScene::eQuantControl: the speed applied); while the game is paused
// only the scene's "sound" extender takes the frame, so sounds go on. Once per frame, after the
// quant, the application sends 10018 and then 13065 - before drawing when the frame draws
// (RenderScreen), else when RunFrame returns - also while the game holds or is paused;
// RenderScreen from inside a scene load draws without them.
//
// The quit flag is set by Quit(), by event 16 (evQuit) and by a close request (RequestClose:
// event 20 with eCloseEventData) that no handler marked handled.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/app/FrameClock.h"
#include "engine/core/Eventable.h"
#include "engine/render/Context.h"

namespace xApp {

constexpr int EV_QUIT = 16;

class eApplication : public eEventable {
public:
    eApplication();
    ~eApplication() override;
    eApplication(const eApplication&) = delete;
    eApplication& operator=(const eApplication&) = delete;

    // The running application (from Init to the end of Done), or null.
    static inline eApplication* current = nullptr;

    // The main loop (see above). Answers 0.
    static int Run(eApplication& application);

    // --- the loop's steps ------------------------------------------------------------------------
    // Makes the application current, sets up the main render context (SetupRC), the skipped
    // extensions and folders, and subscribes to evQuit.
    virtual void Init();
    virtual bool RunFrame();
    // Event 24 (the main window goes), the window records, scene controls and input devices go,
    // the screen's device is released, the "app" modules are destroyed; the application stops
    // being current.
    virtual void Done();
    // Advances the scene by a frame of `milliseconds`.
    virtual void Quant(unsigned milliseconds);

    void HandleEvent(const eEvent& event) override;

    // --- drawing (recorded) ----------------------------------------------------------------------
    // One frame: the frame events when due, PaintPrepare and Paint of the scene extenders, the
    // paint notification to the scene's spawned entities and the drawing of the visible ones
    // (xRender::PaintEntity, through the entity painters), the current scene control's Paint, the
    // fog's render areas into the accumulative fog map, then the main context (RenderRC).
    virtual void RenderScreen();
    virtual void RenderBusy();
    virtual void RenderWait();
    virtual void RenderRC();
    // The engine's operations into the main context.
    virtual void SetupRC();
    // Records a screenshot into the draw log; false without a name.
    virtual bool ScreenShot(const std::string& name);
    virtual bool ScreenShot();

    // --- host services ---------------------------------------------------------------------------
    virtual void ProcessMessages(bool active);
    virtual void KickScreenSaver(bool) {}
    virtual void MountResources() {}
    virtual void SetupSkipExts() {}
    virtual void SetupSkipFolders() {}
    // Mounts a disk folder (resolved as DataFolder.h says) at the resource root. False when it
    // does not exist (reported when `required`).
    bool MountFolder(const std::string& folder, bool required);
    void InitRegistry(bool) {}

    // The main render context.
    xRender::eContext RC{"main"};

    // --- quit flag -------------------------------------------------------------------------------
    bool QuitRequested() const { return m_quit; }
    void Quit() { m_quit = true; }
    // The host asks the main window to close: event 20; unhandled, the quit flag is set.
    void RequestClose();

    // --- frame clock -----------------------------------------------------------------------------
    // Replaces the frame clock (the default reads the real clock).
    void SetClock(std::unique_ptr<eFrameClock> clock);
    eFrameClock& Clock() { return *m_clock; }
    // Frames begun by Run.
    uint64_t Frames() const { return m_frames; }

protected:
    // Sends 10018 and 13065 unless this frame sent them already.
    void FrameTick();

private:
    std::unique_ptr<eFrameClock> m_clock;
    bool m_quit = false;
    uint64_t m_frames = 0;
    uint64_t m_tickedFrame = 0;
};

}  // namespace xApp
