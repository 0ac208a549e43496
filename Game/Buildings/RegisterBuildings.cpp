#include "Game/Buildings/RegisterBuildings.h"

#include "Game/Buildings/Brownie.h"
#include "Game/Buildings/BuildAreaStorage.h"
#include "Game/Buildings/BuildGround.h"
#include "Game/Buildings/Building.h"
#include "Game/Buildings/BuildingCommands.h"
#include "Game/Buildings/BuildingConditions.h"
#include "Game/Buildings/BuildingConstructor.h"
#include "Game/Buildings/BuildingObserver.h"
#include "Game/Buildings/BuildingPiece.h"
#include "Game/Buildings/ProhibitedBuildingsZones.h"
#include "Game/Buildings/Sewers.h"
#include "Game/Buildings/SpawnEffects/BuildingSpawnEffect.h"
#include "Game/Buildings/SpawnEffects/BuildingSpawnEffect_EntityPreparer.h"
#include "Game/Buildings/SpawnEffects/BuildingSpawnEffects.h"
#include "Game/Buildings/TreasuresGenerator.h"
#include "Game/Buildings/Upgrades.h"
#include "Game/Buildings/UpgradesLimitations.h"
#include "Game/Buildings/ZQCollisionProcessor.h"
#include "Game/Buildings/ZoneManagerBar.h"
#include "Game/Death/GraveBuildingQueries.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/SceneExtenders/HealthManager.h"
#include "Game/Sound/BuildingUnderConstruction.h"
#include "Game/Utility/MultiplayerTunable.h"
#include "engine/core/SetRegistry.h"
#include "engine/entity/Flags.h"
#include "engine/ui/PanelEditor.h"

namespace Game {

void RegisterBuildings() {
    Utility::RegisterEntityExtender<Building>();
    // A selected building sounds by whether it is being built.
    Sound::SetBuildingUnderConstructionQuery([](const xEntity::eEntity* building) {
        const Building* extender = Building::FromEntity(building);
        return extender && extender->IsBuilding();
    });
    Utility::RegisterEntityExtender<BuildingPiece>();
    Utility::RegisterEntityExtender<Sewers>();
    Utility::RegisterEntityExtender<BuildGround>();
    ZQCollisionProcessor::Install();
    Utility::RegisterSceneExtender<BuildingObserver>(1);
    // The global health lock reaches the buildings the observer lists.
    HealthManager::SetBuildingList([]() -> const Utility::EntitySmartVector* {
        const BuildingObserver* observer = BuildingObserver::Get();
        return observer ? &observer->GetBuildings() : nullptr;
    });
    // A resurrection looks among the buildings for a guild, and the raised unit comes out of its door.
    InstallGraveBuildingQueries({[]() -> const Utility::EntitySmartVector* {
                                     const BuildingObserver* observer = BuildingObserver::Get();
                                     return observer ? &observer->GetBuildings() : nullptr;
                                 },
                                 [](const xEntity::eEntity* building) -> const xBone::eBone* {
                                     const Building* extender = Building::FromEntity(building);
                                     return extender ? extender->GetCurrentStructureBone() : nullptr;
                                 }});
    Utility::RegisterSceneExtender<ProhibitedBuildingsZones>(0);
    Utility::RegisterEntityExtender<Upgrades>();
    // The buildings' daily income.
    Utility::RegisterEntityExtender<TreasuresGenerator>();
    Utility::RegisterSceneExtender<UpgradesLimitations>(1);
    // The buildings' four tunables class themselves as simulation on their first read.
    Building::CanBeAttackedPercent();
    Building::MagicRepairSpeed();
    Building::RepairDeltaMood();
    Utils::Brownie::UnhappyTime();
    LocalTunable(xSet::RegisterBool("zqShowGameStatisticDebugInfo", false));
    Utility::RegisterConsoleCommand<xConsole::eAtom_zqEnumAllBuildings>("zqEnumAllBuildings");
    Utility::RegisterConsoleCommand<xConsole::eAtom_zqShowCityValue>("zqShowCityValue");
    // Placing buildings: the ground under them, the conditions, the pattern and its constructor.
    BuildGround::RegisterTunables();
    RegisterBuildingConditions();
    Utility::RegisterEntityExtender<BuildAreaStorage>();
    Utility::RegisterSceneExtender<BuildingConstructor>(1);
    Utility::RegisterConsoleCommand<xConsole::eAtom_zqBuildingConstructorSetBuildingPattern>(
        "zqBuildingConstructorSetBuildingPattern");
    Utility::RegisterConsoleCommand<xConsole::eAtom_zqBuildingConstructorReleaseBuildingPattern>(
        "zqBuildingConstructorReleaseBuildingPattern");
    // What tidies a new building's site: its effects, their scene extender and the flag that keeps
    // an entity on a site.
    RegisterBuildingSpawnEffects();
    Utility::RegisterSceneExtender<BuildingSpawnEffects>(1);
    xEntity::xFlags::Register(BuildingSpawnEffect_EntityPreparer::BACKGROUND_FLAG, 8);
    // The level editor's page of the prohibited zones; the record lists itself while it lives, so
    // it is made once, on the first registration.
    static const xSceneControl::ePanelEditorInfo zoneBar(
        "mission_editor", ZoneManagerBar::NAME, std::string("mission_editor/") + ZoneManagerBar::NAME,
        [] { return static_cast<xUi::eDialog*>(new ZoneManagerBar(ZoneManagerBar::NAME)); }, 8.0f);
}

}  // namespace Game
