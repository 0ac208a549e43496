#pragma once
// The game's application object: the engine's main loop with the game's start-up, frame and
// shut-down, the owner of the global managers and data bases from start-up to shut-down.
//
// So far it owns the infrequent-update manager and the campaigns manager: Init creates them among
// the global objects (new ones replace any earlier ones) and installs the first as
// InfrequentQuantManager::Instance(); the destructor deletes them. The rest of start-up, the
// frame and shut-down come with the shell.
#include <memory>

#include "engine/app/Application.h"

namespace Game {

class CampaignsManager;
class InfrequentQuantManager;

class Application : public xApp::eApplication {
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

    InfrequentQuantManager* GetInfrequentQuantManager() const { return m_infrequentQuantManager.get(); }
    // Empty until the start-up loads the campaign graph into it.
    CampaignsManager* GetCampaignsManager() const { return m_campaignsManager.get(); }

private:
    void CreateInfrequentQuantManager();

    std::unique_ptr<InfrequentQuantManager> m_infrequentQuantManager;
    std::unique_ptr<CampaignsManager> m_campaignsManager;
};

}  // namespace Game
