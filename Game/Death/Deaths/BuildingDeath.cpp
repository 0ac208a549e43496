/*
 * Subscribes on attach to the leave-game notification and turns it into an ordinary kill sent to
 * its own owner, so the base's death handling runs as it does for any other kill.
 */
#include "Game/Death/Deaths/BuildingDeath.h"

#include "Game/Death/DeathNotifies.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Health.h"
#include "engine/entity/Notify.h"

namespace Game {

void BuildingDeath::OnNotify(xEntity::eNotify& notify) {
    Death::OnNotify(notify);
    if (notify.Code() == xEntity::NC_Attach::ID) {
        Notify(xEntity::NC_Dda::ID);
        Notify(NC_LEAVE_GAME);
    } else if (notify.Code() == NC_LEAVE_GAME) {
        if (Health* health = FindExtender<Health>(Owner())) health->SetValue(0.0f);
        if (IsAlive()) HurtNotify(NC_KILLED, nullptr, 100.0f).Send(Owner());
    }
}

}  // namespace Game
