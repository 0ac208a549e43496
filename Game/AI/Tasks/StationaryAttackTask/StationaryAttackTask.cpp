/*
 * Chooses an enemy the owner sees and leaves the fighting to the unit's Attacker, which this task
 * starts, watches and stops. CollectCandidates lists the enemies, MakeProposal wraps one in a
 * success, SetParams takes the target from it and OnStart passes it to the attacker. After that
 * Update goes by the attacker's state alone and does not look at m_target.
 */
#include "Game/AI/Tasks/StationaryAttackTask/StationaryAttackTask.h"

#include "Game/AI/Attacker.h"
#include "Game/AI/Task/TaskCreator.h"
#include "Game/AI/Task/TestFunctor.h"
#include "Game/AI/Tasks/CandidateChecks.h"
#include "Game/AI/Vision/Sensor.h"
#include "Game/EntityExtenders/EntityReference.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "engine/core/Debug.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::AI {

const char StationaryAttackTask::TYPE_NAME[] = "StationaryAttackTask";

namespace {

constexpr const char* kStationarySource = "ai/tasks/StationaryAttackTask";

struct StationaryAttackTestFunctor : TestFunctor {
    // The kingdom is looked up once here and then serves the hidden check of each entity.
    StationaryAttackTestFunctor(Task& task, std::vector<xEntity::eEntity*>& list)
        : TestFunctor(task, list), kingdom(OwnerKingdom(task.GetOwner(), kStationarySource, __LINE__)) {}
    void operator()(xEntity::eEntity* entity) {
        if (entity && IsLiveAndReachable(entity) && !IsHiddenFrom(entity, kingdom)) candidates.push_back(entity);
    }
    Kingdom* kingdom;
};

}  // namespace

std::unique_ptr<Task> StationaryAttackTask::Clone() const {
    auto copy = std::make_unique<StationaryAttackTask>();
    copy->CopyFrom(*this);
    return copy;
}

void StationaryAttackTask::CopyFrom(const Task& other) {
    Task::CopyFrom(other);
    if (const auto* stationary = TaskCast<StationaryAttackTask>(&other)) m_target = stationary->m_target.Get();
}

void StationaryAttackTask::SetParams(const StaticParams*, const Success* proposal) {
    // A null proposal or one of another type leaves the earlier target in place.
    if (const auto* chosen = dynamic_cast<const StationaryAttackSuccess*>(proposal)) m_target = chosen->target.Get();
}

TaskStatus StationaryAttackTask::Update() {
    const Attacker* attacker = Attacker::FromEntity(GetOwner());
    TaskStatus result = TASK_WORKING;
    // Nothing is tested before the comparison below, so it gives done wherever it stands in the
    // order of the statuses. That comparison depends on the order: a status placed before
    // Attacking makes the task fail, one placed after it keeps the task working.
    if (!attacker || !attacker->IsActive() || attacker->GetStatus() == Attacker::Nothing) result = TASK_DONE;
    else if (attacker->GetStatus() < Attacker::Attacking) result = TASK_FAILED;
    SetStatus(result);
    return result;
}

void StationaryAttackTask::CollectCandidates(const StaticParams*, CandidateList& candidates) {
    auto* sensor = FindExtenderOrReport<Vision::Sensor>(GetOwner(), kStationarySource, __LINE__, MissingExtenderText("Sensor"));
    if (!sensor) return;
    StationaryAttackTestFunctor test(*this, candidates);
    for (xEntity::eEntity* entity : sensor->GetList(Vision::Sensor::ENEMIES)) test(entity);
}

// Does not return null for a candidate: whether the attacker can act on it from here is not
// tested, and shows later as a failed Update.
std::unique_ptr<Success> StationaryAttackTask::MakeProposal(PathsFinder&, float score, xEntity::eEntity* candidate) {
    return std::make_unique<StationaryAttackSuccess>(score, TYPE_NAME, candidate);
}

// The target is set before the attacker is switched on. If the target or the attacker is missing
// nothing is started, and with no active attacker the next Update gives done.
void StationaryAttackTask::OnStart() {
    xEntity::eEntity* target = m_target.Get();
    if (!target) return;
    auto* attacker = FindExtenderOrReport<Attacker>(GetOwner(), kStationarySource, __LINE__, MissingExtenderText("Attacker"));
    if (!attacker) return;
    attacker->SetTarget(target, Attacker::HARM);
    attacker->Activate();
}

void StationaryAttackTask::OnStop() {
    if (Attacker* attacker = Attacker::FromEntity(GetOwner())) attacker->Deactivate();
}

void StationaryAttackTask::Save(xIo::xSdl::eWriter& writer) const {
    // This task's base block has always been written under "task".
    SaveBase(writer, "task");
    if (const xEntity::eEntity* target = m_target.Get()) Utility::StoreEntityId(writer, "target", target);
}

void StationaryAttackTask::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        const string& key = item.Token();
        item.consumed = 1;
        if (LoadBaseKey(reader, key, "task")) return;
        if (key == "target") {
            // A link that cannot be read gives a warning, and the remaining keys are still loaded.
            if (!Utility::ReadEntityLink(reader, m_target))
                xDebug::Warning(1, kStationarySource, __LINE__, "Target entity not found!");
        } else {
            item.consumed = 0;  // "targetset", "targetpoint", "targetentity" of older saves
        }
    });
}

}  // namespace Game::AI
