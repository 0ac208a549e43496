#pragma once
// Delivers a recruited hero: the unit the commodity names comes out of the guild's door point
// (its position when it has none), takes the guild's kingdom and the guild as his owner building;
// the current player hears "unit_recruted" for heroes of his kingdom.
//
// Saved form: {guild 0x0002} (the position is not saved).
#include "Game/EntityTrading/GuildOrderCallback.h"

namespace Game::Trading {

class RecruitHeroOrderCallback : public GuildOrderCallback {
public:
    static constexpr const char* NAME = "RecruitHeroOrderCallback";
    RecruitHeroOrderCallback() = default;
    explicit RecruitHeroOrderCallback(xEntity::eEntity* guild) : GuildOrderCallback(guild, Vec3()) {}

    const char* GetClassName() const override { return NAME; }
    bool Process(Commodity* commodity) override;
    std::unique_ptr<TradeOrderCallback> Clone() const override { return std::make_unique<RecruitHeroOrderCallback>(*this); }

    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) const override;
};

}  // namespace Game::Trading
