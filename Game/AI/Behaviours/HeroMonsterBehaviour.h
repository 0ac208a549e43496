#pragma once
// The behaviour of monsters that live like heroes ("behaviour.heromonsterbehaviour"): they take
// orders (waypoints, attacks, going home, protecting, a refuge), and on their own they buff a
// friend, else attack what their target manager likes best, else hunt; relaxing, they sleep. An
// attacked monster strikes back where it can reach the attacker; an attack without an attacker
// only wakes a sleeping one.
//
// Definition keys: {heromonstertargetmanager {...}} (HeroMonsterTargetManager.h), then the
// behaviour's. Saved: the behaviour's keys; an instance copies the target manager from its
// prototype.
#include "Game/AI/Behaviour/Behaviour.h"
#include "Game/AI/TargetManager/Managers/HeroMonsterTargetManager.h"

namespace Game::AI {

class HeroMonsterBehaviour : public Behaviour, public HeroMonsterTargetManager {
public:
    static constexpr const char* NAME = "behaviour.heromonsterbehaviour";

    HeroMonsterBehaviour();

    const char* ExtenderName() const override { return NAME; }
    const char* TypeName() const override { return "heromonsterbehaviour"; }
    eResource* NewObject(unsigned long) const override { return new HeroMonsterBehaviour; }
    TargetManager* GetTargetManager() override { return static_cast<HeroMonsterTargetManager*>(this); }
    void ChooseWorkTask(const char* previousTaskId) override;
    void ChooseRelaxationTask(const char* previousTaskId) override;
    void OnAttach() override { SetOwner(Owner()); }
    void OnAttacked(xEntity::eEntity* attacker) override;

    void EditKindPages() override { HeroMonsterTargetManager::EditPage(); }
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;
};

}  // namespace Game::AI
