#include "host/Startup.h"

#include <array>
#include <cstddef>

#include "Game/Campaigns/CampaignsManager.h"
#include "Game/AI/Emotions/EmotionsDB.h"
#include "Game/InventoryItems/ArtefactsDB.h"
#include "Game/InventoryItems/ElixirsDB.h"
#include "Game/InventoryItems/EnchantsDB.h"
#include "Game/RPG/PerksDB.h"
#include "Game/Units/UnitDecour.h"
#include "Game/SaveLoad/ZQOptions.h"
#include "Game/Sound/LoadCommonSounds.h"
#include "Game/Units/Actions/ActionsDB.h"
#include "Game/Units/RPGParamsDB.h"
#include "Game/CSS/CSSDataBase.h"
#include "Game/CSS/Trajectories.h"
#include "Game/engine_control/Application.h"
#include "Game/user/ProfileManager.h"
#include "StdLibrary/Std/StartupTimer.h"

namespace Host {
namespace {

struct StartupStep {
    int number;         // the step's number in the start-up sequence
    const char* label;  // the label of its line in the start-up log
    void (*run)(Game::Application& application);
};

// "Loading common sounds...": the catalogue, the audibility handler, the ducking table, the music.
void LoadCommonSounds(Game::Application&) { Game::Sound::LoadCommonSounds(); }

// "Loading campaigns..."
void LoadCampaigns(Game::Application& application) { application.GetCampaignsManager()->LoadCampaignGraph(); }

// The options object, before the profiles put theirs in force.
void CreateOptions(Game::Application&) { Game::ZQOptions::Create(); }

// "Loading profiles...": the stored active profile is activated.
// Without one the option defaults are in force.
void LoadProfiles(Game::Application& application) {
    if (!application.GetProfileManager()->Load()) Game::ZQOptions::Instance()->LoadDefaults();
}

// "Loading unit actions..."
void LoadUnitActions(Game::Application& application) { application.GetUnitActionsDB()->Load(); }

// "Loading RPG parameters..."
void LoadRPGParams(Game::Application& application) { application.GetRPGParamsDB()->Load(); }

// "Loading emotions ..."
void LoadEmotions(Game::Application& application) { application.GetEmotionsDB()->Load(); }
// "CSSDataBase": the names of the cut-scene types.
void RebuildCSSDataBase(Game::Application& application) { application.GetCSSDataBase()->Rebuild(); }
// "Trajectories": the camera paths.
void LoadTrajectories(Game::Application& application) { application.GetTrajectories()->Load(); }
// "Loading perks..."
void LoadPerks(Game::Application& application) { application.GetPerksDB()->Load(); }

// The unit decoration tables (weapons, armour, upgrade models).
void LoadUnitDecour(Game::Application&) { Game::UnitDecour::Instance().Load(); }
// The item tables, after the perks they name.
void LoadElixirs(Game::Application& application) { application.GetElixirsDB()->Load(); }
void LoadArtefacts(Game::Application& application) { application.GetArtefactsDB()->Load(); }
void LoadEnchants(Game::Application& application) { application.GetEnchantsDB()->Load(); }

constexpr std::array kSteps{
    StartupStep{16, "Loading common sounds...", &LoadCommonSounds},
    StartupStep{17, "CampaignManager", &LoadCampaigns},
    StartupStep{18, "ZQOptions", &CreateOptions},
    StartupStep{19, "ProfileManager", &LoadProfiles},
    StartupStep{20, "GetUnitActionsDB", &LoadUnitActions},
    StartupStep{21, "GetRPGParamsDB", &LoadRPGParams},
    StartupStep{23, "UnitDecour", &LoadUnitDecour},
    StartupStep{26, "GetPerksDB", &LoadPerks},
    StartupStep{27, "GetElixirsDB", &LoadElixirs},
    StartupStep{28, "GetArtefactsDB", &LoadArtefacts},
    StartupStep{29, "GetEnchantsDB", &LoadEnchants},
    StartupStep{30, "GetEmotionsDB", &LoadEmotions},
    StartupStep{32, "CSSDataBase", &RebuildCSSDataBase},
    StartupStep{33, "Trajectories", &LoadTrajectories},
};

constexpr bool Ordered() {
    for (std::size_t i = 1; i < kSteps.size(); ++i)
        if (kSteps[i - 1].number >= kSteps[i].number) return false;
    return true;
}
static_assert(Ordered(), "the start-up steps go in the order of their numbers, each number once");

}  // namespace

void RunStartup() {
    Game::Application& application = Game::Application::Instance();
    application.CreateGlobalObjects();
    STARTUP_TIMER(timer, "GameStateInitEngine");
    for (const StartupStep& step : kSteps) {
        step.run(application);
        STARTUP_STEP(timer, step.label);
    }
    STARTUP_END(timer);
}

void RunShutdown() {
    Game::ZQOptions::Destroy();
    Game::Application::Instance().ReleaseGlobalObjects();
}

}  // namespace Host
