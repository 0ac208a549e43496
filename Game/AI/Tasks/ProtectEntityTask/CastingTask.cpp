/*
 * Lets a hero without a party join a casting by wrapping a ProtectEntityTask around the casting
 * building. CollectCandidates finds the buildings, MakeProposal keeps one that can be reached, and
 * SetParams hands it to the embedded protection together with the radii. From OnStart on, the
 * protection is the current sub-task and does the moving and fighting, while this task keeps the
 * hero on the building's list and watches for the end of the casting. The protected building is
 * stored in the protection alone, and OnStart and OnStop both read it from there.
 */
#include "Game/AI/Tasks/ProtectEntityTask/CastingTask.h"

#include "Game/AI/Behaviour/Behaviour.h"
#include "Game/AI/Parts/PartsBuilder.h"
#include "Game/AI/PathsFinder/PathsFinder.h"
#include "Game/AI/Task/TaskCreator.h"
#include "Game/AI/Task/TestFunctor.h"
#include "Game/AI/Tasks/OrderSuccesses.h"
#include "Game/Buildings/BuildingObserver.h"
#include "Game/Death/Death.h"
#include "Game/Diplomacy/Diplomacy.h"
#include "Game/EntityExtenders/Emotion.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/Flags/Tunables.h"
#include "engine/core/Tag.h"
#include "engine/entity/Notify.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::AI {

const char CastingTask::TYPE_NAME[] = "CastingTask";

namespace {

// Keeps an alive building of the hero's own kingdom whose party builder casts.
struct CastingTestFunctor : TestFunctor {
    using TestFunctor::TestFunctor;
    void operator()(xEntity::eEntity* building) {
        if (!building || !Death::IsEntityAlive(building)) return;
        if (!Diplomacy::Diplomacy::IsRelationBetween(task.GetOwner(), building, 3)) return;
        if (PartsBuilder::HasCasting(building)) candidates.push_back(building);
    }
};

xEntity::eEntity* ProtectedBuilding(const ProtectEntityTask& protection) { return protection.Target(); }

}  // namespace

// CopyFrom is not overridden here, so the protection takes no part in this copy. It gets its
// target and radii from SetParams or Load.
std::unique_ptr<Task> CastingTask::Clone() const {
    auto copy = std::make_unique<CastingTask>();
    copy->CopyFrom(*this);
    return copy;
}

// The given params are ignored, since the radii come from the tunable: a radius of 20 gives 18
// inside and 20 outside. For any radius of 0 or more the inner one cannot exceed the outer one, as
// IsValid demands.
void CastingTask::SetParams(const StaticParams*, const Success* proposal) {
    const float radius = Tunables::RadiusPresentPrize();
    const ProtectEntityStaticParams radii(INNER_SHARE * radius, radius);
    m_protection.SetParams(&radii, proposal);
}

TaskStatus CastingTask::Update() {
    // Once the casting has ended the protection is not stepped again, so it cannot start another
    // stroll or fight.
    const TaskStatus result = m_isFree ? TASK_DONE : m_protection.Update();
    SetStatus(result);
    return result;
}

void CastingTask::OnNotify(xEntity::eNotify& notify) {
    m_protection.OnNotify(notify);
    // Only the flag is set here. The task ends at its next Update, not in the middle of delivering
    // a notification.
    if (notify.Code() == PartsBuilder::NC_CASTING_ENDED) m_isFree = true;
}

void CastingTask::CollectCandidates(const StaticParams*, CandidateList& candidates) {
    const Behaviour* behaviour = Behaviour::Find(GetOwner());
    // A party id of -1 means no party. A hero without a behaviour passes as well.
    if (behaviour && behaviour->GetPartyId() != -1) return;
    const BuildingObserver* observer = BuildingObserver::Get();
    if (!observer) return;
    CastingTestFunctor test(*this, candidates);
    for (xEntity::eEntity* building : observer->GetBuildings()) test(building);
}

std::unique_ptr<Success> CastingTask::MakeProposal(PathsFinder& finder, float score, xEntity::eEntity* candidate) {
    PathInfo path;
    // The path serves only as a test of reach and is dropped. The score goes on unchanged.
    if (!finder.FindPathToEntity(candidate, path)) return nullptr;
    // The type has to be ProtectEntitySuccess, because the protection's SetParams casts to it to
    // find the entity to guard. The name in it is that of this task.
    return std::make_unique<ProtectEntitySuccess>(score, TYPE_NAME, candidate);
}

void CastingTask::OnStart() {
    SetCurrentTask(&m_protection);
    if (PartsBuilder* builder = PartsBuilder::FromEntity(ProtectedBuilding(m_protection))) builder->AddHero(GetOwner());
    SetEmotion(GetOwner(), eTag("party"));
}

void CastingTask::OnStop() {
    // A casting read from a save may guard an entity without a party builder: nothing listed the
    // hero there, and the end (which may not throw) has nobody to take off.
    if (PartsBuilder* builder = FindExtender<PartsBuilder>(ProtectedBuilding(m_protection))) builder->RemoveHero(GetOwner());
    ResetCurrentTask();
    SetEmotion(GetOwner(), eTag::ZERO);
}

void CastingTask::Save(xIo::xSdl::eWriter& writer) const {
    SaveBase(writer);
    SaveSubTask(writer, {{"protect_entity_task", &m_protection}});
    writer["is_free"] << m_isFree << xIo::xSdl::endl;
}

void CastingTask::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        const string& key = item.Token();
        item.consumed = 1;
        // Base and sub-task keys are tried first, and each helper reports whether it took the key.
        // A saved is_free of true makes the first Update after loading end the task.
        if (LoadBaseKey(reader, key) || LoadSubTaskKey(reader, key, {{"protect_entity_task", &m_protection}})) return;
        if (key == "is_free") reader >> m_isFree;
        else item.consumed = 0;
    });
}

}  // namespace Game::AI
