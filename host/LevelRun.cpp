#include "host/LevelRun.h"

#include <cstdio>
#include <memory>

#include "Game/CameraControl/CameraSerializer.h"
#include "Game/PlayerManagement/PlayerSelection.h"
#include "engine/app/Application.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/app/Window.h"
#include "engine/core/QuantClock.h"
#include "engine/entity/Entity.h"
#include "engine/render/DrawLog.h"
#include "engine/render/Screen.h"
#include "engine/scene/Manager.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Desktop.h"
#include "engine/ui/Hid.h"

namespace Host {

namespace {

// The nominal frame of the host: 60 Hz, truncated to whole milliseconds.
constexpr uint32_t FRAME_MS = 16;

class eLevelApplication : public xApp::eApplication {
public:
    // An empty level: the loaded one plays on.
    eLevelApplication(std::string level, uint32_t quanta) : m_level(std::move(level)), m_quanta(quanta) {
        SetClock(std::make_unique<xApp::eFixedFrameClock>(FRAME_MS));
    }

    void Init() override {
        xApp::eApplication::Init();
        xRender::screen.Create();
        const int window = xApp::xMsw::Create("std");
        xApp::xMsw::Activate(window);
        xHid::Add("dx_mouse");
        xHid::Add("dx_keyboard");
        xHid::Add("gamepad");
        xUi::Init();
        // Headless: nothing is drawn, so the draw log would only grow.
        xRender::eDrawLog::Get().Enable(false);

        if (m_level.empty()) {
            m_loaded = xScene::eScene::the && !xScene::eScene::the->Location().Empty();
            m_goesOn = m_loaded;
            if (!m_loaded) {
                std::fprintf(stderr, "tarvane: --quanta: no level is loaded\n");
                Quit();
            } else if (m_quanta == 0) {
                Quit();
            }
            return;
        }
        xScene::eManager manager(1);
        manager.Prepare(xScene::eLocation(m_level));
        m_loaded = manager.Process();
        if (!m_loaded) {
            std::fprintf(stderr, "tarvane: the level \"%s\" did not load: %s(%d): %s\n", m_level.c_str(),
                         manager.ErrorFile().c_str(), manager.ErrorLine(), manager.Error().c_str());
            Quit();
            return;
        }
        // As a mission starts: game mode, then the player this peer acts for.
        xScene::eScene::the->GameMode(true);
        if (!Game::EnsureCurrentPlayer())
            xConsole::eWriter(xConsole::MODE_ERROR) << "Can't set current player for game mode. Check kingdoms properties"
                                                    << xConsole::endl;
        // The level's camera, as the game's camera initialisation does.
        Game::InitCamera(nullptr);
        if (m_quanta == 0) Quit();
    }

    bool RunFrame() override {
        const bool goOn = xApp::eApplication::RunFrame();
        if (Frames() >= m_quanta) Quit();
        return goOn && !QuitRequested();
    }

    void Done() override {
        if (m_loaded) Print();
        // The scene stays for the commands that follow; CloseLevel closes it.
        xUi::Done();
        xApp::eApplication::Done();
        xRender::eDrawLog::Get().Enable(true);
    }

    bool Loaded() const { return m_loaded; }

private:
    void Print() const {
        const xScene::eScene* scene = xScene::eScene::the;
        if (!scene) return;
        std::printf("level %s\n", xScene::ToString(scene->Location()).c_str());
        std::printf("quanta: %llu (game time %u ms)\n", static_cast<unsigned long long>(scene->Quants()),
                    static_cast<unsigned>(eQuantImpl::current));
        int live = 0;
        for (const xEntity::eEntity* entity : scene->Entities()) live += entity ? 1 : 0;
        if (m_goesOn) return;  // the level's content was printed when it loaded
        std::printf("entities: %d\n", live);
        for (const xEntity::eEntity* entity : scene->Entities()) {
            if (!entity) continue;
            std::printf("  %s %u\n", entity->RawId().c_str(), static_cast<unsigned>(entity->Id().Value()));
        }
        std::printf("scene extenders: %d\n", scene->Extenders().Count());
        for (const auto& extender : scene->Extenders().All()) {
            if (extender) std::printf("  %s\n", extender->Name());
        }
        std::fflush(stdout);
    }

    std::string m_level;
    uint32_t m_quanta;
    bool m_loaded = false;
    bool m_goesOn = false;
};

}  // namespace

bool RunLevel(const std::string& level, uint32_t quanta) {
    eLevelApplication application(level, quanta);
    xApp::eApplication::Run(application);
    return application.Loaded();
}

bool RunQuanta(uint32_t quanta) {
    eLevelApplication application({}, quanta);
    xApp::eApplication::Run(application);
    return application.Loaded();
}

void CloseLevel() {
    Game::ReleaseCamera();
    xScene::Close();
}

}  // namespace Host
