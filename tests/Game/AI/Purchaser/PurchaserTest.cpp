// A hero's purchaser: the weights its definition gives, the need list with its limits and order,
// the choice of one commodity in a building, and the purchase through the building's seller.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Game/AI/Purchaser/EquipmentValue.h"
#include "Game/AI/Purchaser/Purchaser.h"
#include "Game/EntityTrading/Commodities/CommodityArmour.h"
#include "Game/EntityTrading/Commodities/CommodityEnchant.h"
#include "Game/EntityTrading/Commodities/CommodityType.h"
#include "Game/EntityTrading/Commodities/CommodityWeapon.h"
#include "Game/EntityTrading/TradeOrder.h"
#include "Game/InventoryItems/Bottle/Elixir.h"
#include "Game/InventoryItems/Bottle/HealthPotion.h"
#include "Game/RPG/RPGModule.h"
#include "ShopperFixture.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/DebugCapture.h"

namespace {

using namespace Game::AI;
using namespace Game::Trading;

class PurchaserTest : public ShopperTest::ShopperFixture {
protected:
    // What the purchaser chooses for the unit in the building: "<kind> <tag>", or "" for nothing.
    static std::string Choice(const Purchaser& purchaser, xEntity::eEntity* unit, xEntity::eEntity* building) {
        // The kind and the tag are filled in by the call and are read only when it answers true.
        int kind = -1;
        eTag tag;
        if (!purchaser.ChooseCommodity(unit, building, kind, tag)) return "";
        // The number is the commodity kind that MakePurchase takes, not the purchase kind used by
        // the weights and the need list.
        return std::to_string(kind) + " " + tag.str();
    }
    // The kinds of the need list that may be bought, in order.
    static std::vector<int> BuyableKinds(const PurchaseNeeds& needs) {
        std::vector<int> kinds;
        for (const PurchaseNeed& need : needs)
            if (need.type != PT_EXCLUDED) kinds.push_back(need.type);
        return kinds;
    }
    void CarryHealthPotions(int count) {
        for (int i = 0; i < count; ++i) {
            auto potion = std::make_unique<Game::HealthPotion>();
            potion->SetPrice(Game::TreasureKeeper::FromGold(20.0f));
            InventoryOf(buyer).AddItem(std::move(potion));
        }
    }
};

// A weight is a kind's part of the sum over all listed kinds, so a single kind gets 1 whether it
// is high or medium. Beside each other, max counts four times as much as lower: 4 / 5 = 0.8 and 1
// / 5 = 0.2. The level min counts nothing, and a sum of zero must give weight 0. An entry without
// a number has limit -1, and a later entry for the same kind replaces both the level and the limit
// of the earlier one.
TEST_F(PurchaserTest, TheDefinitionGivesEachListedKindItsShareAndLimit) {
    const struct {
        const char* entries;
        std::vector<std::tuple<int, float, int>> kinds;  // kind, weight, limit; every other kind: weight 0, limit 0
    } cases[] = {
        {"{armour high}", {{PT_ARMOUR, 1.0f, -1}}},
        {"{weapon medium}", {{PT_WEAPON, 1.0f, -1}}},
        {"{armour max} {potion_health lower 3}", {{PT_ARMOUR, 0.8f, -1}, {PT_POTION_HEALTH, 0.2f, 3}}},
        {"{action min}", {{PT_ACTION, 0.0f, -1}}},
        {"{armour high 1} {armour min 4}", {{PT_ARMOUR, 0.0f, 4}}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entries);
        const Purchaser purchaser = Wanting(c.entries);
        for (int t = 0; t < PT_COUNT; ++t) {
            float weight = 0.0f;
            int limit = 0;
            // Kinds the case does not name keep the zeros above, so each case also checks that
            // nothing else was set.
            for (const auto& [kind, w, l] : c.kinds)
                if (kind == t) std::tie(weight, limit) = std::pair{w, l};
            EXPECT_FLOAT_EQ(purchaser.GetWeight(t), weight) << t;
            EXPECT_EQ(purchaser.GetLimit(t), limit) << t;
        }
    }
    // The copy a hero's instance takes of its definition.
    const Purchaser copy(Wanting("{armour high}"));
    EXPECT_FLOAT_EQ(copy.GetWeight(PT_ARMOUR), 1.0f);
    EXPECT_EQ(copy.GetLimit(PT_ARMOUR), -1);
}

TEST_F(PurchaserTest, UnknownKindsAndLevelsAreWarnedAndSkipped) {
    xDebug::eCapture reports;
    // Three entries are faulty, each in its own way: an unknown kind, an unknown level and no
    // level at all. Each gives one report and does not stop the reading of those after it.
    const Purchaser purchaser = Wanting("{sword high} {armour loud} {weapon} {potion_mana max 2}");
    EXPECT_EQ(reports.Reports().size(), 3u);
    for (const int t : {PT_ARMOUR, PT_WEAPON}) {
        // A skipped entry leaves its kind as if it had never been listed: necessity 4, which is
        // min, and limit 0, which keeps it from being bought.
        EXPECT_EQ(purchaser.GetNecessity(t), 4) << "still min";
        EXPECT_EQ(purchaser.GetLimit(t), 0);
    }
    EXPECT_EQ(purchaser.GetLimit(PT_POTION_MANA), 2) << "the good entry is read";
}

TEST_F(PurchaserTest, OnlyArmourAtHighIsWantedAndOtherKindsAreExcluded) {
    // The list also holds the kinds that may not be bought, marked PT_EXCLUDED, which is why it is
    // filtered before comparing. Limit -1 sets no ceiling, while the limit 0 of an unlisted kind
    // excludes it.
    const PurchaseNeeds needs = Wanting("{armour high}").GetNeeds(buyer);
    EXPECT_EQ(BuyableKinds(needs), std::vector<int>{PT_ARMOUR});
    EXPECT_EQ(needs.front().type, PT_ARMOUR) << "the only positive need";
    EXPECT_GT(needs.front().need, 0.0f);
}

TEST_F(PurchaserTest, ALimitCountsTheCarriedPotions) {
    const Purchaser purchaser = Wanting("{potion_health max 2}");
    CarryHealthPotions(2);
    EXPECT_TRUE(BuyableKinds(purchaser.GetNeeds(buyer)).empty()) << "two carried, two allowed";
    // GetHeld takes no unit: it answers with what the last GetNeeds counted, so GetNeeds has to
    // run first.
    EXPECT_EQ(purchaser.GetHeld(PT_POTION_HEALTH), 2);
    // One potion is left against a limit of 2, so the kind comes back into the list.
    InventoryOf(buyer).DeleteFromInventory(InventoryOf(buyer).Item(Game::InventoryItem::CONSUMABLES, 0));
    EXPECT_EQ(BuyableKinds(purchaser.GetNeeds(buyer)), std::vector<int>{PT_POTION_HEALTH}) << "one more may be bought";
}

TEST_F(PurchaserTest, EqualNeedsKeepTheOrderOfTheKindsAndAnUntypedElixirCountsForNothing) {
    // An elixir of no type has no purchase kind: it is left out of shares and counts.
    InventoryOf(buyer).AddItem(std::make_unique<Game::Elixir>());
    // All five kinds have weight 0 and so equal needs, and they are listed here in an order other
    // than that of the kinds. The first three must come out as artefact, help, buff; only a sort
    // that keeps equal entries in place gives that.
    const Purchaser purchaser = Wanting("{enchant_buff min} {artefact min} {enchant_help min} {money min} {action min}");
    const PurchaseNeeds needs = purchaser.GetNeeds(buyer);
    const std::vector<int> kinds = BuyableKinds(needs);
    ASSERT_EQ(kinds.size(), 5u);
    EXPECT_EQ(std::vector<int>(kinds.begin(), kinds.begin() + 3), (std::vector<int>{PT_ARTEFACT, PT_ENCHANT_HELP, PT_ENCHANT_BUFF}));
    // The falling order holds for the whole list, excluded kinds included.
    for (std::size_t i = 1; i < needs.size(); ++i) EXPECT_GE(needs[i - 1].need, needs[i].need);
    // The elixir is in the inventory, yet no kind may count it.
    for (int t = 0; t < PT_COUNT; ++t) EXPECT_EQ(purchaser.GetHeld(t), 0);
}

TEST_F(PurchaserTest, TheWornArmourAndCarriedWeaponAreWorthTheirDecorationPrices) {
    xConsole::eCapture console;
    // A missing record gives -1, while a record without armour gives 0. The difference decides
    // whether goods priced at 0 count as an improvement.
    EXPECT_EQ(CurrentArmourValue(buyer), -1.0f) << "no decoration record";
    EXPECT_EQ(console.Lines(), std::vector<std::string>{"Units info not found: unit_decor.xml [buyer]."});
    console.Clear();
    EXPECT_EQ(CurrentArmourValue(warrior), 0.0f);
    EXPECT_EQ(CurrentWeaponValue(warrior), 0.0f);
    EXPECT_EQ(console.Lines().size(), 2u) << "neither armour nor weapon found";
    Wear(warrior, "hero_warrior/2");
    Wield(warrior, "axes/axe1");
    EXPECT_EQ(CurrentArmourValue(warrior), 90.0f);
    EXPECT_EQ(CurrentWeaponValue(warrior), 25.0f);
}

TEST_F(PurchaserTest, ArmourIsTheDearestAboveTheWornOneWithinThePurseTheLaterOnATie) {
    const Purchaser purchaser = Wanting("{armour high}");
    Offer<CommodityArmour>("leather", "hero_warrior/1");
    Offer<CommodityArmour>("mail", "hero_warrior/2");
    // The same armour as "mail" and so the same price of 90. Of two equal prices the one offered
    // later wins.
    Offer<CommodityArmour>("mail_again", "hero_warrior/2");
    EXPECT_EQ(Choice(purchaser, warrior, tavern), "10 mail_again");
    // One short of the mail's 90, so the choice falls back to the dearest armour the purse can pay
    // for.
    SetPurse(warrior, 89.0f);
    EXPECT_EQ(Choice(purchaser, warrior, tavern), "10 leather") << "mail costs 90";
    // Enough for any armour on offer, so the empty answer below comes from the worn mail and not
    // from the purse.
    SetPurse(warrior, 200.0f);
    Wear(warrior, "hero_warrior/2");
    EXPECT_EQ(Choice(purchaser, warrior, tavern), "") << "nothing above the worn mail";
    EXPECT_EQ(Choice(purchaser, buyer, tavern), "") << "armour made for another type";
}

TEST_F(PurchaserTest, WithoutADecorationRecordEvenArmourPricedZeroIsDearerThanWhatIsWorn) {
    const Purchaser purchaser = Wanting("{armour high}");
    // Armour the collection lacks is priced at nothing.
    Offer<CommodityArmour>("rags", "buyer/1");
    // Both goods are priced at 0 and the price must be strictly above the worth of what is worn: 0
    // > -1 lets the buyer take the rags, while 0 > 0 fails for the warrior.
    Offer<CommodityArmour>("sack", "hero_warrior/9");
    EXPECT_EQ(Choice(purchaser, buyer, tavern), "10 rags") << "worth -1 without a record";
    EXPECT_EQ(Choice(purchaser, warrior, tavern), "") << "without armour the warrior needs a price above 0";
}

TEST_F(PurchaserTest, AWeaponMustBeUsableAndDearerThanTheCarriedOne) {
    const Purchaser purchaser = Wanting("{weapon high}");
    Offer<CommodityWeapon>("axe_two", "axes/axe2");
    EXPECT_EQ(Choice(purchaser, warrior, tavern), "7 axe_two") << "dearer than the sample's axe1 (25)";
    // The carried axe is now worth as much as the one on offer, and an equal price is not enough
    // to buy.
    Wield(warrior, "axes/axe2");
    EXPECT_EQ(Choice(purchaser, warrior, tavern), "");
}

TEST_F(PurchaserTest, AnEnchantIsChosenWhenTheCardIsRefusedNothingElseIs) {
    // The mana potion weighs 0.8 and the enchant 0.2, so the buyer is served the potion first.
    const Purchaser purchaser = Wanting("{potion_mana max} {enchant_attack lower}");
    EXPECT_EQ(Choice(purchaser, buyer, tavern), "6 mana_potion") << "the greater need first";
    xEntity::eEntity* stranger = Place("stranger", "red");
    // For the stranger the greater need finds nothing to buy. The search must then go on to the
    // next need instead of ending without a choice.
    EXPECT_EQ(Choice(purchaser, stranger, tavern), "14 stunning_blow");
    GiveEnchant(stranger, Game::Enchant::TYPE_ATTACK, "stunning_blow");
    EXPECT_EQ(Choice(purchaser, stranger, tavern), "14 stone_ward") << "an enchant carried is not bought again";
    // One short of the price, with the cheaper enchant already carried, so nothing is left to
    // choose.
    SetPurse(stranger, 59.0f);
    EXPECT_EQ(Choice(purchaser, stranger, tavern), "") << "stone_ward costs 60";
}

TEST_F(PurchaserTest, NoMoneyOrNoCashMachineBuysNothing) {
    const Purchaser purchaser = Wanting("{enchant_attack max}");
    // Shows first that this buyer would get something in the tavern, so each empty answer below
    // comes from the one thing changed: the building, then the purse.
    EXPECT_EQ(Choice(purchaser, buyer, tavern), "14 stunning_blow");
    xEntity::eEntity* stall = Place("stall", "red");
    EXPECT_EQ(Choice(purchaser, buyer, stall), "") << "no cash machine";
    SetPurse(buyer, 0.0f);
    EXPECT_EQ(Choice(purchaser, buyer, tavern), "");
}

TEST_F(PurchaserTest, GoodsThatWouldNotFitAreNotChosen) {
    const Purchaser purchaser = Wanting("{enchant_attack max}");
    // Enchants of another type fill the list, so the refusal comes from the lack of room and not
    // from already carrying the enchant wanted.
    for (int i = 0; i < Game::ZQInventory::CAPACITY; ++i) GiveEnchant(buyer, Game::Enchant::TYPE_HELP);
    EXPECT_EQ(Choice(purchaser, buyer, tavern), "") << "a delivery to a full list is paid back: it would be bought for ever";
}

TEST_F(PurchaserTest, APurseOfExactlyThePriceBuysAndTheDeliveryIsAnnounced) {
    const Purchaser purchaser = Wanting("{enchant_attack max}");
    // The price is 40, so a purse equal to it must pass; at 39, as in the next test, it is
    // refused.
    SetPurse(buyer, 40.0f);
    EXPECT_TRUE(purchaser.MakePurchase(buyer, tavern, CT_ENCHANT, eTag("stunning_blow")));
    // The money is taken when the order is placed, before any time has passed. The goods wait in
    // the seller's queue and come only with the ticks below.
    EXPECT_EQ(PurseOf(buyer), 0.0f);
    const auto& queue = SellerOf(tavern).GetQueue(CT_ENCHANT);
    ASSERT_EQ(queue.size(), 1u);
    EXPECT_EQ(queue.front()->GetCallback()->GetClassName(), std::string("BuyEnchantOrderCallback"));
    Tick(3, 100);
    EXPECT_EQ(purchases, std::vector<int>{1});
    EXPECT_EQ(Carried(buyer, Game::InventoryItem::EQUIPMENT), std::vector<std::string>{"Enchant"});
}

TEST_F(PurchaserTest, ARefusedPurchaseIsWrittenOnTheConsoleAndAnswersFalse) {
    const Purchaser purchaser = Wanting("{enchant_attack max}");
    xConsole::eCapture console;
    // The first refusal is for money, 39 against 40, and the second for a tag the building does
    // not offer. Each has its own line on the console.
    SetPurse(buyer, 39.0f);
    EXPECT_FALSE(purchaser.MakePurchase(buyer, tavern, CT_ENCHANT, eTag("stunning_blow")));
    EXPECT_FALSE(purchaser.MakePurchase(buyer, tavern, CT_ENCHANT, eTag("vanished")));
    EXPECT_EQ(console.Lines(), (std::vector<std::string>{"Entity seller error. Can't buy commodity stunning_blow",
                                                         "Entity seller error. Can't find commodity vanished"}));
    EXPECT_EQ(PurseOf(buyer), 39.0f);
    xDebug::eCapture reports;
    // Neither kind is one the purchaser can order, even under a tag that names something: each
    // call is reported and answers false.
    for (const int kind : {CT_REST, CT_EXPERIENCE}) EXPECT_FALSE(purchaser.MakePurchase(buyer, tavern, kind, eTag("night_stay")));
    EXPECT_EQ(reports.Texts(), (std::vector<std::string>{"Udefined type <CommodityType>.", "Udefined type <CommodityType>."}));
    // A refusal must leave nothing behind: the purse is as it was and no kind has an order
    // waiting.
    for (int kind = 0; kind < CT_COUNT; ++kind) EXPECT_TRUE(SellerOf(tavern).GetQueue(kind).empty()) << kind;
}

TEST_F(PurchaserTest, ANewWeaponThrowsAwayEveryEnchantButTheStaticOnes) {
    const Purchaser purchaser = Wanting("{weapon max}");
    // The warrior starts with the cheaper axe, worth 25, so that the axe offered at 60 counts as
    // an improvement and is chosen.
    Wield(warrior, "axes/axe1");
    for (const int type : {Game::Enchant::TYPE_ATTACK, Game::Enchant::TYPE_STATIC, Game::Enchant::TYPE_HELP}) GiveEnchant(warrior, type);
    Offer<CommodityWeapon>("axe_two", "axes/axe2");
    int kind = -1;
    eTag tag;
    ASSERT_TRUE(purchaser.ChooseCommodity(warrior, tavern, kind, tag));
    // The kind and tag go on exactly as ChooseCommodity filled them in, which is how a choice is
    // turned into an order.
    ASSERT_TRUE(purchaser.MakePurchase(warrior, tavern, kind, tag));
    // The enchants are counted only after the delivery, since placing the order alone does not yet
    // bring the new weapon.
    Tick(3, 100);
    std::vector<int> types;
    for (int i = 0; i < InventoryOf(warrior).Count(Game::InventoryItem::EQUIPMENT); ++i)
        if (const auto* enchant = dynamic_cast<const Game::Enchant*>(InventoryOf(warrior).Item(Game::InventoryItem::EQUIPMENT, i)))
            types.push_back(enchant->GetType());
    EXPECT_EQ(types, std::vector<int>{Game::Enchant::TYPE_STATIC});
    // The value of 60 shows that the new axe is really carried, so the enchants were lost to a
    // completed purchase.
    EXPECT_EQ(CurrentWeaponValue(warrior), 60.0f);
}

}  // namespace
