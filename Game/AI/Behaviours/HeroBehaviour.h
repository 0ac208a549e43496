#pragma once
// The behaviour of heroes ("herobehaviour"), which is also the hero's purchaser: the hero's
// definition hands its "purchasemanager" block to the purchaser, and the hero's tasks shop with
// it. So far it carries the purchase task among its everyday tasks; its choices, orders, parties,
// reactions and target manager come with the heroes' behaviour, which also registers it.
//
// Definition keys besides the behaviour's: {purchasemanager {typenecessity ...}} (Purchaser.h),
// definition data only: an instance copies it from its prototype, and nothing of it is saved.
#include "Game/AI/Behaviour/Behaviour.h"
#include "Game/AI/Purchaser/Purchaser.h"

namespace Game::AI {

class HeroBehaviour : public Behaviour, public Purchaser {
public:
    static constexpr const char* NAME = "behaviour.herobehaviour";

    HeroBehaviour();

    const char* ExtenderName() const override { return NAME; }
    const char* TypeName() const override { return "herobehaviour"; }
    eResource* NewObject(unsigned long) const override { return new HeroBehaviour; }
    Purchaser* GetPurchaser() override { return this; }

    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;
};

}  // namespace Game::AI
