#pragma once
// A ranged attack: the owner plays its attack and throws an arrow model from its "p_missile" bone
// at the target, with a fixed time between shots. Concrete shooters say how an arrow is spawned
// and where its missile extender is, and give their names.
//
// Saved form: {ability {a_base {...}}} {target 0x12} {time_diff 1.5} {arrow_model "human_arrow"}
#include "Game/Fighting/Abilities/Ability.h"

namespace Game {

class Missile;

class ShooterAbility : public Ability {
public:
    ShooterAbility();
    explicit ShooterAbility(float timeDiff);

    bool IsTransferable() const override { return false; }
    // Also the other's target, time between shots (ready again a full time from now) and arrow.
    void CopyFrom(const InventoryItem& other) override;
    // The item's page, then "Bow": "Time diff" and "Arrow model".
    void EditProperties(eEventable* target) override;

    // Asks the owner for its attack animation; ready again a full time from now.
    void Shoot(bool& started) override;
    int GetCode() const override { return 130; }
    // Damage at once: the frequency factor over the time between shots.
    void Hit() override;
    // Throws an arrow from "p_missile" at the target.
    void DistanceHit() override;
    // The ability's own distance damage per second when asked; -1 otherwise.
    float GetDps(bool asked) const override { return asked ? Params().GetDPS(1) : -1.0f; }
    void Update() override {}
    void SetTarget(xEntity::eEntity* target) override { m_target = target; }
    // "timeDiff" and "missile", each defaulting to the current value.
    void LoadFromNode(const TXML::Node& node) override;

    float GetTimeDiff() const { return m_timeDiff; }
    const xEntity::xRaw::eId& GetArrowModel() const { return m_arrowModel; }
    void SetArrowModel(const xEntity::xRaw::eId& model) { m_arrowModel = model; }

    void Save(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;

protected:
    // The missile extender of a spawned arrow, or null.
    virtual Missile* FindArrowMissile(xEntity::eEntity* arrow) const = 0;
    // A new arrow at the owner's bone, or null.
    virtual xEntity::eEntity* SpawnArrow(xEntity::eEntity* owner, const eTag& bone) const = 0;

private:
    void RestartTimer();

    float m_timeDiff = -1.0f;
    xEntity::xRaw::eId m_arrowModel;
};

}  // namespace Game
