#pragma once
// A unit's special actions (entity extender "actionmanager"): at most 20 action records, one of
// which runs at a time through four states that follow the unit's attack animation - started (the
// animation is asked for), begun (the "ATTACK" start notification), applied (the "ATTACK" frame:
// the action takes effect), back to idle at the animation's end, when notify 48 tells the unit
// that the action is over. An action without animation runs all four inside StartAction; one
// whose animation never reports fires after 10 seconds of game time. A target that dies, goes or
// enters a building before the hit cancels the action: nothing is applied, no mana is taken and
// no cool-down starts.
//
//     auto* actions = Game::UnitActions::ActionManager::FromEntity(hero);
//     if (actions->AddAction(eTag("test_shot"))) actions->StartActionByName(eTag("test_shot"), enemy);
//
// Removing an action cancels it when it is the running one, and the running action keeps its
// place in the list when an earlier one goes.
//
// Saved form:
//     {actions {action {name "test_shot"} {cool_down 1.5}} ...} {active_action 0} {dt_waiting 0.0}
//     {state 1} {target 0x0012}
// "active_action" only while an action runs, "state" only when not idle, "target" only with a
// target. Records past 20 are passed over with a report, an "active_action" that names no loaded
// record reads as none, a "state" above 3 as idle, and a target that is gone as none.
#include <string>
#include <vector>

#include "Game/Units/Actions/UnitAction.h"
#include "engine/core/SoftLink.h"
#include "engine/core/Tag.h"
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"

namespace Game::UnitActions {

class ActionManager : public xEntity::eExtender {
public:
    static constexpr const char* NAME = "actionmanager";
    static constexpr int MAX_ACTIONS = 20;
    static constexpr float ANIMATION_TIMEOUT = 10.0f;
    enum State : int { IDLE = 0, STARTED = 1, BEGUN = 2, APPLIED = 3 };
    // Sent to the unit when an action is over (the behaviour's Behaviour::NC_ACTION_ENDED).
    static constexpr unsigned NC_ACTION_ENDED = 48;

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    static ActionManager* FromEntity(const xEntity::eEntity* entity);

    ActionManager();
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new ActionManager; }

    // --- by index (-1: none) ---------------------------------------------------------------------
    int IndexOf(const eTag& name) const;
    bool CanStartAction(int index, const xEntity::eEntity* target, float& score);
    bool CheckActionTarget(int index, const xEntity::eEntity* target, float& score) const;
    bool StartAction(int index, xEntity::eEntity* target);

    // --- by name or kind ---------------------------------------------------------------------------
    // False when the unit has it already, the data base does not know it or 20 are held.
    bool AddAction(const eTag& name);
    // False when absent (or while an action is being applied); the pets go when the action says
    // so. The running action is cancelled when it is the one removed.
    bool RemoveAction(const eTag& name);
    bool IsActionAllowedForUnit(const eTag& name) const;
    bool CanStartActionByName(const eTag& name, const xEntity::eEntity* target, float& score);
    bool CanStartActionById(const eTag& name, unsigned short targetId, float& score);
    bool CanStartActionOfAlignment(int alignment, const xEntity::eEntity* target);
    // Whether one of the unit's actions has that alignment (0 harm, 1 help, 2 buff), usable or not;
    // an action without its description is reported and passed over.
    bool HasActionWithAlignment(int alignment) const;
    bool StartActionByName(const eTag& name, xEntity::eEntity* target);
    bool StartActionById(const eTag& name, unsigned short targetId);
    bool CancelCurrentAction();
    bool SameAlignmentProfile(const ActionManager& other) const;

    const std::vector<UnitAction>& GetActions() const { return m_actions; }
    UnitAction* GetAction(int index);
    int GetCurrent() const { return m_current; }
    int GetState() const { return m_state; }
    xEntity::eEntity* GetTarget() const { return m_target.Get(); }
    float GetWaiting() const { return m_dtWaiting; }
    bool IsLocked() const { return m_locked; }
    // One line per action: "* name (R|M h2h|dst|mag) cool-down".
    std::string DebugText() const;
    // The actions debug flag ("zqActionsDebugInfo").
    static bool DebugInfo();
    static void SetDebugInfo(bool on);

    void OnNotify(xEntity::eNotify& notify) override;
    void DDA_Handle() override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;

private:
    bool Busy() const { return m_current != -1 && m_state > STARTED; }
    bool TargetLost() const;
    void Idle();
    void Begin();
    void Fire();
    void Finish();
    void ResetIfDone();
    void LoadActions(xIo::xSdl::eReader& reader);
    void ActionsPage();
    void FunctionsPage();

    std::vector<UnitAction> m_actions;
    int m_current = -1;
    int m_state = IDLE;
    eSoftLink<xEntity::eEntity> m_target;
    float m_dtWaiting = 0.0f;
    bool m_locked = false;
};

// Registers "actionmanager" and the console command "zqActionsDebugInfo".
void RegisterActionManager();

}  // namespace Game::UnitActions
