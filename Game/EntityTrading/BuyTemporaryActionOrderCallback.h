#pragma once
// Hands a bought temporary action to the selling building's holder ("temporary_action_holder",
// made when the building has none): the action for its work time, cast its start count. A building
// that holds an action already refuses the second one; the purchase counts as done either way.
//
// Saved form: {seller 0x0004} (only while the building exists).
#include "Game/EntityTrading/TradeOrderCallback.h"
#include "engine/core/SoftLink.h"

namespace xEntity {
class eEntity;
}

namespace Game::Trading {

class BuyTemporaryActionOrderCallback : public TradeOrderCallback {
public:
    static constexpr const char* NAME = "BuyTemporaryActionOrderCallback";
    BuyTemporaryActionOrderCallback() = default;
    explicit BuyTemporaryActionOrderCallback(xEntity::eEntity* seller) { m_seller = seller; }
    BuyTemporaryActionOrderCallback(const BuyTemporaryActionOrderCallback& other) : TradeOrderCallback(other) {
        m_seller = other.m_seller.Get();
    }

    const char* GetClassName() const override { return NAME; }
    bool Process(Commodity* commodity) override;
    Vec3 GetPosition() const override { return Vec3(); }
    Vec3 GetDirection() const override { return Vec3(); }
    std::unique_ptr<TradeOrderCallback> Clone() const override { return std::make_unique<BuyTemporaryActionOrderCallback>(*this); }

    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) const override;

    xEntity::eEntity* GetSeller() const { return m_seller.Get(); }

private:
    eSoftLink<xEntity::eEntity> m_seller;
};

}  // namespace Game::Trading
