/*
 * Sets up a timer for its receiver; the period must be set before Restart, which works out the due
 * moment from it.
 */
#include "Game/SceneExtenders/OnTimerWork.h"

#include "Game/SceneExtenders/TimerSealed.h"

namespace Utility {

void OnTimerWork::StartTimer(float period, TimerSealed* timer) {
    if (!timer) return;
    timer->SetCallback(this);
    timer->SetArgument(reinterpret_cast<std::uintptr_t>(timer));
    timer->SetPeriod(period);
    timer->Restart();
    if (!timer->IsRegistered()) timer->Register();
}

}  // namespace Utility
