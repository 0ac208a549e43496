#pragma once
// The behaviour of tax collectors ("behaviour.taxerbehaviour"): they collect duty from the
// kingdom's buildings and pay it in at the castle or a guard tower. A collector takes no orders
// and has nothing to relax with; it leaves the game as soon as its home is gone. Its work, given
// the task it just ended:
//
//     after WaitingTask:  CollectDutyTask, else a shelter (left once there is duty to collect),
//     then always:        PayDutyTask ("castle", "tower_guard"), CollectDutyTask, WaitingTask 2 s
//
// Definition keys: {taxertargetmanager {...}} (TaxerTargetManager.h), then the behaviour's.
// Saved: the behaviour's keys; an instance copies the target manager from its prototype.
#include "Game/AI/Behaviour/Behaviour.h"
#include "Game/AI/TargetManager/Managers/TaxerTargetManager.h"
#include "Game/AI/Tasks/GoSafetyBuildingTask/GoSafetyBuildingDynamicParams.h"

namespace Game::AI {

class TaxerBehaviour : public Behaviour, public TaxerTargetManager {
public:
    static constexpr const char* NAME = "behaviour.taxerbehaviour";
    static constexpr float WAIT_SECONDS = 2.0f;

    // Asked while the collector shelters: duty to collect takes it out.
    class GoSafetyBuidingExitCondition : public GoSafetyBuildingExitCondition {
    public:
        bool IsMet(xEntity::eEntity* collector) const override;
    };

    TaxerBehaviour();

    const char* ExtenderName() const override { return NAME; }
    const char* TypeName() const override { return "taxerbehaviour"; }
    eResource* NewObject(unsigned long) const override { return new TaxerBehaviour; }
    TargetManager* GetTargetManager() override { return static_cast<TaxerTargetManager*>(this); }
    void ChooseWorkTask(const char* previousTaskId) override;
    // The owner to the target manager; the shelter prototype gets the exit condition.
    void OnAttach() override;

    void EditKindPages() override { TaxerTargetManager::EditPage(); }
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;

private:
    GoSafetyBuidingExitCondition m_exitCondition;
};

}  // namespace Game::AI
