/*
 * Takes the program from a bare process to the main menu or the editor. OnActivate does the
 * start-up in one long call, with splash texts for the player and a timing step after nearly every
 * stage. MountResources comes early in it because the later stages read from the folders it
 * mounts. The editor switch is kept in m_editorMode, which then decides on the default profile,
 * the main page shown and the event sent. Once active, the state waits for a frame tick, and
 * ReceiveEvent hands control on.
 */
#include "Game/engine_control/GameStateInitEngine.h"

#include "Game/Spawn/Programs/GlobalSpawnProgramsDB.h"

#include <ctime>
#include <filesystem>

#include "GUI/GUIUtils/Point.h"
#include "Game/CSS/CSSDataBase.h"
#include "Game/CSS/Trajectories.h"
#include "Game/Campaigns/CampaignsManager.h"
#include "Game/EntityExtenders/EmotionsDB.h"
#include "Game/EntityExtenders/LocalizeUnitName.h"
#include "Game/GameStates/OnConsoleLoadLevel.h"
#include "Game/GameStates/StateEvent.h"
#include "Game/Inventions/InventionsDB.h"
#include "Game/InventoryItems/ArtefactsDB.h"
#include "Game/InventoryItems/ElixirsDB.h"
#include "Game/InventoryItems/EnchantsDB.h"
#include "Game/Magic/Spells.h"
#include "Game/RPG/PerksDB.h"
#include "Game/SaveLoad/ZQOptions.h"
#include "Game/Sound/LoadCommonSounds.h"
#include "Game/Units/Actions/ActionsDB.h"
#include "Game/Units/RPGParamsDB.h"
#include "Game/Units/UnitDecour.h"
#include "Game/Utility/HeavyOperation.h"
#include "Game/Utility/LocalizeHeroName.h"
#include "Game/VisualPatches/VisualPatchesDB.h"
#include "Game/engine_control/Application.h"
#include "Game/engine_control/GamePreloadManager.h"
#include "Game/gui/InitGUI.h"
#include "Game/gui/guiMainPage.h"
#include "Game/gui/interface/FindMouseDevice.h"
#include "Game/gui/interface/windows/GameWindowMenus.h"
#include "Game/guiInterfacesImpl/GUI_ZOR_Mouse.h"
#include "Game/user/ProfileManager.h"
#include "StdLibrary/IO/IStreamIn.h"
#include "StdLibrary/Std/Assert.h"
#include "StdLibrary/Std/CommandLine.h"
#include "StdLibrary/Std/LogPrefix.h"
#include "StdLibrary/Std/LogStream.h"
#include "StdLibrary/Std/StartupTimer.h"
#include "engine/app/DataFolder.h"
#include "engine/app/ProcessCommandLine.h"
#include "engine/app/Window.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/core/GlobalModule.h"
#include "engine/core/Random.h"
#include "engine/core/SetRegistry.h"
#include "engine/entity/Flags.h"
#include "engine/io/Repository.h"
#include "engine/platform/Clock.h"
#include "engine/platform/ProfileFolder.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Fog.h"
#include "engine/render/Screen.h"
#include "engine/script/Console.h"
#include "engine/ui/Cursor.h"
#include "engine/ui/Desktop.h"
#include "engine/ui/Hid.h"
#include "gamestates/EventSubscription.h"

namespace GameStates {

namespace {

constexpr int EV_APP_INITIALIZED = 7000066;
constexpr int FOG_MAP_SIZE = 256;
// The sum of the Win32 bits 0xC00000, 0x80000 and 0x20000. The sizing border (0x40000) and the
// maximise box (0x10000) are left out, so the window's frame offers no resizing.
constexpr uint32_t MAIN_WINDOW_STYLE = 0xCA0000;  // caption, system menu, minimise box

void SetSplashText(int splash, const char* text) { xApp::xMsw::SetText(splash, text); }

// No profile list, or none active: in editor mode a default profile is made and the list saved;
// then the option defaults are in force.
void LoadProfiles(Game::ProfileManager* profiles, bool editorMode) {
    // With no manager, or when Load reports success, nothing more happens here, so the option
    // defaults are applied only after a load that did not succeed.
    if (!profiles || profiles->Load()) return;
    if (editorMode) {
        profiles->AddProfile(Game::ProfileManager::DefaultProfileName());
        profiles->Save();
    }
    // Reached in both modes, and needs the options object, which OnActivate creates just before
    // calling this function.
    Game::ZQOptions::Instance()->LoadDefaults();
}

}  // namespace

// The order of the steps is part of the contract: resources before whatever reads them, the screen
// before the interface, the options before the profiles, and the tables before the preloads and
// the "initialized" event. Always returns true; a start-up that cannot go on ends in FatalError
// instead.
bool GameStateInitEngine::OnActivate(const eEvent& event) {
    STARTUP_TIMER(timer, "GameStateInitEngine");
    bool consolePlatform = false;
    {
        // Both switches are read before anything else because the mounted localization folder, the
        // interface and the profiles depend on them. The parsed line is needed only inside this
        // block.
        const StdLib::CommandLine line(xApp::GetCommandLineA().c_str());
        m_editorMode = line.HasOption("-editor", false);
        consolePlatform = line.HasOption("-xbox", false);
    }
    // The setting is compared as text and written only when it differs from "256", so a value that
    // is already right is not set again. A missing setting is passed over.
    if (xSet::eInt* fogMapSize = xRender::xFog::MapSize(); fogMapSize && fogMapSize->Text() != std::to_string(FOG_MAP_SIZE))
        fogMapSize->SetText(std::to_string(FOG_MAP_SIZE));
    State::OnActivate(event);
    STARTUP_STEP(timer, "__super::OnActivate");
    xRnd::std.SetState(static_cast<uint32_t>(std::clock()));
    // From real time, not the game's clock: the host paces that by its frames, and every unseeded
    // run would then play the same game.
    xRnd::synced.SetState(static_cast<uint32_t>(xPlatform::RealTimeCounter() / 1000000ull));
    // Done before the first window is made, so the list need not grow while the splash and main
    // windows are added.
    xApp::xMsw::All().reserve(32);
    const int splash = xApp::xMsw::Create("splash");
    STARTUP_STEP(timer, "Splash window");

    Game::Application& app = Game::Application::Instance();
    SetSplashText(splash, "Mounting resources...");
    MountResources(consolePlatform);
    STARTUP_STEP(timer, "MountResources");
    SetSplashText(splash, "Creating D3D...");
    xRender::screen.Create();
    STARTUP_STEP(timer, "Creating D3D");
    SetSplashText(splash, "Initializing GUI...");
    try {
        Game::InitGUI(consolePlatform ? 1 : 0);
    } catch (const std::exception& error) {
        // The text is the message, never a format.
        StdLib::FatalError("%s", error.what());
    }
    STARTUP_STEP(timer, "InitGUI");
    SetSplashText(splash, "Preparing...");
    // The registry is initialised before the "startup" script is executed, and the main window is
    // made only after both.
    app.InitRegistry(false);
    STARTUP_STEP(timer, "Init global registry");
    xConsole::ExecFile("startup");
    STARTUP_STEP(timer, "startup exec");
    SetSplashText(splash, "Init screen...");
    const int mainWindow = xApp::xMsw::Create("std");
    // The style is set only if the window's record is found. The record is looked up by id again
    // further down rather than held as a pointer across all the loading.
    if (xApp::xMsw::eWindow* record = xApp::xMsw::Find(mainWindow)) record->style = MAIN_WINDOW_STYLE;
    xApp::xMsw::SetText(mainWindow, "Tarvane 2");
    STARTUP_STEP(timer, "main window");
    SetSplashText(splash, "Creating HID...");
    // The devices are added before the check below, which looks for a mouse and centres the
    // pointer when there is none: on a 1280 by 1024 screen, at 640, 512.
    xHid::Add("dx_mouse");
    xHid::Add("dx_keyboard");
    xHid::Add("gamepad");
    // Without a mouse the interface's own pointer starts in the middle of the screen.
    if (!Game::Ui::FindMouseDevice())
        Game::GUI_ZOR_Mouse::Instance().SetCursorPosition(GUI::Point{xRender::screen.Width() / 2, xRender::screen.Height() / 2});
    STARTUP_STEP(timer, "xHid");
    SetSplashText(splash, "Creating modules...");
    GlobalCreate("app");
    STARTUP_STEP(timer, "GlobalCreate(app)");
    SetSplashText(splash, "Loading common textures...");
    xRender::xBitmap::GroupLoadFolder("/texture/groups/default");
    STARTUP_STEP(timer, "Common textures");
    SetSplashText(splash, "Loading common sounds...");
    Game::Sound::LoadCommonSounds();
    STARTUP_STEP(timer, "Common sounds");
    SetSplashText(splash, "Loading campaigns...");
    app.GetCampaignsManager()->LoadCampaignGraph();
    STARTUP_STEP(timer, "CampaignManager");
    // Must precede LoadProfiles, which may call LoadDefaults on the options instance.
    Game::ZQOptions::Create();
    STARTUP_STEP(timer, "Init options");
    SetSplashText(splash, "Loading profiles...");
    LoadProfiles(app.GetProfileManager(), m_editorMode);
    STARTUP_STEP(timer, "profileManager");
    SetSplashText(splash, "Loading unit actions...");
    // From here on most tables follow one pattern: a splash text, the load, then a timing step. A
    // new table should keep to it, so that its cost shows up separately and is not counted in its
    // neighbour's step.
    app.GetUnitActionsDB()->Load();
    STARTUP_STEP(timer, "GetUnitActionsDB");
    SetSplashText(splash, "Loading RPG parameters...");
    app.GetRPGParamsDB()->Load();
    STARTUP_STEP(timer, "GetRPGParamsDB");
    SetSplashText(splash, "Loading spells...");
    Game::Magic::LoadMagicData();
    STARTUP_STEP(timer, "InitGlobalSpellLibrary");
    SetSplashText(splash, "Loading unit decor...");
    Game::UnitDecour::Instance().Load();
    STARTUP_STEP(timer, "UnitDecour");
    Game::Ui::LoadDynamicMenus();
    STARTUP_STEP(timer, "LoadDynamicGUIOnce");
    SetSplashText(splash, "Loading inventions...");
    app.GetInventionsDB()->Load();
    STARTUP_STEP(timer, "GetInventionsDB");
    SetSplashText(splash, "Loading perks...");
    app.GetPerksDB()->Load();
    STARTUP_STEP(timer, "GetPerksDB");
    SetSplashText(splash, "Loading elixirs...");
    app.GetElixirsDB()->Load();
    STARTUP_STEP(timer, "GetElixirsDB");
    SetSplashText(splash, "Loading artefacts...");
    app.GetArtefactsDB()->Load();
    STARTUP_STEP(timer, "GetArtefactsDB");
    SetSplashText(splash, "Loading enchants...");
    app.GetEnchantsDB()->Load();
    STARTUP_STEP(timer, "GetEnchantsDB");
    SetSplashText(splash, "Loading emotions ...");
    app.GetEmotionsDB()->Load();
    STARTUP_STEP(timer, "GetEmotionsDB");
    SetSplashText(splash, "Loading global spawn settings...");
    app.GetGlobalSpawnProgsDB()->Load();
    STARTUP_STEP(timer, "GetGlobalSpawnProgsDB");
    SetSplashText(splash, "Loading css data base...");
    app.GetCSSDataBase()->Rebuild();
    STARTUP_STEP(timer, "GetGlobalCSSDataBase");
    SetSplashText(splash, "Loading camera trajectories data base...");
    app.GetTrajectories()->Load();
    STARTUP_STEP(timer, "GetTrajectoriesDB");
    SetSplashText(splash, "Loading visual patches data base...");
    {
        Game::VisualPatchesDB* patches = app.GetVisualPatchesDB();
        // This table is loaded in two halves: Load hands over a stream, and Parse reads it. The
        // block owns the stream and releases it as soon as parsing is done.
        const std::unique_ptr<StdLib::IStreamIn> stream = patches->Load();
        patches->Parse(*stream);
    }
    STARTUP_STEP(timer, "GetVisualPatchesDB");
    SetSplashText(splash, "Ready...");
    // The main window is activated before the splash is destroyed, so the program is not left
    // without a window between the two calls.
    xApp::xMsw::Activate(mainWindow);
    xApp::xMsw::Destroy(splash);
    STARTUP_STEP(timer, "Setup windows");
    xUi::Init();
    STARTUP_STEP(timer, "xUi::Init");
    // A first showing, always in non-editor form. The page is shown again with the real mode after
    // the "zqStartup" script has run.
    Game::guiMainPage::ShowMainPage(false);
    STARTUP_STEP(timer, "Show main page");
    // Without a localizer the hero names are skipped, but the unit upgrades below are still
    // collected.
    if (Localization::LocalizerText* localizer = Game::GetLocalizerText())
        Utility::LocalizeHeroName::Instance().CalculateHeroInfo(*localizer);
    // Hero types without names of their own borrow those of the type their upgrade starts from.
    Game::LocalizeUnitName::CollectUnitUpgrades();
    STARTUP_STEP(timer, "CalculateHeroInfo");
    xHid::Reset();
    STARTUP_STEP(timer, "Reset HID");
    PatchDontStoreSkeletonState();
    STARTUP_STEP(timer, "PatchZorDontStoreFlag");
    // RunPreload checks the same switch itself. Checking it here as well keeps a
    // "GamePreloadManager" step out of the timings when nothing was preloaded.
    if (Game::IsHeavyOperationAllowed()) {
        Game::GamePreloadManager::RunPreload();
        STARTUP_STEP(timer, "GamePreloadManager");
    }
    // Sent only after the tables, the interface and the preloads are done, so that handlers can
    // rely on them. It still comes ahead of the "zqStartup" script.
    eEvent(EV_APP_INITIALIZED, nullptr, "evAppInitialized").Send();
    STARTUP_STEP(timer, "evAppInitialized().Send()");
    const xApp::xMsw::eWindow* record = xApp::xMsw::Find(mainWindow);
    // Announces the window's present state: 1 when its record exists and is marked active, and 0
    // both for an inactive window and for one no longer found.
    eEvent(xApp::EV_MAIN_WINDOW_ACTIVE, std::make_unique<xApp::eActiveEventData>(record && record->active ? 1 : 0)).Send();
    xConsole::ExecFile("zqStartup");
    STARTUP_STEP(timer, "zqStartup exec");
    Game::guiMainPage::ShowMainPage(m_editorMode);
    STARTUP_STEP(timer, "StartupSetEditorMode");
    // The cursor is turned on only if the setting exists as a boolean and reads "1"; otherwise it
    // is left as it was.
    if (const xSet::eAbstract* cursor = xSet::Search("zqprogramCursor", xSet::eType::Bool); cursor && cursor->Text() == "1")
        xUi::xCursor::Show(1);
    STARTUP_STEP(timer, "cursor");
    STARTUP_END(timer);
    // Asked for last, when the timed loading is over.
    app.WantCacheThread();
    return true;
}

// A tick moves the game on to the editor or the main menu. If the state is not active, the tick is
// reported as an error, yet the event is still sent. A load-level request outside editor mode is
// ignored.
bool GameStateInitEngine::ReceiveEvent(const eEvent& event) {
    if (event.Id() == EVENT_QUANT) {
        if (!IsActive()) xDebug::Error(".\\GameStates\\states\\GameStateInitEngine", 155, "Achtung!");
        if (m_editorMode)
            evEditor.Send();
        else
            evBackToMainMenu.Send();
    } else if (event.Id() == EVENT_CONSOLE_LOAD_LEVEL && m_editorMode) {
        OnConsoleLoadLevel(event);
    }
    return false;
}

// These are the two events ReceiveEvent acts on; a new branch there needs its subscription here.
void GameStateInitEngine::Subscribe(EventSubscription& subscription) {
    subscription.Subscribe(EVENT_QUANT);
    subscription.Subscribe(EVENT_CONSOLE_LOAD_LEVEL);
}

void GameStateInitEngine::OnDeactivate() { State::OnDeactivate(); }

// Works in three stages: probe for a source, mount the folders in a fixed order, then let the
// application mount its own resources. OnActivate calls it before creating the screen.
void GameStateInitEngine::MountResources(bool consolePlatform) {
    bool loadFromDVD = false;
    bool loadFromHDD = false;
    // The disc is probed first, and the hard disk only if that fails, so at most one flag becomes
    // true. The flags feed the log line and the fatal check; the mounting below is the same for
    // either source.
    if (xApp::ProbeFile("CdRom0:\\resource\\resource.pak")) {
        loadFromDVD = true;
    } else {
        // One hit is enough, so the probing stops at the first file found.
        for (const char* probe : {"resource\\resource.pak", "resource\\Folders.xml", "resource\\Folders.bin"}) {
            if (xApp::ProbeFile(probe)) {
                loadFromHDD = true;
                break;
            }
        }
    }
    StdLib::LogStream() << LOG_PREFIX("Startup") << "Selecting source: loadFromDVD=" << (loadFromDVD ? 1 : 0)
                        << " loadFromHDD=" << (loadFromHDD ? 1 : 0) << std::endl;
    if (!loadFromDVD && !loadFromHDD) StdLib::FatalError("Cannot find any game resources!");
    // Chosen once and used for both the texts and the sounds, so the two come from the same set.
    const std::string localization = consolePlatform ? "localization_xbox" : "localization";

    xApp::eApplication& app = Game::Application::Instance();
    STARTUP_TIMER(timer, "MountResources from HDD");
    app.MountFolder("resource.std", false);
    STARTUP_STEP(timer, "resource.std");
    app.MountFolder("resource.editor", false);
    STARTUP_STEP(timer, "resource.editor");
    app.MountFolder(xIo::ProfilePath() + "/user_content", false);
    STARTUP_STEP(timer, "user_content");
    app.MountFolder(localization + "\\texts", false);
    STARTUP_STEP(timer, "localization");
    app.MountFolder("resource", true);
    STARTUP_STEP(timer, "resource");
    // Absent sound folders are skipped: the repository mounts what exists.
    for (const auto& [folder, resource] : {std::pair<std::string, const char*>{localization + "\\sound\\2d", "/music"},
                                           std::pair<std::string, const char*>{localization + "\\sound\\3d", "/sound"}}) {
        const std::string path = xApp::ResolveDataPath(folder);
        std::error_code error;
        // The error code overload makes a missing or unreadable path count as "not a directory"
        // instead of throwing. With the normal set, "localization\sound\2d" is mounted as "/music"
        // and "localization\sound\3d" as "/sound".
        if (std::filesystem::is_directory(path, error)) xIo::xRepository::Mount(path, resource);
    }
    STARTUP_STEP(timer, "resource.loc_sound");
    app.MountResources();
    STARTUP_STEP(timer, "app->MountResources");
    STARTUP_END(timer);
}

void GameStateInitEngine::PatchDontStoreSkeletonState() {
    for (int id = 0; id < xEntity::xFlags::Count(); ++id) {
        if (xEntity::xFlags::Name(id) != "dont_store_skeleton_state") continue;
        // The bit is added with OR, so the flag's other options survive: options 5 become 13, and
        // options that already hold the bit stay the same.
        xEntity::xFlags::SetOptions(id, xEntity::xFlags::Options(id) | xEntity::xFlags::OPTION_DONT_STORE);
        return;
    }
}

}  // namespace GameStates
