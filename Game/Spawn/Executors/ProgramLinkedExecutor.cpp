/*
 * Binds an executor to the program its tag names in the collection, and reads and writes the state
 * a saved game keeps: the spawned list and the timer. Init comes first, because the lookup uses
 * the tag and collection it stores. Type and count queries go through the soft link on each call,
 * so an executor without a program reports an empty type and a maximum of 0.
 */
#include "Game/Spawn/Executors/ProgramLinkedExecutor.h"

#include <cmath>

#include "Game/Spawn/Programs/SpawnProgramCollectionBase.h"
#include "engine/entity/World.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game {

namespace {

// The caller gets a reference, so the empty id has to be a static that outlives the call.
const xEntity::xRaw::eId& NoLinkedTypeId() {
    static const xEntity::xRaw::eId none;
    return none;
}

}  // namespace

void ProgramLinkedExecutor::Init(const eTag& tag, xEntity::eEntity* spawner, SpawnProgramCollectionBase* collection) {
    // The base call stores the tag that LookUpProgram reads below; looking up before it would
    // search for the old tag.
    SpawnProgramExecutor::Init(tag, spawner, collection);
    m_spawner = spawner;
    m_collection = collection;
    m_program = LookUpProgram();
}

SpawnProgram* ProgramLinkedExecutor::LookUpProgram() const {
    return m_collection && !GetTag().empty() ? m_collection->Find(GetTag().str()) : nullptr;
}

const xEntity::xRaw::eId& ProgramLinkedExecutor::GetSpawnTypeId() const {
    const SpawnProgram* program = m_program.Get();
    return program ? program->GetSpawnTypeId() : NoLinkedTypeId();
}

int ProgramLinkedExecutor::GetMaxCount() const {
    const SpawnProgram* program = m_program.Get();
    return program ? program->GetMaxCount() : 0;
}

void ProgramLinkedExecutor::CopyLinksTo(ProgramLinkedExecutor& clone) const {
    // The qualified call runs only the base Init, which sets the tag. The program link is then
    // copied from this executor, not looked up again.
    clone.SpawnProgramExecutor::Init(GetTag(), m_spawner.Get(), m_collection);
    clone.m_spawner = m_spawner.Get();
    clone.m_program = m_program.Get();
    clone.m_collection = m_collection;
}

void ProgramLinkedExecutor::SaveSpawned(xIo::xSdl::eWriter& writer) const {
    xIo::xSdl::eWriter::eBlock spawned(writer, "spawned_entities");
    xIo::xSdl::eWriter::eBlock list(writer, "smart_cont");
    for (const xEntity::eEntity* entity : m_spawned)
        if (entity) writer["entity_id"] << xIo::xSdl::hex << entity->Id() << xIo::xSdl::endl;
}

void ProgramLinkedExecutor::LoadSpawned(xIo::xSdl::eReader& reader) {
    m_spawned.clear();
    reader.Walk([&](xIo::xSdl::eReaderIterator& list) {
        if (!list.Named() || list.Token() != "smart_cont") return;
        list.consumed = 1;
        reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
            if (!item.Named() || item.Token() != "entity_id") return;
            item.consumed = 1;
            reader.ListItem();
            eEntityObjectId id;
            reader >> id;
            m_spawned.push_back(ObjectIdValidate(id) ? xEntity::Find(id) : nullptr);
        });
    });
    m_spawned.RemoveNulls();
}

void ProgramLinkedExecutor::SaveTimer(xIo::xSdl::eWriter& writer) const {
    if (m_timer != 0.0f) writer["timer"] << m_timer << xIo::xSdl::endl;
}

void ProgramLinkedExecutor::LoadTimer(xIo::xSdl::eReader& reader) {
    float timer = 0.0f;
    reader >> timer;
    // NaN compares false with 0, so the sign test alone would let it through.
    if (!std::isfinite(timer) || timer < 0.0f) reader.Fail("a spawn timer must be a finite time of 0 or more");
    m_timer = timer;
}

}  // namespace Game
