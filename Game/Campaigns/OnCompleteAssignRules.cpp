#include "Game/Campaigns/OnCompleteAssignRules.h"

#include "StdLibrary/Std/Assert.h"

namespace Campaigns {

void OnCompleteAssignRules::ValidateLinks(const StdLib::CharPool& pool) const {
    Assert(pool.IsIn(assignAllUnitsCorpse));
    Assert(pool.IsIn(assignAllMoneyCorpse));
    Assert(pool.IsIn(assignAllArtefactsCorpse));
    for (const AssignRule& rule : unitRules) {
        Assert(pool.IsIn(rule.name));
        Assert(pool.IsIn(rule.corpse));
    }
    for (const AssignRule& rule : artefactRules) {
        Assert(pool.IsIn(rule.name));
        Assert(pool.IsIn(rule.corpse));
    }
    for (const StdLib::PoolRef& level : showLevels) Assert(pool.IsIn(level));
    Assert(pool.IsIn(openCrown));
}

}  // namespace Campaigns
