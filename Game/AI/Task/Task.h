#pragma once
// The base of the unit AI's tasks: one job of a unit (walk, attack, wait...). A behaviour owns
// one prototype per task kind, gives it parameters (from an order or from the best proposal),
// makes it current and steps it (Update) every think until it answers done or failed.
//
// Lifecycle: Init (once, when the behaviour is attached) -> SetParams -> Activate (through
// TaskManager::SetCurrentTask: OnStart) -> Update... -> Deactivate (through ResetCurrentTask:
// OnStop, idle, Reset). A task is a TaskManager too, so containers run subtasks.
//
// Identity: GetId is the address of the class's one static name string ("WaitingTask"), the
// registered name; kinds are compared by that address. TaskCast<X> (TaskCreator.h) casts by id.
//
// Saved form: every task writes the "base" block first, {base {active} {status "working"}} (each
// key only when set), then its own keys. A loaded task takes back its flag and status without
// OnStart.
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "Game/AI/Task/TaskManager.h"
#include "Game/AI/Task/TaskStatus.h"
#include "Game/Utility/ISDLSerialized.h"
#include "engine/core/String.h"

namespace Game::AI {

class DynamicParams;
class PathsFinder;
class Purchaser;
class StaticParams;
class Success;
class TargetManager;

class Task : public TaskManager, public Utility::ISDLSerialized {
public:
    using CandidateList = std::vector<xEntity::eEntity*>;

    Task() = default;
    ~Task() override = default;

    // The display-name key built by Init ("" without one; the manager's name then stands).
    string GetName() const override { return m_name.empty() ? TaskManager::GetName() : m_name; }
    const string& GetDisplayName() const { return m_name; }

    virtual std::unique_ptr<Task> Clone() const = 0;
    // Copies the settings; the base part (active flag and status) first.
    virtual void CopyFrom(const Task& other);
    // The address of the class's static name string; by default the type name's.
    virtual const char* GetId() const { return GetTypeName(); }
    // The registered name ("WaitingTask").
    virtual const char* GetTypeName() const = 0;
    // "#ai_" + the registered name.
    virtual string GetTextKey() const { return string("#ai_") + GetTypeName(); }
    // The key of the task's picture in the interface; empty for a task without one, so that the
    // interface asks for no picture. The tasks that have one override it (usually with
    // TypeImageKey).
    virtual string GetImageKey() const { return string(); }
    virtual bool Validate() const { return true; }
    // Takes the task's own parameter and proposal classes by dynamic cast; either may be null.
    virtual void SetParams(const StaticParams*, const Success*) {}
    virtual void SetDynamicParams(const DynamicParams*) {}
    // One step: stores and returns TASK_WORKING, TASK_DONE or TASK_FAILED.
    virtual TaskStatus Update() { return m_status; }
    virtual bool IsInterruptible() const { return true; }
    virtual void OnNotify(xEntity::eNotify&) {}
    // Whether an ended task counts for the motivator.
    virtual bool CountsForMotive() const { return true; }
    // True when the task deals with the attacker itself: always while it may not be interrupted.
    virtual bool HandleAttack(xEntity::eEntity* attacker) { return !IsInterruptible() || ReactToAttack(attacker); }
    // Whether candidates scored 0 or less are refused.
    virtual bool RequiresPositiveScore() const { return true; }
    virtual void Reset() {}
    virtual void OnInit() {}
    virtual bool ReactToAttack(xEntity::eEntity*) { return false; }
    virtual void CollectCandidates(const StaticParams*, CandidateList&) {}
    // A new proposal for the candidate, or null when it cannot be served.
    virtual std::unique_ptr<Success> MakeProposal(PathsFinder&, float, xEntity::eEntity*) { return nullptr; }
    virtual void OnStart() {}
    virtual void OnStop() {}

    // The base block only; tasks with keys of their own write "base" first (SaveBase).
    void Save(xIo::xSdl::eWriter& writer) const override { SaveBase(writer); }
    void Load(xIo::xSdl::eReader& reader) override;

    // What a task carries from one run to the next (a roaming task's look timer goes on where its
    // last run left it). Save writes only the current task, so its behaviour saves this part of
    // the others: SaveKept writes keys, LoadKeptKey reads one (true when it was one of them).
    virtual bool KeepsState() const { return false; }
    virtual void SaveKept(xIo::xSdl::eWriter&) const {}
    virtual bool LoadKeptKey(xIo::xSdl::eReader&, const string&) { return false; }

    void Init(xEntity::eEntity* owner, Purchaser* purchaser, TargetManager* targetManager);
    void Activate();
    void Deactivate();
    bool IsActive() const { return m_active; }
    TaskStatus GetStatus() const { return m_status; }
    xEntity::eEntity* GetOwner() const { return m_owner; }
    Purchaser* GetPurchaser() const { return m_purchaser; }
    TargetManager* GetTargetManager() const { return m_targetManager; }

    // The best proposal of this task for the parameters (null when none, or without owner).
    std::unique_ptr<Success> Propose(const StaticParams* params);
    std::unique_ptr<Success> FindBestCandidate(const CandidateList& candidates);
    // Propose; with a proposal, deactivates the task, SetParams (params, proposal), true.
    static bool ProposeAndApply(Task& task, const StaticParams* params);

    // Writes the "base" block; reads one key of it (true when it was "base"). A task whose saves
    // have always named the block otherwise passes that name.
    void SaveBase(xIo::xSdl::eWriter& writer, const char* blockName = "base") const;
    bool LoadBaseKey(xIo::xSdl::eReader& reader, const string& key, const char* blockName = "base");

protected:
    void SetStatus(TaskStatus status) { m_status = status; }
    // The picture key of a task that has one: "IMG_" + the registered name.
    string TypeImageKey() const { return string("IMG_") + GetTypeName(); }
    // A container's embedded sub-tasks with their keys in the saved form ({"walktask", &m_walk}).
    // Saving writes the block of the current sub-task when it is one of them and active, and warns
    // "Undefined current task." when the current sub-task is none of them.
    void SaveSubTask(xIo::xSdl::eWriter& writer, std::initializer_list<std::pair<const char*, const Task*>> known) const;
    // Loading a key of one of them reads its block and makes it the current sub-task as read (not
    // activated); true when the key was one of them.
    bool LoadSubTaskKey(xIo::xSdl::eReader& reader, const string& key, std::initializer_list<std::pair<const char*, Task*>> known);
    const xEntity::eEntity* ManagerOwner() const override { return m_owner; }

private:
    string m_name;
    xEntity::eEntity* m_owner = nullptr;
    Purchaser* m_purchaser = nullptr;
    TargetManager* m_targetManager = nullptr;
    bool m_active = false;
    TaskStatus m_status = TASK_IDLE;
};

}  // namespace Game::AI
