#pragma once
// What the callbacks of the seller core share: the selling guild (a soft link: the guild may go
// while the order waits) and a position (where the good was delivered or is to stand), and the
// direction of the engine's unit vector.
#include "Game/EntityTrading/TradeOrderCallback.h"
#include "engine/core/SoftLink.h"

namespace xEntity {
class eEntity;
}

namespace Game::Trading {

class GuildOrderCallback : public TradeOrderCallback {
public:
    Vec3 GetPosition() const override { return m_position; }
    Vec3 GetDirection() const override { return Vec3::I; }
    xEntity::eEntity* GetGuild() const { return m_guild.Get(); }

protected:
    GuildOrderCallback() = default;
    GuildOrderCallback(xEntity::eEntity* guild, const Vec3& position) : m_position(position) { m_guild = guild; }
    GuildOrderCallback(const GuildOrderCallback& other) : TradeOrderCallback(other), m_position(other.m_position) {
        m_guild = other.m_guild.Get();
    }

    eSoftLink<xEntity::eEntity> m_guild;
    Vec3 m_position;
};

}  // namespace Game::Trading
