/*
 * Carries a task through starting, stopping, saving and the choice of its target. Propose borrows
 * a candidate list, has the concrete task fill it through CollectCandidates, and FindBestCandidate
 * ranks it with the target manager until MakeProposal accepts an entity. Activate and Deactivate
 * keep the active flag in step with OnStart and OnStop. Init has to come before Propose, which
 * gives null without an owner. The candidate lists sit in one static pool shared by all tasks, so
 * proposals must nest on one thread.
 */
#include "Game/AI/Task/Task.h"

#include <algorithm>
#include <cmath>

#include "Game/AI/PathsFinder/PathsFinder.h"
#include "Game/AI/Task/StaticParams.h"
#include "Game/AI/Task/Success.h"
#include "Game/AI/Task/TargetManager.h"
#include "Game/Utility/Localize.h"
#include "Localization/LocalizerText.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/entity/Definition.h"
#include "engine/entity/Entity.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::AI {

namespace {

bool HasLocalizationKey(const string& key) {
    Localization::LocalizerText* localizer = Ui::GlobalLocalizer();
    if (!localizer) return false;
    // Tables hold the keys with or without their "#".
    return localizer->HasKey(key) || (key.size() > 1 && key[0] == '#' && localizer->HasKey(key.substr(1)));
}

// One candidate list per proposal in progress: a task proposing inside another's proposal gets
// its own list instead of clearing the one being searched. The lists are kept for reuse.
class CandidateLists {
public:
    // The depth is the number of lists in use: an outer proposal takes list 0, and one started
    // inside it takes list 1. A list is cleared when taken, not when released, and keeps its
    // capacity.
    Task::CandidateList& Acquire() {
        if (m_depth == m_lists.size()) {
            m_lists.emplace_back(std::make_unique<Task::CandidateList>());
            m_lists.back()->reserve(64);
        }
        Task::CandidateList& list = *m_lists[m_depth++];
        list.clear();
        return list;
    }
    void Release() { --m_depth; }

private:
    // Held by pointer so that a list an outer proposal still refers to stays in place when a
    // nested one makes this vector grow.
    std::vector<std::unique_ptr<Task::CandidateList>> m_lists;
    std::size_t m_depth = 0;
};

CandidateLists& Lists() {
    static CandidateLists lists;
    return lists;
}

// Ties the release to scope, so leases end in reverse order on every return path, as the depth
// counter needs.
struct ListLease {
    ListLease() : list(Lists().Acquire()) {}
    ~ListLease() { Lists().Release(); }
    Task::CandidateList& list;
};

}  // namespace

// Owner, purchaser, target manager and name are not copied: a copy gets them from its own Init.
void Task::CopyFrom(const Task& other) {
    m_active = other.m_active;
    m_status = other.m_status;
}

void Task::Init(xEntity::eEntity* owner, Purchaser* purchaser, TargetManager* targetManager) {
    m_owner = owner;
    m_purchaser = purchaser;
    m_targetManager = targetManager;
    m_name.clear();
    if (owner) {
        const string key = GetTextKey();
        const string byType =
            owner->Definition() ? key + "_" + owner->Definition()->Id().ResourceName() + "_name" : string();
        // The name for the owner's type wins over the general one: "#ai_WaitingTask_peasant_name"
        // is tried before "#ai_WaitingTask_name" for a definition named "peasant". With neither
        // key the name stays empty and GetName falls back to the manager's.
        if (!byType.empty() && HasLocalizationKey(byType))
            m_name = byType;
        else if (HasLocalizationKey(key + "_name"))
            m_name = key + "_name";
    }
    OnInit();
}

void Task::Activate() {
    const unsigned actor = m_owner ? m_owner->ActorId() : 0u;
    if (m_active) {
        xConsole::eWriter(3) << "Actor " << actor << ". Incorrect starting task: " << GetTypeName() << " (task active)."
                             << xConsole::endl;
        Deactivate();
    }
    // A failed Validate is only logged; the task still becomes active and OnStart runs. The flag
    // is set first, so OnStart already sees the task as active.
    if (!Validate())
        xConsole::eWriter(3) << "Actor " << actor << ". Incorrect starting task: " << GetTypeName()
                             << " <validate is fail>." << xConsole::endl;
    m_active = true;
    OnStart();
}

void Task::Deactivate() {
    // Makes a repeated call harmless: OnStop runs once per activation, while the flag and status
    // still hold their running values. Reset comes last, on an idle task.
    if (!m_active) return;
    OnStop();
    m_active = false;
    m_status = TASK_IDLE;
    Reset();
}

void Task::SaveBase(xIo::xSdl::eWriter& writer, const char* blockName) const {
    writer.begb(blockName);
    if (m_active) writer["active"] << xIo::xSdl::endl;
    if (m_status != TASK_IDLE) writer["status"] << TaskStatusName(m_status) << xIo::xSdl::endl;
    writer.endbl();
}

bool Task::LoadBaseKey(xIo::xSdl::eReader& reader, const string& key, const char* blockName) {
    if (key != blockName) return false;
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        if (item.Token() == "active") {
            item.consumed = 1;
            m_active = true;
        } else if (item.Token() == "status") {
            item.consumed = 1;
            m_status = TaskStatusFromName(reader.GetString());
        }
    });
    return true;
}

void Task::SaveSubTask(xIo::xSdl::eWriter& writer, std::initializer_list<std::pair<const char*, const Task*>> known) const {
    const Task* current = GetCurrentTask();
    if (!current) return;
    for (const auto& [key, task] : known) {
        if (task != current) continue;
        // A listed sub-task that is not active writes nothing and gives no warning; the warning
        // below is reached only when the current one is not in the list.
        if (!task->IsActive()) return;
        writer.begb(key);
        task->Save(writer);
        writer.endbl();
        return;
    }
    xDebug::Warning(0, "ai/task/Task", 212, "Undefined current task.");
}

bool Task::LoadSubTaskKey(xIo::xSdl::eReader& reader, const string& key, std::initializer_list<std::pair<const char*, Task*>> known) {
    for (const auto& [name, task] : known) {
        if (key != name) continue;
        task->Load(reader);
        // SetCurrentTask would not do here: it calls Activate, which treats a task loaded as
        // active as a wrong start and deactivates it, losing the state just read.
        RestoreCurrentTask(task);
        return true;
    }
    return false;
}

void Task::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (item.Named() && LoadBaseKey(reader, item.Token())) item.consumed = 1;
    });
}

std::unique_ptr<Success> Task::Propose(const StaticParams* params) {
    if (!m_owner) {
        xConsole::eWriter(3) << "Can't find owner, task \"" << GetCurrentTaskName() << "\"." << xConsole::endl;
        return nullptr;
    }
    // The lease has to outlive FindBestCandidate, which walks the borrowed list while MakeProposal
    // may start further proposals.
    ListLease lease;
    CollectCandidates(params, lease.list);
    return FindBestCandidate(lease.list);
}

std::unique_ptr<Success> Task::FindBestCandidate(const CandidateList& candidates) {
    if (candidates.empty()) return nullptr;
    PathsFinder finder(m_owner);
    // Without a scorer the collection order decides, and the fixed 100 is what ChooseBestProposal
    // compares with other tasks' scores.
    if (!m_targetManager) {
        for (xEntity::eEntity* candidate : candidates)
            if (std::unique_ptr<Success> proposal = MakeProposal(finder, 100.0f, candidate)) return proposal;
        return nullptr;
    }
    std::vector<std::pair<float, xEntity::eEntity*>> scored;
    scored.reserve(std::max<std::size_t>(8, candidates.size()));
    for (xEntity::eEntity* candidate : candidates) {
        const float score = m_targetManager->Evaluate(candidate, GetId());
        // A NaN would break the ordering that stable_sort relies on, so it counts as 0.
        scored.emplace_back(std::isnan(score) ? 0.0f : score, candidate);
    }
    // Stable: candidates of equal score keep their collection order however many there are.
    std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    const bool positive = RequiresPositiveScore();
    // Proposals are made from the best score down until one succeeds. With scores 80, 30 and 0, if
    // the 80 cannot be served the 30 is proposed, and the 0 is skipped when a positive score is
    // required.
    for (const auto& [score, candidate] : scored) {
        if (positive && !(score > 0.0f)) continue;
        if (std::unique_ptr<Success> proposal = MakeProposal(finder, score, candidate)) return proposal;
    }
    return nullptr;
}

bool Task::ProposeAndApply(Task& task, const StaticParams* params) {
    std::unique_ptr<Success> proposal = task.Propose(params);
    if (!proposal) return false;
    // Deactivate calls Reset on an active task, so it must precede SetParams or it could wipe the
    // new parameters. The proposal dies on return, so SetParams must copy what it keeps, and
    // activating the task is left to the caller.
    task.Deactivate();
    task.SetParams(params, proposal.get());
    return true;
}

}  // namespace Game::AI
