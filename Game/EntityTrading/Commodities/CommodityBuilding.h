#pragma once
// The commodity kind of a building the player orders: an entity commodity naming the definition
// to spawn (BuyBuildingOrderCallback places it). Besides the entity commodity it waits for what its
// helpers ask - an invention, gold, heroes in the kingdom's guilds, buildings at levels, a won
// quest, fewer buildings of the type than its "Max count" - and its price grows with every building
// of the type the kingdom owns (finished or not): for each one the price gains price /
// zqBuildingCostChangeCoefficient, and the result is rounded to tens (base 125 with two owned:
// 500). It also holds the highest level buildings of the type may reach ("Max upgrade") and what
// each upgrade level waits for, which it answers for buildings of its type: 7000327 (the set of
// that upgrade index) and 7000322 (a veto when the buildings, invention, gold, heroes or quest
// are not there).
//
// It is enabled while its own flag is on, the buildings it waits for can be had at their levels
// in this mission and every shop offer of its invention is enabled.
//
// Saved form (older saves with the entity commodity's blocks at the top level still read):
//     {building_base {entity_base ...} {entity_raw ...}}
//     {invention_helper {invention_name}} {money_helper {gold}} {heroes_helper {count}}
//     {building_helper {buildings}} {quest_helper {quest_id}}
//     {max_upgrade {value 2}}
//     {upgrade_prerequsity 0 {building_prerequsity {buildings "workshop_1"}}} ...
// An "upgrade_prerequsity" index above 2 (or below 0) is passed over; a higher index than held
// grows the sets with empty ones.
#include "Game/Buildings/UpgradePrerequsities.h"
#include "Game/EntityTrading/Commodities/CommodityEntity.h"
#include "Game/EntityTrading/Commodities/CommodityPool.h"
#include "Game/EntityTrading/Prerequisites/CommodityBuildingCountHelper.h"
#include "Game/EntityTrading/Prerequisites/CommodityBuildingHelper.h"
#include "Game/EntityTrading/Prerequisites/CommodityHeroesHelper.h"
#include "Game/EntityTrading/Prerequisites/CommodityInventionHelper.h"
#include "Game/EntityTrading/Prerequisites/CommodityMoneyHelper.h"
#include "Game/EntityTrading/Prerequisites/CommodityQuestHelper.h"
#include "StdLibrary/Std/StackArray.h"
#include "engine/core/Eventable.h"

namespace Game {
class UpgradeCheckEventData;
}

namespace Game::Trading {

class CommodityBuilding : public CommodityEntity, public eEventable, public PooledCommodity<CommodityBuilding, 24> {
public:
    static constexpr int KIND = CT_BUILDING;
    static constexpr int MAX_UPGRADE_SETS = 3;
    static constexpr int EV_CHECK_UPGRADE = 7000322;
    static constexpr int EV_REQUEST_PREREQUISITES = 7000327;
    using UpgradeSets = StackArray<UpgradePrerequsities, MAX_UPGRADE_SETS>;

    CommodityBuilding();
    ~CommodityBuilding() override;
    string DDA_Name() const override { return "commodity_building"; }
    int GetKind() const override { return KIND; }
    // The entity commodity's page, the production time, the highest level (a mission's edit sets
    // the type's upgrade limitation), the "Prerequesities" of the helpers and the "Upgrades
    // prerequsity" of levels "1" and "2".
    void DDA_Handle() override;
    void GetPrice(TreasureKeeper& price, const KingdomDescriptor& buyerKingdom, const xEntity::eEntity* buyer) const override;
    // Enabled, then the invention, gold, heroes, buildings, quest and count helpers at the seller;
    // an exception of one of them is logged and answers false.
    bool IsAvailable(bool forCurrentPlayer, const xEntity::eEntity* seller) const override;
    bool IsEnabled() const override;
    // Appends the invention, gold, heroes, buildings and quest lines of the helpers that ask for
    // something, then the price and the guild limit.
    void GetPrerequisites(bool forCurrentPlayer, PrerequisiteInfoList& list, const xEntity::eEntity* seller) const override;
    // Takes the highest level the type's upgrades allow (1 for a type without upgrades, reported).
    void OnEntityChanged(const xEntity::xRaw::eId& type) override;
    void HandleEvent(const eEvent& event) override;
    void Save(xIo::xSdl::eWriter& writer) const override;

    int GetMaxUpgrade() const { return m_maxUpgrade.Get(); }
    CommodityParam<int>& MaxUpgradeParam() { return m_maxUpgrade; }
    UpgradeSets& UpgradePrerequisites() { return m_upgrades; }
    const UpgradeSets& UpgradePrerequisites() const { return m_upgrades; }

    CommodityInventionHelper& InventionHelper() { return m_invention; }
    CommodityMoneyHelper& MoneyHelper() { return m_money; }
    CommodityHeroesHelper& HeroesHelper() { return m_heroes; }
    CommodityBuildingHelper& BuildingHelper() { return m_buildings; }
    CommodityQuestHelper& QuestHelper() { return m_quest; }
    // The count helper as it stands for the commodity's type and max count.
    const CommodityBuildingCountHelper& CountHelper() const;

    static CommodityBuilding* Cast(Commodity* commodity) { return CommodityCast<CommodityBuilding>(commodity); }
    static const CommodityBuilding* Cast(const Commodity* commodity) { return CommodityCast<CommodityBuilding>(commodity); }

protected:
    bool LoadKey(const std::string& key, xIo::xSdl::eReader& reader) override;

private:
    bool TestAvailable(bool forCurrentPlayer, const xEntity::eEntity* seller) const;
    void VetoUpgrade(UpgradeCheckEventData& check) const;
    void LoadUpgradeSet(xIo::xSdl::eReader& reader);
    void UpgradesPage();

    mutable CommodityBuildingCountHelper m_count;
    CommodityInventionHelper m_invention;
    CommodityMoneyHelper m_money;
    CommodityHeroesHelper m_heroes;
    CommodityBuildingHelper m_buildings;
    CommodityQuestHelper m_quest;
    CommodityParam<int> m_maxUpgrade{"Max upgrade", 3};
    UpgradeSets m_upgrades;
};

}  // namespace Game::Trading
