#pragma once
// Registration of trade: the scene extender "shops", the entity extender "entity_seller" and the
// trade-order callbacks, those of the seller core ("RecruitHeroOrderCallback",
// "BuyBuildingOrderCallback") and then those of the goods heroes buy for themselves
// ("BuyActionOrderCallback", "BuyArmourOrderCallback", "BuyArtefactOrderCallback",
// "BuyBottleOrderCallback", "BuyElixirOrderCallback", "BuyEnchantOrderCallback",
// "BuyRestOrderCallback", "BuyWeaponOrderCallback"), the invention's ("InventionOrderCallback"),
// and the price tunables (TradingTunables.h). Calling it again changes nothing.
namespace Game {

void RegisterTrading();

}  // namespace Game
