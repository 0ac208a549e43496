#include "Game/GameStates/states/GameStateLoadLevel.h"

#include <cstdio>

#include "Game/GameStates/LocationEventData.h"
#include "Game/GameStates/SaveLoadInfoEventData.h"
#include "Game/GameStates/StateEvent.h"
#include "Game/engine_control/Application.h"
#include "Game/gui/RegisterGUIWindow.h"
#include "Game/user/ProfileManager.h"
#include "StdLibrary/Std/Assert.h"
#include "StdLibrary/Std/LogPrefix.h"
#include "StdLibrary/Std/LogStream.h"
#include "StdLibrary/Std/MemoryReport.h"
#include "engine/core/ConsoleOutput.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Event.h"
#include "engine/platform/Clock.h"
#include "engine/scene/Manager.h"
#include "gamestates/EventSubscription.h"

namespace GameStates {

bool GameStateLoadLevel::OnActivate(const eEvent& event) {
    // The load is work of this machine, measured in real time: the game's clock, which the host
    // paces by its frames, would read one frame whatever the load took.
    m_startTick = xPlatform::RealTickCount();
    State::OnActivate(event);
    if (event.Id() == evLoadSelectedMission.id) {
        const auto* data = event.DataAs<Game::LocationEventData>();
        m_location = data ? data->Location() : xScene::eLocation();
        m_saveInfo = {};
        StdLib::LogStream() << LOG_PREFIX("Startup") << "**** GameStateLoadLevel - BEGIN LOADING LEVEL " << m_location.Folder()
                            << ":" << m_location.Level() << std::endl;
        return true;
    }
    if (event.Id() == evLoadSelectedGame.id) {
        const auto* data = event.DataAs<Game::SaveLoadInfoEventData>();
        const Game::SaveLoad::SaveLoadInfo* pSaveInfo = data ? data->Info() : nullptr;
        Assert(pSaveInfo);
        m_location.Clear();
        if (pSaveInfo) m_saveInfo = *pSaveInfo;
        return true;
    }
    return false;
}

bool GameStateLoadLevel::ReceiveEvent(const eEvent& event) {
    if (!IsActive()) return false;
    if (event.Id() == evBackToMainMenu.id) {
        // The containers leave loading only on evDone: the way back goes through the level and
        // its unloading, so that no container keeps this state as its active child.
        evDone.Send();
        evBackToMainMenu.Send();
        return true;
    }
    if (event.Id() != EVENT_QUANT) return false;
    if (!m_location.Empty()) {
        Game::Ui::CloseAllWindows(false);
        xScene::eManager manager(1);
        manager.Prepare(m_location);
        manager.Process();
    } else {
        Game::ProfileManager* profiles = Game::Application::Instance().GetProfileManager();
        if (!profiles) {
            // Trying again on every tick would never succeed: the player goes back to the menu.
            xConsole::eWriter(xConsole::MODE_ERROR) << "GameStateLoadLevel: no profile manager to load the saved game from"
                                                    << xConsole::endl;
            evBackToMainMenu.Send();
            return true;
        }
        profiles->GetProfile().Saves().Load(m_saveInfo);
    }
    // In whole ticks: a float of the tick count loses the milliseconds once the machine has run a
    // few hours, and the unsigned difference holds across the tick's wrap.
    const uint32_t elapsedMs = xPlatform::RealTickCount() - m_startTick;
    char seconds[64];
    std::snprintf(seconds, sizeof seconds, "%.4f", static_cast<double>(elapsedMs) * 0.001);
    StdLib::LogStream() << LOG_PREFIX("Startup") << "**** GameStateLoadLevel - LEVEL LOADED in " << seconds << " seconds"
                        << std::endl;
    StdLib::DumpMemoryStatus("After GameStateLoadLevel - level loaded", 17);
    evDone.Send();
    return true;
}

void GameStateLoadLevel::Subscribe(EventSubscription& subscription) {
    subscription.Subscribe(EVENT_QUANT);
    subscription.Subscribe(evLoadSelectedMission.id);
}

void GameStateLoadLevel::OnDeactivate() {
    m_location.Clear();
    State::OnDeactivate();
}

}  // namespace GameStates
