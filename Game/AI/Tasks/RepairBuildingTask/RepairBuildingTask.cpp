/*
 * Carries a repair through its stages, with the current sub-task as the stage marker: m_walk, then
 * m_rotate, then none, which means that health is being added. RepairBuildingTestFunctor filters
 * the buildings, SetParams takes a work point, OnStart changes the mood and enters the unit as a
 * visitor, and Update moves from stage to stage. OnStop ends the visit, restores the mood factor
 * and frees the point; it relies on m_building, m_level and m_index, so these must survive until
 * it has run.
 */
#include "Game/AI/Tasks/RepairBuildingTask/RepairBuildingTask.h"

#include <tuple>

#include "Game/AI/KingdomRelation.h"
#include "Game/AI/Task/TaskCreator.h"
#include "Game/AI/Tasks/RepairBuildingStaticParams.h"
#include "Game/AI/Tasks/RotateStaticParams.h"
#include "Game/AI/Tasks/UseBuildingTask/BuildingVisitTask.h"
#include "Game/AI/Tasks/WalkStaticParams.h"
#include "Game/Buildings/Building.h"
#include "Game/Buildings/BuildingObserver.h"
#include "Game/Death/Death.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityExtenders/EntityReference.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/EntityExtenders/Home.h"
#include "Game/Sound/UnitVoice.h"
#include "Game/animation/AnimationNotifies.h"
#include "engine/core/Debug.h"
#include "engine/core/QuantClock.h"
#include "engine/core/SetRegistry.h"
#include "engine/entity/Entity.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::AI {

namespace {

constexpr const char* REPAIR_SOURCE = "AI/Tasks/RepairBuildingTask/RepairBuildingTask";

bool VisitsBuilding(const xEntity::eEntity* building, const xEntity::eEntity* unit) {
    const Home* home = FindExtender<Home>(building);
    return home && home->HasVisitor(unit);
}

// Without a Health extender a building counts as not whole.
bool IsWholeBuilding(const xEntity::eEntity* building) {
    const Health* health = FindExtender<Health>(building);
    return health && health->GetValue() >= health->GetMax();
}

}  // namespace

const char RepairBuildingTask::TYPE_NAME[] = "RepairBuildingTask";

float RepairBuildingTask::RepairSpeed() { return xSet::RegisterFloat("zqRepair_Speed", 1.0f).Get(); }

void RepairBuildingTestFunctor::operator()(xEntity::eEntity* building) {
    const xEntity::eEntity* unit = task.GetOwner();
    if (!building || !OfTheSameKingdom(unit, building) || IsDead(building)) return;
    // Comes before the mood test because OnStart itself raises the mood: a building under repair
    // could reach its maximum and drop out from under its own repairer.
    if (keepVisited && VisitsBuilding(building, unit)) {
        candidates.push_back(building);
        return;
    }
    if (EntityClasses::EntityHasClass(building, eTag("magic_construction"))) return;
    const Building* extender = Building::FromEntity(building);
    if (!extender) return;
    const Utility::ValueBounds<float>& mood = extender->GetBrownie().Mood();
    if (mood.Value() < mood.Max()) candidates.push_back(building);
}

std::unique_ptr<Task> RepairBuildingTask::Clone() const {
    auto copy = std::make_unique<RepairBuildingTask>();
    copy->CopyFrom(*this);
    return copy;
}

void RepairBuildingTask::CopyFrom(const Task& other) {
    Task::CopyFrom(other);
    const auto* repair = TaskCast<RepairBuildingTask>(&other);
    if (!repair) return;
    // Only the numbers are copied; the copy takes no point of its own from the building.
    m_level = repair->m_level;
    m_index = repair->m_index;
    m_building = repair->m_building.Get();
    m_walk.CopyFrom(repair->m_walk);
    m_rotate.CopyFrom(repair->m_rotate);
}

void RepairBuildingTask::SetParams(const StaticParams*, const Success* proposal) {
    const auto* success = dynamic_cast<const RepairBuildingSuccess*>(proposal);
    xEntity::eEntity* building = success ? success->building.Get() : nullptr;
    // Set even when null, so a proposal of the wrong kind leaves a task that Validate rejects.
    m_building = building;
    // Qualified because plain Building would name this class's accessor here, not the type.
    Game::Building* extender = Game::Building::FromEntity(building);
    if (!extender) return;
    // Level and index are kept together since OnStop needs both to free this very point; a
    // negative index means none was taken.
    std::tie(m_level, m_index) = extender->FindAttackPoint(GetOwner());
    // A building without logic points is mended from where it stands (its position).
    const Vec3 at = m_index >= 0 ? extender->GetForcePoints().GetLogicPointPosition(m_index) : building->Position();
    const WalkStaticParams walk(Vec2(at.x, at.y), -1.0f, true);
    m_walk.SetParams(&walk, nullptr);
}

TaskStatus RepairBuildingTask::Update() {
    xEntity::eEntity* building = m_building.Get();
    TaskStatus status = TASK_WORKING;
    // Tested ahead of the stages, so the task also ends on the way there when others have finished
    // the repair or the building has died.
    if (!building || IsDead(building) || IsWholeBuilding(building)) {
        status = TASK_DONE;
    } else if (Task* current = GetCurrentTask()) {
        // A failure of the walk or the turn goes through unchanged and becomes the status of the
        // repair.
        status = current->Update();
        if (status == TASK_DONE) {
            // A finished sub-task ends only a stage, so the repair itself goes on working.
            status = TASK_WORKING;
            if (current == &m_walk) {
                ResetCurrentTask();
                const RotateStaticParams face(building->Position().XY());
                m_rotate.SetParams(&face, nullptr);
                SetCurrentTask(&m_rotate);
            } else {
                ResetCurrentTask();
                // Requested once, when the turn is finished; health is added from the next update
                // on, when no sub-task is left.
                Animation::AnimationRequestNotify build{eTag("build")};
                build.Send(GetOwner());
            }
        }
    } else if (Health* health = FindExtender<Health>(building)) {
        // At speed 1.0 a step of 0.05 seconds adds 0.05, so 20 steps restore one point of health.
        // Reaching the maximum is noticed at the next update.
        health->Add(RepairSpeed() * eQuantImpl::delta);
    }
    SetStatus(status);
    return status;
}

void RepairBuildingTask::OnNotify(xEntity::eNotify& notify) {
    if (Task* current = GetCurrentTask(); current && current->IsActive()) current->OnNotify(notify);
}

// Forgets the point without releasing it, so OnStop has to come first.
void RepairBuildingTask::Reset() {
    m_level = -1;
    m_index = -1;
    m_building = nullptr;
}

void RepairBuildingTask::OnInit() {
    m_walk.Init(GetOwner(), GetPurchaser(), GetTargetManager());
    m_rotate.Init(GetOwner(), GetPurchaser(), GetTargetManager());
}

void RepairBuildingTask::CollectCandidates(const StaticParams* params, CandidateList& candidates) {
    xEntity::eEntity* unit = GetOwner();
    if (!EntityClasses::IsPeasant(unit) && !EntityClasses::IsDwarf(unit)) return;
    const BuildingObserver* observer = BuildingObserver::Get();
    if (!observer) return;
    const auto* repair = dynamic_cast<const RepairBuildingStaticParams*>(params);
    // Parameters of another type are treated like missing ones: visited buildings are kept.
    RepairBuildingTestFunctor keep(*this, candidates, repair ? repair->keepVisited : true);
    for (xEntity::eEntity* building : observer->GetBuildings())
        if (building) keep(building);
}

std::unique_ptr<Success> RepairBuildingTask::MakeProposal(PathsFinder& finder, float score, xEntity::eEntity* building) {
    // The repairer works from a logic point outside and never goes in: a missing door is a data
    // error to report, not a reason to leave the building unmended. Only a door that is there is
    // judged for the exact path.
    if (const xBone::eBone* door = FindDoorPoint(building); door && !PathToDoorHolds(finder, building, *door)) return nullptr;
    return std::make_unique<RepairBuildingSuccess>(score, TYPE_NAME, building);
}

void RepairBuildingTask::OnStart() {
    xEntity::eEntity* building = m_building.Get();
    // If the building is already gone the walk is still started, and the next Update ends the
    // task.
    if (building) {
        Game::Building::AddRepairMoodAndFactor(building, 0.5f);
        // Entered at the start, not on arrival, so a repairer still on its way already counts as a
        // visitor.
        if (Home* home = FindExtender<Home>(building)) home->AddVisitor(GetOwner());
    }
    SetCurrentTask(&m_walk);
    Sound::NotifyPlayerUnitVoice(GetOwner(), eTag("repair"));
}

void RepairBuildingTask::OnStop() {
    if (xEntity::eEntity* building = m_building.Get()) {
        // Cancels the factor given in OnStart: 0.5 x 2.0 = 1.
        Game::Building::MultiplyMoodFactor(building, 2.0f);
        Game::Building* extender = Game::Building::FromEntity(building);
        if (extender && m_index >= 0) extender->ReleaseAttackPoint(m_level, m_index);
        Home* home = FindExtender<Home>(building);
        // Has to precede the search for peasant visitors below, or a peasant would find itself
        // there and the mood would stay uncapped.
        if (home) home->RemoveVisitor(GetOwner());
        // The mood drops back once nobody mends the damage any more.
        if (extender && !IsWholeBuilding(building) && !(home && home->HasVisitorOfClass(eTag("peasant")))) extender->GetBrownie().CapMood();
    }
    ResetCurrentTask();
}

void RepairBuildingTask::Save(xIo::xSdl::eWriter& writer) const {
    using xIo::xSdl::endl;
    SaveBase(writer);
    SaveSubTask(writer, {{"walktask", &m_walk}, {"rotatetask", &m_rotate}});
    // Written even at -1; Load restores both as plain numbers and takes no new point.
    writer["level"] << m_level << endl;
    writer["index"] << m_index << endl;
    if (const xEntity::eEntity* building = m_building.Get()) Utility::StoreEntityId(writer, "buildingid", building);
}

void RepairBuildingTask::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        const string& key = item.Token();
        item.consumed = 1;
        if (LoadBaseKey(reader, key) || LoadSubTaskKey(reader, key, {{"walktask", &m_walk}, {"rotatetask", &m_rotate}})) return;
        if (key == "level") {
            reader >> m_level;
        } else if (key == "index") {
            reader >> m_index;
        } else if (key == "buildingid") {
            if (!Utility::ReadEntityLink(reader, m_building)) xDebug::Error(REPAIR_SOURCE, __LINE__, "UseBuildingTask: building not found!");
        } else if (key != "repairpoint") {
            // A repairpoint key misses this branch and stays claimed, though nothing is read from
            // it.
            item.consumed = 0;
        }
    });
}

}  // namespace Game::AI
