#include "Game/EntityTrading/RegisterTrading.h"

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/EntityTrading/BuildingCommodities.h"
#include "Game/EntityTrading/BuyBuildingOrderCallback.h"
#include "Game/EntityTrading/EntitySeller.h"
#include "Game/EntityTrading/RecruitHeroOrderCallback.h"
#include "Game/EntityTrading/Shops.h"
#include "Game/EntityTrading/TradingEditor.h"

namespace Game {

void RegisterTrading() {
    Utility::RegisterSceneExtender<Trading::Shops>(1);
    Utility::RegisterEntityExtender<Trading::EntitySeller>();
    Trading::RegisterTradeOrderCallback<Trading::RecruitHeroOrderCallback>(Trading::RecruitHeroOrderCallback::NAME,
                                                                           "class Game::Trading::RecruitHeroOrderCallback");
    Trading::RegisterTradeOrderCallback<Trading::BuyBuildingOrderCallback>(Trading::BuyBuildingOrderCallback::NAME,
                                                                           "class Game::Trading::BuyBuildingOrderCallback");
    Trading::InstallBuildingOfferFinder();
    Trading::RegisterTradingEditors();
}

}  // namespace Game
