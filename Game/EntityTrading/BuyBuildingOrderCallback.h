#pragma once
// Delivers a bought building: the definition the commodity names is spawned, as the definition
// stands, where the callback says, takes the selling guild's kingdom, joins the guild, and event
// 7000314 announces it. A definition that starts below full health ("rpg_building", or a "current"
// below "max") gives a building under construction, which builders then raise; one at full health
// stands finished at once.
//
// Saved form: {buildingguild 0x0002} {pos 10.0 0.0 5.0}.
#include "Game/EntityTrading/GuildOrderCallback.h"

namespace Game::Trading {

class BuyBuildingOrderCallback : public GuildOrderCallback {
public:
    static constexpr const char* NAME = "BuyBuildingOrderCallback";
    static constexpr int EV_BUILDING_SPAWNED = 7000314;
    BuyBuildingOrderCallback() = default;
    BuyBuildingOrderCallback(xEntity::eEntity* guild, const Vec3& position) : GuildOrderCallback(guild, position) {}

    const char* GetClassName() const override { return NAME; }
    bool Process(Commodity* commodity) override;
    std::unique_ptr<TradeOrderCallback> Clone() const override { return std::make_unique<BuyBuildingOrderCallback>(*this); }

    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) const override;
};

}  // namespace Game::Trading
