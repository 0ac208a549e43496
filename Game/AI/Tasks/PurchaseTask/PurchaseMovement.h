#pragma once
// What a hero does inside a shop (it fades out and is counted inside): its party hears that its
// leader went in, it may not leave before "zqPurchaseMovement_BuyingTime" seconds (2.0) have
// passed, and it buys one item at a time: the first on entering, the next each time a delivery
// (notification 85) arrives (BuyNext), until its purchaser wants nothing more there or a purchase
// fails. Coming out it says "buying" and shows "buy_in_blacksmith" at a smithy, else
// "buy_in_market", at its head.
//
// Saved form: {base {...}} {is_complit true} {timer 20016}   ("id" and "type" of older saves are
// passed over)
#include "Game/AI/Tasks/UseBuildingTask/UseBuildingMovement.h"
#include "engine/core/QuantTimer.h"
#include "engine/core/SetVariable.h"

namespace Game::AI {

class Purchaser;

class PurchaseMovement : public UseBuildingMovement {
public:
    PurchaseMovement() : UseBuildingMovement(true) {}

    // "zqPurchaseMovement_BuyingTime", registered with the AI's tunables.
    static xSet::eFloat& BuyingTime();

    void Save(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;
    // Clears the hero's emotion first.
    void StartGoTo(xEntity::eEntity* unit) override;
    void OnEnter(xEntity::eEntity* unit, xEntity::eEntity* building) override;
    void OnLeave(xEntity::eEntity* unit, xEntity::eEntity* building) override;
    // Once the buying time is over and no purchase is being delivered; at once without building.
    bool CanLeave(xEntity::eEntity* unit, xEntity::eEntity* building) override;
    // A delivery arrived: buys the next item, if any.
    void BuyNext(xEntity::eEntity* unit, xEntity::eEntity* building);

    // Who chooses and buys (the hero's purchaser; nothing is bought without one).
    Purchaser* purchaser = nullptr;
    bool isComplete = true;
    eQuantTimer buyTimer;

private:
    void Buy(xEntity::eEntity* unit, xEntity::eEntity* building);
};

}  // namespace Game::AI
