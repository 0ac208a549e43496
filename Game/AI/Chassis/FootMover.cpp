#include "Game/AI/Chassis/FootMover.h"

#include <atomic>

#include "Game/AI/Chassis/PathPlanning.h"
#include "Game/EntityExtenders/DDAParams.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "Game/EntityExtenders/SpeedProperty.h"
#include "Game/Utility/SdlNumbers.h"
#include "Game/animation/AnimationNotifies.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/core/QuantClock.h"
#include "engine/dda/Declare.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Notify.h"
#include "engine/entity/Volumes.h"
#include "engine/io/DiskName.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::AI {

namespace {

constexpr const char* SOURCE = "ai/chassis/footMover";
constexpr const char* MODE_NAMES[] = {"WALK", "RUN", "SLOW"};

}  // namespace

const char* FootMover::SpeedModeName(int mode) { return mode >= 0 && mode <= 2 ? MODE_NAMES[mode] : ""; }

int FootMover::SpeedModeByName(const string& name) {
    for (int i = 0; i < 3; ++i)
        if (name == MODE_NAMES[i]) return i;
    return -1;
}

FootMover::FootMover() {
    m_paths.reserve(16);
    m_parameters.UpdateRadii();
}

namespace {

// Raised whenever a foot mover goes, so that the order links recorded before it are no longer
// followed (a link could name the mover that went).
std::atomic<uint64_t> moverEra{1};
// The last mover that took its quant on this thread, and the era it did so in.
thread_local FootMover* lastInQuant = nullptr;
thread_local uint64_t lastInQuantEra = 0;

// Asks for the first `bytes` of an object, at most eight lines.
void AskLines(const void* object, size_t bytes) {
    const char* at = static_cast<const char*>(object);
    for (size_t offset = 0; offset < bytes && offset < 8 * 64; offset += 64) __builtin_prefetch(at + offset);
}

}  // namespace

FootMover::~FootMover() { moverEra.fetch_add(1, std::memory_order_relaxed); }

FootMover* FootMover::Next() const {
    return m_nextEra == moverEra.load(std::memory_order_relaxed) ? m_next : nullptr;
}

void FootMover::AskAhead(int distance) const {
    const xEntity::eEntity* owner = Owner();
    switch (distance) {
        case 3:
            // The mover itself came in the step before; now its list of paths and its entity.
            __builtin_prefetch(m_paths.data());
            if (owner) {
                AskLines(owner, sizeof(xEntity::eEntity));
                __builtin_prefetch(&owner->Extenders());
            }
            break;
        case 2:
            for (const auto& path : m_paths) AskLines(path.get(), sizeof(FootPath));
            if (owner)
                if (const xEntity::eExtender* volumes = owner->ExtenderAt(xEntity::eVolumes::StaticFastId()))
                    AskLines(volumes, sizeof(xEntity::eVolumes));
            break;
        case 1:
            for (const auto& path : m_paths) path->AskAhead();
            if (const xEntity::eVolumes* volumes = xEntity::Volumes(owner)) __builtin_prefetch(volumes->List().data());
            break;
        default:
            AskLines(this, sizeof(FootMover));
            break;
    }
}

FootPath* FootMover::PathOf(int handle) const {
    if (handle < 0 || handle >= CAPACITY || !m_ids.InUse(handle)) return nullptr;
    for (const auto& path : m_paths)
        if (static_cast<int>(path->Handle()) == handle) return path.get();
    return nullptr;
}

int FootMover::CreatePathHandle() {
    int id = CAPACITY;
    if (!m_ids.Alloc(id)) {
        xConsole::eWriter(xConsole::MODE_ERROR) << "FootMover::CreatePathHandle alloc ID  failed !!!" << xConsole::endl;
        return CAPACITY;
    }
    m_paths.push_back(std::make_unique<FootPath>(static_cast<uint32_t>(id), ProfileName()));
    return id;
}

bool FootMover::IsPathHandleValid(int handle) { return handle >= 0 && handle < CAPACITY && m_ids.InUse(handle); }

void FootMover::ReleasePath(int handle) {
    if (!IsPathHandleValid(handle)) return;
    m_ids.Free(handle);
    std::erase_if(m_paths, [&](const std::unique_ptr<FootPath>& path) { return static_cast<int>(path->Handle()) == handle; });
}

uint32_t FootMover::GetPathState(int handle) {
    const FootPath* path = PathOf(handle);
    if (m_locked || !path) return LOCKED_STATE;
    return path->State();
}

uint32_t FootMover::GetPathFlags(int handle) {
    const FootPath* path = PathOf(handle);
    return path ? path->Flags() : 0;
}

void FootMover::SetPathFlags(int handle, uint32_t& flags) {
    if (FootPath* path = PathOf(handle)) path->SetFlags(flags);
}

void FootMover::SetPathDestination(int handle, const Vec2& point) {
    if (FootPath* path = PathOf(handle)) path->SetDestination(point);
}

void FootMover::SetPathLookAt(int handle, const Vec2& point) {
    if (FootPath* path = PathOf(handle)) path->SetLookAt(point);
}

void FootMover::SetAttackDistance(int handle, float distance) {
    if (FootPath* path = PathOf(handle)) path->SetAttackDistance(distance);
}

void FootMover::FindPath(int handle) {
    if (FootPath* path = PathOf(handle)) path->FindPath(Owner(), m_anim);
}

bool FootMover::IsExactPathExist(int handle) {
    FindPath(handle);
    return (GetPathState(handle) & FootPath::PATH_FOUND) != 0;
}

void FootMover::Act(int handle, int goal) {
    FootPath* path = PathOf(handle);
    if (!path) return;
    path->SetGoal(goal);
    path->Update(Owner(), m_anim, m_parameters);
}

void FootMover::Move(int handle) {
    if (!m_locked) Act(handle, FootPath::MOVE);
}

void FootMover::Rotate(int handle) { Act(handle, FootPath::ROTATE); }
void FootMover::MoveStop(int handle) { Act(handle, FootPath::STOP); }

void FootMover::IdleAgainStopMoving() {
    for (const auto& path : m_paths) path->SetGoal(FootPath::STOP);
    Quant();
}

void FootMover::SetSpeedMode(int mode) {
    m_speedMode = mode;
    OnSpeedChanged();
}

void FootMover::OnSpeedChanged() {
    const float factor = SpeedProperty::Find(Owner()) ? SpeedProperty::Find(Owner())->speedFactor : 1.0f;
    const float speed = m_speedMode >= 0 && m_speedMode <= 2 ? m_parameters.speeds[m_speedMode] : 0.0f;
    m_parameters.currentSpeed = speed * factor;
}

void FootMover::SetLocked(bool locked) {
    m_locked = locked;
    if (locked) IdleAgainStopMoving();
}

void FootMover::Quant() {
    xEntity::eEntity* owner = Owner();
    if (!owner) {
        xDebug::Error(SOURCE, __LINE__, "extender without entity !!!");
        return;
    }
    // The movers that take their quanta next, as they did in the last quant: each is asked a step
    // further down its chain of objects than in the turn before, so that what a crowd's walker
    // reads first is at hand when its turn comes instead of a wait on memory each.
    const uint64_t era = moverEra.load(std::memory_order_relaxed);
    if (lastInQuant && lastInQuantEra == era) {
        lastInQuant->m_next = this;
        lastInQuant->m_nextEra = era;
    }
    lastInQuant = this;
    lastInQuantEra = era;
    const FootMover* ahead = this;
    for (int distance = 1; distance <= 4; ++distance) {
        ahead = ahead->Next();
        if (!ahead || ahead == this) break;
        ahead->AskAhead(distance);
    }
    m_anim.Synchronise();
    const Vec3 before = owner->Position();
    m_moving = false;
    for (size_t i = 0; i < m_paths.size(); ++i) {
        FootPath& path = *m_paths[i];
        path.Update(owner, m_anim, m_parameters);
        if (path.GetAction() == FootPath::MOVE || path.GetAction() == FootPath::ROTATE) m_moving = true;
    }
    if (SpeedProperty* speed = SpeedProperty::Find(owner)) speed->moving = m_moving;
    m_fx.Update(owner, before, owner->Position(), m_moving);
}

void FootMover::OnSpawn() {
    m_parameters.UpdateRadii();
    SetSpeedMode(m_speedMode);
    for (size_t i = 0; i < m_paths.size();) {
        FootPath& path = *m_paths[i];
        if (m_ids.Use(static_cast<int>(path.Handle()))) {
            path.PostLoad(Owner(), m_anim);
            ++i;
        } else {
            xConsole::eWriter(xConsole::MODE_ERROR) << "FootMover::NC_Spawn ID collision <" << static_cast<unsigned>(i) << ">"
                                                    << xConsole::endl;
            m_paths.erase(m_paths.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // Walkers that step before this one in the first quant after a load steer round it as moving
    // or not, as they did before the save: the flag the last quant left, from the loaded paths.
    m_moving = false;
    for (const auto& path : m_paths)
        if (path->GetAction() == FootPath::MOVE || path->GetAction() == FootPath::ROTATE) m_moving = true;
}

void FootMover::OnNotify(xEntity::eNotify& notify) {
    eIMover::OnNotify(notify);
    switch (notify.Code()) {
        case xEntity::NC_Attach::ID:
            Notify(xEntity::NC_Dda::ID);
            Notify(xEntity::NC_Quant::ID);
            NotifyFirst(xEntity::NC_Spawn::ID);
            Notify(Animation::WorkNotify::ID);
            Notify(xEntity::NC_GetVelocity::ID);
            m_anim.SetEntity(Owner());
            break;
        case xEntity::NC_Spawn::ID:
            if (Owner() && !Owner()->Raw()) OnSpawn();
            break;
        case xEntity::NC_Quant::ID:
            Quant();
            m_ids.Quant();
            break;
        case xEntity::NC_GetVelocity::ID: {
            auto& query = static_cast<xEntity::NC_GetVelocity&>(notify);
            query.Value = IsMoving() && Owner() ? Owner()->Forward() * (m_parameters.currentSpeed * eQuantImpl::delta)
                                                : Vec3(0.0f, 0.0f, 0.0f);
            break;
        }
        case Animation::WorkNotify::ID:
            m_anim.OnAnimEvent(static_cast<Animation::WorkNotify&>(notify).tag);
            break;
        default: break;
    }
}

// --- the editor page -----------------------------------------------------------------------------

void FootMover::DDA_Handle() {
    eIMover::DDA_Handle();
    bool speedsChanged = false;
    if (xDda::SublevelBegin("speed")) {
        for (int i = 0; i < 3; ++i)
            if (float value = m_parameters.speeds[i]; Utility::DDAParamFloat(MODE_NAMES[i], &value)) {
                Utility::DDAReadFloat(&value);
                if (value != m_parameters.speeds[i]) speedsChanged = true;
                m_parameters.speeds[i] = value;
            }
        xDda::SublevelEnd();
    }
    if (speedsChanged) SetSpeedMode(m_speedMode);
    bool shapeChanged = false;
    if (float value = m_parameters.angleSpeed; Utility::DDAParamFloat("angleSpeed", &value)) {
        Utility::DDAReadFloat(&value);
        shapeChanged = shapeChanged || value != m_parameters.angleSpeed;
        m_parameters.angleSpeed = value;
    }
    if (float value = m_parameters.stepLength; Utility::DDAParamFloat("stepLength", &value)) {
        Utility::DDAReadFloat(&value);
        shapeChanged = shapeChanged || value != m_parameters.stepLength;
        m_parameters.stepLength = value;
    }
    if (shapeChanged) m_parameters.UpdateRadii();
    if (xDda::SublevelBegin("show debug info")) {
        if (Utility::DDAParamBool("path", &m_showPath)) Utility::DDAReadBool(&m_showPath);
        if (Utility::DDAParamBool("states", &m_showStates)) Utility::DDAReadBool(&m_showStates);
        if (Utility::DDAParamBool("radius", &m_showRadius)) Utility::DDAReadBool(&m_showRadius);
        xDda::SublevelEnd();
    }
    if (!Utility::DDACloseIfDone()) return;
    if (xDda::SublevelBegin("manage")) {
        if (Utility::DDAFunction function("create", xDda::Type<int>()); function) {
            if (Utility::DDAFunctionPopContext()) Utility::DDAReturnString(std::to_string(CreatePathHandle()));
        }
        if (Utility::DDAFunction function("release", xDda::Type<void>()); function) {
            int handle = -1;
            if (Utility::DDAParamInt("path", &handle)) Utility::DDAReadInt(&handle);
            if (Utility::DDAFunctionPopContext()) ReleasePath(handle);
        }
        if (Utility::DDAFunction function("show blocker(s)", xDda::Type<void>()); function) {
            if (Utility::DDAFunctionPopContext()) ReportStuck(Owner(), Profile());
        }
        xDda::SublevelEnd();
    }
    if (xDda::SublevelBegin("work")) {
        for (const char* name : {"set destination", "set orient"}) {
            if (Utility::DDAFunction function(name, xDda::Type<void>()); function) {
                int handle = -1;
                float x = 0.0f;
                float y = 0.0f;
                if (Utility::DDAParamInt("path", &handle)) Utility::DDAReadInt(&handle);
                if (Utility::DDAParamFloat("dest x", &x)) Utility::DDAReadFloat(&x);
                if (Utility::DDAParamFloat("dest y", &y)) Utility::DDAReadFloat(&y);
                if (Utility::DDAFunctionPopContext()) {
                    if (string(name) == "set destination") SetPathDestination(handle, Vec2(x, y));
                    else SetPathLookAt(handle, Vec2(x, y));
                }
            }
        }
        struct Call {
            const char* name;
            void (FootMover::*act)(int);
        };
        static constexpr Call CALLS[] = {{"find", &FootMover::FindPath},
                                         {"move", &FootMover::Move},
                                         {"rotate", &FootMover::Rotate},
                                         {"move stop", &FootMover::MoveStop}};
        for (const Call& call : CALLS) {
            if (Utility::DDAFunction function(call.name, xDda::Type<void>()); function) {
                int handle = -1;
                if (Utility::DDAParamInt("path", &handle)) Utility::DDAReadInt(&handle);
                if (Utility::DDAFunctionPopContext()) (this->*call.act)(handle);
            }
        }
        xDda::SublevelEnd();
    }
}

// --- saved state ---------------------------------------------------------------------------------

void FootMover::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    eIMover::Store(writer, prototype);
    const auto* source = dynamic_cast<const FootMover*>(prototype);
    if (!source || source->m_speedMode != m_speedMode) {
        xIo::xSdl::eWriter::eBlock block(writer, "movemode");
        block << string(SpeedModeName(m_speedMode));
    }
    for (const auto& path : m_paths) {
        xIo::xSdl::eWriter::eBlock block(writer, "footpath");
        path->Save(writer);
    }
    {
        xIo::xSdl::eWriter::eBlock block(writer, "syncanimation");
        block << (m_anim.LastEvent().empty() ? string() : m_anim.LastEvent().str());
    }
    // The "idle" a stop scheduled and the save came before: due at the same moment after a load.
    if (m_anim.IdleTime() != 0) {
        xIo::xSdl::eWriter::eBlock block(writer, "idledue");
        block << m_anim.IdleTime();
    }
    // The synchroniser's flag from this quant: a walk started in the next one before the mover's
    // quant steps at once or waits on it, as it would have without the save.
    if (m_anim.IsSynced()) xIo::xSdl::eWriter::eBlock block(writer, "synced");
    if (!source || source->IsEnabled() != IsEnabled()) xIo::xSdl::eWriter::eBlock block(writer, "steermode");
    if (!source || source->m_locked != m_locked) {
        xIo::xSdl::eWriter::eBlock block(writer, "freezed");
        block << m_locked;
    }
}

void FootMover::LoadFootPath(xIo::xSdl::eReader& reader) {
    std::unique_ptr<FootPath> path;
    bool refused = false;
    reader.Walk([&](xIo::xSdl::eReaderIterator& it) {
        if (!it.Named() || refused) return;
        it.consumed = 1;
        if (!path) {
            uint32_t handle = CAPACITY;
            if (it.Token() == "handle") reader >> handle;
            if (it.Token() != "handle" || handle >= static_cast<uint32_t>(CAPACITY)) {
                xDebug::Warning(0, SOURCE, __LINE__,
                                xIo::xRepository::DiskName(reader.ResourceName()) +
                                    ": a footpath must start with a handle below 10; the path is skipped");
                refused = true;
                return;
            }
            path = std::make_unique<FootPath>(handle, ProfileName());
            return;
        }
        if (!path->LoadItem(it.Token(), reader)) it.consumed = 0;
    });
    if (!path) return;
    path->FinishLoad();
    m_paths.push_back(std::move(path));
}

void FootMover::LoadIt(xIo::xSdl::eReaderIterator& it) {
    Utility::SdlBlockCursor cursor(it);
    xIo::xSdl::eReader& reader = it.reader;
    if (cursor.Accept("speed")) {
        // Only three modes exist: further values are passed over.
        for (int index = 0; reader.Peek() == 3; ++index) {
            const float value = Utility::ReadFiniteFloat(reader, "speed");
            if (index < 3) m_parameters.speeds[index] = value;
        }
    } else if (cursor.Accept("anglespeed")) {
        m_parameters.angleSpeed = Utility::ReadFiniteFloat(reader, "anglespeed");
    } else if (cursor.Accept("steplength")) {
        m_parameters.stepLength = Utility::ReadFiniteFloat(reader, "steplength");
    } else if (cursor.Accept("movemode")) {
        const string name = reader.GetString();
        const int mode = SpeedModeByName(name);
        if (mode < 0)
            xDebug::Warning(0, SOURCE, __LINE__,
                            xIo::xRepository::DiskName(reader.ResourceName()) + ": no speed mode \"" + name + "\"");
        else m_speedMode = mode;
    } else if (cursor.AcceptItem("footpath")) {
        LoadFootPath(reader);
    } else if (cursor.Accept("syncanimation")) {
        const string tag = reader.GetString();
        m_anim.SetLastEvent(tag.empty() ? eTag() : eTag(tag));
    } else if (cursor.Accept("idledue")) {
        uint32_t moment = 0;
        reader >> moment;
        m_anim.SetIdleTime(moment);
    } else if (cursor.Accept("synced")) {
        if (!reader.End()) reader.Fail("a foot mover's {synced} holds no value");
        m_anim.SetSynced(true);
    } else if (cursor.Accept("steermode")) {
        SetEnabled(false);
    } else if (cursor.Accept("freezed")) {
        reader >> m_locked;
    } else if (cursor.Accept("footfx")) {
        m_fx.Load(reader);
    }
    eIMover::LoadIt(it);
}

void FootMover::MakeInstance(const eResource* prototype, unsigned long flags) {
    eIMover::MakeInstance(prototype, flags);
    const auto* source = dynamic_cast<const FootMover*>(prototype);
    if (!source || source == this) return;
    m_parameters = source->m_parameters;
    m_fx.SetThreshold(source->m_fx.Threshold());
}

}  // namespace Game::AI
