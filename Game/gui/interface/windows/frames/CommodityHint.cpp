/*
 * Builds the text of a menu button's hint in a HintContent. FillCommodityHint finds the good,
 * fills name and description, then tests the reasons that forbid it one after another; the first
 * that applies ends the hint. When none applies, the good's prerequisite list is turned into lines
 * by AppendPrerequisiteTexts. A building's upgrade of itself takes a separate path,
 * FillOwnUpgradeHint, which uses the same line writer.
 */
#include "Game/gui/interface/windows/frames/CommodityHint.h"

#include <algorithm>
#include <cstdio>

#include "Game/Buildings/Building.h"
#include "Game/Buildings/BuildingObserver.h"
#include "Game/Buildings/PrerequisiteInfo.h"
#include "Game/Buildings/Upgrades.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/EntityTrading/Commodities/Commodity.h"
#include "Game/EntityTrading/Commodities/CommodityType.h"
#include "Game/EntityTrading/Commodities/CommodityUnitUpgrade.h"
#include "Game/EntityTrading/EntitySeller.h"
#include "Game/EntityTrading/Management/ProductionManager.h"
#include "Game/EntityTrading/Management/ProductionOrderRequest.h"
#include "Game/EntityTrading/PriceList.h"
#include "Game/EntityTrading/Shop.h"
#include "Game/Inventions/Inventions.h"
#include "Game/Magic/Spells.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/gui/guiHelpers/EntityTexts.h"
#include "Game/gui/interface/windows/frames/HintContent.h"
#include "engine/entity/Entity.h"
#include "engine/core/ConsoleWriter.h"

namespace Game::Ui {

namespace {

// The pattern takes the colour name first and the number second; PriceText passes them in that
// order.
constexpr const char* kPriceText =
    "<block><font face=\"minion_med_caption_c\">$</font><font face=\"minion_med_caption_c\" color=\"%s\">%d</font></block>";

// The pattern must hold exactly one integer placeholder: "#props_heroes_%d" with 3 gives
// "#props_heroes_3". A result longer than 255 characters is cut off.
std::string Printed(const char* pattern, int value) {
    char text[256];
    std::snprintf(text, sizeof(text), pattern, value);
    return text;
}

std::string PriceText(bool met, int value) {
    char text[256];
    std::snprintf(text, sizeof(text), kPriceText, met ? "green" : "red", value);
    return text;
}

std::string Underscored(std::string text) {
    std::replace(text.begin(), text.end(), ' ', '_');
    return text;
}

// The line of a maximum count that is not met.
std::string MaxCountText(const PrerequsityData& line, const Trading::Commodity* commodity) {
    const int value = static_cast<int>(line.value);
    // The commodity must not be null here; AppendPrerequisiteTexts tests it before calling.
    const int kind = commodity->GetKind();
    // The order of the tests matters: a building limited to one gets this text even when it is the
    // trade post. A trade post limited to 3 goes on to the next test and gives "#props_3_trade".
    if (kind == Trading::CT_BUILDING && value == 1) return "#props_one_building";
    if (commodity->GetId() == eTag("tradepost")) return Printed("#props_%d_trade", value);
    // Guilds sell heroes: every unit good of a shop is a hero.
    if (kind == Trading::CT_UNIT || kind == Trading::CT_UNIT_UPGRADE) return "#props_guild_full";
    // Reached by goods without a text of their own, such as a building other than the trade post
    // with a maximum of 2. The message appears in the hint itself.
    return "<block><font face=\"minion_med_caption_c\" color=\"red\">Failed find localize key for prerequesity PT_MAX_COUNT</font></block>";
}

// The commodity of the tag in the seller's own lists of kinds 0 to 4, then in its shop's.
Trading::Commodity* FindSellerCommodity(Trading::EntitySeller& seller, const eTag& tag) {
    for (int kind = Trading::CT_UNIT; kind <= Trading::CT_TEMPORARY_ACTION; ++kind)
        if (Trading::Commodity* commodity = seller.FindCommodity(tag, kind)) return commodity;
    if (const Trading::Shop* shop = seller.GetShop())
        for (int kind = Trading::CT_UNIT; kind <= Trading::CT_TEMPORARY_ACTION; ++kind)
            if (Trading::Commodity* commodity = shop->FindCommodity(kind, tag)) return commodity;
    return nullptr;
}

// The tag of the shop's first good; empty for none.
std::string FirstGoodOf(const Trading::Shop* shop) {
    if (!shop) return {};
    // Kinds without a list or with an empty one are passed over, which also keeps At(0) within
    // range.
    for (int kind = 0; kind < Trading::CT_COUNT; ++kind)
        if (const Trading::PriceListBase* list = shop->GetPriceList(kind); list && list->Count() > 0) return list->At(0)->GetId().str();
    return {};
}

// The first building of the unit's kingdom with a seller that has a unit upgrade of the tag.
Trading::Commodity* FindUnitUpgrade(const xEntity::eEntity* unit, const eTag& tag) {
    const BuildingObserver* observer = BuildingObserver::Get();
    const EntityNationality* nationality = EntityNationality::Find(unit);
    // Null here, as for an upgrade that no building has, makes FillCommodityHint show the
    // "restricted" text instead of failing.
    if (!observer || !nationality) return nullptr;
    for (const xEntity::eEntity* building : observer->GetBuildings()) {
        if (!building) continue;
        const EntityNationality* own = EntityNationality::Find(building);
        if (!own || !(own->GetFatherland() == nationality->GetFatherland())) continue;
        Trading::EntitySeller* seller = Trading::GetEntitySeller(building);
        if (!seller) continue;
        for (Trading::Commodity* commodity : seller->GetPriceList(Trading::CT_UNIT_UPGRADE))
            if (commodity && commodity->GetId() == tag) return commodity;
    }
    return nullptr;
}

// Construction is tested before damage, and damage before the upgrade itself, so a damaged
// building that is still being built shows the construction text. The upgrade's needs are listed
// when neither applies.
bool FillOwnUpgradeHint(xEntity::eEntity* building, const std::string& id, HintContent& content) {
    content.name = "#" + id + "_name";
    const PrerequisiteInfoList none;
    if (const Building* own = Building::FromEntity(building); own && own->InBuild()) {
        content.extra += "#props_shop_build";
        AppendPrerequisiteTexts(none, content, nullptr);
        return true;
    }
    // Any missing health is enough: 99.5 of 100 already counts as damaged.
    if (const Health* health = FindExtender<Health>(building); health && health->GetValue() < health->GetMax()) {
        content.extra += "#props_building_damaged";
        AppendPrerequisiteTexts(none, content, nullptr);
        return true;
    }
    Upgrades* upgrades = Upgrades::FromEntity(building);
    if (!upgrades) return false;
    PrerequisiteInfoList list;
    upgrades->DescribeNextUpgrade(true, list);
    // At the highest level there is no next upgrade to describe, so the list just filled is left
    // unused and one fixed text replaces `extra`.
    if (upgrades->CheckNextUpgrade(true) == Upgrades::AT_MAXIMUM) {
        content.extra = "#props_maxlevel";
    } else {
        content.about = "#but_upgrade_hint_name";
        AppendPrerequisiteTexts(list, content, nullptr);
    }
    return true;
}

}  // namespace

// Gold, price and heroes lines are written whether met or not, since they tell the cost; building,
// invention, quest and maximum count lines appear when unmet. The answer counts every line,
// including types that write no text.
bool AppendPrerequisiteTexts(const PrerequisiteInfoList& list, HintContent& content, const Trading::Commodity* commodity) {
    bool all = true;
    for (const PrerequsityData& line : list) {
        all = all && line.satisfied;
        const int value = static_cast<int>(line.value);
        switch (line.type) {
            case PT_GOLD: content.extra += Printed("#props_gold %d", value); break;
            case PT_PRICE: content.extra += PriceText(line.satisfied, value); break;
            case PT_BUILDING:
                // A count is added from 2 upwards: the name "smith" with value 1 gives
                // "#props_smith", with value 2 "#props_smith_2".
                if (!line.satisfied) content.extra += "#props_" + line.name + (value >= 2 ? "_" + std::to_string(value) : std::string());
                break;
            case PT_INVENTION:
                if (!line.satisfied) content.extra += "#props_" + Underscored(line.name);
                break;
            case PT_HEROES: content.extra += Printed("#props_heroes_%d", value); break;
            case PT_QUEST:
                if (!line.satisfied) content.extra += "#props_quest";
                break;
            case PT_MAX_COUNT:
                // Without a commodity an unmet maximum writes nothing, yet it still makes the
                // answer false.
                if (!line.satisfied && commodity) content.extra += MaxCountText(line, commodity);
                break;
            default: break;
        }
    }
    return all;
}

// The checks run from the most general reason to the most particular, and the earlier one wins. A
// reason that forbids the good still answers true, because there is a hint to show; false is kept
// for the cases without one.
bool FillCommodityHint(xEntity::eEntity* building, std::string commodityId, HintContent& content, bool active) {
    if (!building) return false;
    // A good whose id equals the building's own id stands for the building's next upgrade, not for
    // something it sells.
    if (!commodityId.empty() && commodityId == building->RawId().Text()) return FillOwnUpgradeHint(building, commodityId, content);

    Trading::Commodity* commodity = nullptr;
    if (EntityClasses::IsUnit(building)) {
        // A unit has no seller to ask here, so the upgrade is looked up in the buildings of its
        // kingdom.
        commodity = FindUnitUpgrade(building, eTag(commodityId));
    } else {
        Trading::EntitySeller* seller = Trading::GetEntitySeller(building);
        if (!seller) return false;
        // An empty id stands for the shop's first good. The parameter is a copy, so replacing it
        // does not reach the caller.
        if (commodityId.empty()) {
            commodityId = FirstGoodOf(seller->GetShop());
            if (commodityId.empty()) return false;
        }
        commodity = FindSellerCommodity(*seller, eTag(commodityId));
    }
    // Only the unit path can arrive here with an empty id; the building path has already filled it
    // or returned.
    if (commodityId.empty()) {
        xConsole::eWriter(xConsole::MODE_ERROR) << "Failed show hint. CommodityID is empty" << xConsole::endl;
        return false;
    }
    // Texts the caller has already set are kept; the good's own keys fill just the empty ones.
    if (content.name.empty()) content.name = GoodNameKey(commodityId);
    if (content.about.empty()) content.about = GoodDescKey(commodityId);
    // A good that was not found is treated like a disabled one. The assignment drops whatever
    // `extra` held, unlike the appending cases below.
    if (!commodity || !commodity->IsEnabled()) {
        content.extra = "#props_mission_restricted";
        return true;
    }
    if (Magic::FindSpell(eTag(commodityId))) content.name += "#magic_info";
    const int kind = commodity->GetKind();
    // While the building is under construction every good is refused; while it upgrades, goods of
    // kind CT_BUILDING are still let through. An active button skips this test altogether.
    if (const Building* own = Building::FromEntity(building);
        own && (own->IsBuilding() || (kind != Trading::CT_BUILDING && own->IsUpgrading())) && !active) {
        content.extra += "#props_shop_build";
        return true;
    }
    if (kind == Trading::CT_INVENTION && Inventions::IsInventedInEntity(commodity->GetId(), building)) {
        content.extra += "#props_new_coined";
        return true;
    }
    if (const ProductionManager* production = GetProductionManager())
        if (const ProductionManager::Queue* requests = production->FindRequestsOfEntity(building)) {
            // The full queue is tested before the search for the same invention, so an invention
            // already ordered in a full queue shows the "full" text.
            if (requests->size() >= ProductionManager::REQUEST_LIMIT) {
                content.extra += "#props_queue_full";
                return true;
            }
            if (kind == Trading::CT_INVENTION)
                for (const auto& request : *requests)
                    if (request && request->GetCommodityTag() == commodity->GetId()) {
                        content.extra += "#props_invent_take";
                        return true;
                    }
        }
    // The good has to know which unit it would upgrade before its prerequisites are asked for.
    if (const auto* upgrade = Trading::CommodityUnitUpgrade::Cast(commodity)) upgrade->SetUpgradingUnit(building);
    PrerequisiteInfoList list;
    commodity->GetPrerequisites(true, list, building);
    // The answer is not needed: the hint is shown whether or not all lines are met.
    AppendPrerequisiteTexts(list, content, commodity);
    return true;
}

}  // namespace Game::Ui
