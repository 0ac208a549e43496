#pragma once
// Delivers a recruited hero: the unit the commodity names comes out of the guild's door point
// (its position when it has none), takes the guild's kingdom and the guild as his owner building;
// the current player hears "unit_recruted" for heroes of his kingdom.
//
// Saved form: {guild 0x0002} (the position is not saved).
#include "Game/EntityTrading/TradeOrderCallback.h"
#include "engine/core/SoftLink.h"

namespace xEntity {
class eEntity;
}

namespace Game::Trading {

class RecruitHeroOrderCallback : public TradeOrderCallback {
public:
    static constexpr const char* NAME = "RecruitHeroOrderCallback";
    RecruitHeroOrderCallback() = default;
    explicit RecruitHeroOrderCallback(xEntity::eEntity* guild) { m_guild = guild; }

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
