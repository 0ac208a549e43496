#pragma once
// What is shown when a campaign has been played through: a dialog and the movies or effects that
// follow it, each with the quests that must be completed for it.
#include "Game/Campaigns/CampaignLimits.h"
#include "Game/Campaigns/CharPool.h"
#include "Game/Campaigns/PoolRef.h"
#include "StdLibrary/Std/StackArray.h"

namespace TXML {
class Node;
}

namespace Campaigns {

struct CampaignCompleteInfo {
    struct Movie {
        StdLib::PoolRef name;
        bool movie = false;  // true: a movie of that name; false: an effect
        StackArray<StdLib::PoolRef, kMaxMovieQuests> completedQuests;
    };

    StdLib::PoolRef locDlgTitleKey;
    StdLib::PoolRef locDlgTextKey;
    StdLib::PoolRef guiImageName;
    StackArray<Movie, kMaxMovies> movies;

    void ValidateLinks(const StdLib::CharPool& pool) const;

    // Reads a node "CampaignCompleteInfo"; texts are interned into `pool`.
    void Load(const TXML::Node& node, StdLib::CharPool& pool);
    void Store(TXML::Node& node, const StdLib::CharPool& pool) const;
};

}  // namespace Campaigns
