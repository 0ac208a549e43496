#include "host/LevelRun.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "GUI/SystemLevel/Actions/Action.h"
#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "Game/CameraControl/CameraSerializer.h"
#include "Game/GameStates/LocationEventData.h"
#include "Game/GameStates/StateEvent.h"
#include "Game/GameStates/states/GameStateLevel.h"
#include "Game/engine_control/Application.h"
#include "Game/Campaigns/Campaign.h"
#include "Game/Campaigns/CampaignsManager.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "Game/Units/Unit.h"
#include "Game/Units/UnitsObserver.h"
#include "Game/gui/interface/windows/AftermathWindow.h"
#include "Game/gui/interface/windows/CanContinueCampaign.h"
#include "Game/gui/interface/windows/LoadingScreenWindow.h"
#include "Game/gui/interface/windows/LordsTransferWindow.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "Game/gui/interface/windows/StrategicMapWindow.h"
#include "gamestates/StateContainer.h"
#include "gamestates/StateManager.h"
#include "Game/PlayerManagement/PlayerSelection.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/QuantClock.h"
#include "engine/entity/Entity.h"
#include "engine/platform/ProfileLock.h"
#include "engine/scene/Manager.h"
#include "engine/scene/Scene.h"
#include "host/KillPoint.h"

namespace Host {

bool LoadLevel(const std::string& level) {
    xScene::eManager manager(1);
    manager.Prepare(xScene::eLocation(level));
    if (!manager.Process()) {
        // The loader's own error line names the level, its file and why: said once.
        if (manager.Error().empty()) std::fprintf(stderr, "tarvane: the level \"%s\" did not load\n", level.c_str());
        return false;
    }
    // As a mission starts: game mode, then the player this peer acts for.
    xScene::eScene::the->GameMode(true);
    if (!Game::EnsureCurrentPlayer())
        xConsole::eWriter(xConsole::MODE_ERROR) << "Can't set current player for game mode. Check kingdoms properties"
                                                << xConsole::endl;
    // The level's camera, as the game's camera initialisation does.
    Game::InitCamera(nullptr);
    return true;
}

bool LevelLoaded() { return xScene::eScene::the && !xScene::eScene::the->Location().Empty(); }

void PrintLevel(bool contentPrinted, bool extenders) {
    const xScene::eScene* scene = xScene::eScene::the;
    if (!scene) return;
    std::printf("level %s\n", xScene::ToString(scene->Location()).c_str());
    std::printf("quanta: %llu (game time %u ms)\n", static_cast<unsigned long long>(scene->Quants()),
                static_cast<unsigned>(eQuantImpl::current));
    if (contentPrinted) {
        std::fflush(stdout);
        return;
    }
    int live = 0;
    for (const xEntity::eEntity* entity : scene->Entities()) live += entity ? 1 : 0;
    std::printf("entities: %d\n", live);
    for (const xEntity::eEntity* entity : scene->Entities()) {
        if (!entity) continue;
        std::printf("  %s %u\n", entity->RawId().c_str(), static_cast<unsigned>(entity->Id().Value()));
    }
    std::printf("scene extenders: %d\n", scene->Extenders().Count());
    if (extenders) {
        for (const auto& extender : scene->Extenders().All()) {
            if (extender) std::printf("  %s\n", extender->Name());
        }
    }
    std::fflush(stdout);
}

void CloseLevel() {
    Game::ReleaseCamera();
    xScene::Close();
}

namespace {

// The active leaf of the tree, or null.
GameStates::IStateTreeItem* ActiveLeaf() {
    const GameStates::StateManager* manager = Game::Application::Instance().GetStateManager();
    GameStates::IStateTreeItem* item = manager ? manager->MainState() : nullptr;
    while (auto* container = dynamic_cast<GameStates::StateContainer*>(item)) item = container->ActiveChild();
    return item;
}

// A route that has not reached the level after this many frames is stuck.
constexpr int kMissionRouteFrames = 600;

void PressAction(const char* name) {
    if (GUI::Action* action = GUI::ActionsManager::Instance().FindRegisteredAction(name))
        action->ActionExecute(nullptr, nullptr, nullptr, nullptr);
}

// The first hero of the player's kingdom who is no lord yet, or null.
xEntity::eEntity* FirstHeroWithoutLordship() {
    const Game::PlayerManager* players = Game::PlayerManager::Get();
    const Game::Kingdom* kingdom = players ? players->GetCurrentKingdom() : nullptr;
    const Game::UnitsObserver* observer = Game::UnitsObserver::Get();
    const auto* units = observer && kingdom ? observer->Units(kingdom->GetDescriptor()) : nullptr;
    if (!units) return nullptr;
    for (xEntity::eEntity* entity : *units) {
        const Game::Unit* unit = Game::Unit::FromEntity(entity);
        if (unit && Game::EntityClasses::IsHero(entity) && unit->GetLordId().empty()) return entity;
    }
    return nullptr;
}

// Leaves the open after-match as its player leaves it, true when it did: its proceed and, when the
// lords' transfer follows (a won campaign level whose heroes go on), the transfer, where an empty
// slot takes the first of the player's heroes who is no lord yet (a lord already in the slot, the
// level's stored one, stays), and its close, which stores the lord and the crown in the profile.
// With `wonOnly`, only the after-match of such a level.
bool LeaveAftermath(bool wonOnly) {
    const Game::Ui::AftermathWindow* aftermath = Game::Ui::AftermathWindow::Existing();
    if (!aftermath || !aftermath->IsOpened()) return false;
    if (wonOnly && (aftermath->Lost() || !Game::Ui::AftermathWindow::ShouldTransferLords())) return false;
    PressAction("AftermathWindowDoneLevel");
    Game::Ui::LordsTransferWindow* lords = Game::Ui::LordsTransferWindow::Existing();
    if (!lords || !lords->IsOpened()) return true;
    KillPoint("proceed");
    if (!lords->SelectedLord()) {
        if (xEntity::eEntity* hero = FirstHeroWithoutLordship()) {
            lords->PickHero(std::to_string(hero->Id().Value()));
            lords->OnTransferClick();
        }
    }
    KillPoint("transfer");
    lords->RequestClose();
    KillPoint("close");
    return true;
}

}  // namespace

eWonAftermath WonAftermath() {
    const Game::Ui::AftermathWindow* aftermath = Game::Ui::AftermathWindow::Existing();
    if (aftermath && aftermath->IsOpened()) return eWonAftermath::Open;
    const GameStates::IStateTreeItem* leaf = ActiveLeaf();
    return leaf && leaf->StateClassName() == "GameStateAftermath" ? eWonAftermath::Pending : eWonAftermath::Gone;
}

bool LeaveWonCampaignLevel() { return LeaveAftermath(true); }

bool CampaignMapReached() {
    const GameStates::IStateTreeItem* leaf = ActiveLeaf();
    return leaf && leaf->StateClassName() == "GameStateCampaignMissionSelect";
}

bool CampaignMissionRuns() {
    Game::CampaignsManager* campaigns = Game::Application::Instance().GetCampaignsManager();
    const Campaigns::Campaign* campaign = campaigns ? campaigns->GetCurrentCampaign() : nullptr;
    return campaign && !campaign->Text(campaigns->data.currentMission).empty();
}

namespace {

// Why the strategic map does not offer a level of the campaign.
std::string NotOffered(const Campaigns::Campaign& campaign, const Campaigns::Level& level) {
    const std::string where = "the level \"" + std::string(campaign.Text(level.levelName)) + "\" of the campaign \"" +
                              std::string(campaign.Name()) + "\"";
    if (level.IsCompleted()) return where + " is won already, and the strategic map does not offer it to be played again";
    std::string needed;
    for (int i = 0; i < level.parents.Size(); ++i) {
        const Campaigns::Level& parent = campaign.LevelAt(level.parents[i]);
        if (parent.IsCompleted()) continue;
        needed += (needed.empty() ? " \"" : ", \"") + std::string(campaign.Text(parent.levelName)) + "\"";
    }
    return where + " is not open yet" + (needed.empty() ? std::string() : ": it needs" + needed + " won first");
}

}  // namespace

std::string MissionRoute::AdvanceCampaign(const std::string& state) {
    if (state == "GameStateProfile") {
        GameStates::evBackToMainMenu.Send();
        return {};
    }
    if (state == "GameStateMainMenu") {
        // As the campaign menu offers it: "continue" to a profile with progress, else a new run of
        // the campaign, which gives the profile the campaign's entry whose id its saves carry. The
        // choice is made on the profile as the disk holds it, and no other run writes it before the
        // campaign's entry is stored.
        const xPlatform::ProfileLock lock;
        (Game::Ui::CanContinueCampaign() ? GameStates::evCampaign : GameStates::evCampaignNew).Send();
        return {};
    }
    if (LeaveAftermath(false)) return {};
    if (state != "GameStateCampaignMissionSelect") return {};
    Game::Ui::StrategicMapWindow* map = Game::Ui::StrategicMapWindow::Existing();
    Game::CampaignsManager* campaigns = Game::Application::Instance().GetCampaignsManager();
    Campaigns::Campaign* campaign = campaigns ? campaigns->GetCurrentCampaign() : nullptr;
    if (!campaign) return {};
    const Campaigns::Level* level = campaign->FindLevel(std::string_view(m_level));
    if (!level) return "the campaign \"" + std::string(campaign->Name()) + "\" holds no level \"" + m_level + "\"";
    // The map offers its levels a frame after it opened.
    if (!map || !map->IsOpened() || !map->LevelsLaidOut()) return {};
    // A won level is played again as its completed marker plays it, never through an after-match's
    // replay, which would reopen a completed campaign's last level.
    const bool again = !map->IsPlayable(*level) && map->IsCompletedOnMap(*level);
    if (again && campaign->completed)
        return "the level \"" + m_level + "\" of the campaign \"" + std::string(campaign->Name()) +
               "\" is won already, and the campaign is completed: its won levels are not played again";
    if (!map->IsPlayable(*level) && !again) return NotOffered(*campaign, *level);
    m_errors = std::make_unique<xDebug::eCapture>();
    if (again)
        map->StartCompletedMission(m_level);
    else
        map->StartPlayableMission(m_level);
    m_requested = true;
    return {};
}

std::string ActiveStatePath() {
    const GameStates::IStateTreeItem* leaf = ActiveLeaf();
    return leaf ? leaf->GetName() : std::string();
}

MissionRoute::eStep MissionRoute::Advance() {
    if (++m_frames > kMissionRouteFrames) {
        std::fprintf(stderr, "tarvane: the level \"%s\" was not reached from \"%s\"\n", m_level.c_str(), ActiveStatePath().c_str());
        return eStep::Failed;
    }
    const GameStates::IStateTreeItem* leaf = ActiveLeaf();
    const std::string state = leaf ? leaf->StateClassName() : std::string();
    if (!m_requested && m_campaign) {
        if (const std::string refused = AdvanceCampaign(state); !refused.empty()) {
            std::fprintf(stderr, "tarvane: --campaign %s: %s\n", m_level.c_str(), refused.c_str());
            return eStep::Failed;
        }
        return eStep::Going;
    }
    if (!m_requested) {
        const auto load = [this] {
            m_errors = std::make_unique<xDebug::eCapture>();
            GameStates::evLoadSelectedMission.Send(std::make_unique<Game::LocationEventData>(xScene::eLocation(m_level)));
        };
        if (state == "GameStateMainMenu") {
            GameStates::evSingleGame.Send();
            load();
            m_requested = true;
        } else if (state == "GameStateLevel" && leaf->StoredName().find("GameStateSingleGame") != std::string::npos) {
            load();
            m_requested = true;
        } else if (state == "GameStateProfile") {
            GameStates::evBackToMainMenu.Send();
        }
        return eStep::Going;
    }
    const auto* level = dynamic_cast<const GameStates::GameStateLevel*>(leaf);
    // The loading screen waits for its start once the level announced its play.
    if (!level || !level->PlayStarted()) return eStep::Going;
    // A campaign level comes after the one it replaces has gone. A campaign's level without data
    // leaves no level at all once its loader has said so: that is its failure, not a wait.
    const bool loadFailed = !LevelLoaded() && m_errors && !m_errors->Errors().empty();
    if (m_campaign && !loadFailed && xScene::eScene::the &&
        xScene::eScene::the->Location().Level() != xScene::eLocation(":" + m_level).Level())
        return eStep::Going;
    if (!LevelLoaded()) {
        // The loader's own error line names the level, its file and why: said once.
        const bool reported = m_errors && !m_errors->Errors().empty();
        if (!reported) std::fprintf(stderr, "tarvane: the level \"%s\" did not load\n", m_level.c_str());
        return eStep::Failed;
    }
    m_errors.reset();
    // The start also opens the in-game window, which a load that closed its loading screen by
    // itself leaves to it.
    const Game::Ui::LoadingScreenWindow* loading = Game::Ui::LoadingScreenWindow::Existing();
    const Game::Ui::MainGameWindow* game = Game::Ui::MainGameWindow::Existing();
    if ((loading && loading->IsOpened()) || (game && !game->IsOpened())) {
        if (GUI::Action* start = GUI::ActionsManager::Instance().FindRegisteredAction("StartGameProcess"))
            start->ActionExecute(nullptr, nullptr, nullptr, nullptr);
        if (loading && loading->IsOpened()) return eStep::Going;
    }
    return eStep::Playing;
}

}  // namespace Host
