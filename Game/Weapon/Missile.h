#pragma once
// A thrown missile (extender "missile"): an arrow or a tower's bolt. Set up once with a start
// point, a target, the damage records of the hit and a speed, it flies on a parabola through the
// start and the target that re-aims at the target (its "chest_fx_point", buildings: where they
// were aimed at) every quant. Over a squared flat distance d2 the curvature is
// alphaFactor = 0.01 x d2^0.04 and the slope k = (alphaFactor x d2 + dz) / sqrt(d2), so at the
// flat distance s from the start the height is start.z + k s - alphaFactor s^2 (100 flat units:
// 0.0144544 and 1.44544, 36.14 above the start half way). When the next stride passes the aim
// point, or the missile reaches the maximum flight height ("zqMaxHeight", 200), it hits (applies
// the records' logic effects and plays its effects) and deletes itself. An inactive missile flies
// to its aim point and disappears without a hit.
//
// Saved form: {startpt x y z} {targetpt x y z} {velocity 10} {k ..} {alphafactor ..} {active true}
// {damages {damage ...} ...} {effects {effect "name" 0x0012 "bone"} ...}. The target is not saved: a
// loaded missile flies to its saved aim point. More than 30 records or 10 effects are reported
// and passed over; "frequency" of older saves is read and ignored.
#include <vector>

#include "Game/Fighting/Damage.h"
#include "engine/core/SoftLink.h"
#include "engine/core/Tag.h"
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"
#include "engine/geometry/Vec3.h"

namespace Game {

class Missile : public xEntity::eExtender {
public:
    static constexpr const char* NAME = "missile";
    static constexpr int MAX_DAMAGES = 30;
    static constexpr int MAX_EFFECTS = 10;

    // A visual effect played on arrival: the effect spawned on the anchor's bone (its root bone
    // for "root" or an empty name).
    struct Effect {
        eTag name;
        eSoftLink<xEntity::eEntity> anchor;
        eTag bone;
    };

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    static Missile* FromEntity(const xEntity::eEntity* entity);
    // The maximum flight height.
    static float MaxHeight();
    static void SetMaxHeight(float height);

    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    unsigned Options() const override { return 0; }
    eResource* NewObject(unsigned long) const override { return new Missile; }

    // Once: an active missile is not set up again; without a target it stays inactive (warned).
    void Setup(const Vec3& start, xEntity::eEntity* target, std::vector<DamageRecord> damage, float speed);
    // One quant of `dt` seconds (see the header comment).
    void Step(float dt);
    void AddEffect(const eTag& name, xEntity::eEntity* anchor, const eTag& bone);

    const Vec3& GetStart() const { return m_startPt; }
    const Vec3& GetTargetPoint() const { return m_targetPt; }
    xEntity::eEntity* GetTarget() const { return m_target.Get(); }
    const std::vector<DamageRecord>& GetDamage() const { return m_damages; }
    float GetSpeed() const { return m_velocity; }
    float GetK() const { return m_k; }
    float GetAlphaFactor() const { return m_alphaFactor; }
    bool IsActive() const { return m_active; }
    const std::vector<Effect>& GetEffects() const { return m_effects; }

    void OnNotify(xEntity::eNotify& notify) override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;

protected:
    // What the missile does on arrival.
    virtual void Hit();
    void PlayEffects();

private:
    void Aim();
    void LoadDamages(xIo::xSdl::eReader& reader);
    void LoadEffects(xIo::xSdl::eReader& reader);

    Vec3 m_startPt;
    Vec3 m_targetPt;
    float m_k = 0.0f;
    float m_alphaFactor = 0.0075f;
    bool m_active = false;
    std::vector<DamageRecord> m_damages;
    eSoftLink<xEntity::eEntity> m_target;
    float m_velocity = 10.0f;
    std::vector<Effect> m_effects;
};

// Spawns the effect on the anchor's bone (its root bone for "root" or an empty name); nothing for
// a missing anchor or bone.
void PlayEffectOnBone(xEntity::eEntity* anchor, const eTag& effect, const eTag& bone);

// Registers "missile" and the console command "zqMaxHeight".
void RegisterMissiles();

}  // namespace Game
