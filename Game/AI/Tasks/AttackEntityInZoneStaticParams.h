#pragma once
// What the attack in a zone is given: the zone's centre, whether harmless enemies are attacked too
// ("is_aggressive") and its two radii: enemies are sought inside the inner one and followed as long
// as they stay inside the outer one. Valid when both radii are 0 or more and the inner one is not
// the larger; the defaults (-1) are not.
//
// Saved form: {center 1.0 2.0} {is_aggressive true} {internal_radius 5.0} {external_radius 6.25}.
#include "Game/AI/Task/StaticParams.h"
#include "engine/geometry/Vec2.h"

namespace Game::AI {

class AttackEntityInZoneStaticParams : public StaticParams {
public:
    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) const override;
    void SetDefaults() override { *this = AttackEntityInZoneStaticParams(); }
    bool IsValid() const override { return internalRadius >= 0.0f && externalRadius >= 0.0f && internalRadius <= externalRadius; }

    Vec2 centre;
    bool isAggressive = true;
    float internalRadius = -1.0f;
    float externalRadius = -1.0f;
};

}  // namespace Game::AI
