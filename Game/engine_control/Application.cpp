#include "Game/engine_control/Application.h"

#include "Game/Campaigns/CampaignsManager.h"
#include "Game/SceneExtenders/InfrequentQuantManager.h"

namespace Game {

Application& Application::Instance() {
    // Kept to the end of the process: objects destroyed at exit may still reach it.
    static Application* instance = new Application;
    return *instance;
}

Application::Application() = default;

// The manager leaves InfrequentQuantManager::Instance() as it goes.
Application::~Application() = default;

void Application::Init() {
    xApp::eApplication::Init();
    CreateGlobalObjects();
}

void Application::CreateGlobalObjects() {
    CreateInfrequentQuantManager();
    // Its campaigns get the game's localizer once the interface has one; until then, none.
    m_campaignsManager = std::make_unique<CampaignsManager>();
}

void Application::CreateInfrequentQuantManager() {
    m_infrequentQuantManager = std::make_unique<InfrequentQuantManager>();
    InfrequentQuantManager::SetInstance(m_infrequentQuantManager.get());
}

}  // namespace Game
