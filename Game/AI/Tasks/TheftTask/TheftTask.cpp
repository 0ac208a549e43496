/*
 * Takes a rogue to a building or corpse, turns it to face the target and tries the theft.
 * CollectCandidates filters what the sensor sees, MakeProposal keeps a candidate if a path to it
 * is found, and SetParams prepares the walk from that proposal. Step then goes from walk to turn
 * to theft, moving on when the current sub-task is done. The target is checked again at every
 * step, because it may lose its money or be destroyed while the rogue is on its way.
 */
#include "Game/AI/Tasks/TheftTask/TheftTask.h"

#include "Game/AI/PathsFinder/PathsFinder.h"
#include "Game/AI/Task/TaskCreator.h"
#include "Game/AI/Task/TestFunctor.h"
#include "Game/AI/Tasks/CandidateChecks.h"
#include "Game/AI/Tasks/RotateStaticParams.h"
#include "Game/AI/Tasks/WalkStaticParams.h"
#include "Game/AI/Vision/Sensor.h"
#include "Game/Buildings/DoorPoint.h"
#include "Game/Death/Death.h"
#include "Game/Diplomacy/Diplomacy.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityExtenders/EntityReference.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/Fighting/Theft.h"
#include "Game/RPG/RPGModule.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/entity/Bone.h"
#include "engine/entity/Entity.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::AI {

const char TheftTask::TYPE_NAME[] = "TheftTask";

namespace {

constexpr const char* kTheftSource = "ai/tasks/TheftTask";

// Appends what a rogue may rob: an alive enemy building that is neither the castle nor a guard
// tower, or a corpse (a unit in death phase 4) of any side; never what the fog hides.
struct TheftTestFunctor : TestFunctor {
    TheftTestFunctor(Task& task, std::vector<xEntity::eEntity*>& list) : TestFunctor(task, list) {
        kingdom = OwnerKingdom(task.GetOwner(), kTheftSource, __LINE__);
    }
    void operator()(xEntity::eEntity* entity) {
        if (!entity || entity == task.GetOwner()) return;
        if (Death::IsEntityAlive(entity)) {
            // The unit test also drops an entity that is classed as both a building and a unit.
            if (!EntityClasses::IsBuilding(entity) || EntityClasses::IsUnit(entity) || EntityClasses::IsCastle(entity) ||
                EntityClasses::IsTowerGuard(entity))
                return;
            if (!Diplomacy::Diplomacy::IsRelationBetween(task.GetOwner(), entity, 1)) return;
        } else if (!EntityClasses::IsUnit(entity) || !Death::IsInPhase4(entity)) {
            return;
        }
        // This stands after both branches, so it holds for buildings and corpses alike.
        if (IsHiddenFrom(entity, kingdom)) return;
        candidates.push_back(entity);
    }
    Kingdom* kingdom = nullptr;
};

}  // namespace

std::unique_ptr<Task> TheftTask::Clone() const {
    auto copy = std::make_unique<TheftTask>();
    copy->CopyFrom(*this);
    return copy;
}

void TheftTask::CopyFrom(const Task& other) {
    Task::CopyFrom(other);
    const auto* theft = TaskCast<TheftTask>(&other);
    if (!theft) return;
    m_info = theft->m_info;
    m_target = theft->m_target.Get();
    // SetParams fills in the walk before the task runs, so a copy needs the walk's parameters as
    // well as the target.
    m_walk.CopyFrom(theft->m_walk);
    m_rotate.CopyFrom(theft->m_rotate);
}

void TheftTask::SetParams(const StaticParams*, const Success* proposal) {
    const auto* chosen = dynamic_cast<const TheftSuccess*>(proposal);
    if (!chosen) return;
    m_info = chosen->info;
    m_target = chosen->target.Get();
    // The walk goes to the point of the proposal, which is the door for a building and the body's
    // own position for a corpse.
    const WalkStaticParams walk(m_info.point.XY(), m_info.distance, true);
    m_walk.SetParams(&walk, nullptr);
}

// Step has many exits and sets no status itself; passing them all through here keeps the stored
// status equal to the returned one.
TaskStatus TheftTask::Update() {
    const TaskStatus result = Step();
    SetStatus(result);
    return result;
}

TaskStatus TheftTask::Step() {
    xEntity::eEntity* target = m_target.Get();
    // Money is checked before life, so a destroyed building that has no money left gives done, not
    // failed.
    if (!target || !EntityHasMoney(target)) return TASK_DONE;
    if (!Death::IsEntityAlive(target)) {
        if (EntityClasses::IsUnit(target)) {
            // A corpse that has left phase 4 ends the task as done, while a destroyed building,
            // which is no unit, ends it as failed.
            if (!Death::IsInPhase4(target)) return TASK_DONE;
        } else {
            return TASK_FAILED;
        }
    }
    Task* current = GetCurrentTask();
    if (!current) return TASK_WORKING;
    const TaskStatus sub = current->Update();
    if (sub == TASK_FAILED) return TASK_FAILED;
    if (sub != TASK_DONE) return TASK_WORKING;
    // The pointer refers to a member of this task, so it can still be compared after the reset.
    ResetCurrentTask();
    if (current == &m_walk) {
        // The turn is towards the target's own position, not the point walked to: at a building
        // the rogue stands by the door but faces the building's position. The turn gets its first
        // update in the next call.
        const RotateStaticParams turn(target->Position().XY());
        m_rotate.SetParams(&turn, nullptr);
        SetCurrentTask(&m_rotate);
        return TASK_WORKING;
    }
    // Reached when the turn is done. The outcome of the attempt is not looked at, so the task ends
    // as done either way.
    TryTheft(GetOwner(), target);
    return TASK_DONE;
}

void TheftTask::OnNotify(xEntity::eNotify& notify) {
    if (Task* current = GetCurrentTask(); current && current->IsActive()) NotifyCurrentTask(notify);
}

// With the target cleared, Step returns done at once until SetParams or Load supplies a new one.
void TheftTask::Reset() {
    m_info.Reset();
    m_target = nullptr;
}

void TheftTask::OnInit() {
    m_walk.Init(GetOwner(), GetPurchaser(), GetTargetManager());
    m_rotate.Init(GetOwner(), GetPurchaser(), GetTargetManager());
}

void TheftTask::CollectCandidates(const StaticParams*, CandidateList& candidates) {
    // Checked before the sensor, so a unit that is no rogue causes no report about a missing one.
    if (!EntityClasses::IsRogue(GetOwner())) return;
    auto* sensor = FindExtenderOrReport<Vision::Sensor>(GetOwner(), kTheftSource, __LINE__, MissingExtenderText("Sensor"));
    if (!sensor) return;
    TheftTestFunctor test(*this, candidates);
    // All four lists are needed because a corpse of any side counts; the functor drops live
    // buildings that fail its relation test.
    for (int list : {Vision::Sensor::ALLIES, Vision::Sensor::ENEMIES, Vision::Sensor::FELLOWS, Vision::Sensor::NEUTRALS})
        for (xEntity::eEntity* entity : sensor->GetList(list)) test(entity);
}

// Returns null, meaning no proposal, when a building has no door point or no path is found.
// Without an RPG module the reach is 0, and the path is still tried.
std::unique_ptr<Success> TheftTask::MakeProposal(PathsFinder& finder, float score, xEntity::eEntity* candidate) {
    const RPGModule* module = RPGModule::Find(GetOwner());
    const float reach = module ? module->Record().distance.h2hDa : 0.0f;
    Vec3 point = candidate->Position();
    if (EntityClasses::IsBuilding(candidate)) {
        const xBone::eBone* door = GetDoorPointBone(candidate);
        if (!door) {
            xDebug::Error(kTheftSource, __LINE__, format("Door point \"door_p\" for building [%1%] not found!") % xEntity::Name(candidate));
            return nullptr;
        }
        point = door->WorldPosition();
    }
    const PathInfo info(point, -1, reach);
    if (!finder.FindPath(candidate, info)) return nullptr;
    // The success carries the same info that the finder was asked about, so the walk aims at what
    // was tested.
    return std::make_unique<TheftSuccess>(score, TYPE_NAME, info, candidate);
}

void TheftTask::Save(xIo::xSdl::eWriter& writer) const {
    SaveBase(writer);
    SaveSubTask(writer, {{"walk_task", &m_walk}, {"rotate_task", &m_rotate}});
    if (const xEntity::eEntity* target = m_target.Get()) Utility::StoreEntityId(writer, "target_id", target);
    // The block is written even when there is no target, while "target_id" is then left out.
    writer.begb("info");
    m_info.Save(writer);
    writer.endbl();
}

void TheftTask::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        const string& key = item.Token();
        item.consumed = 1;
        if (LoadBaseKey(reader, key) || LoadSubTaskKey(reader, key, {{"walk_task", &m_walk}, {"rotate_task", &m_rotate}})) return;
        if (key == "target_id") {
            // A failed link is reported and loading goes on; if the target stays empty, the next
            // Step ends the task as done.
            if (!Utility::ReadEntityLink(reader, m_target)) xDebug::Error(kTheftSource, __LINE__, "TheftTask: target not found!");
        } else if (key == "info") {
            m_info.Load(reader);
        } else {
            item.consumed = 0;
        }
    });
}

}  // namespace Game::AI
