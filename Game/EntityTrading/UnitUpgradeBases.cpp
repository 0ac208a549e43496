// The hero names' upgrade map is collected from the shops' unit upgrades, which are the trade's:
// the name record keeps the map, the trade fills it.
#include "Game/EntityExtenders/LocalizeUnitName.h"
#include "Game/EntityTrading/Commodities/CommodityType.h"
#include "Game/EntityTrading/Commodities/CommodityUnitUpgrade.h"
#include "Game/EntityTrading/PriceList.h"
#include "Game/EntityTrading/Shops.h"

namespace Game {

void LocalizeUnitName::CollectUnitUpgrades() {
    if (const Trading::Shops* shops = Trading::Shops::Get()) {
        CollectUnitUpgrades(*shops);
        return;
    }
    // At start-up there is no scene yet: the shops come from the global settings.
    Trading::ShopsVector shops;
    Trading::LoadGlobalTradingSettings(shops, Trading::GlobalTradingSettingsPath());
    CollectUnitUpgrades(shops);
}

void LocalizeUnitName::CollectUnitUpgrades(const Trading::ShopsVector& shops) {
    std::map<string, string> bases;
    for (int i = 0; i < shops.Count(); ++i) {
        const Trading::PriceListBase* upgrades = shops.Item(i) ? shops.Item(i)->GetPriceList(Trading::CT_UNIT_UPGRADE) : nullptr;
        for (int j = 0; upgrades && j < upgrades->Count(); ++j)
            if (const auto* upgrade = Trading::CommodityUnitUpgrade::Cast(upgrades->At(j)))
                bases[upgrade->GetTargetEntity()] = upgrade->GetBaseEntity();
    }
    SetUnitUpgrades(std::move(bases));
}

}  // namespace Game
