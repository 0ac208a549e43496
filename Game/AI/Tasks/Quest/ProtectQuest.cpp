/*
 * Keeps a hero signed on to a protect order while the embedded m_protection does the guarding.
 * SetParams takes the entity from the proposal and sizes the guard radii; OnStart then signs the
 * hero on and makes m_protection the current task, and OnStop signs the hero off. No pointer to
 * the order is kept: it is looked up again at the start, at each update and at the stop, since it
 * can be withdrawn in between.
 */
#include "Game/AI/Tasks/Quest/ProtectQuest.h"

#include "Game/AI/AITunables.h"
#include "Game/AI/PathsFinder/PathsFinder.h"
#include "Game/AI/Task/TaskCreator.h"
#include "Game/AI/Tasks/OrderSuccesses.h"
#include "Game/AI/Tasks/Quest/QuestOrders.h"
#include "Game/EntityExtenders/Emotion.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityExtenders/EntityReference.h"
#include "Game/Flags/Order.h"
#include "Game/Sound/UnitVoice.h"
#include "engine/core/Debug.h"
#include "engine/core/Tag.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::AI {

const char ProtectQuest::TYPE_NAME[] = "ProtectQuest";

namespace {
constexpr const char* kProtectQuestSource = "ai/task/quest/ProtectQuest";
}  // namespace

std::unique_ptr<Task> ProtectQuest::Clone() const {
    auto copy = std::make_unique<ProtectQuest>();
    copy->CopyFrom(*this);
    return copy;
}

void ProtectQuest::CopyFrom(const Task& other) {
    Task::CopyFrom(other);
    if (const auto* protect = TaskCast<ProtectQuest>(&other)) m_protection.CopyFrom(protect->m_protection);
}

// Any other kind of proposal, or none, leaves the target and the radii as they were. With a guard
// radius of 20 an ordinary entity gets 17 and 20, a building 25.5 (0.85 x 30) and 30.
void ProtectQuest::SetParams(const StaticParams*, const Success* proposal) {
    const auto* chosen = dynamic_cast<const ProtectEntitySuccess*>(proposal);
    if (!chosen) return;
    m_target = chosen->protectee.Get();
    const float radius = ProtectFlagGuardRadius().Get() * (EntityClasses::IsBuilding(m_target.Get()) ? BUILDING_FACTOR : 1.0f);
    const ProtectEntityStaticParams radii(INNER_SHARE * radius, radius);
    m_protection.SetParams(&radii, proposal);
}

Flags::Order* ProtectQuest::QuestOrder() const { return FindQuestOrder(m_target.Get(), GetOwner(), QuestOrderKind::Protect); }

TaskStatus ProtectQuest::Update() {
    const xEntity::eEntity* protectee = m_protection.Target();
    // The order is checked before the guard task runs, so a withdrawn order ends the quest without
    // another guard step.
    const TaskStatus result =
        protectee && FindQuestOrder(protectee, GetOwner(), QuestOrderKind::Protect) ? m_protection.Update() : TASK_DONE;
    SetStatus(result);
    return result;
}

void ProtectQuest::OnNotify(xEntity::eNotify& notify) {
    if (m_protection.IsActive()) m_protection.OnNotify(notify);
}

void ProtectQuest::CollectCandidates(const StaticParams*, CandidateList& candidates) {
    CollectQuestCandidates(GetOwner(), QuestOrderKind::Protect, candidates, kProtectQuestSource);
}

std::unique_ptr<Success> ProtectQuest::MakeProposal(PathsFinder& finder, float score, xEntity::eEntity* candidate) {
    // The path itself is thrown away; it only shows that the candidate can be reached.
    PathInfo path;
    if (!finder.FindPathToEntity(candidate, path)) return nullptr;
    return std::make_unique<ProtectEntitySuccess>(score, TYPE_NAME, candidate);
}

void ProtectQuest::OnStart() {
    // The order may have gone since the proposal; the hero then joins nothing and the next Update
    // ends the quest.
    if (Flags::Order* order = QuestOrder()) order->AddHero(GetOwner());
    SetCurrentTask(&m_protection);
    Sound::NotifyPlayerUnitVoice(GetOwner(), eTag("protect_quest"));
    SetEmotion(GetOwner(), eTag("quest"));
}

void ProtectQuest::OnStop() {
    // Needs m_target still set, so the stop has to come before Reset; otherwise the hero would
    // stay listed on the order.
    if (Flags::Order* order = QuestOrder()) order->RemoveHero(GetOwner());
    ResetCurrentTask();
    SetEmotion(GetOwner(), eTag::ZERO);
}

void ProtectQuest::Save(xIo::xSdl::eWriter& writer) const {
    SaveBase(writer);
    SaveSubTask(writer, {{"protectentitytask", &m_protection}});
    if (const xEntity::eEntity* target = m_target.Get()) Utility::StoreEntityId(writer, "target", target);
}

void ProtectQuest::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        const string& key = item.Token();
        // Claimed up front because the base and sub-task keys return early; the last branch gives
        // an unknown key back.
        item.consumed = 1;
        if (LoadBaseKey(reader, key) || LoadSubTaskKey(reader, key, {{"protectentitytask", &m_protection}})) return;
        if (key == "target") {
            if (!Utility::ReadEntityLink(reader, m_target)) xDebug::Warning(1, kProtectQuestSource, __LINE__, "Target entity not found!");
        } else {
            item.consumed = 0;
        }
    });
}

}  // namespace Game::AI
