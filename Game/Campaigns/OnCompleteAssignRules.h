#pragma once
// What a finished level hands on: the corpses that receive its units, money and artefacts, the
// named units and artefacts with their own corpses, the hidden levels it reveals and the crown it
// opens. All texts live in the pool of the level's campaign.
#include "Game/Campaigns/CampaignLimits.h"
#include "Game/Campaigns/CharPool.h"
#include "Game/Campaigns/PoolRef.h"
#include "StdLibrary/Std/StackArray.h"

namespace TXML {
class Node;
}

namespace Campaigns {

struct OnCompleteAssignRules {
    struct AssignRule {
        StdLib::PoolRef name;    // the unit or artefact
        StdLib::PoolRef corpse;  // where it goes

        bool operator==(const AssignRule&) const = default;
    };

    StdLib::PoolRef assignAllUnitsCorpse;
    StdLib::PoolRef assignAllMoneyCorpse;
    StdLib::PoolRef assignAllArtefactsCorpse;  // may be empty
    StackArray<AssignRule, kMaxAssignRules> unitRules;
    StackArray<AssignRule, kMaxAssignRules> artefactRules;
    StackArray<StdLib::PoolRef, kMaxLevels> showLevels;
    StdLib::PoolRef openCrown;  // empty when none

    // Every text of the rules lies in the pool (failed checks are reported, nothing changes).
    void ValidateLinks(const StdLib::CharPool& pool) const;

    // Reads a node "OnLevelComplete"; texts are interned into `pool`. Faults are TXML errors
    // whose text begins "Level complete assign rules loading failed:".
    void Load(const TXML::Node& node, StdLib::CharPool& pool);
    void Store(TXML::Node& node, const StdLib::CharPool& pool) const;
};

}  // namespace Campaigns
