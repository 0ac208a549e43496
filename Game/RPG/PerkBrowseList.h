#pragma once
// The editor's list of perks: the name of every perk of the perk data, in its order.
#include "engine/dda/ValueInfo.h"

namespace Game {

void GetAllPerks(xDda::eBrowseItems& items, void* context, xDda::eGetItemsReason reason);

}  // namespace Game
