#pragma once
// The behaviour of peasants ("behaviour.peasantbehaviour"): they repair the kingdom's buildings
// and otherwise shelter in their home or stroll. A peasant takes no orders and has nothing to
// relax with. Its work, in order: without a standing home, head for a castle of its kingdom (or
// leave the game); a repair job; a shelter, left as soon as some building needs repair (raising
// that building's mood by "zqRepair_DeltaMood") and broken off on the way for the same reason; a
// random walk of 20 to 25.
//
// Definition keys: {peasanttargetmanager {...}} (PeasantTargetManager.h), then the behaviour's.
// Saved: the behaviour's keys; an instance copies the target manager from its prototype.
#include "Game/AI/Behaviour/Behaviour.h"
#include "Game/AI/TargetManager/Managers/PeasantTargetManager.h"
#include "Game/AI/Tasks/GoSafetyBuildingTask/GoSafetyBuildingDynamicParams.h"

namespace Game::AI {

class PeasantBehaviour : public Behaviour, public PeasantTargetManager {
public:
    static constexpr const char* NAME = "behaviour.peasantbehaviour";
    static constexpr float WALK_MIN = 20.0f;
    static constexpr float WALK_MAX = 25.0f;

    // Asked while the peasant shelters: a repair job takes it out (and cheers the building up).
    class GoSafetyBuidingExitCondition : public GoSafetyBuildingExitCondition {
    public:
        bool IsMet(xEntity::eEntity* peasant) const override;
    };
    // Asked on the way to the shelter: a building that needs repair ends the trip.
    class GoSafetyBuidingBreakCondition : public UseBuildingBreakCondition {
    public:
        bool IsMet(xEntity::eEntity* peasant) const override;
    };

    PeasantBehaviour();

    const char* ExtenderName() const override { return NAME; }
    const char* TypeName() const override { return "peasantbehaviour"; }
    eResource* NewObject(unsigned long) const override { return new PeasantBehaviour; }
    TargetManager* GetTargetManager() override { return static_cast<PeasantTargetManager*>(this); }
    // The exit condition, no break condition: what a fleeing peasant's shelter gets.
    const DynamicParams* GetDynamicParams() const override { return &m_dynamicParams; }
    void ChooseWorkTask(const char* previousTaskId) override;
    // Hands the shelter tasks their come-out conditions for good: a shelter restored from a save
    // is the prototype task itself, which never passes through the work choice that hands them,
    // and without them a sheltering peasant came straight out after a load.
    void OnAttach() override;

    void EditKindPages() override { PeasantTargetManager::EditPage(); }
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;

private:
    // The rest in the shelter: out for a repair job, and broken off on the way for one.
    void HandShelterParams(Task& shelter) const;

    GoSafetyBuidingExitCondition m_exitCondition;
    GoSafetyBuidingBreakCondition m_breakCondition;
    GoSafetyBuildingDynamicParams m_dynamicParams{&m_exitCondition, nullptr};
};

}  // namespace Game::AI
