/*
 * Runs a hero's collection of one loot as a small state machine stepped by Update.
 * CollectCandidates lists loot in sight, MakeProposal attaches a path, and SetParams turns the
 * chosen proposal into m_loot and m_info. Step then runs the pursuit, Arrive inserts a turn if
 * needed and starts m_collectTimer, and TakeLoot hands over the contents once the timer has
 * expired. The current sub task and the timer together tell the phase: during the pickup the timer
 * runs and no sub task does. OnStart and OnStop bracket the run with a lock tag on the loot, which
 * keeps it out of other collectors' candidates.
 */
#include "Game/AI/Tasks/CollectLootTask/CollectLootTask.h"

#include <algorithm>
#include <cmath>

#include "Game/AI/PathsFinder/PathsFinder.h"
#include "Game/AI/Task/TaskCreator.h"
#include "Game/AI/Task/TestFunctor.h"
#include "Game/AI/Tasks/CandidateChecks.h"
#include "Game/AI/Tasks/PursueStaticParams.h"
#include "Game/AI/Tasks/RotateStaticParams.h"
#include "Game/AI/Vision/Sensor.h"
#include "Game/EntityExtenders/Emotion.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityExtenders/EntityReference.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/LootPickup.h"
#include "Game/Kingdoms/TreasureKeeperExtender.h"
#include "Game/RPG/RPGModule.h"
#include "Game/RPG/ZQInventory.h"
#include "Game/SceneExtenders/LootObserver.h"
#include "Game/Sound/UnitVoice.h"
#include "Game/Units/Unit.h"
#include "engine/core/Debug.h"
#include "engine/core/Tag.h"
#include "engine/entity/Delete.h"
#include "engine/entity/Entity.h"
#include "engine/io/Sdl/QuantTimerIO.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::AI {

const char CollectLootTask::TYPE_NAME[] = "CollectLootTask";

namespace {

constexpr const char* kCollectLootSource = "ai/tasks/CollectLootTask";
const char* const kLootLockedTag = "loot_locked";

// Appends the loot that the hero sees: not locked, within its sight on the ground, not fogged.
struct CollectLootTestFunctor : TestFunctor {
    CollectLootTestFunctor(Task& task, std::vector<xEntity::eEntity*>& list, float radius) : TestFunctor(task, list), radius(radius) {
        // Looked up once per collection, since the same kingdom serves the fog test of each loot.
        kingdom = OwnerKingdom(task.GetOwner(), kCollectLootSource, __LINE__);
    }
    void operator()(xEntity::eEntity* loot) {
        if (!loot || EntityClasses::IsLootLocked(loot)) return;
        // A loot exactly at the radius is still accepted.
        if (GroundDistance(task.GetOwner(), loot->Position().XY()) > radius) return;
        if (IsHiddenFrom(loot, kingdom)) return;
        candidates.push_back(loot);
    }
    float radius;
    Kingdom* kingdom = nullptr;
};

// The angle between the unit's facing and the direction to the point, in radians.
float FacingAngle(const xEntity::eEntity* unit, const Vec2& point) {
    Vec2 direction = point - unit->Position().XY();
    const float squared = direction.x * direction.x + direction.y * direction.y;
    // A unit standing practically on the point has no usable direction, so the x axis stands in
    // and a division by zero is avoided. Facing (1, 0) with the point due along y gives a product
    // of 0 and an angle of about 1.57.
    direction = squared > 1e-5f ? direction * (1.0f / std::sqrt(squared)) : Vec2(1.0f, 0.0f);
    const Vec3& forward = unit->Forward();
    // Clamped on both sides: rounding must not make the arc cosine of a unit product a NaN.
    return std::acos(std::clamp(forward.x * direction.x + forward.y * direction.y, -1.0f, 1.0f));
}

}  // namespace

std::unique_ptr<Task> CollectLootTask::Clone() const {
    auto copy = std::make_unique<CollectLootTask>();
    copy->CopyFrom(*this);
    return copy;
}

// If the other task is of a different type, only the base part is copied. The two sub tasks are
// members, so each copies its own state rather than being shared.
void CollectLootTask::CopyFrom(const Task& other) {
    Task::CopyFrom(other);
    const auto* collect = TaskCast<CollectLootTask>(&other);
    if (!collect) return;
    m_info = collect->m_info;
    m_loot = collect->m_loot.Get();
    m_collectTimer = collect->m_collectTimer;
    m_resetPursueTask = collect->m_resetPursueTask;
    m_pursuit.CopyFrom(collect->m_pursuit);
    m_turn.CopyFrom(collect->m_turn);
}

bool CollectLootTask::Validate() const {
    const xEntity::eEntity* loot = m_loot.Get();
    return loot && EntityClasses::IsLoot(loot);
}

// Takes its input from the proposal alone. Without a CollectLootSuccess the earlier loot and path
// stay as they were. Raising m_resetPursueTask makes the next Step aim the pursuit at the new
// loot.
void CollectLootTask::SetParams(const StaticParams*, const Success* proposal) {
    const auto* chosen = dynamic_cast<const CollectLootSuccess*>(proposal);
    if (!chosen) return;
    m_info = chosen->info;
    m_loot = chosen->target.Get();
    m_resetPursueTask = true;
}

TaskStatus CollectLootTask::Update() {
    const TaskStatus result = Step();
    SetStatus(result);
    return result;
}

// The running timer must be looked at before the opened test: Arrive opens the chest itself at the
// start of the pickup, so the opposite order would make the task fail on its own chest. An opened
// chest met before the timer runs was opened by something else, and there the task gives up.
TaskStatus CollectLootTask::Step() {
    xEntity::eEntity* loot = m_loot.Get();
    if (!loot) return TASK_FAILED;
    if (m_collectTimer.Running()) {
        if (!m_collectTimer.Expired()) return TASK_WORKING;
        m_collectTimer.Stop();
        TakeLoot(loot);
        return TASK_DONE;
    }
    if (const LootPickup* pickup = LootPickup::Find(loot); pickup && pickup->Opened()) {
        ResetCurrentTask();
        return TASK_FAILED;
    }
    if (Task* current = GetCurrentTask()) {
        const TaskStatus sub = current->Update();
        if (sub == TASK_FAILED) return TASK_FAILED;
        const float distance = GroundDistance(GetOwner(), loot->Position().XY());
        // Being within reach counts as arrival even while the sub task is still working: with
        // m_info.distance 1.5 and the loot 1.2 away, the pickup starts at once and a pursuit or
        // turn in progress is cut short.
        if (sub == TASK_DONE || distance <= m_info.distance) return Arrive(loot, distance);
    }
    // The flag makes this happen once per chosen loot. Later steps only update the sub task that
    // is already set.
    if (m_resetPursueTask) {
        PursueStaticParams params;
        params.target = loot;
        params.info = m_info;
        params.isInfinity = true;
        m_pursuit.SetParams(&params, nullptr);
        SetCurrentTask(&m_pursuit);
        m_resetPursueTask = false;
    }
    return TASK_WORKING;
}

// The turn is for a pursuit that ended out of reach. With m_info.distance 1.5, a loot 2.0 away and
// a tolerance of 0.5, an angle of 1.57 starts a turn; when that is done Step calls here again, and
// an angle of 0.1 now lets the pickup begin, although the loot is still 2.0 away. A hero without
// an RPG module has no tolerance to compare with and never turns.
TaskStatus CollectLootTask::Arrive(xEntity::eEntity* loot, float distance) {
    const RPGModule* module = RPGModule::Find(GetOwner());
    if (module && distance > m_info.distance && FacingAngle(GetOwner(), loot->Position().XY()) > module->Record().angle.h2hDe) {
        ResetCurrentTask();
        const RotateStaticParams turn(loot->Position().XY());
        m_turn.SetParams(&turn, nullptr);
        SetCurrentTask(&m_turn);
        return TASK_WORKING;
    }
    // With the sub task dropped and the timer started, the following steps only wait for the
    // timer.
    ResetCurrentTask();
    m_collectTimer.Start(PICKUP_TIME);
    LootPickup* pickup = LootPickup::Find(loot);
    // A plain loot has nothing to open, so it gets no voice either; the timer alone carries it to
    // TakeLoot.
    if (!pickup) return TASK_WORKING;
    // Tested again because the sub task was updated after Step's own test.
    if (pickup->Opened()) {
        ResetCurrentTask();
        return TASK_FAILED;
    }
    pickup->Open();
    Sound::NotifyPlayerUnitVoice(GetOwner(), eTag("collect_loot"));
    return TASK_WORKING;
}

// Money and items must be moved before the loot is deleted, and the notification goes out first as
// well, because it carries a pointer to the loot's keeper.
void CollectLootTask::TakeLoot(xEntity::eEntity* loot) {
    if (const TreasureKeeper* keeper = TreasureKeeperExtender::Get(loot)) {
        Unit* unit = Unit::FromEntity(GetOwner());
        // The hero is told of a gain only if the money was really added.
        if (unit && unit->AddMoneyFromTreasure(*keeper)) {
            LootMoneyNotify gain(keeper, LootMoneyNotify::LOOT_GAIN);
            gain.Send(GetOwner());
        }
    }
    ZQInventory* from = ZQInventory::FromEntity(loot);
    ZQInventory* into = ZQInventory::FromEntity(GetOwner());
    if (from && into) into->TransferItems(*from, nullptr);
    if (LootPickup* pickup = LootPickup::Find(loot))
        pickup->SpawnOpeningEffect();
    else
        xEntity::Delete(loot, xEntity::DM_DEFAULT);
}

// A working task with neither movement active is taken to be picking up, so this relies on Arrive
// dropping the sub task before the wait.
bool CollectLootTask::IsInterruptible() const {
    return GetStatus() != TASK_WORKING || m_pursuit.IsActive() || m_turn.IsActive();
}

void CollectLootTask::OnNotify(xEntity::eNotify& notify) {
    if (Task* current = GetCurrentTask(); current && current->IsActive()) NotifyCurrentTask(notify);
}

void CollectLootTask::Reset() {
    m_info.Reset();
    m_loot = nullptr;
    m_resetPursueTask = true;
    // A pickup left running would take the next loot at this one's deadline, wherever it lies.
    m_collectTimer.Stop();
}

void CollectLootTask::OnInit() {
    m_pursuit.Init(GetOwner(), GetPurchaser(), GetTargetManager());
    m_turn.Init(GetOwner(), GetPurchaser(), GetTargetManager());
}

// A missing sensor is reported, while a missing observer just yields no candidates.
void CollectLootTask::CollectCandidates(const StaticParams*, CandidateList& candidates) {
    const LootObserver* observer = LootObserver::Get();
    auto* sensor = FindExtenderOrReport<Vision::Sensor>(GetOwner(), kCollectLootSource, __LINE__, MissingExtenderText("Sensor"));
    if (!observer || !sensor) return;
    CollectLootTestFunctor test(*this, candidates, sensor->GetViewRadius());
    for (xEntity::eEntity* loot : observer->Loot()) test(loot);
}

// Loot without a path gives no proposal. The path found here later becomes m_info, whose distance
// is the reach that Step and Arrive compare with.
std::unique_ptr<Success> CollectLootTask::MakeProposal(PathsFinder& finder, float score, xEntity::eEntity* candidate) {
    PathInfo path;
    if (!finder.FindPathToEntity(candidate, path)) return nullptr;
    return std::make_unique<CollectLootSuccess>(score, TYPE_NAME, path, candidate);
}

void CollectLootTask::OnStart() {
    if (xEntity::eEntity* loot = m_loot.Get())
        if (auto* classes = FindExtenderOrReport<EntityClasses>(loot, kCollectLootSource, __LINE__, MissingExtenderText("EntityClasses")))
            classes->AddClass(eTag(kLootLockedTag));
    SetEmotion(GetOwner(), eTag("collect"));
}

// The lock is removed through m_loot, so the link must still name the loot that OnStart locked.
// After a plain loot was taken there may be none left to unlock.
void CollectLootTask::OnStop() {
    if (auto* classes = FindExtender<EntityClasses>(m_loot.Get())) classes->RemoveClass(eTag(kLootLockedTag));
    ResetCurrentTask();
    SetEmotion(GetOwner(), eTag::ZERO);
}

// The timer is written only while running, so a save without that key means that no pickup was
// under way.
void CollectLootTask::Save(xIo::xSdl::eWriter& writer) const {
    using xIo::xSdl::endl;
    SaveBase(writer);
    SaveSubTask(writer, {{"pursuetask", &m_pursuit}, {"rotatetask", &m_turn}});
    writer["resetpursuetask"] << m_resetPursueTask << endl;
    if (m_collectTimer.Running()) writer["collecttimer"] << m_collectTimer << endl;
    if (const xEntity::eEntity* loot = m_loot.Get()) Utility::StoreEntityId(writer, "targetentity", loot);
}

void CollectLootTask::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        const string& key = item.Token();
        // The key is assumed to be known, and the last branch takes that back for one that nothing
        // here recognises.
        item.consumed = 1;
        if (LoadBaseKey(reader, key) || LoadSubTaskKey(reader, key, {{"pursuetask", &m_pursuit}, {"rotatetask", &m_turn}})) return;
        if (key == "resetpursuetask") {
            reader >> m_resetPursueTask;
        } else if (key == "collecttimer") {
            reader >> m_collectTimer;
        } else if (key == "targetentity") {
            if (!Utility::ReadEntityLink(reader, m_loot))
                xDebug::Warning(1, kCollectLootSource, __LINE__, "CollectStuffTask::Load: Target entity not found!\n");
        } else {
            item.consumed = 0;
        }
    });
}

}  // namespace Game::AI
