/*
 * Runs the front end's registrations one after another: the main page, scene extenders, console
 * commands, properties, tunables and user actions. It keeps no state and checks no results; each
 * part registers itself through its own function or through a Utility template.
 */
#include "Game/gui/RegisterGui.h"

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/gui/GameGUIExtender.h"
#include "Game/gui/dynamic/ControlGroupManagerSDLHelper.h"
#include "Game/gui/interface/bars/SceneBars.h"
#include "Game/gui/InterfaceCommands.h"
#include "Game/gui/ViewOptions.h"
#include "Game/gui/guiMainPage.h"
#include "Game/gui/interface/ui_controls/Control.h"
#include "Game/gui/interface/ui_controls/SpellCastUserAction.h"
#include "Game/gui/interface/windows/CreditsWindow.h"
#include "Game/gui/interface/windows/frames/MagicPanelGradient.h"
#include "Game/gui/interface/windows/frames/RessurectHeroUserAction.h"
#include "Game/gui/interface/windows/frames/ResurrectHeroCommand.h"
#include "Game/gui/interface/windows/frames/SummonLordCommand.h"
#include "Game/gui/interface/windows/frames/PartyManagerPanel.h"
#include "Game/gui/interface/windows/frames/PartyUserActions.h"
#include "Game/gui/interface/windows/minimap/MinimapClickAction.h"
#include "Game/gui/interface/windows/utils/lordHelpers.h"
#include "Game/gui/video/Video.h"

namespace Game {

void RegisterGui() {
    RegisterMainPage();
    Utility::RegisterSceneExtender<GameGUIExtender>(1);
    Utility::RegisterSceneExtender<GUI::Dynamic::ControlGroupManagerSDLHelper>(1);
    // Brings six console commands, three of them from the hint, event log and multiplayer waiting
    // panels.
    Ui::RegisterInterfaceCommands();
    Utility::RegisterProperty<ViewOptions>();
    Ui::Video::Register();
    // Nothing is taken from this call; it is made for its effect, once the ViewOptions property is
    // registered.
    ViewOptions::SharedDefault();
    Ui::CreditsWindow::RegisterTunables();
    Ui::Control::RegisterTunables();
    Ui::RegisterLordTunables();
    Ui::RegisterSummonLordCommand();
    Ui::RegisterResurrectHeroCommand();
    RegisterMinimapTunables();
    Utility::RegisterSceneExtender<Ui::SceneBars>(1);
    Ui::SceneBars::RegisterTunables();
    Ui::RegisterMagicPanelCommands();
    Ui::RegisterSpellCastUserAction();
    // Spelled "Ressurect", unlike the "Resurrect" command registered above, so a search for one
    // spelling misses the other.
    Ui::RegisterRessurectHeroUserAction();
    Ui::PartyManagerPanel::RegisterTunables();
    Ui::RegisterPartyUserActions();
}

}  // namespace Game
