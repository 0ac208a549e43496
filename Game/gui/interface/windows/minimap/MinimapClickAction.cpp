/*
 * Binds the interface's click action to the minimap and registers what the console can reach of
 * it. The action turns the input event's cursor position into a call of Minimap's Click, which
 * does the panel lookup and the camera work.
 */
#include "Game/gui/interface/windows/minimap/MinimapClickAction.h"

#include "GUI/GUIUtils/Point.h"
#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "GUI/SystemLevel/Input/InputEvent.h"
#include "Game/Utility/MultiplayerTunable.h"
#include "Game/gui/interface/windows/minimap/MagicMinimapProps.h"
#include "Game/gui/interface/windows/minimap/Minimap.h"
#include "Game/gui/interface/windows/minimap/MinimapSignal.h"

namespace Game {

void MinimapClickAction::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*,
                                       const GUI::InputEvent* event) {
    // Without an event the minimap is not even asked for, so this path never creates it.
    if (event) Minimap::Instance().Click(GUI::Point{event->x, event->y});
}

void RegisterMinimapActions() { GUI::ActionsManager::Instance().RegisterAction(new MinimapClickAction); }

void RegisterMinimapTunables() {
    // What the minimap shows is this player's alone.
    LocalTunable(MaxSignalRadius());
    Utility::RegisterConsoleCommand<xConsole::eAtom_zqMagicMinimapProps>("zqMagicMinimapProps");
}

}  // namespace Game
