/*
 * Runs sewers as an upgradable entity with member units, entered in one list shared by the whole
 * program. Attaching sets off the spawn and clean-up steps and then enters the owner in the list;
 * the destructor takes it out. An upgrade replaces the entire entity with one of the next level's
 * type and hands over the levels, the terrain flag and the nationality. Levels in a saved block
 * replace those already held, such as ones copied from a prototype.
 */
#include "Game/Buildings/Sewers.h"
#include "Game/Buildings/GroundDummy.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "Game/EntityExtenders/DDAParams.h"
#include "Game/EntityExtenders/EntityReference.h"
#include "Game/EntityExtenders/PrototypeDiff.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "Game/Nationality/EntityNationality.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/dda/Declare.h"
#include "engine/entity/Delete.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Notify.h"
#include "engine/entity/Spawn.h"
#include "engine/io/DiskName.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game {

namespace {
constexpr const char* SOURCE = "Buildings\\Sewers";
}  // namespace

void Sewers::Level::Load(xIo::xSdl::eReader& reader) { m_type = xEntity::xRaw::eId(reader.GetString()); }

void Sewers::Level::Save(xIo::xSdl::eWriter& writer) const { writer << m_type.Text(); }

Sewers::Sewers() {
    m_levels.reserve(LEVELS_RESERVE);
    m_members.reserve(MEMBERS_RESERVE);
}

Sewers::~Sewers() {
    if (xEntity::eEntity* owner = Owner()) GetAll().Remove(owner);
}

Sewers* Sewers::FromEntity(const xEntity::eEntity* entity) { return xEntity::Extender<Sewers>(entity); }

Guild::UnitsList& Sewers::GetAll() {
    // Never destroyed: extenders freed at exit still take themselves off it.
    static UnitsList* all = new UnitsList;
    return *all;
}

int Sewers::CountNear(float x, float y, float radius) {
    int count = 0;
    for (const xEntity::eEntity* sewers : GetAll()) {
        // An entry can be null until the next Quant notification clears it out.
        if (!sewers) continue;
        const Vec3 at = sewers->Position();
        // Height is ignored and the limit is excluded: sewers 3 away along x and 4 along y are at
        // distance 5, so a radius of 5 misses them.
        if (std::hypot(at.x - x, at.y - y) < radius) ++count;
    }
    return count;
}

bool Sewers::AddUnit(xEntity::eEntity* unit) {
    m_members.push_back(unit);
    return true;
}

void Sewers::PlaneTerrain() {
    if (m_terrainPlaned) return;
    // The flag is set before the spawn, whatever that yields, and is saved, so sewers that hold it
    // skip this step.
    m_terrainPlaned = true;
    SpawnGroundDummy(Owner());
}

void Sewers::GotoNextUpgrade() {
    xEntity::eEntity* owner = Owner();
    if (!owner) return;
    // The sum is widened to long long so that the largest int plus one cannot overflow. With three
    // levels, index 1 goes on to 2, while index 2 gives 3 >= 3 and stops.
    if (m_currentLevel < 0 || m_currentLevel + 1LL >= static_cast<long long>(m_levels.size())) {
        xDebug::Warning(1, SOURCE, 149, "Can't upgrade sewers: current level is maximum");
        return;
    }
    // The entity goes with this extender: what the next one needs is copied first.
    const std::vector<Level> levels = m_levels;
    const int next = m_currentLevel + 1;
    const bool planed = m_terrainPlaned;
    std::optional<KingdomDescriptor> fatherland;
    if (const EntityNationality* nationality = EntityNationality::Find(owner)) fatherland = nationality->GetFatherland();
    const int manager = owner->Manager();
    const Vec3 position = owner->Position();
    const Vec3 forward = owner->Forward();
    xEntity::eWorld* world = owner->World();
    // This object goes with its owner, so the rest works on the locals and touches no member.
    xEntity::Delete(owner, 0);

    const xEntity::xRaw::eId& type = levels[static_cast<std::size_t>(next)].Type();
    xEntity::eEntity* upgraded =
        xEntity::eSpawn(type).World(world).Position(position).Direction(forward).Manager(manager).Entity();
    if (!upgraded) {
        xDebug::Warning(1, SOURCE, 144, format("Can't set up upgraded sewers: model not found \"%1%\"", type.Text()));
        return;
    }
    // The copied levels take the place of whatever the new type brought, so a later upgrade goes
    // on from the new index in the same list.
    if (Sewers* sewers = FromEntity(upgraded)) {
        sewers->m_levels = levels;
        sewers->m_currentLevel = next;
        sewers->m_terrainPlaned = planed;
    }
    // Without a nationality on the old owner the new entity stays as it spawned; otherwise the
    // extender is created when the type has none.
    if (fatherland) {
        auto* nationality = EntityNationality::Find(upgraded);
        if (!nationality) nationality = dynamic_cast<EntityNationality*>(upgraded->ExtenderCreate("entitynationality"));
        if (nationality) nationality->SetFatherland(*fatherland);
    }
}

void Sewers::OnNotify(xEntity::eNotify& notify) {
    switch (notify.Code()) {
        case xEntity::NC_Attach::ID:
            // Attaching runs these three steps at once, in this order, so the ground is shaped
            // without waiting for a separate spawn notification.
            Notify(xEntity::NC_Dda::ID);
            Notify(xEntity::NC_Spawn::ID);
            Notify(xEntity::NC_Quant::ID);
            break;
        case xEntity::NC_AfterAttach::ID:
            // Raw owners stay off the list, so CountNear does not see them, and AddUnique keeps a
            // repeated notification from listing an owner twice.
            if (xEntity::eEntity* owner = Owner(); owner && !owner->Raw()) GetAll().AddUnique(owner);
            break;
        case xEntity::NC_Spawn::ID: PlaneTerrain(); break;
        case xEntity::NC_Quant::ID:
            GetAll().RemoveNulls();
            m_members.RemoveNulls();
            break;
        default: break;
    }
}

void Sewers::DDA_Handle() {
    xEntity::eExtender::DDA_Handle();
    if (!Utility::DDACloseIfDone()) return;
    if (Utility::DDAFunction function("GotoNextUpgrade", xDda::Type<void>()); function) {
        // The upgrade deletes the owner, so it is the last step and comes after the context is
        // popped.
        if (Utility::DDAFunctionPopContext()) GotoNextUpgrade();
    }
}

void Sewers::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    using xIo::xSdl::endl;
    xEntity::eExtender::Store(writer, prototype);
    writer["currentlevel"] << m_currentLevel << endl;
    // The levels are written in order, since currentlevel is an index into them.
    for (const Level& level : m_levels) {
        writer["level"];
        level.Save(writer);
        writer << endl;
    }
    if (m_terrainPlaned) writer.begb("terrainplaned").endbl();
    for (const xEntity::eEntity* member : m_members)
        if (member) Utility::StoreEntityId(writer, "guildentity", member);
}

void Sewers::LoadIt(xIo::xSdl::eReaderIterator& it) {
    // Marks the levels held so far as old. The first level item clears them, so a block without
    // one keeps them.
    if (it.First()) m_levelsResetPending = true;
    Utility::SdlBlockCursor cursor(it);
    xIo::xSdl::eReader& reader = it.reader;
    if (cursor.AcceptItem("level")) {
        if (m_levelsResetPending) {
            m_levels.clear();
            m_levelsResetPending = false;
        }
        Level level;
        level.Load(reader);
        m_levels.push_back(level);
    } else if (cursor.Accept("terrainplaned")) {
        m_terrainPlaned = true;
    } else if (cursor.Accept("currentlevel")) {
        reader >> m_currentLevel;
    } else if (cursor.Accept("dummytoselect")) {
        // An older save's block, passed over.
    } else if (cursor.AcceptItem("guildentity")) {
        m_members.push_back(Utility::ReadEntityReference(reader));
    }
    // A level outside the levels read is one of them: the nearest.
    if (it.Last()) {
        // This waits for the last item because Store writes currentlevel ahead of the levels. With
        // three levels, 5 becomes 2 and -1 becomes 0; with none, the index is 0.
        const int last = std::max(0, static_cast<int>(m_levels.size()) - 1);
        const int clamped = std::clamp(m_currentLevel, 0, last);
        if (clamped != m_currentLevel)
            xConsole::eWriter(xConsole::MODE_ERROR)
                << xIo::xRepository::DiskName(reader.ResourceName()) << ": sewers' currentlevel " << m_currentLevel
                << " is out of their " << static_cast<int>(m_levels.size()) << " levels; " << clamped << " is taken"
                << xConsole::endl;
        m_currentLevel = clamped;
    }
    xEntity::eExtender::LoadIt(it);
}

void Sewers::MakeInstance(const eResource* prototype, unsigned long flags) {
    xEntity::eExtender::MakeInstance(prototype, flags);
    const Sewers* p = Utility::PrototypeAs<Sewers>(prototype);
    // The member units are not taken over from the prototype.
    if (!p || p == this) return;
    m_levels = p->m_levels;
    m_currentLevel = p->m_currentLevel;
    m_terrainPlaned = p->m_terrainPlaned;
}

}  // namespace Game
