#include "Game/FogOfWar/RegisterFogOfWar.h"

#include "Game/Buildings/BuildingPattern.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/FogOfWar/AutofogZoneManagerBar.h"
#include "Game/FogOfWar/AutofogZones.h"
#include "Game/FogOfWar/FogManager.h"
#include "Game/FogOfWar/FogOfWar.h"
#include "Game/FogOfWar/FogVisor.h"
#include "Game/FogOfWar/OpenFogOfWarUserAction.h"
#include "Game/FogOfWar/ZoneLinker.h"
#include "Game/Utility/MultiplayerTunable.h"
#include "engine/core/SetRegistry.h"
#include "engine/net/UserActionFactory.h"
#include "engine/ui/PanelEditor.h"

namespace Game {

namespace {

xScene::eExtender* CreateFogManager() { return new FogManager; }
xScene::eExtender* CreateAutofogZones() { return new AutofogZones; }

}  // namespace

void RegisterFogOfWar() {
    Utility::RegisterEntityExtender<FogVisor>();
    Utility::RegisterEntityExtender<ZoneLinker>();
    // A building pattern opens no zones.
    StripFromBuildingPatterns(&ZoneLinker::StaticFastId);
    FogOfWar::Install();
    xScene::eExtender::RegisterStaticInfo(FogManager::static_info, {-1, FogManager::NAME, &CreateFogManager, nullptr, 1});
    FogOfWar::FlagAlwaysVisible();
    FogOfWar::FlagInFog();
    FogOfWar::FlagProcessed();
    FogOfWar::FlagNeedRender();
    xScene::eExtender::RegisterStaticInfo(AutofogZones::static_info,
                                          {-1, AutofogZones::NAME, &CreateAutofogZones, nullptr, 1});
    const UserActionFactory* factory = REGISTER_USER_ACTION_BaseRegistrator::userActionFactory;
    if (!factory || !factory->Has(OpenFogOfWarUserAction::NAME))
        RegisterUserAction<OpenFogOfWarUserAction>(OpenFogOfWarUserAction::NAME, "class Game::OpenFogOfWarUserAction");
    // A peer without fog, or with wider holes in it, would see what the others do not.
    SimulationTunable(xSet::RegisterBool(FogOfWar::PROHIBIT_VARIABLE, false));
    SimulationTunable(xSet::RegisterFloat("zqFXFogVisorRadius", 1.0f));
    // The level editor's page of the auto-fog zones; the record lists itself while it lives, so it
    // is made once, on the first registration.
    static const xSceneControl::ePanelEditorInfo zoneBar(
        "mission_editor", AutofogZoneManagerBar::NAME, std::string("mission_editor/") + AutofogZoneManagerBar::NAME,
        [] { return static_cast<xUi::eDialog*>(new AutofogZoneManagerBar(AutofogZoneManagerBar::NAME)); }, 10.0f);
}

}  // namespace Game
