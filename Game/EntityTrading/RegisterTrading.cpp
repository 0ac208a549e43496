#include "Game/EntityTrading/RegisterTrading.h"

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/EntityTrading/BuildingCommodities.h"
#include "Game/EntityTrading/BuyActionOrderCallback.h"
#include "Game/EntityTrading/BuyArmourOrderCallback.h"
#include "Game/EntityTrading/BuyArtefactOrderCallback.h"
#include "Game/EntityTrading/BuyBottleOrderCallback.h"
#include "Game/EntityTrading/BuyBuildingOrderCallback.h"
#include "Game/EntityTrading/BuyElixirOrderCallback.h"
#include "Game/EntityTrading/BuyEnchantOrderCallback.h"
#include "Game/EntityTrading/BuyRestOrderCallback.h"
#include "Game/EntityTrading/BuyWeaponOrderCallback.h"
#include "Game/EntityTrading/EntitySeller.h"
#include "Game/EntityTrading/RecruitHeroOrderCallback.h"
#include "Game/EntityTrading/Shops.h"

namespace Game {

void RegisterTrading() {
    Utility::RegisterSceneExtender<Trading::Shops>(1);
    Utility::RegisterEntityExtender<Trading::EntitySeller>();
    Trading::RegisterTradeOrderCallback<Trading::RecruitHeroOrderCallback>(Trading::RecruitHeroOrderCallback::NAME,
                                                                           "class Game::Trading::RecruitHeroOrderCallback");
    Trading::RegisterTradeOrderCallback<Trading::BuyBuildingOrderCallback>(Trading::BuyBuildingOrderCallback::NAME,
                                                                           "class Game::Trading::BuyBuildingOrderCallback");
    Trading::RegisterTradeOrderCallback<Trading::BuyActionOrderCallback>(Trading::BuyActionOrderCallback::NAME,
                                                                         "class Game::Trading::BuyActionOrderCallback");
    Trading::RegisterTradeOrderCallback<Trading::BuyArmourOrderCallback>(Trading::BuyArmourOrderCallback::NAME,
                                                                         "class Game::Trading::BuyArmourOrderCallback");
    Trading::RegisterTradeOrderCallback<Trading::BuyArtefactOrderCallback>(Trading::BuyArtefactOrderCallback::NAME,
                                                                           "class Game::Trading::BuyArtefactOrderCallback");
    Trading::RegisterTradeOrderCallback<Trading::BuyBottleOrderCallback>(Trading::BuyBottleOrderCallback::NAME,
                                                                         "class Game::Trading::BuyBottleOrderCallback");
    Trading::RegisterTradeOrderCallback<Trading::BuyElixirOrderCallback>(Trading::BuyElixirOrderCallback::NAME,
                                                                         "class Game::Trading::BuyElixirOrderCallback");
    Trading::RegisterTradeOrderCallback<Trading::BuyEnchantOrderCallback>(Trading::BuyEnchantOrderCallback::NAME,
                                                                          "class Game::Trading::BuyEnchantOrderCallback");
    Trading::RegisterTradeOrderCallback<Trading::BuyRestOrderCallback>(Trading::BuyRestOrderCallback::NAME,
                                                                       "class Game::Trading::BuyRestOrderCallback");
    Trading::RegisterTradeOrderCallback<Trading::BuyWeaponOrderCallback>(Trading::BuyWeaponOrderCallback::NAME,
                                                                         "class Game::Trading::BuyWeaponOrderCallback");
    Trading::InstallBuildingOfferFinder();
}

}  // namespace Game
