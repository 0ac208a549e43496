/*
 * Keeps two parallel sets of spawn executors for its owner, one from the mission's programs and
 * one from the global ones, each made from a stored list of names. Notifications drive it: a quant
 * in game mode updates the executors, and health at zero hands the event to one post-spawn
 * executor. Executors are built lazily, so loading may fill in only the list and leave the rest to
 * the next quant. Rebuilding discards the running state of a set, while saving and cloning carry
 * that state over.
 */
#include "Game/Spawn/SpawnerExtender.h"

#include <sstream>

#include "Game/Buildings/Building.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/PrototypeDiff.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "Game/Spawn/Executors/LairSpawnProgramExecutor.h"
#include "Game/Spawn/Programs/GlobalSpawnProgramsDB.h"
#include "Game/Spawn/Programs/SpawnProgram.h"
#include "Game/Spawn/Programs/SpawnProgramCollection.h"
#include "Game/Spawn/SpawnBrowseLists.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Random.h"
#include "engine/dda/Exchange.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Notify.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/scene/Scene.h"

namespace Game {

SpawnerExtender* SpawnerExtender::FromEntity(const xEntity::eEntity* entity) { return FindExtender<SpawnerExtender>(entity); }

SpawnProgramCollectionBase* SpawnerExtender::MissionPrograms() { return SpawnProgramCollection::Get(); }

SpawnProgramCollectionBase* SpawnerExtender::GlobalPrograms() { return GlobalSpawnProgramsDB::Get(); }

// Replaces the whole set, so any progress of the former executors is lost. Names are split at
// white space and each gets a slot in list order: "a b a" gives three, with separate executors for
// both a's. An unknown name, or a null collection, leaves a null slot, which the users of the set
// must skip.
void SpawnerExtender::Rebuild(Executors& executors, std::string& stored, const std::string& list,
                              SpawnProgramCollectionBase* collection) {
    executors.clear();
    stored = list;
    std::istringstream names(list);
    std::string name;
    while (names >> name) {
        SpawnProgram* program = collection ? collection->Find(name) : nullptr;
        executors.push_back(program ? program->CreateExecutor(Owner(), eTag(name), collection) : nullptr);
    }
}

void SpawnerExtender::RebuildExecutors(const std::string& list) {
    // Quant passes the member list itself as the argument; the copy keeps the text being read
    // apart from the string that Rebuild assigns.
    const std::string copy = list;
    Rebuild(m_executors, m_list, copy, MissionPrograms());
}

void SpawnerExtender::RebuildGlobalExecutors(const std::string& list) {
    const std::string copy = list;
    Rebuild(m_globalExecutors, m_globalList, copy, GlobalPrograms());
}

void SpawnerExtender::Quant() {
    xEntity::eEntity* owner = Owner();
    // An owner that is not a building has no base to wait for and runs at once.
    if (const Building* building = Building::FromEntity(owner); building && !building->IsBaseBuilt()) return;
    // Covers a list that was loaded without executor blocks. Null slots count as content, so a set
    // made only of unknown names is not looked up again every quant.
    if (m_executors.empty() && !m_list.empty()) RebuildExecutors(m_list);
    for (const std::unique_ptr<SpawnProgramExecutor>& executor : m_executors) {
        if (!executor) continue;
        // The executor has lost its program, so the names are resolved anew. Rebuilding clears the
        // vector this loop walks and destroys the current executor, hence the break; the new
        // executors get their first update in the next quant.
        if (!executor->GetProgram()) {
            RebuildExecutors(m_list);
            break;
        }
        executor->Update(owner);
    }
    if (m_globalExecutors.empty() && !m_globalList.empty()) RebuildGlobalExecutors(m_globalList);
    for (const std::unique_ptr<SpawnProgramExecutor>& executor : m_globalExecutors)
        if (executor) executor->Update(owner);
}

// Candidates of both sets share one draw, so each executor counts equally whichever set it belongs
// to. The raw pointers are borrowed from the sets and serve only within this call.
void SpawnerExtender::OnSpawnerKilled() {
    std::vector<SpawnProgramExecutor*> candidates;
    for (const Executors* executors : {&m_executors, &m_globalExecutors})
        for (const std::unique_ptr<SpawnProgramExecutor>& executor : *executors)
            if (executor && executor->GetProgram() && executor->GetProgram()->IsPostSpawn()) candidates.push_back(executor.get());
    if (candidates.empty()) return;
    // The remainder maps the draw to an index: with 3 candidates a draw of 7 picks index 1. The
    // return above keeps the divisor from being zero.
    const std::size_t index = xRnd::randomizer->Next() % candidates.size();
    candidates[index]->OnSpawnerKilled(Owner());
}

// Replaces the content of the caller's vector. Mission executors come before global ones, and an
// executor whose program's prerequisites the owner does not meet is left out, so entries do not
// line up with the names in the lists.
void SpawnerExtender::GetSpawnStates(std::vector<SpawnState>& states) const {
    states.clear();
    for (const Executors* executors : {&m_executors, &m_globalExecutors})
        for (const std::unique_ptr<SpawnProgramExecutor>& executor : *executors) {
            if (!executor || !executor->GetProgram() || !executor->GetProgram()->CheckPrerequisites(Owner())) continue;
            states.push_back({executor->GetSpawnTypeId().Text(), executor->GetAliveCount(), executor->GetMaxCount()});
        }
}

void SpawnerExtender::OnNotify(xEntity::eNotify& notify) {
    switch (notify.Code()) {
        case xEntity::NC_Attach::ID:
            Notify(xEntity::NC_Dda::ID);
            Notify(xEntity::NC_Quant::ID);
            Notify(NC_HEALTH_AT_ZERO);
            break;
        case xEntity::NC_Quant::ID:
            // Outside game mode, or without a scene, nothing is updated and the executors keep
            // their state.
            if (xScene::eScene::the && xScene::eScene::the->GameMode()) Quant();
            break;
        case NC_HEALTH_AT_ZERO: OnSpawnerKilled(); break;
        default: break;
    }
}

void SpawnerExtender::DDA_Handle() {
    xEntity::eExtender::DDA_Handle();
    // The exchange works on a copy, and the executors are rebuilt only when it reports true;
    // rebuilding on every pass would reset the running programs.
    std::string list = m_list;
    xDda::eValueInfo missionInfo = xDda::eValueInfo::WithFlag(1, !list.empty());
    missionInfo.browse = &GetSpawnPrograms;
    if (xDda::Exchange("Spawn prog", list, missionInfo)) RebuildExecutors(list);
    std::string globalList = m_globalList;
    xDda::eValueInfo globalInfo = xDda::eValueInfo::WithFlag(1, !globalList.empty());
    globalInfo.browse = &GetGlobalSpawnPrograms;
    if (xDda::Exchange("Global prog", globalList, globalInfo)) RebuildGlobalExecutors(globalList);
}

void SpawnerExtender::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    using xIo::xSdl::endl;
    xEntity::eExtender::Store(writer, prototype);
    writer["spawn_progs"] << m_list << endl;
    writer["global_spawn_progs"] << m_globalList << endl;
    // The keys must match those LoadIt accepts, since they decide which set a block returns to.
    const std::pair<const char*, const Executors*> groups[] = {{"sp_executor", &m_executors}, {"sp_global_executor", &m_globalExecutors}};
    for (const auto& [key, executors] : groups)
        for (const std::unique_ptr<SpawnProgramExecutor>& executor : *executors) {
            // An empty slot has no state to write, so there can be fewer blocks than names; the
            // tag in each block tells which program it belongs to.
            if (!executor) continue;
            // Tag first, then class name: LoadExecutor reads them in this order before the state.
            writer.begb(key) << executor->GetTag().str() << std::string(executor->GetClassName()) << endl;
            executor->Save(writer);
            writer.endbl();
        }
}

std::unique_ptr<SpawnProgramExecutor> SpawnerExtender::LoadExecutor(xIo::xSdl::eReader& reader, SpawnProgramCollectionBase* collection) {
    std::string tag;
    std::string className;
    reader >> tag >> className;
    std::unique_ptr<SpawnProgramExecutor> executor;
    try {
        executor = SpawnExecutorFactory().Create(className);
    } catch (const SpawnProgramExecutorFactory::EClassNotFound& error) {
        // A saved state of a class this build lacks cannot be resumed; the spawner starts that
        // program afresh instead of refusing the whole save.
        xConsole::eWriter() << error.what() << xConsole::endl;
        return nullptr;
    }
    // Init comes before Load, so the tag, owner and collection are in place when the state is
    // read.
    executor->Init(eTag(tag), Owner(), collection);
    executor->Load(reader);
    return executor;
}

// Handles one entry per call and appends executors in the order of their blocks. The lists are
// only stored here; no executor is made from them until Quant finds the set empty.
void SpawnerExtender::LoadIt(xIo::xSdl::eReaderIterator& it) {
    Utility::SdlBlockCursor cursor(it);
    xIo::xSdl::eReader& reader = it.reader;
    if (cursor.Accept("spawn_progs")) {
        reader >> m_list;
    } else if (cursor.Accept("global_spawn_progs")) {
        reader >> m_globalList;
    } else if (cursor.AcceptItem("sp_executor")) {
        m_executors.push_back(LoadExecutor(reader, MissionPrograms()));
    } else if (cursor.AcceptItem("sp_global_executor")) {
        m_globalExecutors.push_back(LoadExecutor(reader, GlobalPrograms()));
    } else if (cursor.AcceptItem("executor")) {
        // This older block is read without a tag or class name, so the class is fixed to the lair
        // executor and the tag stays default.
        auto executor = std::make_unique<LairSpawnProgramExecutor>();
        executor->Init(eTag(), Owner(), MissionPrograms());
        executor->Load(reader);
        m_executors.push_back(std::move(executor));
    } else if (cursor.AcceptItem("global_executor")) {
        // No class name is read from this older block either; the program found creates the
        // executor. Without a program the state is not loaded and a null slot is appended.
        SpawnProgramCollectionBase* global = GlobalPrograms();
        SpawnProgram* program = global ? global->Find("") : nullptr;
        std::unique_ptr<SpawnProgramExecutor> executor = program ? program->CreateExecutor(Owner(), eTag(), global) : nullptr;
        if (executor) executor->Load(reader);
        m_globalExecutors.push_back(std::move(executor));
    } else if (cursor.Accept("prog_id")) {
        // Older saves named the program here; the executors carry their tags now.
    } else {
        xEntity::eExtender::LoadIt(it);
    }
}

void SpawnerExtender::MakeInstance(const eResource* prototype, unsigned long flags) {
    xEntity::eExtender::MakeInstance(prototype, flags);
    const SpawnerExtender* p = Utility::PrototypeAs<SpawnerExtender>(prototype);
    // With itself as prototype, the clearing below would destroy the very executors to be cloned.
    if (!p || p == this) return;
    m_executors.clear();
    m_globalExecutors.clear();
    // Executors are uniquely owned, so each is cloned, and null slots are kept to preserve the
    // order. The names are copied as well, which lets the instance be saved or rebuilt later.
    for (const std::unique_ptr<SpawnProgramExecutor>& executor : p->m_executors)
        m_executors.push_back(executor ? executor->Clone() : nullptr);
    for (const std::unique_ptr<SpawnProgramExecutor>& executor : p->m_globalExecutors)
        m_globalExecutors.push_back(executor ? executor->Clone() : nullptr);
    m_list = p->m_list;
    m_globalList = p->m_globalList;
}

}  // namespace Game
