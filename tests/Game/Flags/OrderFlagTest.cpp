// Orders under the money rule, the payments of attack and protect orders, and what a side change
// ends.
#include "Game/Flags/FlagsFixture.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"

namespace {

using FlagsTest::FlagsFixture;
using Game::Flags::KIND_ATTACK;
using Game::Flags::KIND_PROTECT;

// The expected gold starts from the fixture's 500 for red and green. A prize leaves the treasury
// when the order is placed, not when it is paid out, so the tests check the treasury after placing
// and the heroes' purses after a kill or a new day.
class OrderFlagTest : public FlagsFixture {};

TEST_F(OrderFlagTest, TheMoneyRuleTakesNewPrizesWholeAndRaisesByTheirDifference) {
    xEntity::eEntity* target = SpawnOf("hero", "blue");
    // Declared before the recorder, whose callback holds a reference to it: locals are destroyed
    // in reverse order, so the list outlives the callback.
    std::vector<bool> isNew;
    KingdomsTest::EventRecorder placed{{Game::Flags::EV_ORDER_PLACED}, [&](const eEvent& event) {
                                           isNew.push_back(event.DataAs<Game::Flags::OrderPlacedEventData>()->isNew);
                                       }};
    Game::Flags::Flag* flag = Order("red", target, KIND_ATTACK, 100.0f);
    ASSERT_NE(flag, nullptr);
    EXPECT_FLOAT_EQ(Gold("red"), 400.0f);
    struct Case {
        float prize;
        bool accepted;
        float goldAfter;
    };
    // The cases run in this order on one flag, each building on the last accepted prize. 501 would
    // need 401 more with 400 left; 300 takes 200 on top of the 100; 500 takes the remaining 200.
    const Case cases[] = {
        {100.0f, true, 400.0f},   // the same prize takes nothing
        {99.0f, false, 400.0f},   // a lowering is refused
        {501.0f, false, 400.0f},  // a raise past the gold is refused
        {300.0f, true, 200.0f},   // a raise takes the difference
        {500.0f, true, 0.0f},     // up to the last coin
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prize);
        EXPECT_EQ(Game::Flags::PlaceOrderWithPrize(Kingdom("red"), *flag, c.prize), c.accepted);
        EXPECT_FLOAT_EQ(Gold("red"), c.goldAfter);
    }
    EXPECT_FLOAT_EQ(flag->GetPrize(Kingdom("red")), 500.0f);
    // A kingdom without an order on the flag reads as -1, which keeps it apart from an order with
    // a prize of 0.
    EXPECT_FLOAT_EQ(flag->GetPrize(Kingdom("green")), -1.0f);
    // Six placements were tried and the two refused ones announced nothing. Placing the same prize
    // again took no gold but was still announced, as not new.
    EXPECT_EQ(isNew, (std::vector<bool>{true, false, false, false}));
}

TEST_F(OrderFlagTest, ANewOrderCostingExactlyTheGoldLeavesNothingAndABadPrizeIsRefused) {
    xEntity::eEntity* target = SpawnOf("hero", "blue");
    Game::Flags::Flag* flag = Game::Flags::AttachOrderFlag(Kingdom("red"), target, KIND_ATTACK);
    ASSERT_NE(flag, nullptr);
    // NaN compares false with everything, so a plain test for "below zero" or "above the gold"
    // would let it through. 500.5 is just past the 500 at hand.
    for (float bad : {-1.0f, std::nanf(""), 500.5f})
        EXPECT_FALSE(Game::Flags::PlaceOrderWithPrize(Kingdom("red"), *flag, bad)) << bad;
    // Checked before the valid order, so that a refusal which took money could not hide behind the
    // later payment.
    EXPECT_FLOAT_EQ(Gold("red"), 500.0f);
    EXPECT_TRUE(Game::Flags::PlaceOrderWithPrize(Kingdom("red"), *flag, 500.0f));
    EXPECT_FLOAT_EQ(Gold("red"), 0.0f);
}

TEST_F(OrderFlagTest, ARaisedProtectOrderRunsItsFullPeriodAgain) {
    xEntity::eEntity* target = SpawnOf("hero", "red");
    Game::Flags::Flag* flag = Order("red", target, KIND_PROTECT, 100.0f);
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->GetOrder(Kingdom("red"))->info.days, 2);
    NewDay(2);
    EXPECT_EQ(flag->GetOrder(Kingdom("red"))->info.days, 1);
    // The raise costs only the difference of 20, yet it sets the days back from 1 to the full 2.
    EXPECT_TRUE(Game::Flags::PlaceOrderWithPrize(Kingdom("red"), *flag, 120.0f));
    EXPECT_EQ(flag->GetOrder(Kingdom("red"))->info.days, 2);
}

TEST_F(OrderFlagTest, CanPlaceOrderFlagAsksForAnEnemyToAttackAndNoSecondOrder) {
    xEntity::eEntity* enemy = SpawnOf("hero", "blue");
    xEntity::eEntity* own = SpawnOf("hero", "red");
    // Spawned without a kingdom, unlike the two heroes above. It is nobody's enemy, so an attack
    // is refused while a protect order passes the check.
    xEntity::eEntity* stateless = Spawn("hero");
    EXPECT_TRUE(Game::Flags::CanPlaceOrderFlag(Kingdom("red"), enemy, KIND_ATTACK));
    EXPECT_FALSE(Game::Flags::CanPlaceOrderFlag(Kingdom("red"), enemy, KIND_PROTECT));
    EXPECT_FALSE(Game::Flags::CanPlaceOrderFlag(Kingdom("red"), own, KIND_ATTACK));
    EXPECT_TRUE(Game::Flags::CanPlaceOrderFlag(Kingdom("red"), own, KIND_PROTECT));
    EXPECT_FALSE(Game::Flags::CanPlaceOrderFlag(Kingdom("red"), stateless, KIND_ATTACK));
    EXPECT_TRUE(Game::Flags::CanPlaceOrderFlag(Kingdom("red"), stateless, KIND_PROTECT));
    // A target without fatherland holds no list: the order is refused before money moves.
    Game::Flags::Flag* flag = Game::Flags::AttachOrderFlag(Kingdom("red"), stateless, KIND_PROTECT);
    // Neither CanPlaceOrderFlag nor attaching the flag catches this target. The refusal comes at
    // the last step, so a caller has to look at what PlaceOrderWithPrize returns.
    ASSERT_NE(flag, nullptr);
    EXPECT_FALSE(Game::Flags::PlaceOrderWithPrize(Kingdom("red"), *flag, 100.0f));
    EXPECT_FLOAT_EQ(Gold("red"), 500.0f);
    Order("red", enemy, KIND_ATTACK, 10.0f);
    EXPECT_FALSE(Game::Flags::CanPlaceOrderFlag(Kingdom("red"), enemy, KIND_ATTACK)) << "raising goes through the change";
}

TEST_F(OrderFlagTest, AttackPrizesAndTheLostMoneyAreSplitAmongTheEnemyHeroesAround) {
    xEntity::eEntity* target = SpawnOf("hero", "blue");
    Order("red", target, KIND_ATTACK, 100.0f);
    Order("green", target, KIND_ATTACK, 50.0f);
    // The three stand one unit from (10, 10) on different sides, two of red and one of green, so
    // that the split covers takers of both ordering kingdoms.
    std::vector<xEntity::eEntity*> takers = {SpawnOf("hero", "red", Vec3(11.0f, 10.0f, 0.0f)),
                                             SpawnOf("hero", "red", Vec3(10.0f, 11.0f, 0.0f)),
                                             SpawnOf("hero", "green", Vec3(9.0f, 10.0f, 0.0f))};
    std::vector<float> before;
    for (xEntity::eEntity* taker : takers) before.push_back(Purse(taker));
    // Read before the kill, because the death changes the target's purse.
    const float lost = 0.8f * Purse(target);
    KingdomsTest::EventRecorder emptied{{Game::Flags::EV_ORDER_FLAG_EMPTIED}};
    Kill(target);
    // Both prizes and the lost money go into one pot shared by head, whichever kingdom a hero
    // serves. With purses of 10 and 50 the target loses 48, so each of the three gets (150 + 48) /
    // 3 = 66.
    for (std::size_t i = 0; i < takers.size(); ++i) EXPECT_NEAR(Purse(takers[i]), before[i] + (150.0f + lost) / 3.0f, 0.01f) << i;
    EXPECT_FALSE(Game::Flags::FindOrderFlag(target)->HasOrders());
    EXPECT_FALSE(Game::Flags::FindFlagView(target)->HasKind(Game::Flags::KIND_NONE)) << "every marker goes";
    // Two orders ended, but the flag announces once that it is empty.
    EXPECT_EQ(emptied.received.size(), 1u);
}

TEST_F(OrderFlagTest, WithoutTakersAnAttackedTargetDiesUnpaidAndKeepsItsPurses) {
    xEntity::eEntity* target = SpawnOf("hero", "blue");
    Order("red", target, KIND_ATTACK, 100.0f);
    // Of the ordering kingdom but too far from the target to count as a taker.
    xEntity::eEntity* far = SpawnOf("hero", "red", Vec3(40.0f, 40.0f, 0.0f));
    const float purse = Purse(target);
    const float farPurse = Purse(far);
    Kill(target);
    EXPECT_FLOAT_EQ(Purse(far), farPurse);
    // The target loses its share only when there is someone to take it. The order ends either way.
    EXPECT_FLOAT_EQ(Purse(target), purse);
    EXPECT_FALSE(Game::Flags::FindOrderFlag(target)->HasOrders());
}

TEST_F(OrderFlagTest, AProtectOrderPaysItsDailySharesAndEnds) {
    struct Case {
        const char* name;
        bool friendOnDayOne;
        std::vector<float> paid;
    };
    // A day pays what is left of the prize divided by the days left. With a friend there on both
    // days that is 100/2 = 50, then 50/1 = 50. With nobody on day one the money stays in the
    // order, and the last day pays 100/1 = 100.
    const Case cases[] = {{"a friend both days", true, {50.0f, 50.0f}}, {"nobody on day one", false, {0.0f, 100.0f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        xEntity::eEntity* target = SpawnOf("hero", "red", Vec3(30.0f, 30.0f, 0.0f));
        Game::Flags::Flag* flag = Order("red", target, KIND_PROTECT, 100.0f);
        ASSERT_NE(flag, nullptr);
        xEntity::eEntity* guard = SpawnOf("hero", "red", c.friendOnDayOne ? Vec3(31.0f, 30.0f, 0.0f) : Vec3(80.0f, 80.0f, 0.0f));
        KingdomsTest::EventRecorder finished{{Game::Flags::EV_PROTECT_FINISHED}};
        float purse = Purse(guard);
        NewDay(2);
        EXPECT_NEAR(Purse(guard) - purse, c.paid[0], 0.01f);
        const Vec3 beside(31.0f, 30.0f, 0.0f);
        // Brings the absent guard next to the target for the second day. In the first case he is
        // there already and nothing changes.
        guard->SetPlacement(&beside, nullptr);
        // Read again so that the next difference holds the second day's share alone.
        purse = Purse(guard);
        NewDay(3);
        EXPECT_NEAR(Purse(guard) - purse, c.paid[1], 0.01f);
        EXPECT_EQ(finished.received.size(), 1u);
        EXPECT_FALSE(Game::Flags::FindOrderFlag(target)->HasOrders());
        // Both go before the next case, whose target stands on the same spot: a guard left here
        // would take part of its shares.
        xEntity::Delete(guard, 0);
        xEntity::Delete(target, 0);
    }
}

TEST_F(OrderFlagTest, ASideChangeEndsTheNewKingdomsAttackAndTheOldOnesProtectOrder) {
    // The fixture funds only red and green, and blue has to pay for its own protect order below.
    Kingdom("blue").SetTreasure(Game::TreasureKeeper::MONEY, 500.0f);
    xEntity::eEntity* target = SpawnOf("hero", "blue");
    Order("red", target, KIND_ATTACK, 100.0f);
    Order("green", target, KIND_ATTACK, 50.0f);
    Order("blue", target, KIND_PROTECT, 70.0f);
    // Hands the target over to red. Red's attack would now be aimed at its own unit and blue's
    // protection would guard a foreign one, so both end, while green's attack stays.
    Of(target, "red");
    const Game::Flags::OrderFlag* flag = Game::Flags::FindOrderFlag(target);
    ASSERT_EQ(flag->AttackOrders().size(), 1u);
    EXPECT_EQ(flag->AttackOrders()[0].info.descriptor.GetName(), eTag("green"));
    EXPECT_TRUE(flag->ProtectOrders().empty());
    EXPECT_FLOAT_EQ(Gold("red"), 400.0f) << "nothing is refunded";
}

TEST_F(OrderFlagTest, OrdersSurviveStoreLoadStoreAndAVanishedHeroIsDropped) {
    xEntity::eEntity* target = SpawnOf("hero", "blue");
    xEntity::eEntity* hero = SpawnOf("hero", "red");
    xEntity::eEntity* gone = SpawnOf("hero", "red");
    // A loose flag on no entity, with its orders written straight into the lists: no kingdom pays
    // and no placing rule is applied.
    Game::Flags::OrderFlag original;
    Game::Flags::OrderInfo info;
    info.prize = 100.0f;
    info.id = target->ActorId();
    info.descriptor = K("red");
    original.AttackOrders().emplace_back(info);
    original.AttackOrders().back().AddHero(hero);
    // The same info is used again, so the protect order also carries the prize of 100 and the
    // target's id.
    info.descriptor = K("blue");
    info.days = 2;
    original.ProtectOrders().emplace_back(info);
    // The null pointer is there for its type and means that there is no prototype to compare with.
    EXPECT_TRUE(RoundTrip(original, static_cast<const Game::Flags::OrderFlag*>(nullptr)));

    original.AttackOrders().back().AddHero(gone);
    // The text is taken while the second hero still exists and loaded after he is deleted, so it
    // names a hero whom the load cannot find. The order itself must survive with its other hero.
    const std::string text = StoreOf(original, static_cast<const Game::Flags::OrderFlag*>(nullptr));
    xEntity::Delete(gone, 0);
    Game::Flags::OrderFlag loaded;
    LoadInto(loaded, text);
    ASSERT_EQ(loaded.AttackOrders().size(), 1u);
    EXPECT_EQ(loaded.AttackOrders()[0].heroes.size(), 1u);
    EXPECT_FLOAT_EQ(loaded.AttackOrders()[0].info.prize, 100.0f);
    EXPECT_EQ(loaded.ProtectOrders()[0].info.days, 2);
}

// A list holds one order per kingdom: a saved list with two of one kingdom is an error of its
// file, for the check a save goes through before the running game is closed and for the load.
TEST_F(OrderFlagTest, ASavedListWithTwoOrdersOfOneKingdomIsAnErrorOfTheFile) {
    const std::string order = "{info {prize 10.0} {descriptor {kingdomdescriptor \"red\"}}} {heroes}";
    const std::string twice = "{attackorders {attackorder " + order + "} {attackorder " + order + "}}";
    // The rule holds for each list by itself: red may have one attack and one protect order on the
    // same flag.
    const std::string once = "{attackorders {attackorder " + order + "}} {protectorders {protectorder " + order + "}}";
    // Both ways of reading get the same texts and must give the same error. The check is static
    // and needs no flag, so on that pass the flag handed in stays untouched.
    for (const bool check : {true, false}) {
        SCOPED_TRACE(check ? "check" : "load");
        const auto read = [&](const std::string& text, Game::Flags::OrderFlag& flag) {
            auto reader = xIo::xSdl::eReader::FromText(text, "@/saves/one/mission.sav");
            if (check)
                Game::Flags::OrderFlag::CheckSavedBlock(reader);
            else
                flag.Load(reader);
        };
        Game::Flags::OrderFlag one;
        EXPECT_NO_THROW(read(once, one)) << "one order of a kingdom in each list";
        Game::Flags::OrderFlag two;
        try {
            read(twice, two);
            // Reached only when nothing was thrown. An exception of another type is not caught
            // here and fails the test by itself.
            ADD_FAILURE() << "accepted";
        } catch (const xIo::xSdl::EFormat& error) {
            EXPECT_EQ(error.Resource(), "@/saves/one/mission.sav");
            EXPECT_EQ(error.Message(), "a second attackorder of the kingdom \"red\": a flag holds one order per kingdom in block \"attackorders\"");
        }
        // A load that stops at the second order may leave the first one in the list, but never
        // both.
        EXPECT_LE(two.AttackOrders().size(), 1u);
    }
}

}  // namespace
