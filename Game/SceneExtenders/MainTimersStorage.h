#pragma once
// The scene's timer storage ("zq_timer_storage"): every registered Utility::TimerSealed of the
// scene, checked once per scene quant, before the other scene extenders' quanta. Nothing is saved.
//
// Registration and removal are safe from inside a timer's callback: a removed timer leaves an
// empty place that the end of the walk fills with the last entry (the order of timers is not
// kept), and a timer registered during the walk joins at its end, coming up first at the next
// quant.
//
// When the scene closes (event 13058), before the entities go, every registered timer's callback
// is first asked to let go of the timers that end with the scene (OnTimerWork::OnSceneClosing: a
// walking unit's task, a unit's perks). A timer still registered after that is reported on the
// console ("LIVE and ACTIVE timers"), and every timer is let go and marked unregistered, so that
// its owner can register it again in the next scene.
#include <cstdint>
#include <vector>

#include "engine/core/Eventable.h"
#include "engine/scene/Extender.h"

namespace Utility {

class TimerSealed;

class MainTimersStorage : public xScene::eExtender, public eEventable {
public:
    static constexpr const char* NAME = "zq_timer_storage";

    MainTimersStorage();
    ~MainTimersStorage() override;

    void Add(TimerSealed* timer);
    void Remove(TimerSealed* timer);
    // Registered timers (those that came in during the current walk included).
    int Count() const;
    bool Iterating() const { return m_iterating; }

    void Quant(unsigned step) override;
    void Destroy() override;
    void Init() override;
    std::pair<int, int> QuantInfo() const override { return {1, -1}; }
    int StorePlace() const override { return 0; }
    const eIR_Info& E_StaticInfo() const override;
    void HandleEvent(const eEvent& event) override;

private:
    // Lets every timer go, marking it unregistered.
    void ReleaseAll();
    // Fills the places of timers removed during a walk with the last entries.
    void Compact();

    bool m_iterating = false;
    std::vector<TimerSealed*> m_timers;   // null: removed during the walk
    std::vector<TimerSealed*> m_pending;  // registered during the walk
};

}  // namespace Utility
