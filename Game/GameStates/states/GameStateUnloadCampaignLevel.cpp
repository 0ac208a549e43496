/*
 * Takes down a campaign level in two steps. OnActivate turns the incoming event into a destination
 * in whereToGo, with the location in m_location if another mission follows. ReceiveEvent waits for
 * a tick, clears windows and scene, and only then sends the event for that destination.
 */
#include "Game/GameStates/states/GameStateUnloadCampaignLevel.h"

#include <memory>

#include "Game/GameStates/LocationEventData.h"
#include "Game/GameStates/StateEvent.h"
#include "Game/gui/RegisterGUIWindow.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "StdLibrary/Std/Assert.h"
#include "engine/core/ConsoleOutput.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Event.h"
#include "engine/scene/Manager.h"

namespace GameStates {

bool GameStateUnloadCampaignLevel::OnActivate(const eEvent& event) {
    State::OnActivate(event);
    if (Game::Ui::MainGameWindow* window = Game::Ui::MainGameWindow::Existing()) window->CloseInGame();
    if (event.Id() == evDone.id) {
        whereToGo = GOTO_MISSION_SELECT;
    } else if (event.Id() == evBackToMainMenu.id) {
        whereToGo = GOTO_MAIN_MENU;
    } else if (event.Id() == evLoadSelectedMission.id) {
        const auto* data = event.DataAs<Game::LocationEventData>();
        // An event without location data gives a default location instead of a null access.
        m_location = data ? data->Location() : xScene::eLocation();
        whereToGo = GOTO_MISSION;
    } else {
        whereToGo = GOTO_SOMEWHERE;
    }
    if (whereToGo == GOTO_SOMEWHERE) Assert(whereToGo != GOTO_SOMEWHERE);
    return true;
}

bool GameStateUnloadCampaignLevel::ReceiveEvent(const eEvent& event) {
    // Ticks are ignored until the state is active, so the teardown can't run before OnActivate has
    // set the destination.
    if (event.Id() != EVENT_QUANT || !IsActive()) return false;
    Game::Ui::CloseAllWindows(false);
    {
        // The inner block ends the manager's life before any event is sent. Processing an empty
        // location is what empties the scene.
        xScene::eManager manager(1);
        manager.Prepare(xScene::eLocation());
        manager.Process();
    }
    const int where = whereToGo;
    switch (where) {
        case GOTO_MAIN_MENU:
        case GOTO_MISSION_SELECT:
        case GOTO_MISSION:
            // Cleared before the send, so the same destination can't be sent twice; the local copy
            // still holds it for the choice below.
            whereToGo = GOTO_SOMEWHERE;
            // The outgoing event can differ from the incoming one: evDone was stored as
            // GOTO_MISSION_SELECT and leaves as evSelectCampaignMission, while the other two go
            // out under their own ids.
            if (where == GOTO_MAIN_MENU)
                evBackToMainMenu.Send();
            else if (where == GOTO_MISSION_SELECT)
                evSelectCampaignMission.Send();
            else
                evLoadSelectedMission.Send(std::make_unique<Game::LocationEventData>(m_location));
            return true;
        // Reached when no destination is set; the scene has been emptied by then, but no event is
        // sent.
        default:
            xConsole::eWriter(xConsole::MODE_ERROR) << "GameStateUnloadCampaignLevel::whereToGo has undefined value!"
                                                    << xConsole::endl;
            Assert(whereToGo != GOTO_SOMEWHERE);
            return false;
    }
}

}  // namespace GameStates
