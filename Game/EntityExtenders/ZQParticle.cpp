/*
 * A script notification sets a timer in game time, and the quant notifications asked for on
 * attaching poll it until it expires and the owner is deleted.
 */
#include "Game/EntityExtenders/ZQParticle.h"

#include "Game/Utility/TimerPeriod.h"
#include "engine/core/NamedId.h"
#include "engine/core/QuantClock.h"
#include "engine/entity/Delete.h"
#include "engine/entity/Notify.h"
#include "engine/entity/NotifyScript.h"

namespace Game {

void ZQParticle::OnNotify(xEntity::eNotify& notify) {
    xEntity::eExtender::OnNotify(notify);
    switch (notify.Code()) {
        case xEntity::NC_Attach::ID: Notify(xEntity::NC_Quant::ID, 0); break;
        case xEntity::NC_AfterAttach::ID: NotifyScript(eNamedId(DELAYED_DELETE), -1); break;
        case xEntity::NC_Quant::ID:
            if (m_timer.Expired()) {
                // Stopping first keeps a later quant, should one arrive before the entity is gone,
                // from asking for the deletion again.
                m_timer.Stop();
                xEntity::Delete(Owner(), xEntity::DM_DEFAULT);
            }
            break;
        default: break;
    }
}

void ZQParticle::OnNotifyScript(const xEntity::eNotifyScript& notify) {
    if (notify.Name() != eNamedId(DELAYED_DELETE) || !notify.Has("delay")) return;
    // A delay no timer can hold (not a number, negative, past the clock's end) is reported and
    // leaves the running timer alone.
    uint32_t due = 0;
    // A due time of 0 is moved to 1, so the timer is never set to 0.
    if (Utility::TimerDue(eQuantImpl::current, notify.GetFloat("delay"), NAME, false, due)) m_timer.SetDue(due == 0 ? 1 : due);
}

void ZQParticle::MakeInstance(const eResource* prototype, unsigned long flags) {
    xEntity::eExtender::MakeInstance(prototype, flags);
    // An instance takes over a pending due time unchanged; a prototype of another type leaves the
    // timer as it was.
    if (const auto* source = dynamic_cast<const ZQParticle*>(prototype); source && source != this) m_timer = source->m_timer;
}

}  // namespace Game
