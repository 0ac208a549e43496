#pragma once
// The game's application object: the engine's main loop with the game's start-up, frame and
// shut-down, the owner of the global managers and data bases from start-up to shut-down.
//
// So far it owns the infrequent-update manager: Init creates it among the global objects (a new
// one replaces any earlier one) and installs it as InfrequentQuantManager::Instance(); the
// destructor deletes it. The rest of start-up, the frame and shut-down come with the shell.
#include <memory>

#include "engine/app/Application.h"

namespace Game {

class InfrequentQuantManager;

class Application : public xApp::eApplication {
public:
    // The single application object, made on first use and kept for the process.
    static Application& Instance();

    Application();
    ~Application() override;

    // The engine's initialisation, then the global objects.
    void Init() override;

    InfrequentQuantManager* GetInfrequentQuantManager() const { return m_infrequentQuantManager.get(); }

private:
    void CreateInfrequentQuantManager();

    std::unique_ptr<InfrequentQuantManager> m_infrequentQuantManager;
};

}  // namespace Game
