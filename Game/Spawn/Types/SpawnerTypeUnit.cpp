/*
 * Turns the settings of a spawn program into a finished unit: kingdom, name, tag, level, place and
 * first order. SpawnFromSpawner and PostSpawn both end in Spawn and differ in the position they
 * pass, the door for the former and the spawner's own position for the latter. The task object
 * must match m_taskKind, which SetTaskKind sees to for HandleTask and for outside callers alike.
 */
#include "Game/Spawn/Types/SpawnerTypeUnit.h"

#include "Game/Buildings/Building.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Level.h"
#include "Game/EntityExtenders/Mover.h"
#include "Game/EntityExtenders/NameExtender.h"
#include "Game/EntityExtenders/NameManager.h"
#include "Game/SceneExtenders/TagsCollection.h"
#include "Game/Spawn/Executors/LairSpawnProgramExecutor.h"
#include "Game/Spawn/SpawnOfKingdom.h"
#include "Game/Utility/BrowseLists.h"
#include "Game/Utility/DDATemplatedParam.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/dda/Context.h"
#include "engine/dda/Declare.h"
#include "engine/dda/Exchange.h"
#include "engine/entity/Bone.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Spawn.h"
#include "engine/entity/Tags.h"

namespace Game {

SpawnerTypeUnit::SpawnerTypeUnit() = default;

SpawnerTypeUnit::~SpawnerTypeUnit() = default;

void SpawnerTypeUnit::SetTaskKind(int kind) {
    m_taskKind = kind;
    // A task already of this kind is kept along with its parameters; any other is destroyed and
    // replaced, so its parameters are lost.
    if (!m_task || m_task->GetKind() != kind) m_task.reset(CreateDefaultAITask(kind));
}

void SpawnerTypeUnit::HandleTask() {
    if (!xDda::SublevelBegin("AI task")) return;
    const bool changed = Utility::ExchangeEnum("task", m_taskKind, DefaultAITaskNames());
    const bool loading = xDda::eContext::current && xDda::eContext::current->Kind() == xDda::REQUEST_LOAD;
    // A load goes through SetTaskKind even if the exchange reports no change, so that a task
    // object exists before its own parameters are exchanged below.
    if (changed || loading) SetTaskKind(m_taskKind);
    if (m_task) m_task->DDA_Handle();
    xDda::SublevelEnd();
}

void SpawnerTypeUnit::DDA_Handle() {
    m_prerequsities.DDA_Handle();
    xDda::Exchange("name", m_name, xDda::eValueInfo::WithFlag(1, !m_name.empty()));
    if (xDda::Exchange("tag", m_tag, xDda::eValueInfo::WithFlag(1, !m_tag.empty())) && !m_tag.empty())
        if (TagsCollection* tags = TagsCollection::Get()) tags->AddTag(eTag(m_tag));
    string raw = GetRawId().Text();
    xDda::eValueInfo units;
    units.browse = &Utility::GetRawUnits;
    if (xDda::Exchange("raw", raw, units)) SetRawId(xEntity::xRaw::eId(raw));
    m_nationality.DDA_Handle();
    // Any level is read: setting it changes nothing below 2 or from the unit's highest level on.
    xDda::Exchange("level", m_level);
    HandleTask();
    xDda::Exchange("postspawn", m_postSpawn);
    const int kind = xDda::eContext::current ? xDda::eContext::current->Kind() : 0;
    // Only loading and storing touch the integer form. It comes after the boolean, so on a load a
    // value found here has the last word.
    if (kind == xDda::REQUEST_LOAD || kind == xDda::REQUEST_STORE) {
        int postSpawn = m_postSpawn ? 1 : 0;
        if (xDda::Exchange("postspawn_i", postSpawn)) m_postSpawn = postSpawn != 0;
    }
}

xEntity::eEntity* SpawnerTypeUnit::Spawn(xEntity::eEntity* spawner, const Vec3& position) {
    const KingdomDescriptor kingdom = m_nationality.Choose(spawner, GetRawId());
    // Both refusals, no kingdom and a name already taken, come before the entity is created, so
    // nothing has to be removed again.
    if (kingdom.GetName().empty()) return nullptr;
    // A unique name taken already: the unit cannot be the named one, so none comes out.
    if (!m_name.empty() && FindEntityByName(m_name)) return nullptr;
    xEntity::eSpawn spawn(GetRawId());
    spawn.Manager(0).Position(position);
    xEntity::eEntity* unit = SpawnOfKingdom(spawn, kingdom);
    if (!unit) return nullptr;
    if (!m_name.empty()) {
        NameExtender* name = NameExtender::FromEntity(unit);
        // A unit whose type brings no name extender gets one here, since the name is stored in it.
        if (!name) name = dynamic_cast<NameExtender*>(unit->ExtenderCreate("name"));
        if (name) name->SetName(m_name, false);
    }
    if (!m_tag.empty()) xEntity::Tagged(unit, eTag(m_tag), true);
    if (Level* level = FindExtender<Level>(unit)) level->SetLevel(m_level);
    // Without a spawner the unit's own position stands in as the reference point.
    AI::eIMover::PlaceEntity(unit, position, spawner ? spawner->Position() : position);
    // The order goes out last, to a unit that already has its kingdom, name, tag, level and place.
    if (m_task) m_task->ApplyAll({unit});
    return unit;
}

xEntity::eEntity* SpawnerTypeUnit::SpawnFromSpawner(xEntity::eEntity* spawner) {
    const Building* building = Building::FromEntity(spawner);
    const xBone::eBone* door = building ? building->GetCurrentStructureBone() : nullptr;
    if (!door) {
        xConsole::eWriter() << "Can not find door_p in logovo <" << xEntity::Name(spawner) << ">" << xConsole::endl;
        return nullptr;
    }
    return Spawn(spawner, door->WorldPosition());
}

std::unique_ptr<SpawnProgramExecutor> SpawnerTypeUnit::CreateExecutor(xEntity::eEntity* spawner, const eTag& tag,
                                                                      SpawnProgramCollectionBase* collection) {
    auto executor = std::make_unique<LairSpawnProgramExecutor>();
    executor->Init(tag, spawner, collection);
    return executor;
}

void SpawnerTypeUnit::PostSpawn(xEntity::eEntity* spawner, int count) {
    if (!m_postSpawn || !spawner) return;
    // Each pass is a full Spawn whose result is dropped. With a unique name set and count = 3, the
    // first unit takes the name and the next two calls return null. A count of zero or less does
    // nothing.
    for (int i = 0; i < count; ++i) Spawn(spawner, spawner->Position());
}

}  // namespace Game
