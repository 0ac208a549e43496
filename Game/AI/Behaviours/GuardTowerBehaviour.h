#pragma once
// The behaviour of a guard tower ("behaviour.guardtowerbehaviour"): it takes no orders and has
// nothing to relax with. While it is alive and finished (active) it shoots at what comes within
// its view radius, the "dstDe" of its role-playing class's "Distance" block; otherwise, or with
// nothing in range, it waits 0.8 s at a time. A tower that dies or is (again) under construction
// drops its task on the next quant. The active flag is not saved: the next quant computes it.
#include "Game/AI/Behaviour/Behaviour.h"

namespace Game::AI {

class GuardTowerBehaviour : public Behaviour {
public:
    static constexpr const char* NAME = "behaviour.guardtowerbehaviour";
    static constexpr float WAIT_SECONDS = 0.8f;

    GuardTowerBehaviour();

    const char* ExtenderName() const override { return NAME; }
    const char* TypeName() const override { return "guardtowerbehaviour"; }
    eResource* NewObject(unsigned long) const override { return new GuardTowerBehaviour; }
    void ChooseWorkTask(const char* previousTaskId) override;
    void OnSpawn() override { RefreshViewRadius(); }
    void OnNotify(xEntity::eNotify& notify) override;

    bool IsActive() const { return m_active; }
    // The tower's sensor sees as far as it shoots.
    void RefreshViewRadius();

private:
    void UpdateActive();

    bool m_active = false;
};

}  // namespace Game::AI
