/*
 * Decides what the building menu may offer for the current selection and issues the research and
 * zone building commands. The Can... queries share one pattern: tests that fail early hide the
 * offer, the price is written once it is known, and later tests on gold, queues and limits only
 * disable it in most cases. IsOwnBuildingReady is the common gate for offers made by a selected
 * building, while a selected zone is served by the player's castle instead. Requests still
 * travelling are read from Fake_ProductionGUIExtender, so an order already given counts before the
 * production manager holds it. DoInvent and BuildInZone turn a choice into a command.
 */
#include "Game/gui/interface/windows/utils/SelectedEntityInfo.h"

#include <algorithm>

#include "Game/Buildings/Building.h"
#include "Game/Death/Death.h"
#include "Game/EntitySelect/SelectionType.h"
#include "Game/Buildings/Upgrades.h"
#include "Game/EntityTrading/Commodities/Commodity.h"
#include "Game/EntityTrading/Commodities/CommodityEntity.h"
#include "Game/EntityTrading/Commodities/CommodityType.h"
#include "Game/EntityTrading/Commodities/CommodityUnit.h"
#include "Game/EntityTrading/EntitySeller.h"
#include "Game/EntityTrading/GuildEntitiesPrerequsity.h"
#include "Game/EntityTrading/Management/FakeProductionGUIExtender.h"
#include "Game/EntityTrading/Management/ProductionManager.h"
#include "Game/EntityTrading/Management/ProductionOrderRequest.h"
#include "Game/EntityTrading/Management/ProductionUserActions.h"
#include "Game/EntityTrading/PriceList.h"
#include "Game/EntityTrading/Shop.h"
#include "Game/EntityTrading/Shops.h"
#include "Game/Inventions/InventionInfo.h"
#include "Game/Inventions/Inventions.h"
#include "Game/Inventions/InventionsDB.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "Game/Nationality/EntityKingdom.h"
#include "Game/EntitySelect/GameEntitySelectionControl.h"
#include "Game/Utility/SelectionQueries.h"
#include "Game/gui/WorldQueries.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "Game/gui/interface/windows/ProductionPanel.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/net/ApplyUserAction.h"
#include "engine/scene/Zone.h"
#include "engine/entity/Entity.h"

namespace Game::Ui {

// The selection type is computed afresh from the entity, not read from a stored record, so a
// building that has died or changed its owner since it was selected is refused.
bool SelectedEntityInfo::IsOwnBuildingReady(const xEntity::eEntity* entity, bool requireBuilt, bool requireNotUpgrading) {
    if (!entity) return false;
    const EntitySelect::SelectionType type = EntitySelect::GetSelectionType(entity);
    if (type.relation != 3 || type.kind != EntitySelect::KIND_BUILDING || !Death::IsEntityAlive(entity)) return false;
    const Building* building = Building::FromEntity(entity);
    if (!building) return false;
    // InBuild() alone is not enough: a building being upgraded counts as built even while
    // InBuild() is true, so only the first construction fails requireBuilt.
    const bool built = !building->InBuild() || building->IsUpgrading();
    if (requireBuilt && !built) return false;
    if (requireNotUpgrading && building->IsUpgrading()) return false;
    return true;
}

bool SelectedEntityInfo::IsSelectedBuildingReady(bool requireBuilt, bool checkUpgradeRequest) const {
    const xEntity::eEntity* entity = GetEntity();
    if (!IsOwnBuildingReady(entity, requireBuilt, false)) return false;
    if (!checkUpgradeRequest) return true;
    const Building* building = Building::FromEntity(entity);
    const Fake_ProductionGUIExtender* marks = Fake_ProductionGUIExtender::Get();
    // Both conditions are needed to refuse: a running upgrade without a pending mark passes, and
    // so does a pending mark on a building that is not upgrading yet.
    return !(building && building->IsUpgrading() && marks && marks->IsUpgradePending(entity->ActorId()));
}

}  // namespace Game::Ui

// ---- offers of the building menu ----------------------------------------------------------------

namespace Game::Ui {

namespace {

constexpr const char* kSelectedInfoSource = "gui/interface/windows/utils/selectedEntityInfo";

// Null when there is no player manager or no current kingdom; the offer queries answer Hidden
// then, and the commands do nothing.
Kingdom* OfferKingdom() {
    const PlayerManager* players = PlayerManager::Get();
    return players ? players->GetCurrentKingdom() : nullptr;
}

float OfferGold(const Kingdom& kingdom) { return kingdom.GetTreasureTurnover(TreasureKeeper::MONEY); }

// The shop is looked up by the entity's raw id text, not by its actor id. Null stands for a
// missing entity, a missing shop table or an entity without a shop alike.
const Trading::Shop* ShopOf(const xEntity::eEntity* entity) {
    const Trading::Shops* shops = Trading::Shops::Get();
    return shops && entity ? shops->FindShop(entity->RawId().Text()) : nullptr;
}

// The commodity fills a whole TreasureKeeper for this buyer and entity; only its money part is
// returned, so other resources in the price do not show up in the offer.
float GoldPrice(const Trading::Commodity& commodity, const KingdomDescriptor& buyer, const xEntity::eEntity* entity) {
    TreasureKeeper price;
    commodity.GetPrice(price, buyer, entity);
    return price.Get(TreasureKeeper::MONEY);
}

// Counts the seller's queued requests of type 0, skipping null entries. CanRecruit adds the result
// to the guild's members; no manager or no queue counts as 0.
int ProductionRecruits(int sellerId) {
    const ProductionManager* production = ProductionManager::Get();
    const ProductionManager::Queue* requests = production ? production->FindRequestsOfSeller(sellerId) : nullptr;
    if (!requests) return 0;
    return static_cast<int>(std::count_if(requests->begin(), requests->end(), [](const auto& r) { return r && r->GetType() == 0; }));
}

}  // namespace

void SelectedEntityInfo::SetEntity(xEntity::eEntity* entity) {
    if (!entity) {
        Clear();
        return;
    }
    // Selecting the same entity again keeps the record as it is, including the relation and kind
    // stored in it. Code that needs the present relation goes through IsOwnBuildingReady, which
    // computes it again.
    if (entity == GetEntity()) return;
    m_item = EntitySelect::MakeItem(entity);
}

bool SelectedEntityInfo::IsInvented(const std::string& name) const {
    const xEntity::eEntity* entity = GetEntity();
    if (!IsOwnBuildingReady(entity, false, false)) return false;
    return Inventions::IsInvented(eTag(name), Building::FromEntity(entity));
}

bool SelectedEntityInfo::IsCommodityEnabled(const xEntity::eEntity* entity, const std::string& name, int kind) {
    if (!entity) return false;
    // A null entity is an ordinary "no" and stays silent, but an entity without a shop is
    // reported, since the caller asked a non-seller for goods.
    const Trading::Shop* shop = ShopOf(entity);
    if (!shop) {
        xDebug::Warning(0, kSelectedInfoSource, __LINE__, format("building '%1%' in not Shop", entity->RawId().Text()));
        return false;
    }
    const Trading::Commodity* commodity = shop->FindCommodity(kind, eTag(name));
    return commodity && commodity->IsEnabled();
}

bool SelectedEntityInfo::IsInventionSold(const std::string& name, const xEntity::eEntity* entity) {
    return IsCommodityEnabled(entity, name, Trading::CT_INVENTION);
}

bool SelectedEntityInfo::CheckOffer(const Trading::Commodity& commodity, const KingdomDescriptor& buyer, float& price,
                                    const xEntity::eEntity* entity) {
    // The price is written before any test, so the menu can show it even when the kingdom is too
    // poor or the commodity is unavailable.
    price = GoldPrice(commodity, buyer, entity);
    const Kingdoms* kingdoms = Kingdoms::Get();
    const Kingdom* kingdom = kingdoms ? kingdoms->FindKingdom(buyer) : nullptr;
    if (!kingdom) {
        xDebug::Warning(0, kSelectedInfoSource, __LINE__, "seller kingdom is NULL!");
        return false;
    }
    // Exact gold is enough: with a price of 500, a kingdom holding 500 passes and one holding 499
    // does not.
    if (kingdom->Get(TreasureKeeper::MONEY) < price) return false;
    return commodity.IsAvailable(false, entity);
}

SelectedEntityInfo::OfferState SelectedEntityInfo::CanInvent(const std::string& name, float& price) const {
    const xEntity::eEntity* entity = GetEntity();
    if (!IsOwnBuildingReady(entity, false, false)) return Hidden;
    const Building* building = Building::FromEntity(entity);
    const bool built = !building->InBuild() || building->IsUpgrading();
    Kingdom* kingdom = OfferKingdom();
    if (!built || !kingdom) return Hidden;
    const InventionsDB* inventions = InventionsDB::Instance();
    const InventionInfo* invention = inventions ? inventions->Find(eTag(name)) : nullptr;
    if (!invention) return Hidden;
    // Written before the sale test below, so even a Hidden answer can leave a price behind;
    // callers must go by the state, not by a changed price.
    price = invention->cost.Get(TreasureKeeper::MONEY);
    if (!IsInventionSold(name, entity)) return Hidden;
    MainGameWindow* window = MainGameWindow::Existing();
    // The panel is asked only when the main window exists. Without one its queue limit is skipped,
    // and the pending mark and the production manager still decide.
    if (OfferGold(*kingdom) < price || (window && !window->GetProductionPanel().CanQueueInvention(name)))
        return Disabled;
    // An order of it still in flight, also where no panel shows it (a peer of the lock-step harness).
    if (const Fake_ProductionGUIExtender* marks = Fake_ProductionGUIExtender::Get(); marks && marks->IsInventionPending(entity->ActorId(), name))
        return Disabled;
    const ProductionManager* production = ProductionManager::Get();
    if (!production || !production->CanInvent(eTag(name), entity->ActorId(), static_cast<int32_t>(kingdom->GetId())))
        return Disabled;
    const Upgrades* upgrades = Upgrades::FromEntity(entity);
    // Only an invention of the building's current level or higher is held back by a travelling
    // upgrade request. With current upgrade 1 the sum is 2: buildingLevel 1 is Enabled at once,
    // while buildingLevel 2 goes on to IsSelectedBuildingReady, which refuses during an upgrade
    // whose request is still pending.
    if (!upgrades || upgrades->GetCurrentUpgrade() + 1 > invention->buildingLevel) return Enabled;
    return IsSelectedBuildingReady(true, true) ? Enabled : Disabled;
}

SelectedEntityInfo::OfferState SelectedEntityInfo::CanUpgrade(float& price) const {
    const xEntity::eEntity* entity = GetEntity();
    if (!IsOwnBuildingReady(entity, false, false)) return Hidden;
    Kingdom* kingdom = OfferKingdom();
    if (!kingdom) return Hidden;
    const Fake_ProductionGUIExtender* marks = Fake_ProductionGUIExtender::Get();
    // Tested before the price is looked up, so this Disabled answer leaves the caller's preset
    // price, such as -1, untouched.
    if (marks && marks->IsUpgradePending(entity->ActorId())) return Disabled;
    Upgrades* upgrades = Upgrades::FromEntity(entity);
    if (!upgrades) return Hidden;
    const int check = upgrades->CheckNextUpgrade(true);
    // No further step exists or can apply in these two cases, so the button disappears instead of
    // being greyed out.
    if (check == Upgrades::AT_MAXIMUM || check == Upgrades::NO_FATHERLAND) return Hidden;
    const UpgradeLevel* next = upgrades->GetUpgradeDescription();
    if (!next) return Hidden;
    price = next->cost.Get(TreasureKeeper::MONEY);
    const bool affordable = OfferGold(*kingdom) >= price;
    // A step whose prerequisites this mission can never meet is offered only to a kingdom that
    // is short of its money alone.
    if (upgrades->IsNextUpgradeAchievable()) {
        // An achievable step stays visible while gold is short or the check returns NOT_WHOLE, so
        // the player still sees its price.
        if (!affordable || check == Upgrades::NOT_WHOLE) return Disabled;
    } else if (check != Upgrades::CANNOT_PAY || !affordable) {
        return Hidden;
    }
    if (check == Upgrades::VETOED || (!upgrades->CheckNextPrerequisites(true) && check != Upgrades::CANNOT_PAY)) return Disabled;
    // A building still in its first construction gets this far because the gate at the top does
    // not ask for a built one; it shows the price but stays Disabled.
    return IsOwnBuildingReady(entity, true, false) ? Enabled : Disabled;
}

SelectedEntityInfo::OfferState SelectedEntityInfo::CanRecruit(const std::string& heroClass, float& price) const {
    const xEntity::eEntity* building = GetEntity();
    if (!IsOwnBuildingReady(building, false, false)) return Hidden;
    Kingdom* kingdom = OfferKingdom();
    if (!kingdom) return Hidden;
    const Trading::Shop* shop = ShopOf(building);
    // Two sources are consulted in turn: the shop's commodity decides whether the class is on the
    // menu and what it costs, then the building's own EntitySeller decides whether it can be had
    // now.
    const Trading::Commodity* commodity = shop ? shop->FindCommodity(Trading::CT_UNIT, eTag(heroClass)) : nullptr;
    if (!commodity || !commodity->IsEnabled()) return Hidden;
    price = GoldPrice(*commodity, kingdom->GetDescriptor(), building);
    Trading::EntitySeller* seller = Trading::GetEntitySeller(building);
    if (!seller || seller->GetPriceList(Trading::CT_UNIT).empty()) return Disabled;
    const Trading::Commodity* offered = seller->FindCommodity(eTag(heroClass), Trading::CT_UNIT);
    // Missing at the seller only disables the offer, but a commodity the seller holds switched off
    // hides it.
    if (!offered) return Disabled;
    if (!offered->IsEnabled()) return Hidden;
    MainGameWindow* window = MainGameWindow::Existing();
    if (OfferGold(*kingdom) < price) return Disabled;
    if (window && !window->GetProductionPanel().CanAddRequest()) return Disabled;
    // The membership limit applies only to commodities that are units; for others the cast gives
    // null and the production manager has the last word.
    if (const Trading::CommodityUnit* unit = Trading::CommodityUnit::Cast(offered)) {
        const int id = building->ActorId();
        GuildEntitiesPrerequsity guild;
        guild.raw = unit->GetEntityType().Text();
        const Fake_ProductionGUIExtender* marks = Fake_ProductionGUIExtender::Get();
        // Members only: a queued recruit has placed its order with the seller, and the guild's own
        // count of waiting orders would count it a second time beside its production request.
        const int count = guild.CountMembers(building) + (marks ? marks->GetPendingRecruits(id) : 0) + ProductionRecruits(id);
        const int maximum = unit->GetMaxCount();
        // A negative maximum means no limit. With a maximum of 4, two members, one pending recruit
        // and one queued request make 4, so the next recruit is Disabled; a maximum of 0 refuses
        // from the start.
        if (maximum >= 0 && count >= maximum) return Disabled;
    }
    const ProductionManager* production = ProductionManager::Get();
    const bool can = production && production->CanRecruitHero(building->ActorId(), eTag(heroClass), static_cast<int32_t>(kingdom->GetId()));
    return can && IsOwnBuildingReady(building, true, false) ? Enabled : Disabled;
}

SelectedEntityInfo::OfferState SelectedEntityInfo::CanBuild(const eTag& building, float& price) const {
    const xEntity::eEntity* seller = GetEntity();
    if (!IsOwnBuildingReady(seller, false, false) || !Trading::EntitySeller::HasCommodities(seller, Trading::CT_BUILDING)) return Hidden;
    // The buyer is the kingdom of the selected building, whereas CanBuildInZone prices the offer
    // for the current kingdom.
    return FindBuildingOffer(ShopOf(seller), building, GetEntityKingdom(seller), price, seller);
}

SelectedEntityInfo::OfferState SelectedEntityInfo::FindBuildingOffer(const Trading::Shop* shop, const eTag& building,
                                                                     const KingdomDescriptor& buyer, float& price,
                                                                     const xEntity::eEntity* seller) {
    const Trading::PriceListBase* list = shop ? shop->GetPriceList(Trading::CT_BUILDING) : nullptr;
    if (!list) return Hidden;
    for (int i = 0; i < list->Count(); ++i) {
        const auto* commodity = dynamic_cast<const Trading::CommodityEntity*>(list->At(i));
        // Entries of other commodity classes are skipped. The first one of the wanted type settles
        // the answer, so a later duplicate in the list is not looked at.
        if (!commodity || eTag(commodity->GetEntityType().Text()) != building) continue;
        // Runs before the enabled test so that the price is written in either case; a switched-off
        // commodity therefore returns Hidden with its price filled in.
        const bool offered = CheckOffer(*commodity, buyer, price, seller);
        if (!commodity->IsEnabled()) return Hidden;
        return offered ? Enabled : Disabled;
    }
    return Hidden;
}

bool SelectedEntityInfo::ZoneAcceptsBuilding(const xHelper::eZone* zone, const eTag& building) {
    if (!zone || !EntitySelect::IsScopedZoneName(zone)) return false;
    const std::string name = zone->Name();
    // In a "temple" zone the name rules nothing out, so for CanBuildInZone the castle's price list
    // alone limits what may be built there.
    return eTag(name) == building || name == "temple";
}

SelectedEntityInfo::OfferState SelectedEntityInfo::CanBuildInZone(const eTag& building, float& price) const {
    const xHelper::eZone* zone = GetZone();
    if (!zone || GetKind() != EntitySelect::KIND_ZONE || !ZoneAcceptsBuilding(zone, building)) return Hidden;
    // A zone sells nothing itself, so the castle stands in as the seller: its shop supplies the
    // price list and it is the entity at which availability is tested.
    xEntity::eEntity* castle = FindCastle();
    const Kingdom* kingdom = OfferKingdom();
    if (!castle || !kingdom) return Hidden;
    return FindBuildingOffer(ShopOf(castle), building, kingdom->GetDescriptor(), price, castle);
}

void SelectedEntityInfo::DoInvent(const std::string& name) const {
    Kingdom* kingdom = OfferKingdom();
    if (!kingdom) {
        xConsole::eWriter(xConsole::MODE_ERROR) << "SelectedEntityInfo::DoInvent: current player kingdom is NULL!" << xConsole::endl;
        return;
    }
    // Stricter than CanInvent's first gate, as the building must be built here. It also refuses a
    // null entity, so IssueInvent gets an existing one. Gold, sale state and queue limits are not
    // tested at this point; they belong to CanInvent.
    if (!IsOwnBuildingReady(GetEntity(), true, false)) {
        xDebug::Warning(0, kSelectedInfoSource, __LINE__, format("DoInvent('%1%') called for broken or incomplete building", name));
        return;
    }
    IssueInvent(GetEntity(), eTag(name), kingdom->GetId());
}

void SelectedEntityInfo::BuildInZone(const eTag& building) const {
    Kingdom* kingdom = OfferKingdom();
    if (!GetZone() || GetKind() != EntitySelect::KIND_ZONE || !kingdom) return;
    // The position comes from the selection record, so the action is put together while the zone
    // is still selected; ClearSelection follows only after the command has been applied.
    BuildingUserAction action(building, EntitySelect::ItemPosition(m_item), FindCastle(), kingdom->GetId());
    ApplyUserAction(action);
    ClearSelection();
}

}  // namespace Game::Ui
