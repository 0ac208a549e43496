#pragma once
// A corpse that one campaign hands to another, named by the receiving campaign's name.
#include "Game/Campaigns/PoolRef.h"

namespace Campaigns {

struct CorpseTransferDestination {
    StdLib::PoolRef corpse;
    StdLib::PoolRef campaign;

    bool operator==(const CorpseTransferDestination&) const = default;
};

}  // namespace Campaigns
