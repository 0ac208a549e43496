#pragma once
// Delivers a bought building: the definition the commodity names is spawned where the callback
// says, takes the selling guild's kingdom, joins the guild, and event 7000314 announces it.
//
// Saved form: {buildingguild 0x0002} {pos 10.0 0.0 5.0}.
#include "Game/EntityTrading/TradeOrderCallback.h"
#include "engine/core/SoftLink.h"

namespace xEntity {
class eEntity;
}

namespace Game::Trading {

class BuyBuildingOrderCallback : public TradeOrderCallback {
public:
    static constexpr const char* NAME = "BuyBuildingOrderCallback";
    static constexpr int EV_BUILDING_SPAWNED = 7000314;
    BuyBuildingOrderCallback() = default;
    BuyBuildingOrderCallback(xEntity::eEntity* guild, const Vec3& position) : m_position(position) { m_guild = guild; }

    const char* GetClassName() const override { return NAME; }
    bool Process(Commodity* commodity) override;
    Vec3 GetPosition() const override { return m_position; }
    Vec3 GetDirection() const override { return Vec3::I; }
    std::unique_ptr<TradeOrderCallback> Clone() const override;
    xEntity::eEntity* GetGuild() const { return m_guild.Get(); }

    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) const override;

private:
    eSoftLink<xEntity::eEntity> m_guild;
    Vec3 m_position;
};

}  // namespace Game::Trading
