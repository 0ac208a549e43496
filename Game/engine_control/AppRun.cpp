#include "Game/engine_control/AppRun.h"

#include <exception>

#include "Game/engine_control/Application.h"
#include "Game/engine_control/InitLogsAtStatic.h"
#include "Game/gui/InitGUI.h"
#include "Game/gui/interface/windows/LoadingScreenWindow.h"
#include "StdLibrary/Std/MemoryReport.h"
#include "StdLibrary/Std/StartupTimer.h"
#include "engine/platform/Debugger.h"
#include "engine/platform/MessageBox.h"

extern "C" void App_Run(void*) {
    Game::InitLogsAtStatic logs;
    StdLib::DumpMemoryStatus("App_Run begin", StdLib::MemoryDetailed | StdLib::MemoryInMB);
    // Watches every scene load from now on, for the loading screen.
    static Game::Ui::eDefaultSceneIODetector detector;
    try {
        xApp::eApplication::Run(Game::Application::Instance());
    } catch (const std::exception& error) {
        xPlatform::ShowMessageBox(xPlatform::eBoxKind::Information, "Error", error.what(), xPlatform::MB_OK_STYLE);
        // A start-up cut short leaves the interface library up: it goes now, before the
        // process's static objects (its windows among them) are destroyed in no fixed order.
        if (Game::IsGUIInitialized()) Game::ReleaseGUI();
    } catch (...) {
        // Nothing can be said about it, and the application is in no state to go on.
        xPlatform::ShowMessageBox(xPlatform::eBoxKind::Information, "Error", "unknown exception", xPlatform::MB_OK_STYLE);
        xPlatform::ExitProcess(1);
    }
}
