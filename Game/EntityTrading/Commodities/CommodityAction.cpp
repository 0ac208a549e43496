/*
 * Hands the item base its two saved keys, a label and the lister of unit actions.
 */
#include "Game/EntityTrading/Commodities/CommodityAction.h"

#include "Game/Units/Actions/ActionsDB.h"

namespace Game::Trading {

CommodityAction::CommodityAction()
    : CommodityItem({"commodity_action_base", "action_name", "Action", &UnitActions::GetAllUnitActions}) {}

}  // namespace Game::Trading
