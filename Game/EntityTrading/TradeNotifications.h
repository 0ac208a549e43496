#pragma once
// The entity notifications through which trade talks to the buying unit:
// - 81 (RestQueryNotify): a rest commodity asks the buyer how he stays; both answers come preset
//   to yes, and the unit's current task may change them (a treatment task heals without resting);
// - 85 (PurchaseFinishedNotify): a purchase the unit made in a building is finished, with 1 when
//   the goods were handed over and 0 when not; the purchase and treatment tasks wait for it.
// A bought armour also tells the buyer that his look changed (84, EntityNationality::NC_RECOLOR).
#include "engine/entity/Notify.h"

namespace Game::Trading {

class RestQueryNotify : public xEntity::eNotify {
public:
    static constexpr unsigned ID = 81;
    RestQueryNotify() : xEntity::eNotify(ID) {}
    bool heal = true;
    bool rest = true;
};

class PurchaseFinishedNotify : public xEntity::eNotify {
public:
    static constexpr unsigned ID = 85;
    explicit PurchaseFinishedNotify(bool delivered) : xEntity::eNotify(ID), result(delivered ? 1 : 0) {}
    static void Send(xEntity::eEntity* buyer, bool delivered) {
        PurchaseFinishedNotify notify(delivered);
        notify.eNotify::Send(buyer);
    }
    unsigned char result;
};

}  // namespace Game::Trading
