// The corpse consistency check that runs over every campaign once all campaigns are loaded.
#include <string>

#include "Game/Campaigns/Campaign.h"
#include "Game/Campaigns/CorpseUsingError.h"
#include "Game/Campaigns/Level.h"

namespace Campaigns {
namespace {

bool IsKnown(const CorpseNameList& known, std::string_view corpse) {
    for (std::string_view name : known)
        if (name == corpse)
            return true;
    return false;
}

}  // namespace

void Campaign::CheckCorpses(const CorpseNameList& incoming) const {
    // A corpse is created by one campaign only.
    for (std::string_view corpse : incoming)
        for (const StdLib::PoolRef& created : corpsesToCreate)
            if (Text(created) == corpse)
                throw CorpseUsingError("Trying to create transferred corpse", std::string(corpse));

    CorpseNameList known;
    for (const StdLib::PoolRef& created : corpsesToCreate) known.Add(Text(created));
    for (std::string_view corpse : incoming) known.Add(corpse);

    for (const Level& level : levels) level.CheckCorpses(charPool, known);
}

void Level::CheckCorpses(const StdLib::CharPool& pool, const CorpseNameList& known) const {
    // An empty reference names no corpse: a level may hand its artefacts to nobody.
    auto check = [&](StdLib::PoolRef corpse) {
        if (corpse.IsEmpty())
            return;
        const std::string_view text = pool.View(corpse);
        if (!IsKnown(known, text))
            throw CorpseUsingError("Trying to use not existent corpse", std::string(text), pool.ToString(levelName));
    };
    check(assignRules.assignAllMoneyCorpse);
    check(assignRules.assignAllUnitsCorpse);
    check(assignRules.assignAllArtefactsCorpse);
    for (const StdLib::PoolRef& corpse : corpsesToPlay) check(corpse);
    for (const OnCompleteAssignRules::AssignRule& rule : assignRules.unitRules) check(rule.corpse);
    for (const OnCompleteAssignRules::AssignRule& rule : assignRules.artefactRules) check(rule.corpse);
}

}  // namespace Campaigns
