/*
 * Runs a visit through an inner building use and holds the helpers that visiting tasks share.
 * OnInit wires the container's movement into the inner task, SetBuilding names the target, and
 * Update passes the inner status out. Container and inner task work on the same movement object,
 * so a change of phase or a flag set by one is seen by the other.
 */
#include "Game/AI/Tasks/UseBuildingTask/BuildingVisitTask.h"

#include "Game/AI/Behaviour/Behaviour.h"
#include "Game/AI/Parts/PartsObserver.h"
#include "Game/AI/PathsFinder/PathsFinder.h"
#include "Game/AI/PathsFinder/PathsFinderTunables.h"
#include "Game/Buildings/Building.h"
#include "Game/Buildings/CashMachine.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/EntityExtenders/Home.h"
#include "Game/EntityTrading/TradeNotifications.h"
#include "Game/Kingdoms/CashCard.h"
#include "Game/Units/Unit.h"
#include "engine/core/SetVariable.h"
#include "engine/entity/Bone.h"
#include "engine/entity/Notify.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::AI {

TaskStatus BuildingVisitTask::Update() {
    const TaskStatus status = m_use.Update();
    SetStatus(status);
    return status;
}

void BuildingVisitTask::OnNotify(xEntity::eNotify& notify) {
    // The container goes first, so that a flag it sets on its movement is already in place when
    // the inner task handles the same notification. It also hears notifications while the inner
    // task is not active.
    OnVisitNotify(notify);
    if (m_use.IsActive()) m_use.OnNotify(notify);
}

void BuildingVisitTask::OnInit() {
    m_use.Init(GetOwner(), GetPurchaser(), GetTargetManager());
    // The null is the break condition: this container gives the walk no early end.
    const UseBuildingDynamicParams dynamic(nullptr, &m_movementOfVisit);
    m_use.SetDynamicParams(&dynamic);
}

void BuildingVisitTask::SetBuilding(xEntity::eEntity* building) {
    const UseBuildingStaticParams use(building);
    m_use.SetParams(&use, nullptr);
}

void BuildingVisitTask::Save(xIo::xSdl::eWriter& writer) const {
    SaveBase(writer);
    SaveSubTask(writer, {{m_useKey, &m_use}});
    SaveOwnKeys(writer);
    writer.begb(m_movementKey);
    m_movementOfVisit.Save(writer);
    writer.endbl();
}

void BuildingVisitTask::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        // The inner task and the movement are stored under separate keys, so they can be checked
        // against each other only once the block has been read. Standing before the name test, the
        // check also runs when the last item is unnamed.
        if (item.Last()) m_use.CheckLoadedMovement(reader, m_movementOfVisit);
        if (!item.Named()) return;
        const string& key = item.Token();
        item.consumed = 1;
        // The order gives base and inner task keys precedence over the container's own; the first
        // reader to accept a key ends the search.
        if (LoadBaseKey(reader, key) || LoadSubTaskKey(reader, key, {{m_useKey, &m_use}}) || LoadOwnKey(reader, key)) return;
        if (key == m_movementKey) m_movementOfVisit.Load(reader);
        else item.consumed = 0;
    });
}

bool CanEnter(const xEntity::eEntity* building) {
    const Building* extender = Building::FromEntity(building);
    return extender && FindExtender<Home>(building) && extender->GetCurrentStructureBone();
}

bool PathToDoorHolds(PathsFinder& finder, xEntity::eEntity* building, const xBone::eBone& door) {
    if (!CheckExactPath().Get()) return true;
    return finder.FindPath(building, PathInfo(door.WorldPosition(), -1, 0.0f));
}

bool DoorIsReachable(PathsFinder& finder, xEntity::eEntity* building) {
    const xBone::eBone* door = FindDoorPoint(building);
    // The door is tested first because the path test dereferences it.
    return door && PathToDoorHolds(finder, building, *door);
}

void AnswerRestQuery(xEntity::eNotify& notify) {
    // The code is what identifies the notification's type, so the cast below depends on this test.
    if (notify.Code() != Trading::RestQueryNotify::ID) return;
    auto& query = static_cast<Trading::RestQueryNotify&>(notify);
    query.heal = true;
    query.rest = false;
}

float HealthPercentOf(const xEntity::eEntity* unit) {
    const Health* health = unit ? FindExtender<Health>(unit) : nullptr;
    // Written as a negated comparison so that a NaN maximum is caught along with zero and negative
    // ones. The answer 100 makes such a unit count as unhurt. Otherwise 45 of 60 gives 75.
    if (!health || !(health->GetMax() > 0.0f)) return 100.0f;
    return health->GetValue() / health->GetMax() * 100.0f;
}

void TellPartyOfLeader(xEntity::eEntity* unit, xEntity::eEntity* building, bool entered) {
    const Behaviour* behaviour = Behaviour::Find(unit);
    PartsObserver* parts = PartsObserver::Get();
    // Party id -1 is taken as belonging to no party, so there is nobody to tell.
    if (!behaviour || behaviour->GetPartyId() == -1 || !parts) return;
    if (entered) parts->LeaderEntersBuilding(unit, building);
    else parts->LeaderLeavesBuilding(unit, building);
}

void PayTaxCardIn(xEntity::eEntity* unit, xEntity::eEntity* building) {
    // An entity without the unit part (a monster of a kingdom, a broken definition) carries no tax
    // card: it pays nothing in, rather than ending the quant in a missing-part error.
    const Unit* extender = Unit::FromEntity(unit);
    if (!extender) return;
    Utils::CashCard* card = Unit::GetTaxCashCard(unit);
    Utils::CashMachine* machine = Building::GetCashMachine(building);
    // Nothing is paid unless both the card and the machine exist.
    if (!card || !machine) return;
    machine->PutWithCard(*card, -1.0f, extender->IsLord());
}

}  // namespace Game::AI
