#pragma once
// What the attack, heal and buff tasks share: each aims the unit's attacker (Game::Attacker) at
// one target and answers what the attacker asks for each step - come closer (status 2: a pursuit
// runs) or turn (status 3: a turn runs). While the task moves or turns the unit for the attacker
// it sets the attacker's moving flag, which keeps the attacker from acting; `resetPursueTask` is
// false meanwhile, so that no second movement starts over the first.
//
// The subclasses decide the order of the checks and the parameters of the pursuit; this base
// holds the two embedded sub-tasks, the target and the flag, and saves the running sub-task as
// {pursuetask {...}} or {rotatetask {...}}.
#include "Game/AI/Task/Task.h"
#include "Game/AI/Tasks/PursueTask.h"
#include "Game/AI/Tasks/RotateTask.h"
#include "engine/core/SoftLink.h"

namespace Game {
class Attacker;
}

namespace Game::AI {

class PursueStaticParams;

class AttackerGuidedTask : public Task {
public:
    void OnInit() override;
    // Stores and answers the subclass's Step.
    TaskStatus Update() final;
    bool IsInterruptible() const override { return true; }

    xEntity::eEntity* Target() const { return m_target.Get(); }
    bool ResetPursueTask() const { return m_resetPursueTask; }
    const PursueTask& Pursuit() const { return m_pursuit; }
    const RotateTask& Turn() const { return m_turn; }

protected:
    // One step's answer.
    virtual TaskStatus Step() = 0;
    // While a movement goes on: failed when the target went into a building, done when it is no
    // longer alive, else working.
    TaskStatus WhileMoving() const;
    // The owner's attacker, or null.
    Attacker* OwnerAttacker() const;
    // Aims the attacker at the target with the alignment and switches it on (nothing without a
    // target or an attacker).
    void AimAttacker(int alignment);
    // Switches the attacker off when it is on.
    void ReleaseAttacker();
    // The pursuit becomes current with the parameters; the attacker's moving flag is set.
    void StartPursuit(const PursueStaticParams& params);
    // The turn towards the attacker's attack position becomes current; the moving flag is set.
    void StartTurn();
    // A movement has ended: the flag cleared, a new movement allowed, no current sub-task.
    void EndMovement();
    // Copies the target, the flag and both sub-tasks of another task of this family.
    void CopyGuided(const AttackerGuidedTask& other);

    void SaveSubTasks(xIo::xSdl::eWriter& writer) const;
    bool LoadSubTaskKeys(xIo::xSdl::eReader& reader, const string& key);
    // {target 0x0012} when set.
    void SaveTarget(xIo::xSdl::eWriter& writer) const;
    // Reads the target; one that names no entity is warned about ("Target entity not found!").
    void LoadTarget(xIo::xSdl::eReader& reader, const char* source, int line);

    PursueTask m_pursuit;
    RotateTask m_turn;
    eSoftLink<xEntity::eEntity> m_target;
    bool m_resetPursueTask = true;
};

}  // namespace Game::AI
