/*
 * Tops up a guild to its target population in a loop. The spawn notification subscribes the
 * extender to the infrequent quant, whose calls run Update; that counts members and schedules what
 * is missing, and each unit that comes out returns as a notification and joins the guild, where
 * the next count finds it. m_target and m_current are parallel: same types, same order, different
 * counts.
 */
#include "Game/Spawn/KeepPopulation.h"

#include "Game/Buildings/Building.h"
#include "Game/Buildings/Sewers.h"
#include "Game/EntityExtenders/PrototypeDiff.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "Game/SceneExtenders/InfrequentQuantManager.h"
#include "Game/Spawn/EntitySpawner.h"
#include "Game/Units/Unit.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Notify.h"
#include "engine/io/Sdl/Reader.h"

namespace Game {

KeepPopulation* KeepPopulation::FromEntity(const xEntity::eEntity* entity) { return xEntity::Extender<KeepPopulation>(entity); }

Guild* KeepPopulation::FindGuild() const {
    if (Building* building = Building::FromEntity(Owner())) return building;
    return Sewers::FromEntity(Owner());
}

// The first match wins, so the members of a type listed twice are all counted in its first record.
// The pointer goes into m_current and lasts only until that vector is reassigned.
KeepPopulation::Record* KeepPopulation::FindCurrent(const xEntity::xRaw::eId& type) {
    for (Record& record : m_current)
        if (record.type == type) return &record;
    return nullptr;
}

void KeepPopulation::Update() {
    Guild* guild = FindGuild();
    EntitySpawner* spawner = EntitySpawner::FromEntity(Owner());
    if (!guild || !spawner) {
        // A definition that lists the extender without what it works with keeps nobody.
        if (!m_warned)
            xDebug::Warning(1, "Buildings/KeepPopulation", 60,
                            format("keeppopulation of \"%1%\" has no guild or no entity spawner: nothing is scheduled",
                                   Owner() ? xEntity::Name(Owner()) : string()));
        // Update runs again every period, so without this flag the warning would be repeated each
        // time.
        m_warned = true;
        return;
    }
    // The counts still hold the previous update's result, or the target's own numbers just after
    // loading, so they start again from zero.
    for (Record& record : m_current) record.count = 0;
    for (const xEntity::eEntity* member : guild->GetUnits())
        if (member)
            if (Record* record = FindCurrent(member->RawId())) ++record->count;
    float delay = FIRST_DELAY;
    for (std::size_t i = 0; i < m_target.size(); ++i) {
        const Record& target = m_target[i];
        // Pending spawns are subtracted because updates come every 1.5 s but a unit takes at least
        // 15 s to appear; otherwise each update would order it again. With targets rabbit 2 and
        // wolf 1, one rabbit present and nothing pending, a rabbit is scheduled at 15 s and a wolf
        // at 17 s. A surplus makes the number negative and the loop doesn't run.
        const int missing = target.count - m_current[i].count - spawner->CountScheduled(target.type);
        for (int n = 0; n < missing; ++n) {
            spawner->Schedule(target.type, delay, eTag());
            delay += DELAY_STEP;
        }
    }
}

void KeepPopulation::OnNotify(xEntity::eNotify& notify) {
    switch (notify.Code()) {
        case xEntity::NC_Attach::ID:
            Notify(xEntity::NC_Spawn::ID);
            Notify(NC_UNIT_CAME_OUT);
            Notify(xEntity::NC_Destroy::ID);
            break;
        case xEntity::NC_Spawn::ID:
            if (InfrequentQuantManager* manager = InfrequentQuantManager::Instance()) manager->Subscribe(this, UPDATE_PERIOD, false);
            break;
        case xEntity::NC_Destroy::ID:
            if (InfrequentQuantManager* manager = InfrequentQuantManager::Instance()) manager->Unsubscribe(this);
            break;
        case NC_UNIT_CAME_OUT: {
            // A notification of another class yields null here and is ignored.
            const auto* came = dynamic_cast<const xEntity::eNotifyEntity*>(&notify);
            xEntity::eEntity* unit = came ? came->Other() : nullptr;
            Guild* guild = FindGuild();
            if (!unit || !guild || !FindCurrent(unit->RawId())) break;
            // A resident of a building lives there: the unit's owner building is set with its
            // membership, or a peasant, finding no home, would never take up its work.
            if (Building::FromEntity(Owner()) && Unit::FromEntity(unit))
                Unit::SetOwnerBuilding(unit, Owner());
            else
                guild->AddUnit(unit);
            break;
        }
        default: break;
    }
}

void KeepPopulation::LoadIt(xIo::xSdl::eReaderIterator& it) {
    Utility::SdlBlockCursor cursor(it);
    if (cursor.Accept("targetpopulation")) {
        xIo::xSdl::eReader& reader = it.reader;
        // A later block replaces the list, including one copied from the prototype, instead of
        // adding to it.
        m_target.clear();
        while (!reader.End()) {
            Record record;
            record.type = xEntity::xRaw::eId(reader.GetString());
            reader >> record.count;
            m_target.push_back(record);
        }
        // Copying gives m_current the types and order that Update relies on when it uses one index
        // for both lists.
        m_current = m_target;
    }
    xEntity::eExtender::LoadIt(it);
}

void KeepPopulation::MakeInstance(const eResource* prototype, unsigned long flags) {
    xEntity::eExtender::MakeInstance(prototype, flags);
    const KeepPopulation* p = Utility::PrototypeAs<KeepPopulation>(prototype);
    // Without a prototype of this kind the lists stay as they are.
    if (!p || p == this) return;
    m_target = p->m_target;
    m_current = m_target;
}

}  // namespace Game
