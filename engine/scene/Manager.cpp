#include "engine/io/DiskName.h"
#include "engine/scene/Manager.h"
#include "engine/scene/MissionCheck.h"

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/core/Format.h"
#include "engine/core/QuantClock.h"
#include "engine/core/Random.h"
#include "engine/core/SoftLink.h"
#include "engine/entity/Entity.h"
#include "engine/entity/World.h"
#include "engine/io/FileStream.h"
#include "engine/io/GetStream.h"
#include "engine/io/MemoryFolder.h"
#include "engine/io/Repository.h"
#include "engine/io/ResourceBytes.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Lexer.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/StoreText.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/scene/Aside.h"
#include "engine/scene/IOProgress.h"
#include "engine/scene/SaveCheck.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneEvents.h"
#include "engine/scene/SceneFiles.h"
#include "engine/scene/State.h"

namespace xScene {

eManager* WorkingManager = nullptr;

bool RestoringSavedGame() { return WorkingManager && WorkingManager->Mode() == eManager::MODE_RESTORE; }

namespace {

constexpr const char* SOURCE = "engine/scene/Manager";

// Set while a saved game is read aside (Aside.h), which is read so once, with nothing kept for it.
bool g_readingAside = false;

// Clears the working manager however the load ends.
struct eWorking {
    explicit eWorking(eManager* manager) { WorkingManager = manager; }
    ~eWorking() { WorkingManager = nullptr; }
};

std::string Canonical(const std::string& name) {
    const std::string canonical = xIo::xRepository::Name(name);
    return canonical.empty() ? name : canonical;
}

// A file of a store: its resource name and what goes into it.
struct eOutFile {
    std::string name;
    std::function<void(xIo::xSdl::eWriter&)> write;
};

// Writes every file to a new file, then replaces them all together (eFileStream::CloseAll). On a
// failure `failed` names the file and `why` says what went wrong; no old file was touched.
bool WriteTogether(const std::vector<eOutFile>& files, std::string& failed, std::string& why) {
    // A folder in memory takes every file whole, at once.
    if (xIo::eMemoryFolder* memory = files.empty() ? nullptr : xIo::eMemoryFolder::Covering(Canonical(files.front().name))) {
        for (const eOutFile& file : files) {
            const std::string name = Canonical(file.name);
            failed = file.name;
            if (xIo::eMemoryFolder::Covering(name) != memory) {
                why = "the files of one store lie in different folders";
                return false;
            }
            memory->Put(std::string_view(name).substr(memory->Name().size()), xIo::xSdl::StoreText(file.write));
        }
        return true;
    }
    std::vector<std::unique_ptr<xIo::eStream>> streams;
    std::vector<xIo::eFileStream*> written;
    const auto abandon = [&] {
        for (xIo::eFileStream* stream : written) stream->Discard();
        return false;
    };
    for (const eOutFile& file : files) {
        std::string reason;
        streams.push_back(xIo::GetStream(file.name, xIo::STREAM_WRITE, 0x8000, &reason));
        auto* stream = dynamic_cast<xIo::eFileStream*>(streams.back().get());
        failed = file.name;
        if (!stream) {
            why = "the file cannot be written (" + (reason.empty() ? std::string("no file stream") : reason) + ")";
            return abandon();
        }
        written.push_back(stream);
        xIo::xSdl::eWriter writer(*stream);
        file.write(writer);
        if (!writer.Close() || stream->Failed()) {
            why = "the file could not be written: " + stream->ErrorText();
            return abandon();
        }
    }
    if (xIo::eFileStream::CloseAll(written)) return true;
    why = "the files could not be put in place";
    for (size_t i = 0; i < written.size(); ++i) {
        if (!written[i]->Failed()) continue;
        failed = files[i].name;
        why = "the file could not be written: " + written[i]->ErrorText();
        break;
    }
    return false;
}

// Every float written in a saved file: the game writes none out of a float's range, and no block
// can read one that is, so such a number refuses the file before anything closes, naming its block.
// Blocks are entered and left in a loop, not by recursion: a save's nesting is not bounded.
void CheckSavedNumbers(std::string_view text, const std::string& resource) {
    xIo::xSdl::eReader reader = xIo::xSdl::eReader::FromText(std::string(text), resource);
    while (true) {
        if (reader.End()) {
            if (reader.Depth() == 0) return;
            reader.endb();
            continue;
        }
        const xIo::xSdl::eLexeme& next = reader.PeekLexeme();
        if (next.type == xIo::xSdl::LEX_OPEN) {
            reader.begb();
            if (reader.Peek() == xIo::xSdl::LEX_IDENTIFIER || reader.Peek() == xIo::xSdl::LEX_STRING) reader.NextIdentifier();
        } else if (next.type == xIo::xSdl::LEX_NUMBER && next.isFloat) {
            reader.GetFloat();
        } else {
            reader.SkipBlock(true);
        }
    }
}

}  // namespace

// The files a load reads, each a reader over its whole text (absent: not read).
struct eManager::eSources {
    eLocation location;                    // the new scene's
    std::string what;                      // the start of a failure's text
    std::optional<xIo::xSdl::eReader> map;
    std::optional<xIo::xSdl::eReader> mission;
    std::optional<xIo::xSdl::eReader> missionFirstPass;  // a saved mission's: its entities made first
    std::optional<xIo::xSdl::eReader> state;
    eSavedState saved;                     // the state file's clock, generator and id counter
    // The running level is kept aside (a saved game's restore): a load that fails after the level
    // closed brings it back, so that a refused save keeps the game that was running.
    bool keepRunning = false;
};

namespace {

// The running level saved into `folder` as a game save writes the folder of a save: its scene files
// and what the scene's listeners write beside them (the fog file). False (told) when no level runs
// or it cannot be saved whole.
bool KeepRunningLevel(const xIo::eMemoryFolder& folder) {
    eScene* scene = eScene::the;
    if (!scene || scene->Location().Empty()) return false;
    eManager keeper(eManager::MODE_SAVE);
    keeper.MapName(folder.Name() + "map.sav");
    keeper.MissionName(folder.Name() + "mission.sav");
    keeper.StateName(folder.Name() + "state.sav");
    keeper.ReportFailures(false);
    if (keeper.Process()) return true;
    xDebug::Warning(1, SOURCE, __LINE__, "the running level could not be kept for a failed load: " + keeper.Error());
    return false;
}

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
        case MODE_TEMPORARY: return true;
        case MODE_LOAD: return Load();
        case MODE_SAVE: return SaveGame();
        case MODE_RESTORE: return Restore(true);
        case MODE_RESTORE_EDITED: return Restore(false);
        default: return Fail(SOURCE, __LINE__, format("scene manager mode %1% is not supported", m_mode).str());
    }
}

bool eManager::Fail(const std::string& file, int line, const std::string& text) {
    m_error = text;
    m_errorFile = file;
    m_errorLine = line;
    if (m_reportFailures) xDebug::Error(xIo::xRepository::DiskName(file), line, text);
    return false;
}

void eManager::StoreFailed(const std::string& file, const std::string& text) {
    if (!m_storeFailedFile.empty()) return;
    m_storeFailedFile = file.empty() ? std::string(SOURCE) : file;
    m_storeFailedText = text;
}

std::string eManager::ErrorReport() const {
    if (m_error.empty()) return {};
    xDebug::eReport report;
    report.file = xIo::xRepository::DiskName(m_errorFile);
    report.line = m_errorLine;
    report.text = m_error;
    return report.Line();
}

eLocation eManager::TargetLocation() const {
    return m_locationPath.empty() ? m_location : eLocation::FromPath(m_locationPath);
}

bool eManager::Load() {
    eSources sources;
    sources.location = m_location;
    sources.what = format("level \"%1%\" was not loaded", ToString(m_location)).str();
    if (!m_location.Empty()) {
        sources.map.emplace(MapName());
        sources.mission.emplace(MissionName());
        // Every float a level holds is a finite number: an "inf" or "nan" is damage, refused at its line.
        sources.map->FiniteFloats(true);
        sources.mission->FiniteFloats(true);
    }
    return Build(sources);
}

bool eManager::Restore(bool withState) {
    eSources sources;
    sources.location = TargetLocation();
    sources.what = format("saved scene \"%1%\" was not restored", ToString(sources.location)).str();
    std::vector<std::pair<std::string, int>> files = {{MapName(), PLACE_MAP}, {MissionName(), PLACE_MISSION}};
    if (withState) files.push_back({m_stateName, PLACE_STATE});
    // Everything is read and checked before the running scene closes: a refused save leaves it be.
    for (const auto& [name, place] : files) {
        const std::string resource = Canonical(name);
        std::optional<std::string> text = name.empty() ? std::nullopt : xIo::ResourceBytes(name);
        if (!text) return Fail(resource.empty() ? SOURCE : resource, 0, sources.what + ": the file does not exist");
        try {
            CheckSavedNumbers(*text, resource);
            xIo::xSdl::eReader check = xIo::xSdl::eReader::FromText(*text, resource);
            CheckSavedFile(check, place, &sources.saved);
        } catch (const xIo::xSdl::EFormat& error) {
            return Fail(error.Resource(), error.Line(),
                        format("%1%: %2% (column %3%)", sources.what, error.Message(), error.Column()).str());
        }
        if (place == PLACE_MISSION) sources.missionFirstPass.emplace(xIo::xSdl::eReader::FromText(*text, resource));
        auto& slot = place == PLACE_MAP ? sources.map : place == PLACE_MISSION ? sources.mission : sources.state;
        slot.emplace(xIo::xSdl::eReader::FromText(std::move(*text), resource));
        // A saved game is the game's own writing read back: whatever a block's reader leaves of it
        // (a misspelled key, a stray value) is damage, refused naming the file and the block.
        slot->StrictWalks(withState);
        slot->FiniteFloats(true);
        if (place == PLACE_MISSION) sources.missionFirstPass->FiniteFloats(true);
    }
    // A saved game that would replace a running level is read whole aside first, through the same
    // readers, into a scene of its own: what they refuse is refused while the running game is as
    // it was, what no save holds included (a bot's plans, a place a building waits for). The
    // restore itself then reads what has been read once.
    if (withState && !m_bringingBack && !g_readingAside && eScene::the && !eScene::the->Location().Empty()) {
        eManager aside(MODE_RESTORE);
        aside.ReportFailures(false);
        aside.MapName(m_mapName);
        aside.MissionName(m_missionName);
        aside.StateName(m_stateName);
        aside.LocationPath(m_locationPath);
        aside.Prepare(m_location);
        bool read = false;
        {
            eAside apart;
            struct eReadingAside {
                eReadingAside() { g_readingAside = true; }
                ~eReadingAside() { g_readingAside = false; }
            } reading;
            read = aside.Process();
        }
        if (!read) return Fail(aside.m_errorFile, aside.m_errorLine, aside.m_error);
    }
    // The level brought back for a refused load is the last one: nothing is kept aside for it.
    sources.keepRunning = withState && !m_bringingBack && !g_readingAside;
    return Build(sources);
}

bool eManager::Build(eSources& sources) {
    // Kept before anything closes, and only once the save's files passed their checks.
    std::unique_ptr<xIo::eMemoryFolder> kept;
    if (sources.keepRunning) {
        kept = std::make_unique<xIo::eMemoryFolder>();
        if (!KeepRunningLevel(*kept)) kept.reset();
    }
    const eLocation keptLocation = kept && eScene::the ? eScene::the->Location() : eLocation();
    m_broughtBack = false;
    io_progress.Clear();
    if (!m_bringingBack) eEvent(EV_LOAD_BEGIN).Send();
    Close();

    eWorking working(this);
    auto* scene = new eScene(false);
    scene->Location(sources.location);
    eEvent(EV_NEW_SCENE, new eIntEventData(1)).Send();
    scene->CreateExtenders();
    // Deadlines in the saved blocks are moments of the game clock: it is in force before any is read.
    const auto clockBefore = eQuantImpl::current;
    if (sources.state) eQuantImpl::current = sources.saved.clock;
    scene->World().Restoring(sources.state.has_value());

    std::vector<xEntity::eEntity*> loaded;
    std::string file;
    xIo::xSdl::eReader* reader = nullptr;  // the file being read
    // A saved game's references to entities are checked against the entities its mission holds.
    eReadingSave reading(sources.state ? &sources.saved : nullptr);
    const auto failed = [&](const xIo::xSdl::EFormat& error) {
        Fail(error.Resource(), error.Line(), format("%1%: %2% (column %3%)", sources.what, error.Message(), error.Column()).str());
    };
    try {
        if (sources.map) {
            file = sources.map->ResourceName();
            if (!sources.map->IsOpen()) throw std::runtime_error("the map file does not exist");
            reader = &*sources.map;
            ReadMap(*sources.map, *scene);
        }
        if (sources.mission) {
            file = sources.mission->ResourceName();
            reader = nullptr;  // not open: no line to name
            if (!sources.mission->IsOpen()) throw std::runtime_error("the mission file does not exist");
            reader = &*sources.mission;
            ReadMission(*sources.mission, *scene, loaded, sources.missionFirstPass ? &*sources.missionFirstPass : nullptr);
        }
        if (sources.state) {
            file = sources.state->ResourceName();
            reader = &*sources.state;
            ReadState(*sources.state, *scene);
        }
    } catch (const xIo::xSdl::EFormat& error) {
        failed(error);
    } catch (const std::exception& error) {
        // Another error of a block's reader: told where the reader stands, with its line and block.
        try {
            // The mission's first pass (its entities made) reads the file to its end before the second.
            if (reader && sources.mission && reader == &*sources.mission && sources.missionFirstPass && !sources.missionFirstPass->CheckEOF())
                reader = &*sources.missionFirstPass;
            if (reader) reader->Fail(error.what());
            Fail(file.empty() ? std::string(SOURCE) : file, 0, format("%1%: %2%", sources.what, error.what()).str());
        } catch (const xIo::xSdl::EFormat& located) {
            failed(located);
        }
    }
    if (!m_error.empty()) {
        // Nothing of the bad level stays: the level that ran before is restored, in the same load,
        // from the save of it kept aside, as a saved game is (its entities made before their
        // references are read, what its listeners kept beside it read from its own folder), and
        // the failure stays reported; without one an empty scene takes its place. The refused
        // save's clock goes with it.
        Close();
        eQuantImpl::current = clockBefore;
        if (kept) {
            eManager back(MODE_RESTORE);
            back.MapName(kept->Name() + "map.sav");
            back.MissionName(kept->Name() + "mission.sav");
            back.StateName(kept->Name() + "state.sav");
            back.Prepare(keptLocation);
            back.ReportFailures(false);
            back.m_bringingBack = true;
            m_broughtBack = back.Process();
            if (m_broughtBack) return false;
            xDebug::Warning(1, SOURCE, __LINE__, "the running level \"" + ToString(keptLocation) + "\" was not brought back: " + back.ErrorReport());
        }
        // A read aside leaves nothing: its scene is gone with it.
        if (!eScene::the && !g_readingAside) {
            auto* empty = new eScene(false);
            empty->CreateExtenders();
            eEvent(EV_LOAD_END).Send();
        }
        return false;
    }

    std::vector<eSoftLink<xEntity::eEntity>> links(loaded.begin(), loaded.end());
    for (auto& link : links) {
        if (xEntity::eEntity* entity = link.Get(); entity && !entity->Deleted()) entity->Spawn();
    }
    if (sources.state) {
        // The saved animations replace what the spawn handlers started; nothing of it draws.
        std::vector<xEntity::eEntity*> live;
        for (auto& link : links)
            if (xEntity::eEntity* entity = link.Get(); entity && !entity->Deleted()) live.push_back(entity);
        RestoreAnimations(sources.saved, live);
        // After the spawn handlers: their draws and the entities they made do not shift the save's.
        xRnd::synced.SetState(sources.saved.randomState);
        xRnd::synced.SetCounter(sources.saved.randomCounter);
        scene->World().SetNextId(sources.saved.nextId);
    }
    eEvent(EV_FOG_MAP_REINIT).Send();
    state.m_ready = true;
    eEvent(EV_SCENE_STARTED).Send();
    eEvent(EV_LEVEL_LOADED).Send();
    eEvent(EV_SCENE_READY).Send();
    eEvent(EV_SCENE_RELOADED).Send();
    eEvent(EV_LOAD_END).Send();
    eEvent(EV_SCENE_LOADED).Send();
    // What the spawn handlers and the load's listeners placed again stood there in the saved game:
    // the first quant's collisions push none of it as if it had moved.
    if (sources.state && eScene::the) {
        eScene::the->World().Restoring(false);
        eScene::the->World().ForgetMoves();
    }
    return true;
}

bool eManager::SaveGame() {
    eScene* scene = eScene::the;
    if (!scene) return Fail(SOURCE, __LINE__, "no scene to save");
    if (MapName().empty() || MissionName().empty() || m_stateName.empty())
        return Fail(SOURCE, __LINE__, "a game save needs the names of its map, mission and state files");
    eWorking working(this);
    const xFlexibleFlags::eFlags flags = state.StoreFlags();
    state.StoreFlags().bits |= STORE_GAME_SAVE;
    std::string failed, why;
    bool saved = false;
    m_storeFailedFile.clear();
    try {
        eEvent(EV_SCENE_STORE).Send();
        // A save without the files its listeners keep beside the scene would load as a game
        // without them, and nothing would tell.
        if (m_storeFailedFile.empty())
            saved = WriteTogether({{MapName(), [&](xIo::xSdl::eWriter& w) { WriteMap(w, *scene); }},
                                   {MissionName(), [&](xIo::xSdl::eWriter& w) { WriteMission(w, *scene); }},
                                   {m_stateName, [&](xIo::xSdl::eWriter& w) { WriteState(w, *scene); }}},
                                  failed, why);
    } catch (const std::exception& error) {
        why = error.what();
    }
    state.StoreFlags() = flags;
    if (saved) return true;
    if (!m_storeFailedFile.empty()) {
        Fail(m_storeFailedFile, 0, "the game was not saved: " + m_storeFailedText);
        m_error = m_storeFailedText;
        return false;
    }
    const std::string file = failed.empty() ? std::string(SOURCE) : Canonical(failed);
    Fail(file, 0, "the game was not saved: " + why);
    m_error = xIo::xRepository::DiskName(file) + ": " + why;
    return false;
}

bool eManager::Store() {
    m_error.clear();
    eScene* scene = eScene::the;
    if (!scene) return Fail(SOURCE, __LINE__, "no scene to store");
    if (MapName().empty() || MissionName().empty()) return Fail(SOURCE, __LINE__, "no location to store the scene into");
    // The editor checks the mission's items before it saves them.
    xHelper::CheckMission();
    eEvent(EV_EDITOR_SAVE_BEGIN).Send();
    std::string failed, why;
    bool stored = false;
    m_storeFailedFile.clear();
    {
        eWorking working(this);
        try {
            eEvent(EV_SCENE_STORE).Send();
            if (!m_storeFailedFile.empty()) {
                failed = m_storeFailedFile;
                why = m_storeFailedText;
            } else
                stored = WriteTogether({{MapName(), [&](xIo::xSdl::eWriter& w) { WriteMap(w, *scene); }},
                                        {MissionName(), [&](xIo::xSdl::eWriter& w) { WriteMission(w, *scene); }}},
                                       failed, why);
        } catch (const std::exception& error) {
            why = error.what();
        }
    }
    if (!stored) return Fail(failed.empty() ? std::string(SOURCE) : Canonical(failed), 0, "the level was not stored: " + why);
    eEvent(EV_EDITOR_MAP_SAVED).Send();
    return true;
}

}  // namespace xScene
