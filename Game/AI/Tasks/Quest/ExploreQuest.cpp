/*
 * Alternates between a pursuit that brings the hero to the flag and an attack task that answers
 * interruptions. SetParams stores the flag in m_target and prepares the pursuit, so it must come
 * before OnStart, which joins the flag's order and starts walking. Step lets the current sub-task
 * work and acts when it ends: after a walk it decides between exploring and counting a miss, after
 * a fight it sends the hero back to the flag. m_target outlives both sub-tasks and is what the
 * order is joined and left by.
 */
#include "Game/AI/Tasks/Quest/ExploreQuest.h"

#include <limits>

#include "Game/AI/Task/TaskCreator.h"
#include "Game/AI/Tasks/AttackEntityInZoneTask/AttackEntityInZoneTask.h"
#include "Game/AI/Tasks/PursueStaticParams.h"
#include "Game/EntityExtenders/Emotion.h"
#include "Game/EntityExtenders/EntityReference.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/Flags/ExploreFlag.h"
#include "Game/Flags/FlagsObserver.h"
#include "Game/Nationality/RequireFatherland.h"
#include "Game/Sound/UnitVoice.h"
#include "Game/Utility/SdlNumbers.h"
#include "engine/core/Debug.h"
#include "engine/core/Tag.h"
#include "engine/entity/Entity.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::AI {

const char ExploreQuest::TYPE_NAME[] = "ExploreQuest";

namespace {

constexpr const char* kExploreQuestSource = "ai/task/quest/ExploreQuest";

// The way to the flag: no path search, its position, arrived within the activation radius.
PathInfo ExploreWay(const xEntity::eEntity* flag) { return PathInfo(flag->Position(), -1, Flags::ExploreFlag::ActivationRadius()); }

}  // namespace

std::unique_ptr<Task> ExploreQuest::Clone() const {
    auto copy = std::make_unique<ExploreQuest>();
    copy->CopyFrom(*this);
    return copy;
}

// The target, the count of misses and the attack task are not copied, so a clone begins with no
// misses.
void ExploreQuest::CopyFrom(const Task& other) {
    Task::CopyFrom(other);
    if (const auto* explore = TaskCast<ExploreQuest>(&other)) m_pursuit.CopyFrom(explore->m_pursuit);
}

void ExploreQuest::SetParams(const StaticParams*, const Success* proposal) {
    const auto* chosen = dynamic_cast<const PursueTask::PursueSuccess*>(proposal);
    if (!chosen) return;
    // Kept here as well as in the pursuit, because the quest needs the flag after a fight and when
    // it leaves the order.
    m_target = chosen->target.Get();
    PursueStaticParams walk;
    walk.target = chosen->target.Get();
    walk.info = chosen->info;
    walk.isInfinity = true;
    m_pursuit.SetParams(&walk, nullptr);
}

void ExploreQuest::WalkTo(xEntity::eEntity* flag) {
    PursueStaticParams walk;
    walk.target = flag;
    walk.info = ExploreWay(flag);
    walk.isInfinity = true;
    // The parameters go in before the pursuit starts, since its start needs the target to work out
    // the first destination.
    m_pursuit.SetParams(&walk, nullptr);
    SetCurrentTask(&m_pursuit);
}

TaskStatus ExploreQuest::Update() {
    const TaskStatus result = Step();
    SetStatus(result);
    return result;
}

TaskStatus ExploreQuest::Step() {
    // A loaded quest without a sub-task has nothing left to do.
    Task* current = GetCurrentTask();
    if (!current) return TASK_DONE;
    const TaskStatus sub = current->Update();
    if (sub == TASK_WORKING) return TASK_WORKING;
    // Reached when the walk has ended, whether it arrived or failed; what counts below is how far
    // the hero stands from the flag, not the walk's status.
    if (current == &m_pursuit) {
        xEntity::eEntity* flag = m_pursuit.Target();
        // With the flag gone there is nothing to explore, and the quest ends with the walk's own
        // status.
        if (!flag) return sub;
        // The walk aims to end within one radius, and twice that is accepted here. With a radius
        // of 3 the hero may stand up to 6 units from the flag, height difference included.
        const float reach = 2.0f * Flags::ExploreFlag::ActivationRadius();
        const bool near = (GetOwner()->Position() - flag->Position()).Length() <= reach;
        if (!near) {
            // A count from a save may stand anywhere; it stops at the top rather than wrap.
            if (m_count < std::numeric_limits<int>::max()) ++m_count;
            // The first two misses bring the count to 1 and 2 and end the quest with the walk's
            // status. The third makes it 3, which is no longer below MISSES_ALLOWED, so control
            // falls through and the flag is explored from afar. This keeps a hero from failing
            // forever at flags it cannot reach.
            if (m_count < MISSES_ALLOWED) return sub;
        }
        if (Flags::ExploreFlag* explore = Flags::FindExploreFlag(flag)) explore->Explore(GetOwner());
        return TASK_DONE;
    }
    if (current == &m_attack) {
        xEntity::eEntity* flag = m_target.Get();
        if (!flag) return sub;
        // The finished fight is cleared before the pursuit takes its place. How the fight ended
        // does not matter: the quest stays at work as long as the flag exists.
        ResetCurrentTask();
        WalkTo(flag);
        return TASK_WORKING;
    }
    return sub;
}

void ExploreQuest::OnNotify(xEntity::eNotify& notify) {
    if (m_pursuit.IsActive()) m_pursuit.OnNotify(notify);
}

void ExploreQuest::OnInit() {
    m_pursuit.Init(GetOwner(), GetPurchaser(), GetTargetManager());
    m_attack.Init(GetOwner(), GetPurchaser(), GetTargetManager());
}

bool ExploreQuest::ReactToAttack(xEntity::eEntity* attacker) {
    // A fight already going on gets the first say about the new attacker; FightAttacker is called
    // only when no attack is active or the active one declines. The answer is true in every case,
    // even without an attacker.
    if (attacker && (!m_attack.IsActive() || !m_attack.HandleAttack(attacker))) FightAttacker(*this, m_attack, attacker);
    return true;
}

void ExploreQuest::CollectCandidates(const StaticParams*, CandidateList& candidates) {
    const Flags::FlagsObserver* observer = Flags::FlagsObserver::Get();
    // Without an observer or a kingdom of its own the hero gets no candidates.
    const KingdomDescriptor* fatherland = RequireFatherland(GetOwner(), kExploreQuestSource, __LINE__);
    if (!observer || !fatherland) return;
    for (xEntity::eEntity* entity : observer->ExploreFlags()) {
        if (!entity || entity == GetOwner()) continue;
        const auto* flag = FindExtenderOrReport<Flags::ExploreFlag>(entity, kExploreQuestSource, __LINE__, MissingExtenderText("ExploreFlag"));
        // Kingdoms are matched by name, so a flag set by another kingdom is passed over.
        if (flag && flag->TheOrder().info.descriptor.GetName() == fatherland->GetName()) candidates.push_back(entity);
    }
}

std::unique_ptr<Success> ExploreQuest::MakeProposal(PathsFinder&, float score, xEntity::eEntity* candidate) {
    // No path is searched, so a flag that cannot be reached is proposed too; the count of misses
    // in Step deals with walks that fall short.
    return std::make_unique<PursueTask::PursueSuccess>(score, TYPE_NAME, ExploreWay(candidate), candidate);
}

void ExploreQuest::OnStart() {
    // A flag that has vanished since the proposal is simply not joined; the pursuit then finds no
    // target and fails.
    if (Flags::ExploreFlag* flag = Flags::FindExploreFlag(m_target.Get())) flag->TheOrder().AddHero(GetOwner());
    SetCurrentTask(&m_pursuit);
    Sound::NotifyPlayerUnitVoice(GetOwner(), eTag("explore_quest"));
    SetEmotion(GetOwner(), eTag("quest"));
}

void ExploreQuest::OnStop() {
    // Needs m_target, so it must run before Reset. If the flag is already gone there is no order
    // to leave.
    if (Flags::ExploreFlag* flag = Flags::FindExploreFlag(m_target.Get())) flag->TheOrder().RemoveHero(GetOwner());
    ResetCurrentTask();
    SetEmotion(GetOwner(), eTag::ZERO);
}

void ExploreQuest::Save(xIo::xSdl::eWriter& writer) const {
    SaveBase(writer);
    SaveSubTask(writer, {{"pursuetask", &m_pursuit}, {"attackentitytask", &m_attack}});
    // Left out at 0, which is also the value a new quest starts with, so loading a save without
    // the key gives the same count.
    if (m_count != 0) writer["count"] << m_count << xIo::xSdl::endl;
    // During a fight the saved sub-task is the attack, and this entry is then what leads the hero
    // back to the flag after loading.
    if (const xEntity::eEntity* target = m_target.Get()) Utility::StoreEntityId(writer, "target", target);
}

void ExploreQuest::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        const string& key = item.Token();
        item.consumed = 1;
        if (LoadBaseKey(reader, key) || LoadSubTaskKey(reader, key, {{"pursuetask", &m_pursuit}, {"attackentitytask", &m_attack}}))
            return;
        if (key == "count") {
            // A count below 0 would take that many more misses before the quest gives up.
            m_count = Utility::ReadIntInRange(reader, "count", 0, std::numeric_limits<int>::max());
        } else if (key == "target") {
            if (!Utility::ReadEntityLink(reader, m_target)) xDebug::Warning(1, kExploreQuestSource, __LINE__, "Target entity not found!");
        } else {
            // Takes back the mark set above, so that an unknown key is not passed off as read.
            item.consumed = 0;
        }
    });
}

}  // namespace Game::AI
