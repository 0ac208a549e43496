/*
 * Fills one shared collection from the shipped file and writes it back to a separate editor
 * resource. Install keeps a plain pointer that Get hands out, without taking ownership. The
 * constructor subscribes to the editor's save event, which HandleEvent turns into a call of Store.
 */
#include "Game/Spawn/Programs/GlobalSpawnProgramsDB.h"

#include <exception>

#include "engine/core/ConsoleWriter.h"
#include "engine/core/Event.h"
#include "engine/io/ProfileResource.h"
#include "engine/io/Repository.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneEvents.h"

namespace Game {

namespace {

GlobalSpawnProgramsDB* g_globalSpawnPrograms = nullptr;

}  // namespace

GlobalSpawnProgramsDB::GlobalSpawnProgramsDB() { SetHandler(xScene::EV_EDITOR_SAVE_BEGIN, true); }

GlobalSpawnProgramsDB::~GlobalSpawnProgramsDB() {
    // The pointer is cleared only if it still names this object, so destroying an instance that
    // Install has already replaced leaves the newer one reachable.
    if (g_globalSpawnPrograms == this) g_globalSpawnPrograms = nullptr;
}

GlobalSpawnProgramsDB* GlobalSpawnProgramsDB::Get() { return g_globalSpawnPrograms; }

void GlobalSpawnProgramsDB::Load() {
    if (!xIo::xRepository::Exist(PATH)) {
        xConsole::eWriter() << "Can not find gloabla spawn settings. File " << PATH << " not exist. Global spawnSettings is NULL" << xConsole::endl;
        return;
    }
    xIo::xSdl::eReader reader(PATH);
    if (reader.Check(4)) LoadPrograms(reader);
}

std::string GlobalSpawnProgramsDB::EditorPath() { return xIo::EditorResource(PATH); }

bool GlobalSpawnProgramsDB::Store() {
    const std::string resource = EditorPath();
    if (resource.empty()) return false;
    try {
        xIo::xSdl::eWriter writer(resource);
        if (!writer.IsOpen()) {
            xConsole::eWriter(xConsole::MODE_ERROR) << "Can't write " << resource << xConsole::endl;
            return false;
        }
        writer.begb();
        StoreItems(writer);
        writer.endbl();
        // The result of closing is the result of the store, so a failure that shows up at the
        // close is passed on too.
        return writer.Close();
    } catch (const std::exception& error) {
        xConsole::eWriter(xConsole::MODE_ERROR) << resource << ": " << error.what() << xConsole::endl;
        return false;
    }
}

void GlobalSpawnProgramsDB::HandleEvent(const eEvent& event) {
    if (event.Id() != xScene::EV_EDITOR_SAVE_BEGIN) return;
    // With no current scene there is no game mode to rule out, so the programs are stored in that
    // case as well.
    if (!xScene::eScene::the || !xScene::eScene::the->GameMode()) Store();
}

void GlobalSpawnProgramsDB::Install(GlobalSpawnProgramsDB* instance) { g_globalSpawnPrograms = instance; }

}  // namespace Game
