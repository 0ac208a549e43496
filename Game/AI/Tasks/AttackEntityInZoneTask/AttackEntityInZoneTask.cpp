/*
 * Keeps a unit fighting inside a circle by running one embedded entity attack and giving it new
 * targets. Update steps that attack and, when it ends or its target leaves the outer circle, asks
 * for a fresh proposal with the task's own zone. Proposals draw on the kingdoms' units and the
 * buildings, filtered by distance, relation and visibility. Two free functions let a container
 * task turn its embedded attack on whoever attacks it.
 */
#include "Game/AI/Tasks/AttackEntityInZoneTask/AttackEntityInZoneTask.h"

#include "Game/AI/Attacker.h"
#include "Game/AI/PathsFinder/PathsFinder.h"
#include "Game/AI/Task/TaskCreator.h"
#include "Game/AI/Task/TestFunctor.h"
#include "Game/AI/Tasks/CandidateChecks.h"
#include "Game/AI/Tasks/OrderSuccesses.h"
#include "Game/Buildings/BuildingObserver.h"
#include "Game/Diplomacy/Diplomacy.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Units/UnitsObserver.h"
#include "engine/entity/Entity.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::AI {

const char AttackEntityInZoneTask::TYPE_NAME[] = "AttackEntityInZoneTask";

namespace {

constexpr const char* kZoneSource = "ai/tasks/AttackEntityInZoneTask";

struct AttackInZoneTestFunctor : TestFunctor {
    AttackInZoneTestFunctor(Task& task, std::vector<xEntity::eEntity*>& list, const AttackEntityInZoneStaticParams& zone)
        : TestFunctor(task, list), zone(zone), kingdom(OwnerKingdom(task.GetOwner(), kZoneSource, __LINE__)) {}
    void operator()(xEntity::eEntity* entity) {
        const xEntity::eEntity* owner = task.GetOwner();
        if (!entity || entity == owner || !IsLiveAndReachable(entity) || !IsAttackableIfBuilding(entity)) return;
        if (!Diplomacy::Diplomacy::IsRelationBetween(owner, entity, 1)) return;
        if (GroundDistance(entity, zone.centre) > zone.internalRadius) return;
        // An aggressive zone skips this test; otherwise an entity without a harm action, such as
        // an unarmed unit, is passed over.
        if (!zone.isAggressive && !HasActionOfAlignment(entity, Attacker::HARM)) return;
        if (IsHiddenFrom(entity, kingdom)) return;
        candidates.push_back(entity);
    }
    // The first sieve: the distance in three dimensions from the centre on the ground.
    bool Near(const xEntity::eEntity* entity) const {
        // Height counts here: with radius 5, an entity 4 across and 4 up is about 5.66 away and
        // never reaches the full test. The comparison is strict, so one exactly on the radius is
        // dropped too.
        return entity && (entity->Position() - Vec3(zone.centre.x, zone.centre.y, 0.0f)).Length() < zone.internalRadius;
    }
    const AttackEntityInZoneStaticParams& zone;
    Kingdom* kingdom;
};

}  // namespace

std::unique_ptr<Task> AttackEntityInZoneTask::Clone() const {
    auto copy = std::make_unique<AttackEntityInZoneTask>();
    copy->CopyFrom(*this);
    return copy;
}

void AttackEntityInZoneTask::CopyFrom(const Task& other) {
    Task::CopyFrom(other);
    const auto* zone = TaskCast<AttackEntityInZoneTask>(&other);
    // A task of another class passes on only the base state; zone and attack stay as they were.
    if (!zone) return;
    m_params = zone->m_params;
    m_attack.CopyFrom(zone->m_attack);
}

// Either argument may be null or of another type, and its part is then left unchanged. The attack
// gets no params of its own, so its crazy and time-limit flags keep their values.
void AttackEntityInZoneTask::SetParams(const StaticParams* params, const Success* proposal) {
    if (const auto* zone = dynamic_cast<const AttackEntityInZoneStaticParams*>(params)) {
        m_params.centre = zone->centre;
        m_params.isAggressive = zone->isAggressive;
        m_params.internalRadius = zone->internalRadius;
        m_params.externalRadius = zone->externalRadius;
    }
    m_attack.SetParams(nullptr, proposal);
}

bool AttackEntityInZoneTask::ChooseNextTarget() {
    // Sought before anything is touched: when no enemy qualifies, the current attack stays as it
    // is and the caller decides how to end.
    std::unique_ptr<Success> proposal = Propose(&m_params);
    if (!proposal) return false;
    // The old attack must be stopped before its target is replaced, and the new target must be set
    // before activation, because the attack's OnStart hands it to the behaviour.
    ResetCurrentTask();
    m_attack.SetParams(nullptr, proposal.get());
    SetCurrentTask(&m_attack);
    return true;
}

TaskStatus AttackEntityInZoneTask::Update() {
    TaskStatus result = m_attack.Update();
    if (result == TASK_WORKING) {
        const xEntity::eEntity* target = m_attack.Target();
        // With radii 8 and 10, a target at 9 is still followed, while one at 11 makes the task
        // look for another inside 8. If there is none, the task ends as done.
        if (target && GroundDistance(target, m_params.centre) > m_params.externalRadius && !ChooseNextTarget()) result = TASK_DONE;
    } else if (ChooseNextTarget()) {
        result = TASK_WORKING;
    }
    SetStatus(result);
    return result;
}

void AttackEntityInZoneTask::OnNotify(xEntity::eNotify& notify) {
    if (m_attack.IsActive()) m_attack.OnNotify(notify);
}

bool AttackEntityInZoneTask::ReactToAttack(xEntity::eEntity* attacker) {
    if (!attacker || GroundDistance(attacker, m_params.centre) > m_params.internalRadius) return true;
    // A running attack is asked first and may keep its target. The answer of FightAttacker is
    // ignored, so an attacker that cannot be reached changes nothing.
    if (!m_attack.IsActive() || !m_attack.HandleAttack(attacker)) FightAttacker(*this, m_attack, attacker);
    return true;
}

bool FightAttacker(Task& container, AttackEntityTask& attack, xEntity::eEntity* attacker) {
    PathsFinder finder(container.GetOwner());
    PathInfo path;
    // The path is tested before the current sub-task is reset, so a failure does not interrupt
    // what the container is doing.
    if (!finder.FindAttackPath(PathsFinder::HARM, attacker, path)) return false;
    container.ResetCurrentTask();
    // A local is enough: SetParams copies the path and the target out of the proposal.
    const AttackEntitySuccess proposal(100.0f, AttackEntityTask::TYPE_NAME, path, attacker);
    attack.SetParams(nullptr, &proposal);
    container.SetCurrentTask(&attack);
    return true;
}

bool FightUnlessHandled(Task& container, AttackEntityTask& attack, xEntity::eEntity* attacker) {
    if (!attacker) return true;
    Task* current = container.GetCurrentTask();
    // The current sub-task may be of any kind, not just the embedded attack; with none at all the
    // fight starts directly.
    if (!current || !current->HandleAttack(attacker)) FightAttacker(container, attack, attacker);
    return true;
}

void AttackEntityInZoneTask::CollectCandidates(const StaticParams* params, CandidateList& candidates) {
    const auto* zone = dynamic_cast<const AttackEntityInZoneStaticParams*>(params);
    // Params of another type, or null, give no candidates.
    if (!zone) return;
    AttackInZoneTestFunctor test(*this, candidates, *zone);
    const UnitsObserver* units = UnitsObserver::Get();
    // If the kingdoms or the units observer is absent, only the units are skipped; buildings are
    // still collected below.
    if (const Kingdoms* kingdoms = Kingdoms::Get(); kingdoms && units)
        for (const auto& kingdom : kingdoms->List())
            if (const Utility::EntitySmartVector* list = units->Units(kingdom->GetDescriptor()))
                for (xEntity::eEntity* unit : *list)
                    if (test.Near(unit)) test(unit);
    if (const BuildingObserver* buildings = BuildingObserver::Get())
        for (xEntity::eEntity* building : buildings->GetBuildings())
            if (test.Near(building)) test(building);
}

std::unique_ptr<Success> AttackEntityInZoneTask::MakeProposal(PathsFinder& finder, float score, xEntity::eEntity* candidate) {
    PathInfo path;
    // Null drops a candidate that the owner has no path to attack.
    if (!finder.FindAttackPath(PathsFinder::HARM, candidate, path)) return nullptr;
    return std::make_unique<AttackEntitySuccess>(score, TYPE_NAME, path, candidate);
}

void AttackEntityInZoneTask::Save(xIo::xSdl::eWriter& writer) const {
    SaveBase(writer);
    SaveSubTask(writer, {{"attack_entity_task", &m_attack}});
    writer.begb("params");
    m_params.Save(writer);
    writer.endbl();
}

void AttackEntityInZoneTask::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        const string& key = item.Token();
        item.consumed = 1;
        if (LoadBaseKey(reader, key) || LoadSubTaskKey(reader, key, {{"attack_entity_task", &m_attack}})) return;
        // Keys are marked consumed in advance, and only an unknown one is handed back as
        // unconsumed.
        if (key == "params") m_params.Load(reader);
        else item.consumed = 0;  // "center", "internal_radius", "external_radius" of older saves
    });
}

}  // namespace Game::AI
