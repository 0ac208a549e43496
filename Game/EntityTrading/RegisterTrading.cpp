/*
 * Makes the trading system known to the engine in one call: scene extenders, user actions, entity
 * extenders, order callbacks, tunables and editors. The order callbacks all go through one
 * template helper, which derives both registered names from the class's NAME constant. A new
 * callback class needs such a constant and its own line in the list.
 */
#include "Game/EntityTrading/DDAFunctionsHelper.h"
#include "Game/EntityTrading/RegisterTrading.h"

#include <string>

#include "Game/Buildings/BuildingPattern.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/EntityExtenders/GuildShopQueries.h"
#include "Game/EntityTrading/BuildingCommodities.h"
#include "Game/EntityTrading/BuyActionOrderCallback.h"
#include "Game/EntityTrading/BuyArmourOrderCallback.h"
#include "Game/EntityTrading/BuyArtefactOrderCallback.h"
#include "Game/EntityTrading/BuyBottleOrderCallback.h"
#include "Game/EntityTrading/BuyBuildingOrderCallback.h"
#include "Game/EntityTrading/BuyElixirOrderCallback.h"
#include "Game/EntityTrading/BuyEnchantOrderCallback.h"
#include "Game/EntityTrading/BuyRestOrderCallback.h"
#include "Game/EntityTrading/BuyTemporaryActionOrderCallback.h"
#include "Game/EntityTrading/BuyUnitUpgradeOrderCallback.h"
#include "Game/EntityTrading/BuyWeaponOrderCallback.h"
#include "Game/EntityTrading/EntitySeller.h"
#include "Game/EntityTrading/InventionOrderCallback.h"
#include "Game/EntityTrading/Management/FakeProductionGUIExtender.h"
#include "Game/EntityTrading/Management/ProductionManager.h"
#include "Game/EntityTrading/Management/ProductionUserActions.h"
#include "Game/EntityTrading/RecruitHeroOrderCallback.h"
#include "Game/EntityTrading/Shops.h"
#include "Game/EntityTrading/TradingEditor.h"
#include "Game/EntityTrading/TradingTunables.h"
#include "Game/EntityTrading/UnitShopQueries.h"

namespace Game {

namespace {

// A callback of trade under its name; its creator's name is the class's full name.
template <class Callback>
void RegisterTradeCallbackClass() {
    // For NAME "RecruitHeroOrderCallback" the creator's name becomes "class
    // Game::Trading::RecruitHeroOrderCallback". The prefix is fixed text and the rest comes from
    // NAME, not from the type itself, so NAME has to match the class identifier and the class has
    // to live in Game::Trading. The joined string is a temporary that lasts until the call
    // returns.
    Trading::RegisterTradeOrderCallback<Callback>(Callback::NAME, (std::string("class Game::Trading::") + Callback::NAME).c_str());
}

}  // namespace

void RegisterTrading() {
    // These two and the next belong to a scene, while EntitySeller and DDAFunctionsHelper below
    // are attached to single entities.
    Utility::RegisterSceneExtender<Trading::Shops>(1);
    Utility::RegisterSceneExtender<ProductionManager>(1);
    Utility::RegisterSceneExtender<Ui::Fake_ProductionGUIExtender>(1);
    Ui::RegisterProductionUserActions();
    // The seller is registered before its id is handed on to be stripped from building patterns.
    Utility::RegisterEntityExtender<Trading::EntitySeller>();
    // A building pattern sells nothing.
    StripFromBuildingPatterns(&Trading::EntitySeller::StaticFastId);
    // A unit looking for its guild asks the guilds' shops.
    InstallGuildShopQueries({&Trading::IsUnitTypeInShop, &Trading::IsUnitTypeOffered});
    Utility::RegisterEntityExtender<DDAFunctionsHelper>();
    // NAME is also what this class returns from GetClassName, so changing the constant changes the
    // registered key and the reported name together.
    RegisterTradeCallbackClass<Trading::RecruitHeroOrderCallback>();
    RegisterTradeCallbackClass<Trading::BuyBuildingOrderCallback>();
    RegisterTradeCallbackClass<Trading::BuyActionOrderCallback>();
    RegisterTradeCallbackClass<Trading::BuyArmourOrderCallback>();
    RegisterTradeCallbackClass<Trading::BuyArtefactOrderCallback>();
    RegisterTradeCallbackClass<Trading::BuyBottleOrderCallback>();
    RegisterTradeCallbackClass<Trading::BuyElixirOrderCallback>();
    RegisterTradeCallbackClass<Trading::BuyEnchantOrderCallback>();
    RegisterTradeCallbackClass<Trading::BuyRestOrderCallback>();
    RegisterTradeCallbackClass<Trading::BuyWeaponOrderCallback>();
    RegisterTradeCallbackClass<Trading::InventionOrderCallback>();
    RegisterTradeCallbackClass<Trading::BuyTemporaryActionOrderCallback>();
    RegisterTradeCallbackClass<Trading::BuyUnitUpgradeOrderCallback>();
    // The results of these two calls are not used here.
    Trading::UnitUpgradeFx();
    Trading::UnitUpgradeDelay();
    Trading::RegisterTradingTunables();
    Trading::InstallBuildingOfferFinder();
    Trading::RegisterTradingEditors();
}

}  // namespace Game
