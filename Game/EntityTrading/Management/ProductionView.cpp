/*
 * Holds the one installed function through which trade code reaches the interface's view; Find
 * gives null until it is set.
 */
#include "Game/EntityTrading/Management/ProductionView.h"

namespace Game::Trading {

namespace {
ProductionView::Finder g_productionViewFinder = nullptr;
}  // namespace

ProductionView* ProductionView::Find() { return g_productionViewFinder ? g_productionViewFinder() : nullptr; }

void ProductionView::SetFinder(Finder finder) { g_productionViewFinder = finder; }

}  // namespace Game::Trading
