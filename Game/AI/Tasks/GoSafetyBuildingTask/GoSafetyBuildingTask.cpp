/*
 * Picks a building where a unit can take refuge, hands it to the inner building visit, and turns
 * notifications that arrive during the visit into flags of the movement. CollectCandidates fills
 * the list, MakeProposal wraps a reachable building in a success, and SetParams takes the building
 * back out of the chosen success. The two tasks differ in their shelter filter, the order flag,
 * the voice and the fear mark. What they share is m_movement, which m_use receives by pointer in
 * SetDynamicParams.
 */
#include "Game/AI/Tasks/GoSafetyBuildingTask/GoSafetyBuildingTask.h"

#include "Game/AI/Task/TaskCreator.h"
#include "Game/AI/Tasks/GoSafetyBuildingStaticParams.h"
#include "Game/AI/Tasks/GoSafetyBuildingTask/GoSafetyBuildingFearTask.h"
#include "Game/AI/Tasks/GoSafetyBuildingTask/GoSafetyBuildingTestFunctor.h"
#include "Game/AI/Tasks/OrderSuccesses.h"
#include "Game/Buildings/BuildingObserver.h"
#include "Game/EntityExtenders/Emotion.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityTrading/TradeNotifications.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/Sound/UnitVoice.h"
#include "Game/Units/Unit.h"
#include "engine/core/SetVariable.h"
#include "engine/entity/Notify.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::AI {

const char GoSafetyBuildingTask::TYPE_NAME[] = "GoSafetyBuildingTask";
const char GoSafetyBuildingFearTask::TYPE_NAME[] = "GoSafetyBuildingFearTask";

namespace {

// Notifications the refuge listens to besides the rest's question (81) and a delivery (85).
constexpr unsigned NC_FREED_BY_JAILER = 82;
constexpr unsigned NC_NEXT_ORDER = 83;

// The first castle of the unit's fatherland in the scene's building list; null without one.
xEntity::eEntity* CastleOfFatherland(const xEntity::eEntity* unit) {
    const EntityNationality* own = EntityNationality::Find(unit);
    const BuildingObserver* observer = BuildingObserver::Get();
    // A unit without a nationality has no fatherland to compare, so it gets no castle even if the
    // scene has some.
    if (!own || !observer) return nullptr;
    for (xEntity::eEntity* building : observer->GetBuildings()) {
        if (!building || !EntityClasses::IsCastle(building)) continue;
        const EntityNationality* theirs = EntityNationality::Find(building);
        if (theirs && theirs->GetFatherland() == own->GetFatherland()) return building;
    }
    return nullptr;
}

}  // namespace

// --- the refuge's common part --------------------------------------------------------------------

void GoSafetyBuildingVisit::SetDynamicParams(const DynamicParams* params) {
    // Null or parameters of another kind leave the conditions set earlier in place.
    const auto* safety = dynamic_cast<const GoSafetyBuildingDynamicParams*>(params);
    if (!safety) return;
    // The movement holds a bare pointer and does not own the condition, which therefore has to
    // live for as long as the movement may ask it.
    m_movement.exitCondition = safety->exitCondition;
    const UseBuildingDynamicParams use(safety->breakCondition, &m_movement);
    m_use.SetDynamicParams(&use);
}

std::unique_ptr<Success> GoSafetyBuildingVisit::MakeProposal(PathsFinder& finder, float score, xEntity::eEntity* building) {
    if (!DoorIsReachable(finder, building)) return nullptr;
    // GetTypeName is virtual, so the success carries the name of whichever of the two tasks is
    // proposing.
    return std::make_unique<GoSafetyBuildingSuccess>(score, GetTypeName(), building);
}

void GoSafetyBuildingVisit::CopyVisit(const GoSafetyBuildingVisit& other) {
    // The whole movement is assigned, so the flags, the timers and the exit condition pointer of
    // the other visit replace those here.
    m_movement = other.m_movement;
    m_use.CopyFrom(other.m_use);
}

void GoSafetyBuildingVisit::SaveKept(xIo::xSdl::eWriter& writer) const {
    // The two key names have to match those in LoadKeptKey, or the due moments are lost on
    // loading.
    StoreQuantTimer(writer, "exit_check_timer", m_movement.exitCheckTimer);
    StoreQuantTimer(writer, "break_timer", m_use.BreakTimer());
}

bool GoSafetyBuildingVisit::LoadKeptKey(xIo::xSdl::eReader& reader, const string& key) {
    if (key == "exit_check_timer")
        ReadQuantTimer(reader, m_movement.exitCheckTimer);
    else if (key == "break_timer")
        ReadQuantTimer(reader, m_use.BreakTimer());
    else
        return false;
    return true;
}

void GoSafetyBuildingVisit::SetBuildingOfProposal(const Success* proposal) {
    const auto* safety = dynamic_cast<const GoSafetyBuildingSuccess*>(proposal);
    // Null or a success of another kind clears the building instead of keeping the one from an
    // earlier proposal.
    SetBuilding(safety ? safety->building.Get() : nullptr);
}

template <class Filter>
void GoSafetyBuildingVisit::CollectShelters(const StaticParams* params, CandidateList& candidates) {
    xEntity::eEntity* unit = GetOwner();
    const auto* safety = dynamic_cast<const GoSafetyBuildingStaticParams*>(params);
    // A unit leaving the game skips the filter, so its castle is listed without asking whether it
    // can enter or afford a rest there. Without a castle the list stays empty and no other
    // building is tried.
    if (safety && safety->isDie) {
        if (xEntity::eEntity* castle = CastleOfFatherland(unit)) candidates.push_back(castle);
        return;
    }
    if (EntityClasses::IsPeasant(unit)) {
        // A peasant shelters at home only; a home it cannot go into is no shelter.
        if (xEntity::eEntity* owner = Unit::GetOwnerBuilding(unit)) {
            if (CanEnter(owner)) candidates.push_back(owner);
            // The return stands outside the CanEnter test on purpose of the rule above: a closed
            // home yields no candidate at all. A peasant with no owner building does not get here
            // and goes on to the full building list.
            return;
        }
    }
    const BuildingObserver* observer = BuildingObserver::Get();
    if (!observer) return;
    // The filter appends to the candidates it was built with, so one instance serves the whole
    // loop.
    Filter keep(*this, candidates);
    for (xEntity::eEntity* building : observer->GetBuildings())
        if (building) keep(building);
}

void GoSafetyBuildingVisit::OnVisitNotify(xEntity::eNotify& notify) {
    switch (notify.Code()) {
    case Trading::RestQueryNotify::ID: AnswerRestQuery(notify); break;
    case NC_FREED_BY_JAILER: m_movement.isFree = true; break;
    // Only the movement's flag is cleared. The lazy refuge's own m_isOrder, which ReactToAttack
    // reads, keeps its value.
    case NC_NEXT_ORDER: m_movement.isOrder = false; break;
    case Trading::PurchaseFinishedNotify::ID: m_movement.isComplete = true; break;
    default: break;
    }
}

// --- the refuge ------------------------------------------------------------------------------------

std::unique_ptr<Task> GoSafetyBuildingTask::Clone() const {
    auto copy = std::make_unique<GoSafetyBuildingTask>();
    copy->CopyFrom(*this);
    return copy;
}

void GoSafetyBuildingTask::CopyFrom(const Task& other) {
    Task::CopyFrom(other);
    const auto* safety = TaskCast<GoSafetyBuildingTask>(&other);
    // Another type of task gives only the base part copied above.
    if (!safety) return;
    m_isOrder = safety->m_isOrder;
    CopyVisit(*safety);
}

void GoSafetyBuildingTask::SetParams(const StaticParams* params, const Success* proposal) {
    if (const auto* safety = dynamic_cast<const GoSafetyBuildingStaticParams*>(params)) {
        // The order flag is kept twice: m_isOrder serves ReactToAttack and the save, while the
        // movement's flag can be dropped during the visit by the next order.
        m_isOrder = safety->isOrder;
        m_movement.isOrder = safety->isOrder;
        m_movement.isDie = safety->isDie;
    }
    // The building is set even when the static parameters are of another kind and the flags were
    // left alone.
    SetBuildingOfProposal(proposal);
}

bool GoSafetyBuildingTask::ReactToAttack(xEntity::eEntity* attacker) {
    // True means that the unit carries on to its refuge. The comparison is strict: with a
    // threshold of 50, a unit at 49 per cent carries on and one at exactly 50 does not.
    return m_isOrder || !attacker || HealthPercentOf(GetOwner()) < GoSafetyBuildingMovement::OnDamageHealth().Get();
}

void GoSafetyBuildingTask::CollectCandidates(const StaticParams* params, CandidateList& candidates) {
    CollectShelters<GoSafetyBuildingTestFunctor>(params, candidates);
}

void GoSafetyBuildingTask::OnStart() {
    BuildingVisitTask::OnStart();
    Sound::NotifyPlayerUnitVoice(GetOwner(), eTag("go_safety_building_lazy"));
}

void GoSafetyBuildingTask::SaveOwnKeys(xIo::xSdl::eWriter& writer) const { writer["is_order"] << m_isOrder << xIo::xSdl::endl; }

bool GoSafetyBuildingTask::LoadOwnKey(xIo::xSdl::eReader& reader, const string& key) {
    if (key != "is_order") return false;
    reader >> m_isOrder;
    return true;
}

// --- the flight ------------------------------------------------------------------------------------

std::unique_ptr<Task> GoSafetyBuildingFearTask::Clone() const {
    auto copy = std::make_unique<GoSafetyBuildingFearTask>();
    copy->CopyFrom(*this);
    return copy;
}

void GoSafetyBuildingFearTask::CopyFrom(const Task& other) {
    Task::CopyFrom(other);
    if (const auto* fear = TaskCast<GoSafetyBuildingFearTask>(&other)) CopyVisit(*fear);
}

void GoSafetyBuildingFearTask::SetParams(const StaticParams* params, const Success* proposal) {
    // Set before the cast, so the visit counts as a flight whatever parameters come with it.
    m_movement.isFear = true;
    if (const auto* safety = dynamic_cast<const GoSafetyBuildingStaticParams*>(params)) {
        m_movement.isDie = safety->isDie;
        m_movement.isOrder = safety->isOrder;
    }
    SetBuildingOfProposal(proposal);
}

void GoSafetyBuildingFearTask::CollectCandidates(const StaticParams* params, CandidateList& candidates) {
    const auto* safety = dynamic_cast<const GoSafetyBuildingStaticParams*>(params);
    // A unit leaving the game gets no shelter from the flight, so the castle branch of
    // CollectShelters is not reached from here.
    if (safety && safety->isDie) return;
    // With this filter a lord too needs its card accepted, so a hall or tavern is not enough by
    // itself.
    CollectShelters<GoSafetyBuildingFearTestFunctor>(params, candidates);
}

void GoSafetyBuildingFearTask::OnStart() {
    BuildingVisitTask::OnStart();
    Sound::NotifyPlayerUnitVoice(GetOwner(), eTag("go_safety_building_fear"));
    SetEmotion(GetOwner(), eTag("fear"));
}

}  // namespace Game::AI
