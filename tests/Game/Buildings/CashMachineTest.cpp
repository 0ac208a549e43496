// Cash machines and the brownie: withdrawals and deposits with cards, the castle's treasury, the
// mood falling while a building is damaged and reset when it is whole.
#include "Game/Buildings/CashMachine.h"

#include <gtest/gtest.h>

#include "BuildingFixture.h"
#include "Game/Buildings/CastleCashMachine.h"
#include "Game/Buildings/DefaultCashMachine.h"
#include "Game/Flags/PrizeTakers.h"
#include "Game/Kingdoms/CashCard.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"

namespace {

using Game::TreasureKeeper;
using Game::Utils::CashCard;

// The one resource the tests count. Card keepers, machine accounts and a kingdom's treasury are
// all read and set through this index, so their amounts can be compared directly.
constexpr int MONEY = TreasureKeeper::MONEY;

// The defaults give a card that a machine from Machine() accepts: tax kind, class "hero", both
// permissions on. A case then changes just the property it is about.
CashCard Card(float gold, bool canGet = true, bool canPut = true, std::vector<eTag> classes = {eTag("hero")}) {
    CashCard card(CashCard::KIND_TAX, 0.0f, canGet, canPut);
    card.SetClasses(std::move(classes));
    card.Keeper().SetAmount(MONEY, gold);
    return card;
}

class CashMachineTest : public BuildingsTest::BuildingFixture {
protected:
    // The gold goes in through the tax account, and the tests read the same account back as
    // GetAccount(0).
    static Game::Utils::DefaultCashMachine Machine(float taxGold) {
        Game::Utils::DefaultCashMachine machine;
        machine.SetAcceptedClasses(CashCard::KIND_TAX, {eTag("hero")});
        machine.GetAccount(CashCard::KIND_TAX)->SetAmount(MONEY, taxGold);
        return machine;
    }
};

TEST_F(CashMachineTest, ADefaultMachineGivesWhatItHoldsAndRefusesWhenEmpty) {
    auto machine = Machine(30.0f);
    CashCard card = Card(0.0f);
    // Asking for more than is held still succeeds with what there is: 50 wanted, 30 moved, 0 left.
    // Only the next request, made on an empty account, is refused, and it leaves the card at 30.
    EXPECT_TRUE(machine.GetWithCard(card, 50.0f));
    EXPECT_EQ(card.Keeper().Get(MONEY), 30.0f);
    EXPECT_EQ(machine.GetAccount(0)->Get(MONEY), 0.0f);
    EXPECT_FALSE(machine.GetWithCard(card, 10.0f));
    EXPECT_EQ(card.Keeper().Get(MONEY), 30.0f);
}

TEST_F(CashMachineTest, PutsFollowTheCardsPermissionAndClasses) {
    struct Case {
        const char* name;
        CashCard card;
        float amount;
        bool force;
        bool accepted;
        float account;
    };
    // The last column is the gold that reaches the account. Force gets past a class mismatch but
    // not past the card's own permission, and a deposit depends on canGet, since the gold is taken
    // out of the card.
    const std::vector<Case> cases = {
        {"a negative amount gives all", Card(70.0f), -1.0f, false, true, 70.0f},
        {"a part", Card(70.0f), 20.0f, false, true, 20.0f},
        {"forced past the classes", Card(70.0f, true, true, {eTag("rogue")}), 20.0f, true, true, 20.0f},
        {"classes refused", Card(70.0f, true, true, {eTag("rogue")}), 20.0f, false, false, 0.0f},
        {"no classes", Card(70.0f, true, true, {}), 20.0f, false, false, 0.0f},
        {"forced, not allowed by the card", Card(70.0f, false, true), 20.0f, true, false, 0.0f},
    };
    // Each case is copied because a deposit changes the card while the table is const. The machine
    // is made anew, so no account carries gold over.
    for (Case c : cases) {
        auto machine = Machine(0.0f);
        EXPECT_EQ(machine.PutWithCard(c.card, c.amount, c.force), c.accepted) << c.name;
        EXPECT_EQ(machine.GetAccount(0)->Get(MONEY), c.account) << c.name;
        // Gold is moved, not made: a deposit of 20 leaves 50 on the card, and a refused one leaves
        // all 70.
        EXPECT_EQ(c.card.Keeper().Get(MONEY), 70.0f - c.account) << c.name;
    }
}

TEST_F(CashMachineTest, ACastleMachineIsTheTreasuryAndNeverPaysOut) {
    Game::Kingdom* red = Kingdoms().FindKingdomByName("red");
    red->SetTreasure(MONEY, 100.0f);
    Game::Utils::CastleCashMachine machine;
    // The classes are set before any binding, so the first refusal can only come from the missing
    // kingdom.
    machine.SetAcceptedClasses(CashCard::KIND_TAX, {eTag("hero")});
    CashCard card = Card(40.0f);
    EXPECT_FALSE(machine.PutWithCard(card, 10.0f, false)) << "unbound";
    machine.Bind(Game::KingdomDescriptor(eTag("nowhere")));
    EXPECT_EQ(machine.GetAccount(0), nullptr) << "a missing kingdom leaves it unbound";
    machine.Bind(Game::KingdomDescriptor(eTag("red")));
    EXPECT_TRUE(machine.PutWithCard(card, 10.0f, false));
    EXPECT_EQ(red->Get(MONEY), 110.0f);
    // The card has both permissions and an accepted class, and the treasury holds 110, so the
    // refusal lies in the kind of machine. The card stays at 40 - 10 = 30.
    EXPECT_FALSE(machine.GetWithCard(card, 5.0f));
    EXPECT_FALSE(machine.Get(card, 5.0f));
    EXPECT_EQ(card.Keeper().Get(MONEY), 30.0f);
}

TEST_F(CashMachineTest, ACastleIsBoundToItsKingdomOnSpawnAndLosesItsGoldAtDeath) {
    Kingdoms().FindKingdomByName("red")->SetTreasure(MONEY, 100.0f);
    xEntity::eEntity* castle = Place("castle", "red");
    // This compares addresses: the castle's account is the kingdom object itself, bound by placing
    // it with no call to Bind here.
    EXPECT_EQ(Game::Building::GetCashMachine(castle)->GetAccount(0), Kingdoms().FindKingdomByName("red"));
    xEntity::eEntity* hall = Place("hall", "red");
    Game::Building::GetCashMachine(hall)->GetAccount(0)->SetAmount(MONEY, 30.0f);
    Game::Building::GetCashMachine(hall)->GetAccount(1)->SetAmount(MONEY, 12.0f);
    // Both accounts are summed: 30 + 12 = 42.
    EXPECT_EQ(Game::TakeBuildingTreasuresOnDeath(hall), 42.0f);
    EXPECT_EQ(Game::TakeBuildingTreasuresOnDeath(Spawn("walker")), 0.0f);
}

TEST_F(CashMachineTest, TheBrownieFallsWithTheDamageAndIsResetWhenWhole) {
    // Without game mode the mood would not move at all, as the last test shows.
    GameMode(true);
    xEntity::eEntity* hall = Place("hall");
    Game::Building& b = Game::Building::Get(hall)[0];
    HealthOf(hall).SetValue(50.0f);
    Quant(1, 1000);  // the state is computed after the brownie's first look
    const float before = b.GetBrownie().Mood().Value();
    Quant(1, 1000);
    // At half health one step of 1000 takes 100 / 60 * 0.5, about 0.83, so the fall scales with
    // the damage.
    EXPECT_NEAR(before - b.GetBrownie().Mood().Value(), 100.0f / 60.0f * 0.5f, 1e-4f);
    // 200 steps at about 0.83 would take some 167, more than a full mood of 100, so the lower
    // bound must be reached.
    Quant(200, 1000);
    EXPECT_EQ(b.GetBrownie().Mood().Value(), 0.0f);
    Quant(5, 1000);
    EXPECT_EQ(b.GetBrownie().Mood().Value(), 0.0f) << "still damaged, the mood stays at 0 and goes no lower";
    HealthOf(hall).SetValue(100.0f);
    Quant(1, 1000);
    EXPECT_EQ(b.GetBrownie().Mood().Value(), 100.0f);

    Game::Building::MultiplyMoodFactor(hall, 2.0f);
    Game::Building::MultiplyMoodFactor(hall, 0.504f);
    // 2.0 * 0.504 = 1.008, which is near enough to 1 to be set to exactly 1.
    EXPECT_EQ(b.GetBrownie().Factor(), 1.0f) << "within 0.01 of 1";
    // No step runs from here on, so the reset of a whole building cannot hide the results: the cap
    // brings 100 down to 80, and the repair then adds 50.
    b.GetBrownie().CapMood();
    EXPECT_EQ(b.GetBrownie().Mood().Value(), 80.0f);
    Game::Building::AddRepairMood(hall);
    EXPECT_EQ(b.GetBrownie().Mood().Value(), 130.0f) << "the upper bound is off";
}

TEST_F(CashMachineTest, TheBrownieSleepsInTheEditor) {
    xEntity::eEntity* hall = Place("hall");
    HealthOf(hall).SetValue(50.0f);
    // In game mode ten such steps would cost about 8.3 of mood.
    Quant(10, 1000);
    EXPECT_EQ(Game::Building::FromEntity(hall)->GetBrownie().Mood().Value(), 80.0f);
}

}  // namespace
