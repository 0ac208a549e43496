#pragma once
// The base of the callbacks through which a unit receives what it bought for itself (a potion, a
// weapon, a stay at an inn): it knows the buyer, a soft link that empties when the buyer goes.
// These callbacks create no unit and give the zero vector for both placement vectors.
//
// Saved form: {owner 0x0012} (the buyer's entity id), only while the buyer is linked; an id that
// names no entity loads as no buyer.
#include <memory>

#include "Game/EntityTrading/TradeOrderCallback.h"
#include "engine/core/SoftLink.h"

namespace xEntity {
class eEntity;
}

namespace Game::Trading {

class BuyerOrderCallback : public TradeOrderCallback {
public:
    xEntity::eEntity* GetOwner() const { return m_owner.Get(); }
    Vec3 GetPosition() const override { return Vec3::ZERO; }
    Vec3 GetDirection() const override { return Vec3::ZERO; }

    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) const override;

protected:
    BuyerOrderCallback() = default;
    // A null buyer leaves the link empty.
    explicit BuyerOrderCallback(xEntity::eEntity* buyer) { m_owner = buyer; }
    // The copy links the same buyer.
    BuyerOrderCallback(const BuyerOrderCallback& other) : TradeOrderCallback(other) { m_owner = other.m_owner.Get(); }

private:
    eSoftLink<xEntity::eEntity> m_owner;
};

// What a hero buys for himself from a building: the callback of a kind of goods hands the goods
// over when the order is finished and tells the buyer (85) whether it did. It hands over nothing,
// and says so, for a commodity of another kind ("Can't process purchase <goods> trade order.
// Commodity <kind> expected but <kind found> found." on the console), for an invalid commodity
// (its validation text), and when the goods cannot be made or do not fit; Process then answers
// false and the order pays the buyer back. A buyer that is gone gets nothing and hears nothing,
// and nothing is paid back: his purse went with him.
class HeroGoodsOrderCallback : public BuyerOrderCallback {
public:
    bool Process(Commodity* commodity) override;

protected:
    using BuyerOrderCallback::BuyerOrderCallback;
    // The kind of commodity it accepts and the two words of the wrong-kind message.
    virtual int AcceptedKind() const = 0;
    virtual const char* GoodsWord() const = 0;
    virtual const char* ExpectedWord() const = 0;
    // Hands the goods of a valid commodity of the accepted kind over; false when nothing was.
    virtual bool Deliver(xEntity::eEntity& buyer, const Commodity& commodity) = 0;
    // After a delivery, before the buyer hears of it.
    virtual void Delivered(xEntity::eEntity&) {}
};

// What every kind of goods' callback takes from its class (Self): the registration name NAME,
// the commodity kind KIND it accepts, the words GOODS_WORD and EXPECTED_WORD of its wrong-kind
// message, and copies of itself.
template <class Self>
class HeroGoodsCallback : public HeroGoodsOrderCallback {
public:
    HeroGoodsCallback() = default;
    explicit HeroGoodsCallback(xEntity::eEntity* buyer) : HeroGoodsOrderCallback(buyer) {}

    const char* GetClassName() const override { return Self::NAME; }
    std::unique_ptr<TradeOrderCallback> Clone() const override { return std::make_unique<Self>(static_cast<const Self&>(*this)); }

protected:
    int AcceptedKind() const override { return Self::KIND; }
    const char* GoodsWord() const override { return Self::GOODS_WORD; }
    const char* ExpectedWord() const override { return Self::EXPECTED_WORD; }
};

}  // namespace Game::Trading
