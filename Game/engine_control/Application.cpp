/*
 * Carries the game from start-up through its frames to shut-down on top of the engine's
 * application class. Init brings up the engine, creates the managers and tables and installs them
 * behind their classes' Instance(), then builds the state tree and sends the start-up event.
 * RunFrame handles messages and input, gives a clamped frame time to Quant, which lets the
 * multiplayer library decide the step, and draws afterwards. m_lastQuantDuration and
 * m_lastQuantTime carry the timing from one quantum to the next. Done takes everything down in a
 * fixed order, and its release helpers can run again because they work on members that may already
 * be empty.
 */
#include "Game/engine_control/Application.h"

#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/Windows/LogicWindow.h"
#include "GUI/SystemLevel/Windows/SystemMessage.h"
#include "Game/AI/Vision/VisorFactory.h"
#include "Game/CSS/CSSDataBase.h"
#include "Game/CSS/Trajectories.h"
#include "Game/Campaigns/CampaignsManager.h"
#include "Game/EntityExtenders/EmotionsDB.h"
#include "Game/GameStates/LocationEventData.h"
#include "Game/GameStates/StateEvent.h"
#include "Game/Inventions/InventionsDB.h"
#include "Game/InventoryItems/ArtefactsDB.h"
#include "Game/InventoryItems/ElixirsDB.h"
#include "Game/InventoryItems/EnchantsDB.h"
#include "Game/RPG/PerksDB.h"
#include "Game/SaveLoad/ZQOptions.h"
#include "Game/SceneExtenders/InfrequentQuantManager.h"
#include "Game/Sound/DuckingMixer.h"
#include "Game/Sound/GlobalSoundDesc.h"
#include "Game/Sound/ZQMusic.h"
#include "Game/Spawn/Programs/GlobalSpawnProgramsDB.h"
#include "Game/Units/Actions/ActionsDB.h"
#include "Game/Units/RPGParamsDB.h"
#include "Game/Utility/FrameTickEventData.h"
#include "Game/Utility/HeavyOperation.h"
#include "Game/Utility/StringEventData.h"
#include "Game/VisualPatches/VisualPatchesDB.h"
#include "Game/engine_control/ConsoleLogger.h"
#include "Game/engine_control/FileCRC.h"
#include "Game/engine_control/GameStateTree.h"
#include "Game/gui/InitGUI.h"
#include "Game/gui/interface/windows/GamePauseFlag.h"
#include "Game/gui/interface/windows/minimap/Minimap.h"
#include "Game/user/ProfileManager.h"
#include "StdLibrary/Std/LogManager.h"
#include "StdLibrary/Std/StartupTimer.h"
#include "engine/app/Window.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Event.h"
#include "engine/core/HRTime.h"
#include "engine/core/Scheduler.h"
#include "engine/core/SetRegistry.h"
#include "engine/io/CacheThread.h"
#include "engine/io/Repository.h"
#include "engine/net/Multiplayer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Manager.h"
#include "engine/scene/QuantControl.h"
#include "engine/scene/Scene.h"
#include "engine/script/Console.h"
#include "engine/ui/CameraControl.h"
#include "engine/ui/Desktop.h"
#include "engine/ui/Hid.h"
#include "gamestates/StateManager.h"

namespace Game {

namespace {

constexpr int EV_MULTIPLAYER_ERROR = 7100042;  // data: the report's text
constexpr int EV_SCENE_LOADED = 13085;
constexpr int EV_IN_QUANT = 13064;
constexpr int EV_MINIMAP_LOCATION = 7000185;   // data: LocationEventData, the loaded scene's location
constexpr int EV_FOCUS = 19;                   // data: eBoolEventData, the new focus
constexpr unsigned MAX_FRAME_MS = 100;
constexpr int MAX_STEP_MS = 70;
// Compared with > after the increment, so the counter values 1 to 10 may skip drawing and 11 is
// the first that draws regardless.
constexpr int SKIPPED_FRAMES_DRAWN_AFTER = 10;
// The modules peers compare, looked up in the current directory: the engine's scene library, the
// game library and the multiplayer library. A build that links them into the program has none of
// these files and keeps the checksum 0.
constexpr const char* MODULE_FILES[] = {"libengine_scene.so", "libtarvane.so", "libengine_net.so"};
constexpr const char* SPLASH_NAME = "localization\\texts\\Pansiel\\Textures\\splashscreen.bmp";

// With no quant control in place the scene counts as running.
bool SceneQuantPaused() {
    const xScene::eQuantControl* control = xScene::eQuantControl::Get();
    return control && control->Paused();
}

// The text of an event whose data is a string (the multiplayer library's reports).
std::string EventText(const eEvent& event) {
    // The cast gives null both for an event without data and for data of another class; either way
    // the caller gets an empty text.
    if (const auto* text = dynamic_cast<const StringEventData*>(event.Data())) return text->Text();
    return {};
}

}  // namespace

// The object is made on the first call and nothing here deletes it, so the shut-down work has to
// happen in Done and cannot wait for the destructor.
Application& Application::Instance() {
    // Kept to the end of the process: objects destroyed at exit may still reach it.
    static Application* instance = new Application;
    return *instance;
}

Application::Application() : m_consoleLogger(std::make_unique<ConsoleLogger>()) {}

FocusEventData::FocusEventData(bool f) : focus(f) {}

void Application::OnErrorMsgAfter(const xDebug::eReport& report) {
    if (report.kind != xDebug::eReport::eKind::Error) return;
    // The error log's file alone: the console line of the report is in the debug log already. After
    // the logs closed at exit there is no file to write to.
    if (LogManager::FileOutput* file = LogManager::GetFileOutput(LogManager::ErrorChannel))
        file->Write((report.Line() + "\r\n").c_str());
}

// The manager leaves InfrequentQuantManager::Instance() as it goes; the tables are uninstalled here.
Application::~Application() {
    // The body runs before the members are destroyed, so the tables below are uninstalled while
    // they still exist. Each comparison leaves Instance() alone if another object has been
    // installed since. After Done the sound pointers are already empty and this call has nothing
    // left to delete.
    ReleaseSoundObjects();
    if (UnitActions::ActionsDB::Instance() == m_unitActions.get()) UnitActions::ActionsDB::SetInstance(nullptr);
    if (RPGParamsDB::Instance() == m_rpgParams.get()) RPGParamsDB::SetInstance(nullptr);
    if (VisorFactory::Instance() == m_visorFactory.get()) VisorFactory::SetInstance(nullptr);
    if (AI::EmotionsDB::Instance() == m_emotions.get()) AI::EmotionsDB::SetInstance(nullptr);
    if (InventionsDB::Instance() == m_inventions.get()) InventionsDB::SetInstance(nullptr);
    if (PerksDB::Instance() == m_perks.get()) PerksDB::SetInstance(nullptr);
    if (GlobalSpawnProgramsDB::Get() == m_globalSpawnPrograms.get()) GlobalSpawnProgramsDB::Install(nullptr);
    if (ArtefactsDB::Instance() == m_artefacts.get()) ArtefactsDB::SetInstance(nullptr);
    if (ElixirsDB::Instance() == m_elixirs.get()) ElixirsDB::SetInstance(nullptr);
    if (EnchantsDB::Instance() == m_enchants.get()) EnchantsDB::SetInstance(nullptr);
    if (VisualPatchesDB::Instance() == m_visualPatches.get()) VisualPatchesDB::SetInstance(nullptr);
}

void Application::Init() {
    STARTUP_TIMER(timer, "Application::Init()");
    // Stands in for a measured duration until a quantum has run: the first Quant reports 20 ms to
    // the multiplayer library.
    m_lastQuantDuration = 0.02f;
    m_lastQuantTime = 0;
    // Done ahead of the engine's Init so that the setting already holds the game's picture when
    // that runs. If the setting does not exist, nothing is changed.
    if (xSet::eAbstract* splash = xSet::Search("g_splash_name", xSet::eType::String); splash && splash->Text() != SPLASH_NAME)
        splash->SetText(SPLASH_NAME);
    STARTUP_STEP(timer, "Loading splash");
    xApp::eApplication::Init();
    STARTUP_STEP(timer, "init parent APP");
    // These ids match the cases in HandleEvent; a new case there needs its own SetHandler here.
    SetHandler(EV_MULTIPLAYER_ERROR, true);
    SetHandler(EV_SCENE_LOADED, true);
    SetHandler(EV_IN_QUANT, true);
    STARTUP_STEP(timer, "subscribe messages");
    CreateGlobalObjects();
    STARTUP_STEP(timer, "Global objects constructors");
    // The state tree is built after the global objects, so they are installed by then, and before
    // evStartup goes out, so the states exist when it is sent.
    m_stateManager = std::make_unique<GameStates::StateManager>();
    m_stateManager->Init(GameStates::BuildGameStateTree());
    STARTUP_STEP(timer, "stateManager->Init");
    GameStates::evStartup.Send();
    STARTUP_STEP(timer, "evStartup().Send()");
    LogModulesCRC();
    STARTUP_STEP(timer, "CRC calculation");
    STARTUP_END(timer);
}

void Application::LogModulesCRC() {
    // Leaving here keeps m_moduleChecksum at its initial value.
    if (!IsHeavyOperationAllowed()) return;
    // Not reset between files: the lines show the checksum of the first module, of the first two,
    // and of all three; the last is the one the multiplayer library compares.
    for (const char* module : MODULE_FILES) {
        // The member is also the running value, so a second call of this method would continue
        // from the first one's result; Init calls it once.
        CalculateFileCRC(module, m_moduleChecksum);
        xConsole::eWriter(xConsole::MODE_NORMAL) << "CRC: " << module << "->" << m_moduleChecksum.ToString() << xConsole::endl;
    }
}

bool Application::RunFrame() {
    // Without a window record both flags are false: the frame is treated as unfocused but not
    // minimised.
    const xApp::xMsw::eWindow* main = xApp::xMsw::Find(xRender::screen.Window());
    const bool minimised = main && main->minimised;
    const bool active = main && main->active;
    KickScreenSaver(active);
    ProcessMessages(active);
    // The stand-in has one window record for the main window: its active flag is the focus.
    if (active != m_focus) {
        // Stored before the event is sent, so the change is already recorded while handlers run.
        // m_focus starts as false, so the first focused frame sends the event too.
        m_focus = active;
        eEvent(EV_FOCUS, std::make_unique<FocusEventData>(active)).Send();
    }
    xUi::Update();
    xHid::Update();
    xConsole::Update();
    const unsigned elapsed = Clock().NextFrame();
    // The scheduler gets the real elapsed time, before the clamp below.
    if (auto* scheduler = eScheduler::Get()) scheduler->CheckUp(static_cast<float>(elapsed) / 1000.0f);
    // For a frame of 250 ms the scheduler sees 0.25 s, while Quant gets 100 and the camera 0.1 s;
    // an elapsed time of 0 becomes 1.
    const unsigned ms = elapsed < 1 ? 1 : (elapsed > MAX_FRAME_MS ? MAX_FRAME_MS : elapsed);
    Quant(ms);
    xSceneControl::UpdateCamera(static_cast<float>(ms) / 1000.0f);
    RenderIfNeeded(minimised, active);
    // The started flag is never cleared here, so asking again later does not start a second
    // thread. The start waits until the frame has been through its drawing step.
    if (m_cacheThreadWanted && !m_cacheThreadStarted) {
        m_cacheThreadStarted = true;
        xIo::RunCacheThread();
    }
    // Tested last, so a quit requested during the frame still lets that frame finish.
    return !QuitRequested();
}

void Application::RenderIfNeeded(bool minimised, bool active) {
    if (minimised) return;
    // The game's pause flag, which the main game window's pause panel keeps (never in multiplayer).
    if (active || !Ui::IsGamePaused()) {
        // The count goes back to 0 on an unfocused frame with the game unpaused; focused and
        // minimised frames leave it as it is.
        if (!active) m_skippedFrames = 0;
        RenderScreen();
        return;
    }
    // Inactive and paused: the counter runs on for the whole pause.
    if (++m_skippedFrames > SKIPPED_FRAMES_DRAWN_AFTER) {
        RenderScreen();
        return;
    }
    // A scene with a location means a level is loaded, and its frame is skipped. Without one the
    // setting below decides, and the frame is drawn unless that is "1".
    if (xScene::eScene::the && !xScene::eScene::the->Location().Empty()) return;
    const xSet::eAbstract* noBackground = xSet::Search("zqRenderDisableFoneMainMenu", xSet::eType::Bool);
    if (noBackground && noBackground->Text() == "1") return;
    RenderScreen();
}

void Application::Quant(unsigned milliseconds) {
    // The library gets this frame's time and the last measured duration, both in whole
    // milliseconds, and returns how far the game may advance.
    int step = Multiplayer::Update(static_cast<int>(milliseconds), static_cast<int>(m_lastQuantDuration * 1000.0f));
    // A refused frame leaves m_lastQuantTime untouched, so the waiting time becomes part of the
    // next measured duration.
    if (step <= 0) return;
    // Without this the first duration would be measured from tick 0 instead of from the start of
    // this quantum.
    if (m_lastQuantTime == 0) m_lastQuantTime = eHRTimeImpl::Current();
    // The excess is dropped and not carried over: a grant of 100 advances the game by 70 ms, and
    // the tick event below then carries 0.07.
    if (step > MAX_STEP_MS) step = MAX_STEP_MS;
    // The engine's quant keeps the "sound" extender going while the scene's quant is paused.
    xApp::eApplication::Quant(static_cast<unsigned>(step));
    eEvent(GameStates::EVENT_QUANT, std::make_unique<FrameTickEventData>(static_cast<float>(step) * 0.001f)).Send();
    const uint64_t now = eHRTimeImpl::Current();
    // Asked after the quantum and its event, so a pause that began during them already counts.
    // While paused, the last measured duration is kept.
    if (!SceneQuantPaused())
        m_lastQuantDuration = static_cast<float>(eHRTimeImpl::ToSecond(eHRTimeImpl::Difference(now, m_lastQuantTime)));
    // Moved on even while paused, so a pause does not inflate the next duration. With paused
    // quanta ending at 10.03 s and 10.06 s and an unpaused one at 10.09 s, the result is 0.03 s,
    // not the length of the pause.
    m_lastQuantTime = now;
}

void Application::HandleEvent(const eEvent& event) {
    // The engine's own handling comes first, for all events, including those the switch ignores.
    xApp::eApplication::HandleEvent(event);
    switch (event.Id()) {
        case EV_IN_QUANT: Multiplayer::UpdateInQuant(); break;
        case EV_SCENE_LOADED:
            // The minimap loads its picture for the loaded scene's location.
            Minimap::Instance();
            // With no current scene there is no location to pass on, and the event is not sent.
            if (xScene::eScene::the)
                eEvent(EV_MINIMAP_LOCATION, std::make_unique<LocationEventData>(xScene::eScene::the->Location())).Send();
            break;
        case EV_MULTIPLAYER_ERROR: {
            // The login windows show such reports themselves.
            const GUI::LogicWindow* top = GUI::Application::Instance().GetTopWindow();
            // With no top window the name is empty, matches neither login window, and the message
            // is shown.
            const std::string topName = top ? top->GetName() : std::string();
            if (topName == "SERVER_NAME_POPUP" || topName == "LOGIN_POPUP") break;
            GUI::ShowLocalizedSystemMessage(EventText(event).c_str(), "#uiTitleError", nullptr);
            break;
        }
        default: break;
    }
}

void Application::SetupRC() {
    RC.Add("sprite.gui_cache", xRender::OP_NONE);
    xApp::eApplication::SetupRC();
    RC.Add("sprite.gui_batching", xRender::OP_NONE);
    RC.Add("fullscreen_video", xRender::L_DEBUG);
    RC.Add("gui_video", xRender::OP_NONE);
    RC.Add("pp_css_layer", xRender::OP_NONE);
    // The second argument is a name here, not a constant: zqFlagLayerFirst refers to
    // zqFlagLayerSecond, added just before it, and that one to "halo", which this method does not
    // add itself.
    RC.Add("zqFlagLayerSecond", "halo");
    RC.Add("zqFlagLayerFirst", "zqFlagLayerSecond");
}

void Application::SetupSkipExts() {
    xApp::eApplication::SetupSkipExts();
    // Inserted after the engine's setup, so it adds to whatever that call leaves in the container.
    xIo::xRepository::skip_exts.insert(".xsd");
}

// Each object is installed straight after it is made, so the constructors further down can already
// reach it through Instance(). On a repeated call the assignment builds the new object, deletes
// the old one, and SetInstance then replaces the pointer before the next object is made.
void Application::CreateGlobalObjects() {
    CreateInfrequentQuantManager();
    m_profileManager = std::make_unique<ProfileManager>();
    ProfileManager::SetInstance(m_profileManager.get());
    // Its campaigns get the game's localizer once the interface has one; until then, none.
    m_campaignsManager = std::make_unique<CampaignsManager>();
    CampaignsManager::SetInstance(m_campaignsManager.get());
    // The unit actions before the unit parameters.
    m_unitActions = std::make_unique<UnitActions::ActionsDB>();
    UnitActions::ActionsDB::SetInstance(m_unitActions.get());
    m_rpgParams = std::make_unique<RPGParamsDB>();
    RPGParamsDB::SetInstance(m_rpgParams.get());
    m_visorFactory = std::make_unique<VisorFactory>();
    VisorFactory::SetInstance(m_visorFactory.get());
    m_emotions = std::make_unique<AI::EmotionsDB>();
    AI::EmotionsDB::SetInstance(m_emotions.get());
    m_inventions = std::make_unique<InventionsDB>();
    InventionsDB::SetInstance(m_inventions.get());
    m_perks = std::make_unique<PerksDB>();
    PerksDB::SetInstance(m_perks.get());
    m_globalSpawnPrograms = std::make_unique<GlobalSpawnProgramsDB>();
    GlobalSpawnProgramsDB::Install(m_globalSpawnPrograms.get());
    CreateSoundObjects();
    m_cssDataBase = std::make_unique<CSSDataBase>();
    CSSDataBase::SetInstance(m_cssDataBase.get());
    m_trajectories = std::make_unique<Trajectories>();
    Trajectories::SetInstance(m_trajectories.get());
    m_artefacts = std::make_unique<ArtefactsDB>();
    ArtefactsDB::SetInstance(m_artefacts.get());
    m_elixirs = std::make_unique<ElixirsDB>();
    ElixirsDB::SetInstance(m_elixirs.get());
    m_enchants = std::make_unique<EnchantsDB>();
    EnchantsDB::SetInstance(m_enchants.get());
    m_visualPatches = std::make_unique<VisualPatchesDB>();
    VisualPatchesDB::SetInstance(m_visualPatches.get());
}

void Application::Done() {
    // The order matters: the cache thread is stopped before anything is taken down, and evDone is
    // sent while the scene, the interface and the state manager still exist. The sound objects go
    // before the engine's Done. The tables that ReleaseManagers does not name stay installed until
    // the destructor.
    xIo::StopCacheThread();
    if (m_profileManager) m_profileManager->Save();
    Multiplayer::Done();
    GameStates::evDone.Send();
    xScene::Close();
    xUi::Done();
    ReleaseGUI();
    ReleaseSoundObjects();
    m_stateManager.reset();
    xApp::eApplication::Done();
    ReleaseManagers();
    ZQOptions::Destroy();
}

void Application::ReleaseGlobalObjects() {
    // After Done the pointer is empty and the profiles are not saved a second time. This is the
    // counterpart of calling CreateGlobalObjects alone: no engine shut-down is involved.
    if (m_profileManager) m_profileManager->Save();
    ReleaseManagers();
}

void Application::ReleaseManagers() {
    // Both managers are uninstalled before either is deleted, so Instance() does not point at a
    // dead object. They are deleted in the reverse order of their creation. It saves nothing, so
    // callers save the profiles first.
    if (CampaignsManager::Instance() == m_campaignsManager.get()) CampaignsManager::SetInstance(nullptr);
    if (ProfileManager::Instance() == m_profileManager.get()) ProfileManager::SetInstance(nullptr);
    m_campaignsManager.reset();
    m_profileManager.reset();
    ReleaseSoundObjects();
    m_cssDataBase.reset();
    m_trajectories.reset();
}

void Application::CreateSoundObjects() {
    // Plain assignment would delete an old mixer while the old music still pointed at it;
    // releasing first keeps the music-before-mixer order on a repeated call.
    ReleaseSoundObjects();
    m_globalSoundDesc = std::make_unique<Sound::GlobalSoundDesc>();
    Sound::GlobalSoundDesc::SetInstance(m_globalSoundDesc.get());
    m_duckingMixer = std::make_unique<Sound::DuckingMixer>();
    Sound::DuckingMixer::SetInstance(m_duckingMixer.get());
    m_music = std::make_unique<Sound::ZQMusic>();
    Sound::ZQMusic::SetInstance(m_music.get());
}

// The music goes first: it points at the mixer.
void Application::ReleaseSoundObjects() {
    // May be called again after a release: the members are then empty, the resets do nothing, and
    // an Instance() installed by someone else does not match and stays.
    if (Sound::ZQMusic::Instance() == m_music.get()) Sound::ZQMusic::SetInstance(nullptr);
    m_music.reset();
    if (Sound::DuckingMixer::Instance() == m_duckingMixer.get()) Sound::DuckingMixer::SetInstance(nullptr);
    m_duckingMixer.reset();
    if (Sound::GlobalSoundDesc::Instance() == m_globalSoundDesc.get()) Sound::GlobalSoundDesc::SetInstance(nullptr);
    m_globalSoundDesc.reset();
}

void Application::CreateInfrequentQuantManager() {
    m_infrequentQuantManager = std::make_unique<InfrequentQuantManager>();
    // Installed after the assignment because an earlier manager, deleted by it, leaves Instance()
    // as it goes; the other order would let it remove the new one's entry.
    InfrequentQuantManager::SetInstance(m_infrequentQuantManager.get());
}

}  // namespace Game
