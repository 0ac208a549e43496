#include "host/Register.h"

#include "Game/AI/RegisterAI.h"
#include "Game/Buildings/RegisterBuildings.h"
#include "Game/CSS/RegisterCSS.h"
#include "Game/CameraControl/RegisterCameraControl.h"
#include "Game/Diplomacy/RegisterDiplomacy.h"
#include "Game/EntityExtenders/RegisterEntityExtenders.h"
#include "Game/EntityTrading/RegisterTrading.h"
#include "Game/FogOfWar/RegisterFogOfWar.h"
#include "Game/GameStates/RegisterGameStates.h"
#include "Game/Inventions/RegisterInventions.h"
#include "Game/InventoryItems/RegisterInventoryItems.h"
#include "Game/KingdomAI/RegisterKingdomAI.h"
#include "Game/Kingdoms/RegisterKingdoms.h"
#include "Game/Magic/RegisterMagic.h"
#include "Game/Nationality/RegisterNationality.h"
#include "Game/PlayerManagement/RegisterPlayerManagement.h"
#include "Game/QuestManagement/RegisterQuestManagement.h"
#include "Game/RPG/RegisterRPG.h"
#include "Game/SaveLoad/RegisterSaveLoad.h"
#include "Game/SceneExtenders/RegisterSceneExtenders.h"
#include "Game/Spawn/RegisterSpawn.h"
#include "Game/Sound/RegisterSound.h"
#include "Game/TriggersSystem/RegisterTriggersSystem.h"
#include "Game/Units/RegisterUnits.h"
#include "Game/VisualPatches/RegisterVisualPatches.h"
#include "Game/guiInterfacesImpl/RegisterGuiInterfacesImpl.h"
#include "Game/EntitySelect/RegisterEntitySelect.h"
#include "Game/gui/RegisterGui.h"
#include "Game/engine_control/GamePreloadManager.h"
#include "Game/Flags/RegisterFlags.h"
#include "Game/AnimatedDoll/RegisterAnimatedDoll.h"
#include "Game/TexMod/RegisterTexMod.h"
#include "Game/user/ProfileCommands.h"
#include "engine/audio/RegisterAudio.h"
#include "engine/core/RegisterCore.h"
#include "engine/dda/RegisterOptions.h"
#include "engine/pather/RegisterPather.h"
#include "engine/render/RegisterRender.h"
#include "engine/scene/RegisterScene.h"
#include "engine/script/RegisterScript.h"

namespace Host {

void Register() {
    // In the order of the subsystems: the engine core first.
    xCore::RegisterCore();
    xScript::RegisterScript();
    xDda::RegisterOptions();
    xScene::RegisterScene();
    xPather::RegisterPather();
    xRender::RegisterRender();
    xAudio::RegisterAudio();
    // The game's areas: the world model.
    Game::RegisterEntityExtenders();
    Game::RegisterSceneExtenders();
    // The kingdom bot in the place the world's scene extenders keep for it, its tunables and flag
    // where they always were.
    Game::RegisterKingdomAI();
    Game::RegisterNationality();
    // Kingdoms and trade.
    Game::RegisterPlayerManagement();
    Game::RegisterKingdoms();
    Game::RegisterDiplomacy();
    Game::RegisterTrading();
    // Units; perks, inventory and magic; buildings.
    Game::RegisterUnits();
    Game::RegisterRPG();
    Game::RegisterInventoryItems();
    Game::RegisterBuildings();
    // The unit AI.
    Game::RegisterAI();
    // Campaigns, saves, profiles and options.
    Game::RegisterSaveLoad();
    Game::RegisterProfiles();
    // Mission scripting.
    Game::RegisterTriggersSystem();
    // The application shell's after-match record, last so that the world's scene extenders keep
    // their places.
    Game::RegisterGameStates();
    // Cut scenes, the interface's render operations, the game's selection control, then the front
    // end's page and its scene extender.
    Game::RegisterCSS();
    Game::RegisterGuiInterfacesImpl();
    Game::RegisterEntitySelect();
    Game::RegisterGui();
    // The sound logic, appended so that the scene extenders before it keep their places.
    Game::RegisterSound();
    // The fog of war, appended likewise.
    Game::RegisterFogOfWar();
    // The reward flags, appended likewise.
    Game::RegisterFlags();
    // The camera controls, appended likewise.
    Game::RegisterCameraControl();
    // The item collections, appended likewise.
    Game::RegisterItemCollections();
    // The quests, their threads and banners, appended likewise.
    Game::RegisterQuestManagement();
    // The animated dolls and the tracery texture modifiers, appended likewise.
    Game::RegisterAnimatedDoll();
    Game::RegisterTexMod();
    // The spawn place finders, appended likewise.
    Game::RegisterSpawn();
    // The spells' cool-downs, then the inventions and the laboratories, appended likewise.
    Game::RegisterMagic();
    Game::RegisterInventions();
    // The visual patches' manager, appended likewise.
    Game::RegisterVisualPatches();
    // The application: its preloads, the screen-size limits, and the start-up state in the game's
    // state tree. Later start-up steps go into GameStateInitEngine::OnActivate at their place.
    Game::RegisterEngineControl();
}

}  // namespace Host
