/*
 * Spawns a program's units at a lair in waves, directly within the update. Once the spawn time has
 * built up, units that are gone leave the list, and each rolled unit is tried against the maximum
 * and the prerequisites. A flag set on initialisation lets the opening wave skip the wait, so
 * loading and the programs event have to treat it together with the timer.
 */
#include "Game/Spawn/Executors/LairSpawnProgramExecutor.h"

#include "Game/Buildings/Building.h"
#include "Game/Death/Death.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/Units/Unit.h"
#include "engine/core/Event.h"
#include "engine/core/QuantClock.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game {

void LairSpawnProgramExecutor::Init(const eTag& tag, xEntity::eEntity* spawner, SpawnProgramCollectionBase* collection) {
    ProgramLinkedExecutor::Init(tag, spawner, collection);
    m_firstExecute = true;
}

void LairSpawnProgramExecutor::Update(xEntity::eEntity* spawner) {
    if (!spawner) return;
    // An owner without a Death extender goes on spawning; one that has it stops when dead.
    if (FindExtender<Death>(spawner) && !Death::IsEntityAlive(spawner)) return;
    SpawnProgram* program = m_program.Get();
    if (!program) return;
    m_timer += eQuantImpl::delta;
    // With a spawn time of 30, a first-wave program spawns on its first update and then after each
    // further 30; other programs wait 30 from the start.
    if (m_timer < program->GetSpawnTime() && !(program->IsFirstWave() && m_firstExecute)) return;
    m_timer = 0.0f;
    m_firstExecute = false;
    m_spawned.RemoveNulls();
    // Units in phase 7 give up their place under the maximum. Nulls were removed before, so the
    // test is not handed one.
    std::erase_if(m_spawned, [](xEntity::eEntity* entity) { return Death::IsInPhase7(entity); });
    int first = 0;
    int second = 0;
    int count = 0;
    program->RollCount(first, second, count);
    for (int i = 0; i < count; ++i) {
        // Tested per unit, as each spawn may change the answer: with a maximum of 5, 4 in the list
        // and a roll of 3, one unit is spawned.
        if (static_cast<int>(m_spawned.size()) >= program->GetMaxCount() || !program->CheckPrerequisites(spawner)) break;
        xEntity::eEntity* unit = program->SpawnFromSpawner(spawner);
        if (!unit) continue;
        m_spawned.push_back(unit);
        if (Building::FromEntity(spawner) && Unit::FromEntity(unit)) Unit::SetOwnerBuilding(unit, spawner);
    }
}

void LairSpawnProgramExecutor::OnSpawnerKilled(xEntity::eEntity* spawner) {
    if (SpawnProgram* program = m_program.Get()) program->PostSpawn(spawner);
}

std::unique_ptr<SpawnProgramExecutor> LairSpawnProgramExecutor::Clone() const {
    auto clone = std::make_unique<LairSpawnProgramExecutor>();
    CopyLinksTo(*clone);
    return clone;
}

void LairSpawnProgramExecutor::Save(xIo::xSdl::eWriter& writer) const {
    SaveSpawned(writer);
    writer["first_execute"] << m_firstExecute << xIo::xSdl::endl;
    SaveTimer(writer);
}

void LairSpawnProgramExecutor::Load(xIo::xSdl::eReader& reader) {
    NoteLoadedBeforePrograms();
    reader.Walk([&](xIo::xSdl::eReaderIterator& it) {
        if (!it.Named()) return;
        if (it.Token() == "spawned_entities") {
            it.consumed = 1;
            LoadSpawned(reader);
        } else if (it.Token() == "first_execute") {
            it.consumed = 1;
            reader >> m_firstExecute;
        } else if (it.Token() == "timer") {
            it.consumed = 1;
            LoadTimer(reader);
        } else if (it.Token() == "spawner_prog_id") {
            it.consumed = 1;
            string name;
            reader >> name;
            // Calls the base version because this class's own Init would set the first-wave flag
            // again and undo a value already loaded.
            SpawnProgramExecutor::Init(eTag(name), m_spawner.Get(), m_collection);
            m_program = LookUpProgram();
        } else if (it.Token() == "spawner") {
            it.consumed = 1;
            eEntityObjectId ignored;
            reader >> ignored;
        }
    });
}

void LairSpawnProgramExecutor::HandleEvent(const eEvent& event) {
    if (event.Id() != EV_PROGRAMS_LOADED) return;
    SpawnProgram* found = LookUpProgram();
    // Asked before the condition, whose short circuit could otherwise skip the call.
    const bool loadedBefore = TakeLoadedBeforePrograms();
    // A program exchanged during play starts with a full wait and no immediate first wave; after a
    // load the restored timer and flag are kept.
    if (found != m_program.Get() && !loadedBefore) {
        m_timer = 0.0f;
        m_firstExecute = false;
    }
    m_program = found;
}

}  // namespace Game
