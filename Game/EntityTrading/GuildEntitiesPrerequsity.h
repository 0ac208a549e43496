#pragma once
// A limit on the units of one type a guild houses: met while the guild's living members of the type
// plus the recruits and unit upgrades into it still waiting in its seller's queues stay below the
// max count. A member already in the soul phase of its death is not counted (and is reported). A
// max count below 0 means no limit.
//
// Saved form: {raw "hero_warrior"} {max_count 3.0}.
#include <string>

#include "Game/Buildings/Prerequesity.h"

namespace Game {

class GuildEntitiesPrerequsity : public Prerequesity {
public:
    std::string raw;
    float maxCount = 0.0f;

    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) const override;
    void EditPage() override;
    bool Check(bool useCurrentPlayer, const xEntity::eEntity* guild) const override;
    void Describe(bool useCurrentPlayer, PrerequisiteInfoList& list, const xEntity::eEntity* guild) const override;
    bool IsAchievable() const override { return true; }

    // The units of the type the guild holds or waits for.
    int Count(const xEntity::eEntity* guild) const;
    // The living units of the type the guild holds.
    int CountMembers(const xEntity::eEntity* guild) const;
};

}  // namespace Game
