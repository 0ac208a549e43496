#pragma once
// The mission editor's choice lists of interface pictures: the texture units of the interface
// library ("picture" of "Show Advisor"), and every name its texture registry answers - the
// texture sets, then the texture units ("picture" of "Message box").
#include "engine/dda/ValueInfo.h"

namespace Game::Ui {

void GetTextureUnitNames(xDda::eBrowseItems& items, void* context, xDda::eGetItemsReason reason);
void GetGuiTextureNames(xDda::eBrowseItems& items, void* context, xDda::eGetItemsReason reason);

}  // namespace Game::Ui
