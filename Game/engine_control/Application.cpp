#include "Game/engine_control/Application.h"

#include "Game/AI/Emotions/EmotionsDB.h"
#include "Game/CSS/CSSDataBase.h"
#include "Game/CSS/Trajectories.h"
#include "Game/AI/Vision/VisorFactory.h"
#include "Game/Campaigns/CampaignsManager.h"
#include "Game/Inventions/InventionsDB.h"
#include "Game/InventoryItems/ArtefactsDB.h"
#include "Game/InventoryItems/ElixirsDB.h"
#include "Game/InventoryItems/EnchantsDB.h"
#include "Game/RPG/PerksDB.h"
#include "Game/SceneExtenders/InfrequentQuantManager.h"
#include "Game/Sound/DuckingMixer.h"
#include "Game/Sound/GlobalSoundDesc.h"
#include "Game/Sound/ZQMusic.h"
#include "Game/Units/Actions/ActionsDB.h"
#include "Game/Units/RPGParamsDB.h"
#include "Game/user/ProfileManager.h"

namespace Game {

Application& Application::Instance() {
    // Kept to the end of the process: objects destroyed at exit may still reach it.
    static Application* instance = new Application;
    return *instance;
}

Application::Application() = default;

// The manager leaves InfrequentQuantManager::Instance() as it goes; the tables are uninstalled here.
Application::~Application() {
    ReleaseSoundObjects();
    if (UnitActions::ActionsDB::Instance() == m_unitActions.get()) UnitActions::ActionsDB::SetInstance(nullptr);
    if (RPGParamsDB::Instance() == m_rpgParams.get()) RPGParamsDB::SetInstance(nullptr);
    if (VisorFactory::Instance() == m_visorFactory.get()) VisorFactory::SetInstance(nullptr);
    if (AI::EmotionsDB::Instance() == m_emotions.get()) AI::EmotionsDB::SetInstance(nullptr);
    if (InventionsDB::Instance() == m_inventions.get()) InventionsDB::SetInstance(nullptr);
    if (PerksDB::Instance() == m_perks.get()) PerksDB::SetInstance(nullptr);
    if (ArtefactsDB::Instance() == m_artefacts.get()) ArtefactsDB::SetInstance(nullptr);
    if (ElixirsDB::Instance() == m_elixirs.get()) ElixirsDB::SetInstance(nullptr);
    if (EnchantsDB::Instance() == m_enchants.get()) EnchantsDB::SetInstance(nullptr);
}

void Application::Init() {
    xApp::eApplication::Init();
    CreateGlobalObjects();
}

void Application::CreateGlobalObjects() {
    CreateInfrequentQuantManager();
    m_profileManager = std::make_unique<ProfileManager>();
    // Its campaigns get the game's localizer once the interface has one; until then, none.
    m_campaignsManager = std::make_unique<CampaignsManager>();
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
}

void Application::Done() {
    ReleaseGlobalObjects();
    xApp::eApplication::Done();
}

void Application::ReleaseGlobalObjects() {
    if (m_profileManager) m_profileManager->Save();
    m_campaignsManager.reset();
    m_profileManager.reset();
    ReleaseSoundObjects();
    m_cssDataBase.reset();
    m_trajectories.reset();
}

void Application::CreateSoundObjects() {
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
    if (Sound::ZQMusic::Instance() == m_music.get()) Sound::ZQMusic::SetInstance(nullptr);
    m_music.reset();
    if (Sound::DuckingMixer::Instance() == m_duckingMixer.get()) Sound::DuckingMixer::SetInstance(nullptr);
    m_duckingMixer.reset();
    if (Sound::GlobalSoundDesc::Instance() == m_globalSoundDesc.get()) Sound::GlobalSoundDesc::SetInstance(nullptr);
    m_globalSoundDesc.reset();
}

void Application::CreateInfrequentQuantManager() {
    m_infrequentQuantManager = std::make_unique<InfrequentQuantManager>();
    InfrequentQuantManager::SetInstance(m_infrequentQuantManager.get());
}

}  // namespace Game
