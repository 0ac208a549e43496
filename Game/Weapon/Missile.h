#pragma once
// A thrown missile's flight (extender "missile" of an arrow's definition): from where it starts,
// at whom, with what damage, how fast. So far the set-up a thrower gives it; the flight and the
// hit come with the missiles themselves.
#include <vector>

#include "Game/Fighting/Damage.h"
#include "engine/core/SoftLink.h"
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"
#include "engine/geometry/Vec3.h"

namespace Game {

class Missile : public xEntity::eExtender {
public:
    static constexpr const char* NAME = "missile";

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new Missile; }

    void Setup(const Vec3& start, xEntity::eEntity* target, std::vector<DamageRecord> damage, float speed) {
        m_start = start;
        m_target = target;
        m_damage = std::move(damage);
        m_speed = speed;
    }
    const Vec3& GetStart() const { return m_start; }
    xEntity::eEntity* GetTarget() const { return m_target.Get(); }
    const std::vector<DamageRecord>& GetDamage() const { return m_damage; }
    float GetSpeed() const { return m_speed; }

private:
    Vec3 m_start;
    eSoftLink<xEntity::eEntity> m_target;
    std::vector<DamageRecord> m_damage;
    float m_speed = 0.0f;
};

}  // namespace Game
