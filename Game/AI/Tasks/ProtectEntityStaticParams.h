#pragma once
// What the protection of an entity is given: the inner radius within which the protector strolls
// and attacks intruders, and the outer one to which it follows them. Valid when both are 0 or more
// and the inner one is not the larger; the defaults (-1) are not.
//
// Saved form: {internal_radius 17.0} {external_radius 20.0}.
#include "Game/AI/Task/StaticParams.h"

namespace Game::AI {

class ProtectEntityStaticParams : public StaticParams {
public:
    ProtectEntityStaticParams() = default;
    ProtectEntityStaticParams(float internal, float external) : internalRadius(internal), externalRadius(external) {}

    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) const override;
    void SetDefaults() override { internalRadius = externalRadius = -1.0f; }
    bool IsValid() const override { return internalRadius >= 0.0f && externalRadius >= 0.0f && internalRadius <= externalRadius; }

    float internalRadius = -1.0f;
    float externalRadius = -1.0f;
};

}  // namespace Game::AI
