#pragma once
// Starts a bought unit upgrade: the upgrade effect (zqUnitUpgradeFx) appears at the unit, which
// stops and gets a delayed upgrade to the commodity's target type (after zqUnitUpgradeDelay
// seconds, see DelayedUnitUpgrade). A unit or guild gone by then: nothing happens, the price stays
// paid.
//
// Saved form: {upgrading_unit 0x0007} {guild 0x0004}, each only while its entity exists.
#include "Game/EntityTrading/TradeOrderCallback.h"
#include "engine/core/SetVariable.h"
#include "engine/core/SoftLink.h"

namespace xEntity {
class eEntity;
}

namespace Game::Trading {

class BuyUnitUpgradeOrderCallback : public TradeOrderCallback {
public:
    static constexpr const char* NAME = "BuyUnitUpgradeOrderCallback";
    BuyUnitUpgradeOrderCallback() = default;
    BuyUnitUpgradeOrderCallback(xEntity::eEntity* unit, xEntity::eEntity* guild) {
        m_unit = unit;
        m_guild = guild;
    }
    BuyUnitUpgradeOrderCallback(const BuyUnitUpgradeOrderCallback& other) : TradeOrderCallback(other) {
        m_unit = other.m_unit.Get();
        m_guild = other.m_guild.Get();
    }

    const char* GetClassName() const override { return NAME; }
    bool Process(Commodity* commodity) override;
    Vec3 GetPosition() const override;
    Vec3 GetDirection() const override { return Vec3(); }
    std::unique_ptr<TradeOrderCallback> Clone() const override { return std::make_unique<BuyUnitUpgradeOrderCallback>(*this); }

    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) const override;

    xEntity::eEntity* GetUnit() const { return m_unit.Get(); }
    xEntity::eEntity* GetGuild() const { return m_guild.Get(); }

private:
    eSoftLink<xEntity::eEntity> m_unit;
    eSoftLink<xEntity::eEntity> m_guild;
};

// zqUnitUpgradeFx (the effect's definition, "" by default) and zqUnitUpgradeDelay (seconds, 1.0):
// both decide what the peers' worlds hold, so they are refused in a multiplayer game.
xSet::eString& UnitUpgradeFx();
xSet::eFloat& UnitUpgradeDelay();

}  // namespace Game::Trading
