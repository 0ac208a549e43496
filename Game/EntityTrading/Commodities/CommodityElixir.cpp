/*
 * Defines the elixir kind by handing CommodityItem its saved keys, label and name list.
 */
#include "Game/EntityTrading/Commodities/CommodityElixir.h"

#include "Game/EntityTrading/Commodities/ItemValueLists.h"

namespace Game::Trading {

CommodityElixir::CommodityElixir() : CommodityItem({"commodity_elixir_base", "elixir_name", "Elixir", &GetElixirNames}) {}

}  // namespace Game::Trading
