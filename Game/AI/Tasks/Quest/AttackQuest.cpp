/*
 * Runs one of three embedded tasks at a time, heal, buff or attack, until the flagged entity no
 * longer needs fighting. SetParams fixes the target and must come before OnStart, which joins the
 * order found through that target and starts the attack. Each Step first checks whether the quest
 * is over, then updates the current sub-task, and when that ends ChooseNext picks the following
 * one. The attack task is shared: ReactToAttack can turn it on an attacker, so its target may
 * differ from the quest's own m_target. OnStop leaves the order again.
 */
#include "Game/AI/Tasks/Quest/AttackQuest.h"

#include "Game/AI/Attacker.h"
#include "Game/AI/PathsFinder/PathsFinder.h"
#include "Game/AI/Task/TaskCreator.h"
#include "Game/AI/Tasks/AttackEntityInZoneTask/AttackEntityInZoneTask.h"
#include "Game/AI/Tasks/CandidateChecks.h"
#include "Game/AI/Tasks/OrderSuccesses.h"
#include "Game/AI/Tasks/Quest/QuestOrders.h"
#include "Game/Death/Death.h"
#include "Game/EntityExtenders/Emotion.h"
#include "Game/EntityExtenders/EntityReference.h"
#include "Game/Flags/Order.h"
#include "Game/Sound/UnitVoice.h"
#include "Game/Units/Unit.h"
#include "engine/core/Debug.h"
#include "engine/core/Tag.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::AI {

const char AttackQuest::TYPE_NAME[] = "AttackQuest";

namespace {
constexpr const char* kAttackQuestSource = "ai/task/quest/AttackQuest";
}  // namespace

// The class has no CopyFrom of its own, so a clone gets only the base part: no target and no
// sub-task settings. SetParams and Init have to supply them.
std::unique_ptr<Task> AttackQuest::Clone() const {
    auto copy = std::make_unique<AttackQuest>();
    copy->CopyFrom(*this);
    return copy;
}

void AttackQuest::SetParams(const StaticParams*, const Success* proposal) {
    const auto* chosen = dynamic_cast<const AttackEntitySuccess*>(proposal);
    if (!chosen) return;
    m_target = chosen->target.Get();
    const AttackEntityStaticParams unlimited(false, true);
    m_attack.SetParams(&unlimited, proposal);
}

Flags::Order* AttackQuest::QuestOrder() const { return FindQuestOrder(m_target.Get(), GetOwner(), QuestOrderKind::Attack); }

TaskStatus AttackQuest::Update() {
    const TaskStatus result = Step();
    SetStatus(result);
    return result;
}

TaskStatus AttackQuest::Step() {
    xEntity::eEntity* target = m_target.Get();
    if (!target) return TASK_DONE;
    // These end conditions hold only while the attack task is set on the flagged entity. When it
    // has been turned on an attacker they are skipped, so that fight is finished first, even if
    // the order has been withdrawn meanwhile.
    if (m_attack.Target() == target) {
        if (const Unit* unit = Unit::FromEntity(target); unit && !unit->CanInteract()) return TASK_DONE;
        // Without an order the hero goes on only if it is already attacking and the target has a
        // harming action. A hero still on its way, or one striking at something that cannot hit
        // back, ends here.
        if (!QuestOrder() && !(m_attack.IsAttacking() && HasActionOfAlignment(target, Attacker::HARM))) return TASK_DONE;
    }
    // A loaded quest without a sub-task has nothing left to do.
    Task* current = GetCurrentTask();
    if (!current) return TASK_DONE;
    const TaskStatus sub = current->Update();
    if (sub == TASK_WORKING) return TASK_WORKING;
    // Success and failure of a sub-task are treated alike: the quest looks for something else to
    // do. Only if nothing can start does the sub-task's status become the quest's, so an attack
    // that failed with no way left to the target ends the quest as failed.
    ResetCurrentTask();
    return ChooseNext() ? TASK_WORKING : sub;
}

bool AttackQuest::ChooseNext() {
    // Healing comes before buffing and both before the flagged target, so help for companions is
    // considered anew each time a sub-task ends.
    if (ProposeAndApply(m_heal, nullptr)) {
        ResetCurrentTask();
        SetCurrentTask(&m_heal);
        return true;
    }
    BuffEntityStaticParams buff;
    buff.isInfinity = false;
    if (ProposeAndApply(m_buff, &buff)) {
        ResetCurrentTask();
        SetCurrentTask(&m_buff);
        return true;
    }
    xEntity::eEntity* target = m_target.Get();
    if (!Death::IsEntityAlive(target)) return false;
    // The path is searched again because the hero may have moved while healing, buffing or
    // fighting an attacker. The target is already settled, so the proposal is built directly
    // instead of being chosen among candidates; it also turns the attack task back to the flagged
    // entity.
    PathsFinder finder(GetOwner());
    PathInfo path;
    if (!finder.FindAttackPath(PathsFinder::HARM, target, path)) return false;
    ResetCurrentTask();
    const AttackEntitySuccess proposal(100.0f, AttackEntityTask::TYPE_NAME, path, target);
    const AttackEntityStaticParams unlimited(false, true);
    m_attack.SetParams(&unlimited, &proposal);
    SetCurrentTask(&m_attack);
    return true;
}

void AttackQuest::OnNotify(xEntity::eNotify& notify) {
    // Between sub-tasks, or after loading without one, there is nobody to pass the notification
    // to.
    if (GetCurrentTask()) NotifyCurrentTask(notify);
}

void AttackQuest::OnInit() {
    m_buff.Init(GetOwner(), GetPurchaser(), GetTargetManager());
    m_heal.Init(GetOwner(), GetPurchaser(), GetTargetManager());
    m_attack.Init(GetOwner(), GetPurchaser(), GetTargetManager());
}

bool AttackQuest::ReactToAttack(xEntity::eEntity* attacker) {
    return FightUnlessHandled(*this, m_attack, attacker);
}

void AttackQuest::CollectCandidates(const StaticParams*, CandidateList& candidates) {
    CollectQuestCandidates(GetOwner(), QuestOrderKind::Attack, candidates, kAttackQuestSource);
}

std::unique_ptr<Success> AttackQuest::MakeProposal(PathsFinder& finder, float score, xEntity::eEntity* candidate) {
    PathInfo path;
    // A candidate that the hero has no way to attack yields no proposal.
    if (!finder.FindAttackPath(PathsFinder::HARM, candidate, path)) return nullptr;
    return std::make_unique<AttackEntitySuccess>(score, TYPE_NAME, path, candidate);
}

void AttackQuest::OnStart() {
    if (Flags::Order* order = QuestOrder()) order->AddHero(GetOwner());
    SetCurrentTask(&m_attack);
    Sound::NotifyPlayerUnitVoice(GetOwner(), eTag("attack_quest"));
    SetEmotion(GetOwner(), eTag("quest"));
}

void AttackQuest::OnStop() {
    // The order is looked up through m_target, so this must run before Reset clears the target.
    if (Flags::Order* order = QuestOrder()) order->RemoveHero(GetOwner());
    ResetCurrentTask();
    SetEmotion(GetOwner(), eTag::ZERO);
}

void AttackQuest::Save(xIo::xSdl::eWriter& writer) const {
    SaveBase(writer);
    SaveSubTask(writer, {{"buff_entity_task", &m_buff}, {"heal_entity_task", &m_heal}, {"attackentitytask", &m_attack}});
    // Stored apart from the attack task's data, since the saved attack may be on an attacker and
    // the hero has to find its way back to the flagged entity.
    if (const xEntity::eEntity* target = m_target.Get()) Utility::StoreEntityId(writer, "target", target);
}

void AttackQuest::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        const string& key = item.Token();
        item.consumed = 1;
        if (LoadBaseKey(reader, key) ||
            LoadSubTaskKey(reader, key, {{"buff_entity_task", &m_buff}, {"heal_entity_task", &m_heal}, {"attackentitytask", &m_attack}}))
            return;
        if (key == "target") {
            // A missing target only warns; with the link empty, the next Step ends the quest as
            // done.
            if (!Utility::ReadEntityLink(reader, m_target)) xDebug::Warning(1, kAttackQuestSource, __LINE__, "Target entity not found!");
        } else {
            item.consumed = 0;
        }
    });
}

}  // namespace Game::AI
