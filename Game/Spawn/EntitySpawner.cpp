/*
 * Runs a building's unit releases from the quants of game mode: a timer queues crowds as entries
 * with a due moment, and due entries become entities at the building's door. The crowd timer and
 * outside callers feed one schedule, which the quant works off. Spawned entities are held in a map
 * that the removal event prunes, and its size decides whether another crowd may start. A due
 * moment of 0 means "not running" for timer and entries alike, and the saved form keeps that
 * meaning.
 */
#include "Game/Spawn/EntitySpawner.h"

#include <algorithm>
#include <cmath>

#include "Game/Buildings/Building.h"
#include "Game/Buildings/BuildingObserver.h"
#include "Game/Death/Death.h"
#include "Game/Diplomacy/Diplomacy.h"
#include "Game/EntityExtenders/DDAParams.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/EntityExtenders/Mover.h"
#include "Game/EntityExtenders/PrototypeDiff.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/Spawn/SpawnOfKingdom.h"
#include "Game/Utility/BrowseLists.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/core/Format.h"
#include "engine/core/QuantClock.h"
#include "engine/core/Random.h"
#include "engine/dda/Declare.h"
#include "engine/entity/Bone.h"
#include "engine/entity/Entity.h"
#include "engine/entity/EntityEvents.h"
#include "engine/entity/Notify.h"
#include "engine/entity/Spawn.h"
#include "engine/entity/Tags.h"
#include "engine/entity/World.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/scene/Scene.h"

namespace Game {

namespace {

// A due moment written for a timer that has already come due.
constexpr float DUE_ALREADY = 0.001f;

// The moment `seconds` from now; never 0, which means "not running".
uint32_t DueIn(float seconds) { return std::max<uint32_t>(eQuantImpl::After(seconds), 1u); }

// A due moment of 0 is never reached, which keeps a stopped timer and a dropped entry quiet
// however far the clock runs.
bool Reached(uint32_t due) { return due != 0 && eQuantImpl::current >= due; }

// value lo + (hi - lo) * r / 2^24 with r the next draw.
float DrawBetween(float lo, float hi) { return lo + (hi - lo) * static_cast<float>(xRnd::randomizer->Next()) * (1.0f / 16777216.0f); }

// A moment already reached is written as the float 0.001 instead of its clock value. With the
// clock at 20000, a due of 20016 is written as 20016 and one of 19990 as 0.001. A due of 0 counts
// as not reached and is written as 0, so a stopped timer is still stopped after loading.
xIo::xSdl::eWriter& WriteDue(xIo::xSdl::eWriter& writer, uint32_t due) {
    if (Reached(due)) return writer << DUE_ALREADY;
    return writer << static_cast<unsigned int>(due);
}

// A due moment as stored: an unsigned moment, or a float (0.001) for one that had come due.
uint32_t ReadDue(xIo::xSdl::eReader& reader) {
    if (reader.Peek() == 3 && reader.PeekLexeme().isFloat) {
        const float value = reader.GetFloat();
        if (!std::isfinite(value) || value < 0.0f) reader.Fail("a due time must be 0 or more");
        // A positive float becomes 1, the smallest running moment, so 0.001 is due from clock
        // value 1 on; 0.0 becomes 0, not running.
        return value > 0.0f ? 1u : 0u;
    }
    unsigned int due = 0;
    reader >> due;
    return due;
}

// Both bounds go through locals, so the fields are set after the pair has been checked.
void ReadPeriod(xIo::xSdl::eReader& reader, float& min, float& max) {
    float lo = 0.0f;
    float hi = 0.0f;
    reader >> lo >> hi;
    if (!std::isfinite(lo) || !std::isfinite(hi) || lo < 0.0f || hi < 0.0f) reader.Fail("a period must be a finite number of 0 or more");
    min = lo;
    max = hi;
}

// Appended to each fault text of SpawnScheduled; filled with the owner's name, then its actor id.
const char* const ENTITY_TEXT = "<name \"%1%\", id %2%>.";

}  // namespace

EntitySpawner::EntitySpawner() = default;

EntitySpawner* EntitySpawner::FromEntity(const xEntity::eEntity* entity) { return FindExtender<EntitySpawner>(entity); }

// Finds the entry by actor id, then compares pointers, so a different entity carrying the id of a
// tracked one does not count. Null gives false.
bool EntitySpawner::IsAlive(const xEntity::eEntity* entity) const {
    const auto found = entity ? m_alive.find(entity->ActorId()) : m_alive.end();
    return found != m_alive.end() && found->second == entity;
}

// A Death extender that reports dead settles it; otherwise health at or below 0 percent counts as
// destroyed too. The maximum is tested before the division, so an owner whose maximum health is 0
// is not destroyed by this rule.
bool EntitySpawner::IsDestroyed() const {
    const xEntity::eEntity* owner = Owner();
    if (const Death* death = FindExtender<Death>(owner); death && !death->IsAlive()) return true;
    const Health* health = FindExtender<Health>(owner);
    return health && health->GetMax() > 0.0f && health->GetValue() / health->GetMax() * 100.0f <= 0.0f;
}

// Replaces whatever moment was running. Even equal bounds such as 10 and 10 use up a draw from the
// shared randomizer, so a call added on one peer alone would shift its later draws.
void EntitySpawner::RestartCrowdTimer() { m_crowdTimer = DueIn(DrawBetween(m_crowdPeriodMin, m_crowdPeriodMax)); }

// Entries stand in the order of the calls, not of their due moments, so Quant has to look at the
// whole list. Appending may move the vector's storage: hold no reference into it across this call.
void EntitySpawner::Schedule(const xEntity::xRaw::eId& type, float delay, const eTag& tag) {
    m_schedule.push_back({type, DueIn(delay), tag});
}

// Entries that fell due while the spawner was disabled stay on the schedule and are counted too.
int EntitySpawner::CountScheduled(const xEntity::xRaw::eId& type) const {
    return static_cast<int>(std::count_if(m_schedule.begin(), m_schedule.end(), [&](const Scheduled& entry) { return entry.type == type; }));
}

// A type may be added more than once, which raises its odds: StartCrowd picks by index, so with
// caravan, caravan and peasant a caravan holds two of the three places.
void EntitySpawner::AddCrowdMember(const std::string& name) {
    const xEntity::xRaw::eId type(name);
    if (type.Valid() && type.Entity()) m_members.push_back(type);
    else xDebug::Warning(0, SOURCE, __LINE__, format("EntitySpawner::AddCrowdMember: Entity \"%1%\" not found", name));
}

// Erases the first match, so a type listed twice stays a member with less weight.
void EntitySpawner::RemoveCrowdMember(const std::string& name) {
    const auto found = std::find(m_members.begin(), m_members.end(), xEntity::xRaw::eId(name));
    if (found != m_members.end()) m_members.erase(found);
    else xDebug::Warning(0, SOURCE, __LINE__, format("EntitySpawner::RemoveCrowdMember: Entity \"%1%\" is not member of crowd", name));
}

void EntitySpawner::StartCrowd() {
    // The limit is tested once per crowd, before its size is drawn: with 19 alive and a limit of
    // 20, a crowd of 4 is still queued whole. The test for no members also keeps the modulo by the
    // list's size below from dividing by zero.
    if (m_members.empty() || GetAliveCount() >= m_spawnLimit) return;
    const int spread = m_countMax - m_countMin + 1;
    // For 2..4 the spread is 3, the remainder 0..2 and the size 2..4. A minimum one above the
    // maximum, such as 3 and 2, gives a spread of 0; the size is then the minimum, 3, and the
    // modulo by zero is avoided.
    const int size = spread == 0 ? m_countMin : m_countMin + static_cast<int>(xRnd::randomizer->Next() % static_cast<uint32_t>(spread));
    float delay = 0.0f;
    for (int i = 0; i < size; ++i) {
        // The delay adds up over the crowd: with an in-crowd period of 1 to 1, three members fall
        // due 1, 2 and 3 seconds from now.
        delay += DrawBetween(m_inCrowdPeriodMin, m_inCrowdPeriodMax);
        const xEntity::xRaw::eId member = m_members[xRnd::randomizer->Next() % m_members.size()];
        Schedule(member, delay, eTag());
    }
}

void EntitySpawner::Quant() {
    if (IsDestroyed()) return;
    // Covers the first quant and the first one after enabling: a full period is started, so no
    // crowd leaves at once.
    if (m_crowdTimer == 0 && m_enabled) RestartCrowdTimer();
    if (Reached(m_crowdTimer)) {
        // Cleared before the enabled test, so a disabled spawner is left at 0 and gets a new
        // period once it is enabled.
        m_crowdTimer = 0;
        if (m_enabled) {
            StartCrowd();
            RestartCrowdTimer();
        }
    }
    // Walks by index because entries are erased on the way and a listener told of a spawn may
    // queue more. After an erase the index stays, as the next entry has moved into that place.
    for (std::size_t i = 0; i < m_schedule.size();) {
        Scheduled& entry = m_schedule[i];
        if (!Reached(entry.due)) {
            ++i;
            continue;
        }
        // Zeroed before the enabled test: an entry falling due while disabled is not reached
        // again, even after the spawner is enabled.
        entry.due = 0;
        if (!m_enabled) {
            ++i;
            continue;
        }
        // Copied because the reference points into the vector that the next line changes. The
        // entry is gone before the spawn is tried, so a failed or refused spawn is not repeated.
        const Scheduled due = entry;
        m_schedule.erase(m_schedule.begin() + static_cast<std::ptrdiff_t>(i));
        SpawnScheduled(due);
    }
}

// By the time this is asked the entry has left the schedule, so a refusal discards the spawn
// rather than delaying it. An owner that is no building passes here, but SpawnScheduled has
// already turned it back for want of a door.
bool EntitySpawner::MayRelease(const xEntity::xRaw::eId& type) const {
    const xEntity::eEntity* owner = Owner();
    const Building* building = Building::FromEntity(owner);
    if (!building) return true;
    if (building->IsBuilding() || building->IsHealthCritical()) return false;
    if (!EntityClasses::IsTradepost(owner) || type.Text() != "caravan") return true;
    // A caravan needs a market of its own kingdom to go to.
    const BuildingObserver* observer = BuildingObserver::Get();
    // Without the observer there is no list of buildings to search for a market, so the caravan is
    // refused.
    if (!observer) return false;
    for (const xEntity::eEntity* other : observer->GetBuildings())
        if (other && EntityClasses::IsMarket(other) && Diplomacy::Diplomacy::IsRelationBetween(owner, other, 3)) return true;
    return false;
}

void EntitySpawner::SpawnScheduled(const Scheduled& entry) {
    xEntity::eEntity* owner = Owner();
    const EntityNationality* nationality = EntityNationality::Find(owner);
    // The first fault found is the one reported. The fatherland is asked for after the extender is
    // known to exist, and the spawn below relies on both.
    const char* fault = !nationality                    ? "Entity spawner can't find nationality extender in entity "
                        : !nationality->HasFatherland() ? "Entity spawner can't find fatherland in entity "
                        : nullptr;
    const Building* building = Building::FromEntity(owner);
    // An owner that is no building ends up without a door as well, so the door test below covers
    // both cases.
    const xBone::eBone* door = building ? building->GetCurrentStructureBone() : nullptr;
    if (!fault && !door) fault = "Entity spawner can't find door point ";
    if (fault) {
        xConsole::eWriter() << format(std::string(fault) + ENTITY_TEXT, xEntity::Name(owner), owner->ActorId()).str() << xConsole::endl;
        return;
    }
    if (!MayRelease(entry.type)) return;
    xEntity::eSpawn spawn(entry.type);
    spawn.Manager(owner->Manager()).Position(door->WorldPosition());
    xEntity::eEntity* entity = SpawnOfKingdom(spawn, nationality->GetFatherland());
    if (!entity) {
        xDebug::Warning(0, SOURCE, __LINE__, format("Can't spawn entity \"%1%\"", entry.type.Text()));
        return;
    }
    if (!entry.tag.empty()) xEntity::Tagged(entity, entry.tag, true);
    AI::eIMover::PlaceEntity(entity, door->WorldPosition(), owner->Position());
    // Recorded before the two notifications, so a listener asking IsAlive or GetAliveCount already
    // finds the new entity. The map holds plain pointers and relies on HandleEvent to take them
    // out.
    m_alive[entity->ActorId()] = entity;
    xEntity::eNotify(NC_SPAWNED).Send(entity);
    xEntity::eNotifyEntity(NC_ENTITY_SPAWNED, entity).Send(owner);
}

void EntitySpawner::HandleEvent(const eEvent& event) {
    if (event.Id() != xEntity::EVENT_ENTITY_REMOVED) return;
    const auto* data = event.DataAs<xEntity::eEntityEventData>();
    if (!data || !IsAlive(data->Entity())) return;
    const std::size_t before = m_alive.size();
    m_alive.erase(data->Entity()->ActorId());
    // Compares the count from before the removal: with a limit of 20, going from 20 to 19 starts a
    // fresh period, while going from 19 to 18 leaves the running timer alone.
    if (static_cast<int>(before) == m_spawnLimit) RestartCrowdTimer();
}

void EntitySpawner::OnNotify(xEntity::eNotify& notify) {
    switch (notify.Code()) {
        case xEntity::NC_Attach::ID:
            Notify(xEntity::NC_Dda::ID);
            Notify(xEntity::NC_Quant::ID);
            break;
        case xEntity::NC_AfterAttach::ID: SetHandler(xEntity::EVENT_ENTITY_REMOVED, true); break;
        case xEntity::NC_Quant::ID:
            // Outside game mode the quant is ignored, so timers are not handled and nothing is
            // released while a scene is being edited.
            if (xScene::eScene::the && xScene::eScene::the->GameMode()) Quant();
            break;
        default: break;
    }
}

// --- the editor page -------------------------------------------------------------------------------

namespace {

// A value handed in for a range bound: taken unless the check names a fault, which is reported
// and ends the page's exchange.
template <class T>
bool TakeChecked(T& field, T value, const char* fault) {
    if (fault) {
        xDebug::Warning(0, EntitySpawner::SOURCE, __LINE__, fault);
        return false;
    }
    field = value;
    return true;
}

// Gives true when the parameter is not open for exchange as well as when a value was taken; false
// means a fault. The check sees the spawner's stored bounds, as the field is not yet changed.
bool ExchangeInt(const char* name, int& field, const char* (*check)(int, const EntitySpawner&), const EntitySpawner& self) {
    int value = field;
    if (!Utility::DDAParamInt(name, &value)) return true;
    Utility::DDAReadInt(&value);
    return TakeChecked(field, value, check(value, self));
}

bool ExchangeFloat(const char* name, float& field, const char* (*check)(float, const EntitySpawner&), const EntitySpawner& self) {
    float value = field;
    if (!Utility::DDAParamFloat(name, &value)) return true;
    Utility::DDAReadFloat(&value);
    return TakeChecked(field, value, check(value, self));
}

}  // namespace

// The chain stops at the first fault. Each bound is checked against the stored value of its
// partner, so the order of edits matters: to turn 1..1 into 2..4 the maximum goes first, because a
// minimum of 2 is refused while the maximum is 1.
bool EntitySpawner::HandleRanges() {
    const EntitySpawner& self = *this;
    return ExchangeInt("count min", m_countMin,
                       [](int v, const EntitySpawner& s) -> const char* {
                           return v < 0 ? "Invalid value: < 0" : v > s.m_countMax ? "Invalid value: > count max" : nullptr;
                       },
                       self) &&
           ExchangeInt("count max", m_countMax,
                       [](int v, const EntitySpawner& s) -> const char* { return v < s.m_countMin ? "Invalid value: < count min" : nullptr; },
                       self) &&
           ExchangeFloat("crowd period min", m_crowdPeriodMin,
                         [](float v, const EntitySpawner& s) -> const char* {
                             // Written as a negated comparison so that NaN, which fails every
                             // ordered comparison, is refused too.
                             return !(v >= 1.0f) ? "Invalid value: < 1" : v > s.m_crowdPeriodMax ? "Invalid value: > crowd period max" : nullptr;
                         },
                         self) &&
           ExchangeFloat("crowd period max", m_crowdPeriodMax,
                         [](float v, const EntitySpawner& s) -> const char* {
                             return !(v >= s.m_crowdPeriodMin) || !std::isfinite(v) ? "Invalid value: < crowd period min" : nullptr;
                         },
                         self) &&
           ExchangeFloat("in-crowd period min", m_inCrowdPeriodMin,
                         [](float v, const EntitySpawner& s) -> const char* {
                             return !(v >= 0.0f) ? "Invalid value: < 0" : v > s.m_inCrowdPeriodMax ? "Invalid value: > in-crowd period max" : nullptr;
                         },
                         self) &&
           ExchangeFloat("in-crowd period max", m_inCrowdPeriodMax,
                         [](float v, const EntitySpawner& s) -> const char* {
                             return !(v >= s.m_inCrowdPeriodMin) || !std::isfinite(v) ? "Invalid value: < in-crowd period min" : nullptr;
                         },
                         self);
}

void EntitySpawner::HandleMembership() {
    if (!xDda::SublevelBegin("membership")) return;
    const xDda::eValueInfo readOnly = xDda::eValueInfo::WithFlag(0, true);
    for (std::size_t i = 0; i < m_members.size(); ++i) {
        string text = m_members[i].Text();
        // The index in front keeps the rows of a type listed twice apart, as in "0:caravan" and
        // "1:caravan".
        Utility::DDAParamString(format("%2%:%1%", text, i).str(), &text, readOnly);
    }
    xDda::SublevelEnd();
}

void EntitySpawner::HandleFunctions() {
    xDda::eValueInfo units;
    units.browse = &Utility::GetRawUnits;
    const std::pair<const char*, const char*> functions[] = {{"AddCrowdMember", "Name"}, {"RemoveCrowdMember", "name"}};
    for (const auto& [function, parameter] : functions) {
        Utility::DDAFunction call(function, xDda::Type<void>());
        if (!call) continue;
        string name;
        if (Utility::DDAParamString(parameter, &name, units)) Utility::DDAReadString(&name);
        if (!Utility::DDAFunctionPopContext()) continue;
        // Compares pointers, not text, which works because the name comes from this same array.
        if (function == functions[0].first) AddCrowdMember(name);
        else RemoveCrowdMember(name);
    }
}

void EntitySpawner::DDA_Handle() {
    xEntity::eExtender::DDA_Handle();
    if (!HandleRanges()) return;
    int limit = m_spawnLimit;
    if (Utility::DDAParamInt("spawn limit", &limit)) {
        Utility::DDAReadInt(&limit);
        // Unlike a faulty range, a bad limit keeps the old value and lets the rest of the page go
        // on.
        if (limit < 1) xDebug::Warning(0, SOURCE, __LINE__, "spawn limit must be integer positive value");
        else m_spawnLimit = limit;
    }
    HandleMembership();
    if (Utility::DDACloseIfDone()) HandleFunctions();
}

// --- saved form ------------------------------------------------------------------------------------

void EntitySpawner::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    using xIo::xSdl::endl;
    xEntity::eExtender::Store(writer, prototype);
    writer["count"] << m_countMin << m_countMax << endl;
    writer["seccrowdperiod"] << m_crowdPeriodMin << m_crowdPeriodMax << endl;
    writer["secperiodincrowd"] << m_inCrowdPeriodMin << m_inCrowdPeriodMax << endl;
    writer["spawnlimit"] << m_spawnLimit << endl;
    WriteDue(writer["crowdtimer"], m_crowdTimer) << endl;
    {
        xIo::xSdl::eWriter::eBlock block(writer, "crowdmembership");
        for (const xEntity::xRaw::eId& member : m_members) writer << member.Text() << endl;
    }
    {
        xIo::xSdl::eWriter::eBlock block(writer, "spawnschedule");
        for (const Scheduled& entry : m_schedule) {
            WriteDue(writer << entry.type.Text(), entry.due) << endl;
        }
    }
    xIo::xSdl::eWriter::eBlock block(writer, "aliveentities");
    // Saved by object id, from which LoadIt finds the entities again.
    for (const auto& [id, entity] : m_alive) writer << xIo::xSdl::hex << entity->Id() << endl;
}

void EntitySpawner::LoadIt(xIo::xSdl::eReaderIterator& it) {
    Utility::SdlBlockCursor cursor(it);
    xIo::xSdl::eReader& reader = it.reader;
    if (cursor.Accept("count")) {
        int min = 0;
        int max = 0;
        reader >> min >> max;
        if (min < 0 || max > MAX_CROWD) reader.Fail(format("a crowd's count lies outside 0..%1%", MAX_CROWD).str());
        // One above the maximum is the spread of 0 that StartCrowd handles. Anything higher, such
        // as 4 and 2, would give a spread of -1, which turns into a huge unsigned divisor there.
        if (min > max + 1) reader.Fail("the crowd's count minimum lies above its maximum + 1");
        SetCount(min, max);
    } else if (cursor.Accept("seccrowdperiod")) {
        ReadPeriod(reader, m_crowdPeriodMin, m_crowdPeriodMax);
    } else if (cursor.Accept("secperiodincrowd")) {
        ReadPeriod(reader, m_inCrowdPeriodMin, m_inCrowdPeriodMax);
    } else if (cursor.Accept("crowdtimer")) {
        m_crowdTimer = ReadDue(reader);
    } else if (cursor.Accept("crowdmembership")) {
        // Emptied first because MakeInstance may have copied the prototype's members; a saved list
        // replaces them instead of adding to them. The schedule below is treated alike.
        m_members.clear();
        while (!reader.End()) m_members.emplace_back(reader.GetString());
    } else if (cursor.Accept("spawnschedule")) {
        m_schedule.clear();
        while (!reader.End()) {
            const xEntity::xRaw::eId type(reader.GetString());
            // The saved form holds type and due moment, so the entry comes back with an empty tag.
            m_schedule.push_back({type, ReadDue(reader), eTag()});
        }
    } else if (cursor.Accept("aliveentities")) {
        while (!reader.End()) {
            eEntityObjectId id;
            reader >> id;
            xEntity::eEntity* entity = ObjectIdValidate(id) ? xEntity::Find(id) : nullptr;
            // An id that finds no entity, or a deleted one, is passed over and does not count
            // towards the spawn limit.
            if (entity && !entity->Deleted()) m_alive[entity->ActorId()] = entity;
        }
    } else if (cursor.Accept("spawnlimit")) {
        reader >> m_spawnLimit;
    } else {
        xEntity::eExtender::LoadIt(it);
    }
}

void EntitySpawner::MakeInstance(const eResource* prototype, unsigned long flags) {
    xEntity::eExtender::MakeInstance(prototype, flags);
    const EntitySpawner* p = Utility::PrototypeAs<EntitySpawner>(prototype);
    // Without a prototype of this type the defaults stay. The alive map and the enabled flag are
    // not among the copied fields, so a new instance does not count the prototype's entities as
    // its own.
    if (!p || p == this) return;
    m_countMin = p->m_countMin;
    m_countMax = p->m_countMax;
    m_crowdPeriodMin = p->m_crowdPeriodMin;
    m_crowdPeriodMax = p->m_crowdPeriodMax;
    m_inCrowdPeriodMin = p->m_inCrowdPeriodMin;
    m_inCrowdPeriodMax = p->m_inCrowdPeriodMax;
    m_crowdTimer = p->m_crowdTimer;
    m_members = p->m_members;
    m_schedule = p->m_schedule;
    m_spawnLimit = p->m_spawnLimit;
}

}  // namespace Game
