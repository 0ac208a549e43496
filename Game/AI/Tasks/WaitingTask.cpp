/*
 * Makes a unit wait by storing a game-clock deadline when the task starts and comparing the clock
 * with it on each Update. The duration comes from the static parameters, so SetParams must precede
 * the start. Saving turns the deadline into remaining seconds and loading turns it back.
 */
#include "Game/AI/Tasks/WaitingTask.h"

#include "Game/AI/Deadline.h"
#include "Game/AI/Task/TaskCreator.h"
#include "Game/Utility/SdlNumbers.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::AI {

const char WaitingTask::TYPE_NAME[] = "WaitingTask";

void WaitingStaticParams::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        // Other keys stay unconsumed, and without "stand_time" the previous value is kept.
        if (!item.Named() || item.Token() != "stand_time") return;
        item.consumed = 1;
        standTime = Utility::ReadFiniteFloat(reader, "stand_time");
    });
}

void WaitingStaticParams::Save(xIo::xSdl::eWriter& writer) const {
    writer["stand_time"] << standTime << xIo::xSdl::endl;
}

std::unique_ptr<Task> WaitingTask::Clone() const {
    auto copy = std::make_unique<WaitingTask>();
    copy->CopyFrom(*this);
    return copy;
}

void WaitingTask::CopyFrom(const Task& other) {
    Task::CopyFrom(other);
    if (const auto* waiting = TaskCast<WaitingTask>(&other)) m_timer = waiting->m_timer;
}

void WaitingTask::SetParams(const StaticParams* params, const Success*) {
    if (const auto* waiting = dynamic_cast<const WaitingStaticParams*>(params)) m_params.standTime = waiting->standTime;
}

TaskStatus WaitingTask::Update() {
    if (DeadlineReached(m_timer)) {
        // The deadline returns to 0, the mark for not running, so a finished wait is not saved as
        // one still in progress.
        m_timer = 0;
        SetStatus(TASK_DONE);
    }
    return GetStatus();
}

void WaitingTask::OnStart() {
    SetStatus(TASK_WORKING);
    m_timer = DeadlineIn(m_params.standTime);
}

void WaitingTask::Save(xIo::xSdl::eWriter& writer) const {
    SaveBase(writer);
    // An absolute clock moment would mean nothing in another session, so the remaining time is
    // written instead.
    writer["timer"] << SecondsLeft(m_timer) << xIo::xSdl::endl;
    writer.begb("params");
    m_params.Save(writer);
    writer.endbl();
}

void WaitingTask::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        const string& key = item.Token();
        item.consumed = 1;
        if (LoadBaseKey(reader, key)) return;
        if (key == "timer") {
            const float seconds = Utility::ReadFiniteFloat(reader, "timer");
            // Zero has to stay 0 because DeadlineIn would turn it into a running wait. A saved 1.5
            // becomes a deadline 1.5 seconds after loading.
            m_timer = seconds == 0.0f ? 0u : DeadlineIn(seconds);
        } else if (key == "params") {
            m_params.Load(reader);
        } else {
            item.consumed = 0;  // "time" and "status" of earlier versions, and anything unknown
        }
    });
}

}  // namespace Game::AI
