/*
 * Hands the item base its two saved keys, a label and the lister of artefact names.
 */
#include "Game/EntityTrading/Commodities/CommodityArtefact.h"

#include "Game/EntityTrading/Commodities/ItemValueLists.h"

namespace Game::Trading {

CommodityArtefact::CommodityArtefact()
    : CommodityItem({"commodity_artefact_name", "artefact_name", "Artefact", &GetArtefactNames}) {}

}  // namespace Game::Trading
