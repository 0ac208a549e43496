/*
 * Prices an upgrade from its target's recruiting price and the level of the unit last linked to
 * it. That link is mutable and can change on a const commodity. GetPrice reads it instead of its
 * buyer argument, so the right unit has to be linked before a price is asked for.
 */
#include "Game/EntityTrading/Commodities/CommodityUnitUpgrade.h"

#include <algorithm>

#include "Game/EntityExtenders/Level.h"
#include "Game/EntityTrading/CommodityPrice.h"
#include "Game/EntityTrading/TradingTunables.h"
#include "Game/EntityTrading/UnitShopQueries.h"
#include "Game/EntityTrading/UnitUpgradeOffers.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::Trading {

CommodityUnitUpgrade::CommodityUnitUpgrade() = default;

void CommodityUnitUpgrade::DDA_Handle() {
    m_baseEntity.DDA_Handle();
    m_targetEntity.DDA_Handle();
    Commodity::DDA_Handle();
}

void CommodityUnitUpgrade::GetPrice(TreasureKeeper& price, const KingdomDescriptor& buyerKingdom, const xEntity::eEntity*) const {
    GetCommodityPrice(price, m_targetEntity.Get(), buyerKingdom);
    const int level = Level::GetEntityLevel(m_upgradingUnit.Get());
    // A negative level leaves the full recruiting price, unscaled.
    if (level < 0) return;
    // A unit below the first level pays as one of the first.
    const float above = static_cast<float>(std::max(1, level) - 1);
    // With both coefficients at 0.5, level 3 gives above = 2 and a factor of 0.5 x (2 x 0.5 + 1) =
    // 1, the plain recruiting price.
    price = price.Scaled(UpgradeCostCoefficient1().Get()).Scaled(above * UpgradeCostCoefficient2().Get() + 1.0f);
}

bool CommodityUnitUpgrade::IsAvailable(bool forCurrentPlayer, const xEntity::eEntity* seller) const {
    return IsEnabled() && CanRecruitUnitType(forCurrentPlayer, seller, m_targetEntity.Get());
}

void CommodityUnitUpgrade::GetPrerequisites(bool forCurrentPlayer, PrerequisiteInfoList& list, const xEntity::eEntity*) const {
    // Taken before the search, so the offers looked up and the entity handed to the price line are
    // the same unit.
    xEntity::eEntity* unit = m_upgradingUnit.Get();
    PrerequsityData guild;
    guild.type = PT_MAX_COUNT;
    guild.value = 1.0f;
    UnitUpgradeOffers offers;
    GetUnitUpgradeOffers(forCurrentPlayer, unit, offers);
    // The search linked every upgrade it saw to the unit, this one too.
    for (const UnitUpgradeOffer& offer : offers)
        if (CanRecruitUnitType(forCurrentPlayer, offer.building, m_targetEntity.Get())) guild.satisfied = true;
    list.Append(guild);
    PrerequsityData price;
    AddPriceEntry(forCurrentPlayer, price, unit);
    list.Append(price);
}

void CommodityUnitUpgrade::Save(xIo::xSdl::eWriter& writer) const {
    SaveBaseBlock(writer, "commodity_base");
}

bool CommodityUnitUpgrade::LoadKey(const std::string& key, xIo::xSdl::eReader& reader) {
    if (key != "commodity_base") return false;
    LoadBaseBlock(reader);
    return true;
}

}  // namespace Game::Trading
