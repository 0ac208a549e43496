#pragma once
// The game's application object: the engine's main loop with the game's start-up, frame and
// shut-down, the owner of the global managers and data bases from start-up to shut-down.
//
// So far it owns the infrequent-update manager, the profile manager, the campaigns manager, the
// unit actions data base, the unit parameter table, the inventions, the perks, the visor factory, the emotions
// table, the visual patches and the sound objects (the catalogue of play lists, the ducking mixer and the music
// player): Init creates them among the global objects (new ones replace any earlier ones) and
// installs them as the Instance() of their classes; Done saves the profiles and deletes the two
// managers, the destructor the rest.
// The tables are created empty; the start-up loads them.
// The console logger is made with the application and goes with it: while it lives the console's
// text also goes into the debug log.
//
// The frame: RunFrame hands the frame's milliseconds (from the engine's frame clock, held to
// 1..100) to Quant. Quant asks the multiplayer library how far the game may go (nothing advances
// when it grants none), holds a step to 70 ms, advances the scene and sends the per-frame tick
// 7000063 with the step in seconds; the duration between the ends of two unpaused quanta is kept
// for the library's next grant. A change of the main window's focus sends event 19 once.
#include <cstdint>
#include <memory>

#include "engine/app/Application.h"
#include "engine/core/CRC.h"
#include "engine/core/ErrorHandler.h"
#include "engine/core/EventData.h"

namespace GameStates {
class StateManager;
}

namespace Game {

class CampaignsManager;
class ConsoleLogger;
class CSSDataBase;
class Trajectories;
class VisorFactory;
class InfrequentQuantManager;
class PerksDB;
class GlobalSpawnProgramsDB;
class ArtefactsDB;
class ElixirsDB;
class EnchantsDB;
class InventionsDB;
class VisualPatchesDB;
class ProfileManager;
class RPGParamsDB;
namespace UnitActions {
class ActionsDB;
}
namespace AI {
class EmotionsDB;
}
namespace Sound {
class DuckingMixer;
class GlobalSoundDesc;
class ZQMusic;
}  // namespace Sound

// The data of event 19: whether the main window has the focus now.
class FocusEventData : public eEventData {
public:
    explicit FocusEventData(bool focus);
    const char* ClassName() const override { return "class Game::FocusEventData"; }
    bool focus;
};

// The application is also the engine's error handler while it lives: every report goes to the
// console (and so to the debug log) as the engine writes it, and a report of an error, not a
// warning, also to the error log's file "ZQ_Error.log", so that the failures the loaders and the
// game report are found there with the failed checks and fatal errors.
class Application : public xApp::eApplication, public xDebug::eErrorHandler {
public:
    // The single application object, made on first use and kept for the process.
    static Application& Instance();

    Application();
    ~Application() override;

    // The engine's initialisation, then the global objects.
    void Init() override;
    // The global objects alone, in the order the start-up needs them. Until the game's main loop
    // runs, the host calls it before its start-up steps.
    void CreateGlobalObjects();

    // One pass of the main loop; false once the application is asked to quit.
    bool RunFrame() override;
    // Advances the game by at most 70 ms of what the multiplayer library grants.
    void Quant(unsigned milliseconds) override;
    // The multiplayer library's in-quant call (13064), a loaded scene's location sent on to the
    // minimap as 7000185 (13085), the library's error reports shown to the player unless a login
    // window, which shows them itself, is on top (7100042).
    void HandleEvent(const eEvent& event) override;
    void OnErrorMsgAfter(const xDebug::eReport& report) override;
    void SetupRC() override;
    void SetupSkipExts() override;

    // Seconds between the ends of the last two unpaused quanta (0.02 after Init).
    float LastQuantDuration() const { return m_lastQuantDuration; }
    // Set by the start-up; the next frame starts the engine's file cache thread once.
    void WantCacheThread() { m_cacheThreadWanted = true; }
    bool CacheThreadStarted() const { return m_cacheThreadStarted; }

    GameStates::StateManager* GetStateManager() const { return m_stateManager.get(); }
    // Made with the application: the console's text goes on into the debug log while it lives. An
    // output put before it in the console's chain hands its texts on to it.
    ConsoleLogger* GetConsoleLogger() const { return m_consoleLogger.get(); }

    // The shut-down: the profiles are saved (the list and the active profile; files that could not
    // be read at start-up are left as they are), then the managers go.
    void Done() override;
    void ReleaseGlobalObjects();

    InfrequentQuantManager* GetInfrequentQuantManager() const { return m_infrequentQuantManager.get(); }
    // The players' profiles; made before the campaigns manager, empty until the start-up loads it.
    ProfileManager* GetProfileManager() const { return m_profileManager.get(); }
    // Empty until the start-up loads the campaign graph into it.
    CampaignsManager* GetCampaignsManager() const { return m_campaignsManager.get(); }
    UnitActions::ActionsDB* GetUnitActionsDB() const { return m_unitActions.get(); }
    RPGParamsDB* GetRPGParamsDB() const { return m_rpgParams.get(); }
    // The factory the vision sensors make their visors with.
    VisorFactory* GetVisorFactory() const { return m_visorFactory.get(); }
    // Empty until the start-up loads it.
    AI::EmotionsDB* GetEmotionsDB() const { return m_emotions.get(); }
    PerksDB* GetPerksDB() const { return m_perks.get(); }
    GlobalSpawnProgramsDB* GetGlobalSpawnProgsDB() const { return m_globalSpawnPrograms.get(); }
    // The sound objects, made empty; the start-up step "Loading common sounds..." fills them.
    Sound::GlobalSoundDesc* GetGlobalSoundDesc() const { return m_globalSoundDesc.get(); }
    Sound::DuckingMixer* GetDuckingMixer() const { return m_duckingMixer.get(); }
    Sound::ZQMusic* GetMusic() const { return m_music.get(); }
    CSSDataBase* GetCSSDataBase() const { return m_cssDataBase.get(); }
    Trajectories* GetTrajectories() const { return m_trajectories.get(); }
    // The item tables, empty until the start-up loads them after the perks.
    ArtefactsDB* GetArtefactsDB() const { return m_artefacts.get(); }
    ElixirsDB* GetElixirsDB() const { return m_elixirs.get(); }
    EnchantsDB* GetEnchantsDB() const { return m_enchants.get(); }
    // Empty until the start-up loads it.
    InventionsDB* GetInventionsDB() const { return m_inventions.get(); }
    // Empty until the start-up reads the patches into it.
    VisualPatchesDB* GetVisualPatchesDB() const { return m_visualPatches.get(); }
    // What the multiplayer library compares between peers: the running checksum of the three
    // module files (0 until Init computes it; it stays 0 with heavy operations off or without the
    // files) and the version text of this build.
    const eCRC& GetModuleChecksum() const { return m_moduleChecksum; }
    static const char* GetVersionText() { return "1.0.p:en"; }

private:
    // Draws the frame unless the window is minimised, or inactive while the game is paused (up
    // to ten frames are skipped then when a level is on, or "zqRenderDisableFoneMainMenu" is set).
    void RenderIfNeeded(bool minimised, bool active);
    // With heavy operations allowed, the module files' running checksum, one console line
    // "CRC: <file>-><checksum>" per file (also for a file that cannot be opened).
    void LogModulesCRC();
    // The campaigns and profile managers, the sound objects and the cut-scene tables go.
    void ReleaseManagers();
    void CreateInfrequentQuantManager();
    void CreateSoundObjects();
    void ReleaseSoundObjects();

    std::unique_ptr<ConsoleLogger> m_consoleLogger;  // first made, last gone
    std::unique_ptr<GameStates::StateManager> m_stateManager;
    std::unique_ptr<InfrequentQuantManager> m_infrequentQuantManager;
    std::unique_ptr<ProfileManager> m_profileManager;
    std::unique_ptr<CampaignsManager> m_campaignsManager;
    std::unique_ptr<UnitActions::ActionsDB> m_unitActions;
    std::unique_ptr<RPGParamsDB> m_rpgParams;
    std::unique_ptr<VisorFactory> m_visorFactory;
    std::unique_ptr<AI::EmotionsDB> m_emotions;
    std::unique_ptr<PerksDB> m_perks;
    std::unique_ptr<GlobalSpawnProgramsDB> m_globalSpawnPrograms;
    std::unique_ptr<Sound::GlobalSoundDesc> m_globalSoundDesc;
    std::unique_ptr<Sound::DuckingMixer> m_duckingMixer;
    std::unique_ptr<Sound::ZQMusic> m_music;
    std::unique_ptr<CSSDataBase> m_cssDataBase;
    std::unique_ptr<Trajectories> m_trajectories;
    std::unique_ptr<ArtefactsDB> m_artefacts;
    std::unique_ptr<ElixirsDB> m_elixirs;
    std::unique_ptr<EnchantsDB> m_enchants;
    std::unique_ptr<InventionsDB> m_inventions;
    std::unique_ptr<VisualPatchesDB> m_visualPatches;
    eCRC m_moduleChecksum{};

    float m_lastQuantDuration = 0.0f;
    uint64_t m_lastQuantTime = 0;  // high-resolution ticks; 0 until the first quant
    bool m_focus = false;
    bool m_cacheThreadWanted = false;
    bool m_cacheThreadStarted = false;
    int m_skippedFrames = 0;
};

}  // namespace Game
