/*
 * Decides what a hero buys in a building and places the order. Load turns the definition's levels
 * into weights that sum to 1; GetNeeds subtracts from them the hero's present shares of wealth and
 * sorts the kinds by what is lacking. ChooseCommodity walks that list until a kind yields a
 * commodity, and its kind and tag are what MakePurchase expects. The bottle counts in m_held are
 * scratch state, rewritten by each evaluation even though the methods are const, so one Purchaser
 * must not be evaluated from two threads at once.
 */
#include "Game/AI/Purchaser/Purchaser.h"

#include <algorithm>

#include "Game/AI/Purchaser/CommodityChoice.h"
#include "Game/AI/Purchaser/EquipmentValue.h"
#include "Game/AI/Purchaser/NecessityLevel.h"
#include "Game/Buildings/Building.h"
#include "Game/EntityExtenders/DDAParams.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityTrading/BuyActionOrderCallback.h"
#include "Game/EntityTrading/BuyArmourOrderCallback.h"
#include "Game/EntityTrading/BuyArtefactOrderCallback.h"
#include "Game/EntityTrading/BuyBottleOrderCallback.h"
#include "Game/EntityTrading/BuyElixirOrderCallback.h"
#include "Game/EntityTrading/BuyEnchantOrderCallback.h"
#include "Game/EntityTrading/BuyWeaponOrderCallback.h"
#include "Game/EntityTrading/Commodities/Commodity.h"
#include "Game/EntityTrading/EntitySeller.h"
#include "Game/InventoryItems/Bottle/Bottle.h"
#include "Game/Kingdoms/CashCard.h"
#include "Game/Kingdoms/TreasureKeeper.h"
#include "Game/RPG/ZQInventory.h"
#include "Game/Units/Unit.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/core/SetRegistry.h"
#include "engine/dda/Declare.h"
#include "engine/io/DiskName.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"

namespace Game::AI {

namespace {

constexpr const char* PURCHASER_SOURCE = "AI/Purchaser/Purchaser";

// Places the order with a callback of class T for the hero.
template <class T>
void PlaceOrder(Trading::EntitySeller& seller, const eTag& tag, int kind, TreasureKeeper& purse, xEntity::eEntity* hero) {
    // The callback is a temporary built around the hero, who is also passed on his own as the last
    // argument.
    seller.MakeTradeOrder(tag, kind, purse, T(hero), hero);
}

}  // namespace

// Limit 0 makes GetNeeds exclude a kind, so until Load has run nothing can be bought.
Purchaser::Purchaser() {
    m_necessity.fill(NL_MIN);
    m_limit.fill(0);
    m_weight.fill(0.0f);
    m_held.fill(0);
}

// Runs the default constructor first because the assignment leaves m_held alone; the copy thus
// starts with counts of 0 instead of indeterminate values.
Purchaser::Purchaser(const Purchaser& other) : Purchaser() { *this = other; }

Purchaser& Purchaser::operator=(const Purchaser& other) {
    m_necessity = other.m_necessity;
    m_limit = other.m_limit;
    m_weight = other.m_weight;
    return *this;
}

xSet::eFloat& Purchaser::ActionCost() { return xSet::RegisterFloat("zqPurchaseManager_ActionCost", 2.0f); }

void Purchaser::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& block) {
        if (!block.Named() || block.Token() != "typenecessity") return;
        block.consumed = 1;
        reader.Walk([&](xIo::xSdl::eReaderIterator& entry) {
            if (!entry.Named()) return;
            // Marked before the checks, so an entry skipped with a warning counts as consumed too.
            entry.consumed = 1;
            const string typeName = entry.Token();
            const int type = PurchaseKindFromName(typeName);
            // Peeks before reading, so that an entry with no level, or with a number in its place,
            // is reported without taking the token.
            if (reader.Peek() != xIo::xSdl::LEX_IDENTIFIER && reader.Peek() != xIo::xSdl::LEX_STRING) {
                xDebug::Warning(0, PURCHASER_SOURCE, __LINE__,
                                "Purchase manager: no necessity level for \"" + typeName + "\" in " +
                                    xIo::xRepository::DiskName(reader.ResourceName()));
                return;
            }
            const string levelName = reader.GetString();
            const int level = NecessityLevelFromName(levelName);
            // Both lookups give -1 for an unknown name, and a type of -1 must not reach the array
            // index below.
            if (type < 0 || level < 0) {
                xDebug::Warning(0, PURCHASER_SOURCE, __LINE__,
                                "Purchase manager: unknown type necessity \"" + typeName + " " + levelName + "\" in " +
                                    xIo::xRepository::DiskName(reader.ResourceName()) + " skipped");
                return;
            }
            m_necessity[static_cast<std::size_t>(type)] = level;
            // The number has to follow the level: {potion_health max 2} stores level 0 and limit 2
            // at index 10, while {armour high} stores level 1 and limit -1 at index 1.
            m_limit[static_cast<std::size_t>(type)] = reader.Peek() == xIo::xSdl::LEX_NUMBER ? reader.GetInt() : -1;
        });
    });
    // Needs the complete block, because every weight depends on the sum over all kinds.
    DeriveWeights();
}

// Levels max, high and medium with the rest at min give 1.0 + 0.75 + 0.5 = 2.25, hence weights of
// about 0.444, 0.333 and 0.222. If all are min the sum is 0 and the weights stay 0 without a
// division.
void Purchaser::DeriveWeights() {
    float sum = 0.0f;
    for (std::size_t t = 0; t < PT_COUNT; ++t) {
        m_weight[t] = NecessityWeight(m_necessity[t]);
        sum += m_weight[t];
    }
    if (sum > 0.0f) {
        const float scale = 1.0f / sum;
        for (float& weight : m_weight) weight *= scale;
    }
}

// Collects gold amounts first and divides by their sum last. Money 100, armour 60, weapon 38 and
// action cost 2 make 200, so the shares are 0.5, 0.3, 0.19 and 0.01.
std::array<float, PT_COUNT> Purchaser::CurrentShares(xEntity::eEntity* hero) const {
    std::array<float, PT_COUNT> shares{};
    shares[PT_MONEY] = Unit::GetPersonalMoney(hero);
    // Cleared before the inventory test, so a hero without one does not keep the counts of the
    // hero evaluated before.
    m_held.fill(0);
    if (const ZQInventory* inventory = ZQInventory::FromEntity(hero)) {
        for (int i = 0; i < inventory->Count(InventoryItem::CONSUMABLES); ++i) {
            const auto* bottle = dynamic_cast<const Bottle*>(inventory->Item(InventoryItem::CONSUMABLES, i));
            if (!bottle) continue;
            // Only potions and elixirs of a known kind count; an elixir of no type is left out.
            const int type = bottle->GetPurchaseKind();
            if (type < PT_POTION_MANA || type > PT_ELIXIR_LAST) continue;
            shares[static_cast<std::size_t>(type)] += bottle->GetPrice().Get(TreasureKeeper::MONEY);
            ++m_held[static_cast<std::size_t>(type)];
        }
    }
    // A negative value means unknown and leaves the share at 0; adding it would lower the sum and
    // distort the other shares.
    if (const float armour = CurrentArmourValue(hero); armour >= 0.0f) shares[PT_ARMOUR] = armour;
    if (const float weapon = CurrentWeaponValue(hero); weapon >= 0.0f) shares[PT_WEAPON] = weapon;
    shares[PT_ACTION] = ActionCost().Get();
    float sum = 0.0f;
    for (float share : shares) sum += share;
    if (sum > 0.0f)
        for (float& share : shares) share /= sum;
    return shares;
}

// CurrentShares has to run before the loop, since it also fills the m_held counts that the limits
// are tested against.
PurchaseNeeds Purchaser::GetNeeds(xEntity::eEntity* hero) const {
    const std::array<float, PT_COUNT> shares = CurrentShares(hero);
    PurchaseNeeds needs;
    for (int t = 0; t < PT_COUNT; ++t) {
        const auto i = static_cast<std::size_t>(t);
        // Positive when the kind is below its desired share: weight 0.444 against share 0.3 gives
        // 0.144. A kind held beyond its share gets a negative need but stays in the list.
        needs[i] = {m_weight[i] - shares[i], t};
        // With limit 2 a second carried potion excludes the kind. Kinds other than potions and
        // elixirs are never counted in m_held, so for them a positive limit excludes nothing.
        if (m_limit[i] != -1 && (m_limit[i] == 0 || m_held[i] >= m_limit[i])) needs[i] = {0.0f, PT_EXCLUDED};
    }
    std::stable_sort(needs.begin(), needs.end(), [](const PurchaseNeed& a, const PurchaseNeed& b) { return a.need > b.need; });
    return needs;
}

// Writes kind and tag only when it returns true. A kind for which the shop has nothing suitable
// gives way to the next, and even a kind with negative need can be bought if those before it pick
// nothing.
bool Purchaser::ChooseCommodity(xEntity::eEntity* hero, xEntity::eEntity* building, int& kind, eTag& tag) const {
    // The negated comparison also turns away a NaN amount, which a test for <= 0 would let
    // through.
    if (!(Unit::GetPersonalMoney(hero) > 0.0f)) return false;
    if (!Building::GetCashMachine(building)) return false;
    auto* seller = FindExtenderOrReport<Trading::EntitySeller>(building, "EntityTrading/EntitySeller", __LINE__,
                                                                MissingExtenderText("EntitySeller"));
    if (!seller) return false;
    const ShoppingTrip trip(hero, building, seller);
    for (const PurchaseNeed& entry : GetNeeds(hero)) {
        // Excluded entries carry need 0 and can therefore stand in the middle of the sorted list,
        // so they are skipped and do not end the walk.
        if (entry.type == PT_MONEY || entry.type == PT_EXCLUDED) continue;
        if (const Trading::Commodity* commodity = PickCommodity(trip, entry.type)) {
            tag = commodity->GetId();
            kind = commodity->GetKind();
            return true;
        }
    }
    return false;
}

// Catches standard exceptions from the lookup and the order, prints them and returns false. True
// means only that the kind was known and no such exception came.
bool Purchaser::MakePurchase(xEntity::eEntity* hero, xEntity::eEntity* building, int kind, const eTag& tag) const {
    try {
        auto* seller = RequireExtender<Trading::EntitySeller>(building, "EntityTrading/EntitySeller", __LINE__,
                                                               MissingExtenderText("EntitySeller"));
        Utils::CashCard* card = Unit::GetPersonalCashCard(hero);
        if (!card) return false;
        TreasureKeeper& purse = card->Keeper();
        // Each commodity kind has its own callback class, so a new kind needs a case here or it
        // ends in the error branch.
        switch (kind) {
        case Trading::CT_POTION: PlaceOrder<Trading::BuyBottleOrderCallback>(*seller, tag, kind, purse, hero); break;
        case Trading::CT_WEAPON: PlaceOrder<Trading::BuyWeaponOrderCallback>(*seller, tag, kind, purse, hero); break;
        case Trading::CT_ARMOUR: PlaceOrder<Trading::BuyArmourOrderCallback>(*seller, tag, kind, purse, hero); break;
        case Trading::CT_ACTION: PlaceOrder<Trading::BuyActionOrderCallback>(*seller, tag, kind, purse, hero); break;
        case Trading::CT_ELIXIR: PlaceOrder<Trading::BuyElixirOrderCallback>(*seller, tag, kind, purse, hero); break;
        case Trading::CT_ARTEFACT: PlaceOrder<Trading::BuyArtefactOrderCallback>(*seller, tag, kind, purse, hero); break;
        case Trading::CT_ENCHANT: PlaceOrder<Trading::BuyEnchantOrderCallback>(*seller, tag, kind, purse, hero); break;
        default: xDebug::Error(PURCHASER_SOURCE, 368, "Udefined type <CommodityType>."); return false;
        }
    } catch (const std::exception& error) {
        xConsole::eWriter(xConsole::MODE_ERROR) << error.what() << xConsole::endl;
        return false;
    }
    return true;
}

void Purchaser::EditPages() {
    if (xDda::SublevelBegin("type necessity")) {
        for (std::size_t t = 0; t < PT_COUNT; ++t) {
            const int level = m_necessity[t];
            // Levels are stored as indices but edited as names, hence the local string; the range
            // test keeps a level of -1 from indexing the name table.
            string name = level >= 0 && level < NL_COUNT ? string(kNecessityLevelNames[static_cast<std::size_t>(level)]) : string();
            if (Utility::DDAParamString(kPurchaseKindNames[t], &name)) {
                Utility::DDAReadString(&name);
                m_necessity[t] = NecessityLevelFromName(name);
            }
        }
        xDda::SublevelEnd();
    }
    if (xDda::SublevelBegin("limit necessity")) {
        for (std::size_t t = 0; t < PT_COUNT; ++t)
            if (Utility::DDAParamInt(kPurchaseKindNames[t], &m_limit[t])) Utility::DDAReadInt(&m_limit[t]);
        xDda::SublevelEnd();
    }
}

}  // namespace Game::AI
