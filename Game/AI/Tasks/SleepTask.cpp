/*
 * Runs a sleep through deadlines and animation reports. Update asks for an animation when a
 * deadline has passed, and OnNotify changes the phase when the animation machine reports a state,
 * so the phase follows what the unit does and not what was asked of it. OnStart sets the stand
 * deadline, the start of SLEEP sets the sleep deadline, and the finish of SLEEP_UP sets the flag
 * that the next Update turns into done. A timer of 0 is not running.
 */
#include "Game/AI/Tasks/SleepTask.h"

#include <algorithm>

#include "Game/AI/Deadline.h"
#include "Game/AI/Task/TaskCreator.h"
#include "Game/RPG/RPGModule.h"
#include "Game/Utility/MultiplayerTunable.h"
#include "Game/Utility/SdlNumbers.h"
#include "Game/animation/AnimationNotifies.h"
#include "engine/core/SetRegistry.h"
#include "engine/core/Tag.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::AI {

const char SleepTask::TYPE_NAME[] = "SleepTask";

xSet::eFloat& SleepTask::StandTime() { return xSet::RegisterFloat("zqSleepTask_StandTime", 2.0f); }
xSet::eFloat& SleepTask::SleepTime() { return xSet::RegisterFloat("zqSleepTask_SleepTime", 10.0f); }
xSet::eString& SleepTask::ApplyPerk() { return xSet::RegisterString("zqSleepTask_ApplyPerk", "ogre_regeneration"); }

void SleepTask::RegisterTunables() {
    SimulationTunable(StandTime());
    SimulationTunable(SleepTime());
    SimulationTunable(ApplyPerk());
}

// These names are also the saved form: if one is changed, Load reads the old name as PHASE_NONE.
const char* SleepTask::PhaseName(Phase phase) {
    switch (phase) {
        case PHASE_UP: return "up";
        case PHASE_DOWN: return "down";
        case PHASE_STAND: return "stand";
        case PHASE_SLEEP: return "sleep";
        default: return nullptr;
    }
}

// There is no CopyFrom for this class, so a clone begins with no phase, no timers and both flags
// false.
std::unique_ptr<Task> SleepTask::Clone() const {
    auto copy = std::make_unique<SleepTask>();
    copy->CopyFrom(*this);
    return copy;
}

void SleepTask::RequestAnimation(const char* tag) const {
    if (xEntity::eEntity* unit = GetOwner()) Animation::AnimationRequestNotify(eTag(tag)).Send(unit);
}

TaskStatus SleepTask::Update() {
    if (m_isFinish) {
        SetStatus(TASK_DONE);
        return TASK_DONE;
    }
    // Zeroing the timer makes the request happen once, and it also tells ReactToAttack that the
    // unit is no longer just standing.
    if (m_standTimer != 0 && DeadlineReached(m_standTimer)) {
        m_standTimer = 0;
        RequestAnimation("sleep");
    }
    // After an attack ReactToAttack has already asked for "idle", so the flag keeps the deadline
    // from asking again.
    if (!m_isAttack && m_sleepTimer != 0 && DeadlineReached(m_sleepTimer)) {
        m_sleepTimer = 0;
        RequestAnimation("idle");
    }
    SetStatus(TASK_WORKING);
    return TASK_WORKING;
}

void SleepTask::OnNotify(xEntity::eNotify& notify) {
    NotifyCurrentTask(notify);
    // The cast below relies on this check of the code.
    if (notify.Code() != Animation::WorkNotify::ID) return;
    const auto& work = static_cast<const Animation::WorkNotify&>(notify);
    RPGModule* module = GetOwner() ? RPGModule::Find(GetOwner()) : nullptr;
    if (work.tag == eTag("SLEEP") && work.phase == Animation::WorkNotify::PHASE_START) {
        m_phase = PHASE_SLEEP;
        // The time counts from the start of SLEEP, not from the request. With the defaults and 3 s
        // spent on lying down, "idle" is asked for no sooner than 2 + 3 + 10 = 15 s after the
        // start.
        m_sleepTimer = DeadlineIn(SleepTime().Get());
        if (module) module->AddPerk(eTag(ApplyPerk().Get()));
    } else if (work.tag == eTag("SLEEP_UP") && work.phase == Animation::WorkNotify::PHASE_START) {
        m_phase = PHASE_UP;
        if (module) module->RemovePerk(eTag(ApplyPerk().Get()));
    } else if (work.tag == eTag("SLEEP_UP") && work.phase == Animation::WorkNotify::PHASE_FINISH) {
        m_phase = PHASE_STAND;
        m_isFinish = true;
    } else if (work.tag == eTag("SLEEP_DOWN") && work.phase == Animation::WorkNotify::PHASE_START) {
        m_phase = PHASE_DOWN;
    }
}

bool SleepTask::ReactToAttack(xEntity::eEntity*) {
    // The timer decides here, not the phase: once "sleep" has been asked for, the phase can still
    // be "stand" until SLEEP_DOWN begins, and an attack in that gap is already answered with true.
    if (m_standTimer != 0) return false;
    if (m_isAttack || m_phase != PHASE_SLEEP) return true;
    m_isAttack = true;
    RequestAnimation("idle");
    return true;
}

void SleepTask::Reset() {
    m_phase = PHASE_NONE;
    m_sleepTimer = 0;
    m_isAttack = false;
    m_isFinish = false;
}

// The flags are not cleared here. A second run needs Reset first, or a finish flag left from the
// last one would end it at the first Update.
void SleepTask::OnStart() {
    m_phase = PHASE_STAND;
    m_standTimer = DeadlineIn(StandTime().Get());
}

void SleepTask::Save(xIo::xSdl::eWriter& writer) const {
    using xIo::xSdl::endl;
    SaveBase(writer);
    writer["stand_timer"] << SecondsToSave(m_standTimer) << endl;
    writer["sleep_timer"] << SecondsToSave(m_sleepTimer) << endl;
    // PHASE_NONE has no name, so the key is then left out.
    if (const char* phase = PhaseName(m_phase)) writer["phase"] << string(phase) << endl;
    writer["is_attack"] << m_isAttack << endl;
    writer["is_finish"] << m_isFinish << endl;
}

void SleepTask::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        const string& key = item.Token();
        item.consumed = 1;
        if (LoadBaseKey(reader, key)) return;
        if (key == "stand_timer") {
            m_standTimer = ReadSavedDeadline(reader, "stand_timer");
        } else if (key == "sleep_timer" || key == "timer") {
            m_sleepTimer = ReadSavedDeadline(reader, key == "timer" ? "timer" : "sleep_timer");
        } else if (key == "phase") {
            string text;
            reader >> text;
            m_phase = PHASE_NONE;
            for (Phase phase : {PHASE_UP, PHASE_DOWN, PHASE_STAND, PHASE_SLEEP})
                if (text == PhaseName(phase)) m_phase = phase;
        } else if (key == "is_attack") {
            reader >> m_isAttack;
        } else if (key == "is_finish") {
            reader >> m_isFinish;
        } else {
            item.consumed = 0;
        }
    });
}

}  // namespace Game::AI
