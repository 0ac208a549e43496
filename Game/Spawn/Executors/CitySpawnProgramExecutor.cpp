/*
 * Raises a program's buildings in two steps: the update counts time and queues place requests with
 * the finder, and the finder's later callback does the spawning. Both steps test the list of
 * spawned buildings against the maximum, since it may change between request and answer. Saving
 * keeps that list and the timer, while the program is linked again by lookup.
 */
#include "Game/Spawn/Executors/CitySpawnProgramExecutor.h"

#include "Game/Death/Death.h"
#include "Game/Spawn/Building/BuildingSpawnPlaceFinder.h"
#include "Game/Spawn/Types/SpawnerTypeCityBuilding.h"
#include "Game/Nationality/EntityKingdom.h"
#include "engine/core/Event.h"
#include "engine/core/QuantClock.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game {

int CitySpawnProgramExecutor::GetAliveCount() {
    m_spawned.RemoveNulls();
    return static_cast<int>(m_spawned.size());
}

void CitySpawnProgramExecutor::Update(xEntity::eEntity* spawner) {
    xEntity::eEntity* linked = m_spawner.Get();
    SpawnProgram* program = m_program.Get();
    // Tested before the timer moves, so a failing prerequisite pauses the count without resetting
    // it.
    if (!linked || !Death::IsEntityAlive(linked) || !program || !program->CheckPrerequisites(linked)) return;
    m_timer += eQuantImpl::delta;
    if (m_timer < program->GetSpawnTime()) return;
    // Reset before the maximum is tested, so a full set of buildings waits another whole spawn
    // time for the next try.
    m_timer = 0.0f;
    if (GetAliveCount() >= program->GetMaxCount()) return;
    int first = 0;
    int second = 0;
    int count = 0;
    program->RollCount(first, second, count);
    auto* type = dynamic_cast<SpawnerTypeCityBuilding*>(program->GetSpawnType(SpawnProgram::TYPE_BUILDINGS));
    BuildingSpawnPlaceFinder* finder = BuildingSpawnPlaceFinder::Get();
    if (!type || !finder || !spawner) return;
    const KingdomDescriptor kingdom = GetEntityKingdom(spawner);
    for (int i = 0; i < count; ++i)
        finder->Enqueue(type->GetRawId(), spawner->Position(), type->GetRemoteness(), this, kingdom, false, type->GetRandTurn());
}

void CitySpawnProgramExecutor::OnPlaceFound(const xEntity::xRaw::eId&, const Vec3& position) {
    SpawnProgram* program = m_program.Get();
    xEntity::eEntity* spawner = m_spawner.Get();
    // Tested again for each answer: with a maximum of 5, 4 standing and three places asked for,
    // the first answer makes 5 and the other two are dropped.
    if (!spawner || !program || GetAliveCount() >= program->GetMaxCount()) return;
    if (xEntity::eEntity* entity = program->SpawnAt(spawner, position)) m_spawned.push_back(entity);
}

std::unique_ptr<SpawnProgramExecutor> CitySpawnProgramExecutor::Clone() const {
    auto clone = std::make_unique<CitySpawnProgramExecutor>();
    CopyLinksTo(*clone);
    return clone;
}

void CitySpawnProgramExecutor::Save(xIo::xSdl::eWriter& writer) const {
    SaveSpawned(writer);
    SaveTimer(writer);
}

void CitySpawnProgramExecutor::HandleEvent(const eEvent& event) {
    if (event.Id() == EV_PROGRAMS_LOADED && TakeLoadedBeforePrograms()) m_program = LookUpProgram();
}

void CitySpawnProgramExecutor::Load(xIo::xSdl::eReader& reader) {
    m_program = LookUpProgram();
    NoteLoadedBeforePrograms();
    reader.Walk([&](xIo::xSdl::eReaderIterator& it) {
        if (!it.Named()) return;
        if (it.Token() == "spawned_entities") {
            it.consumed = 1;
            LoadSpawned(reader);
        } else if (it.Token() == "timer") {
            it.consumed = 1;
            LoadTimer(reader);
        }
    });
}

}  // namespace Game
