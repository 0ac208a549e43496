#pragma once
// A unit that enters a building to heal buys a stay there: the first rest commodity of the
// building's seller (in its list's order) whose gold its personal purse holds, priced for the
// unit's kingdom, paid from that purse (the building's first account receives the price). True
// when the order was placed. Nothing is bought by a unit at 95 per cent of its health or more, or
// that cannot pay; a building that sells nothing says so on the console ("Buy rest "<unit> " in
// building "<building>" failed. Extender "EntitySeller"  not found."), and a refused order is
// logged with its reason.
//
//     if (Game::Trading::BuyRest(hero, inn)) ...   // the hero hears 85 when the stay is over
namespace xEntity {
class eEntity;
}

namespace Game::Trading {

class Commodity;

bool BuyRest(xEntity::eEntity* buyer, xEntity::eEntity* building);
// The first rest offer of the building's seller whose gold, priced for the unit's kingdom, the
// unit's personal purse holds; null when there is none, or no seller or purse (nothing reported).
const Commodity* FirstAffordableRest(const xEntity::eEntity* unit, const xEntity::eEntity* building);

}  // namespace Game::Trading
