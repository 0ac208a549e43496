#include "engine/scene/Manager.h"

#include <exception>
#include <stdexcept>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/core/Format.h"
#include "engine/core/SoftLink.h"
#include "engine/entity/Entity.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/scene/IOProgress.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneEvents.h"
#include "engine/scene/SceneFiles.h"
#include "engine/scene/State.h"

namespace xScene {

eManager* WorkingManager = nullptr;

namespace {

constexpr const char* SOURCE = "engine/scene/Manager";

// Clears the working manager however the load ends.
struct eWorking {
    explicit eWorking(eManager* manager) { WorkingManager = manager; }
    ~eWorking() { WorkingManager = nullptr; }
};

}  // namespace

void Close() {
    eScene* scene = eScene::the;
    if (!scene) return;
    state.m_ready = false;
    state.m_unloading = true;
    eEvent(EV_SCENE_CLOSING).Send();
    scene->DestroyExtenders();
    delete scene;
    eEvent(EV_SCENE_DESTROYED).Send();
    state.m_unloading = false;
}

eManager::eManager(int mode) : m_mode(mode) {}

eManager::~eManager() {
    if (WorkingManager == this) WorkingManager = nullptr;
}

bool eManager::Process() {
    m_error.clear();
    switch (m_mode) {
        case 0: return true;
        case 1: return Load();
        default: return Fail(SOURCE, __LINE__, format("scene manager mode %1% is not supported", m_mode).str());
    }
}

bool eManager::Fail(const std::string& file, int line, const std::string& text) {
    m_error = text;
    xDebug::Error(file, line, text);
    return false;
}

bool eManager::Load() {
    io_progress.Clear();
    eEvent(EV_LOAD_BEGIN).Send();
    Close();

    eWorking working(this);
    auto* scene = new eScene(false);
    scene->Location(m_location);
    eEvent(EV_NEW_SCENE, new eIntEventData(1)).Send();
    scene->CreateExtenders();

    const std::string level = ToString(m_location);
    std::vector<xEntity::eEntity*> loaded;
    std::string file;
    try {
        if (!m_location.Empty()) {
            file = m_location.MapResource();
            xIo::xSdl::eReader map(file);
            if (!map.IsOpen()) throw std::runtime_error("the map file does not exist");
            ReadMap(map, *scene);
            file = m_location.MissionResource();
            xIo::xSdl::eReader mission(file);
            if (!mission.IsOpen()) throw std::runtime_error("the mission file does not exist");
            ReadMission(mission, *scene, loaded);
        }
    } catch (const xIo::xSdl::EFormat& error) {
        Fail(error.Resource(), error.Line(),
             format("level \"%1%\" was not loaded: %2% (column %3%)", level, error.Message(), error.Column()).str());
    } catch (const std::exception& error) {
        Fail(file.empty() ? std::string(SOURCE) : file, 0,
             format("level \"%1%\" was not loaded: %2%", level, error.what()).str());
    }
    if (!m_error.empty()) {
        // Nothing of the bad level stays: an empty scene takes its place.
        Close();
        auto* empty = new eScene(false);
        empty->CreateExtenders();
        eEvent(EV_LOAD_END).Send();
        return false;
    }

    {
        std::vector<eSoftLink<xEntity::eEntity>> links(loaded.begin(), loaded.end());
        for (auto& link : links) {
            if (xEntity::eEntity* entity = link.Get(); entity && !entity->Deleted()) entity->Spawn();
        }
    }
    eEvent(EV_FOG_MAP_REINIT).Send();
    state.m_ready = true;
    eEvent(EV_SCENE_STARTED).Send();
    eEvent(EV_LEVEL_LOADED).Send();
    eEvent(EV_SCENE_READY).Send();
    eEvent(EV_SCENE_RELOADED).Send();
    eEvent(EV_LOAD_END).Send();
    eEvent(EV_SCENE_LOADED).Send();
    return true;
}

bool eManager::Store() {
    m_error.clear();
    eScene* scene = eScene::the;
    if (!scene) return Fail(SOURCE, __LINE__, "no scene to store");
    if (m_location.Empty()) return Fail(SOURCE, __LINE__, "no location to store the scene into");
    eWorking working(this);
    eEvent(EV_SCENE_STORE).Send();
    const std::string mapName = m_location.MapResource();
    const std::string missionName = m_location.MissionResource();
    {
        xIo::xSdl::eWriter map(mapName);
        if (!map.IsOpen()) return Fail(mapName, 0, "the map file cannot be written (no mount takes it)");
        WriteMap(map, *scene);
        if (!map.Close()) return Fail(mapName, 0, "the map file could not be written");
    }
    {
        xIo::xSdl::eWriter mission(missionName);
        if (!mission.IsOpen()) return Fail(missionName, 0, "the mission file cannot be written (no mount takes it)");
        WriteMission(mission, *scene);
        if (!mission.Close()) return Fail(missionName, 0, "the mission file could not be written");
    }
    return true;
}

}  // namespace xScene
