#pragma once
// What the entity attack is given: whether the unit picks its targets among its own side
// ("is_crazy") and whether its pursuits run without a time limit ("is_infinity"). Orders and the
// quests give (false, true); a hero's own attack runs with the defaults (false, false).
//
// Saved form: {is_crazy false} {is_infinity true}.
#include "Game/AI/Task/StaticParams.h"

namespace Game::AI {

class AttackEntityStaticParams : public StaticParams {
public:
    AttackEntityStaticParams() = default;
    AttackEntityStaticParams(bool crazy, bool infinity) : isCrazy(crazy), isInfinity(infinity) {}

    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) const override;
    void SetDefaults() override {
        isCrazy = false;
        isInfinity = false;
    }

    bool isCrazy = false;
    bool isInfinity = false;
};

}  // namespace Game::AI
