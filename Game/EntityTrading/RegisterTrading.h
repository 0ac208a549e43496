#pragma once
// Registration of trade: the scene extender "shops", the entity extender "entity_seller" and the
// trade-order callbacks of the seller core ("RecruitHeroOrderCallback", "BuyBuildingOrderCallback").
// Calling it again changes nothing.
namespace Game {

void RegisterTrading();

}  // namespace Game
