// The behaviour's reactions: attacks and damage, party alarms, death and revival, fights, flight
// and locks.
#include <gtest/gtest.h>

#include "Game/AI/AIFixture.h"
#include "Game/AI/Behaviour/Order.h"
#include "Game/AI/Parts/PartyEventData.h"
#include "Game/Death/DeathNotifies.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/InventoryItems/Bottle/HealthPotion.h"
#include "Game/RPG/ZQInventory.h"
#include "engine/core/DebugCapture.h"
#include "engine/core/Event.h"
#include "engine/entity/Notify.h"

namespace AITest {
namespace {

using Game::AI::Behaviour;

// The extender is used without a check, so the unit's prototype must include TestDeath.
void Kill(xEntity::eEntity* unit) { Game::FindExtender<TestDeath>(unit)->Die(); }

// Sends the notification that carries the attacker as each sender does.
void Tell(xEntity::eEntity* unit, unsigned code, xEntity::eEntity* attacker, float amount = 5.0f) {
    // The code also decides the type of the notification. The amount travels only with NC_DAMAGED;
    // the relayed form is built from the attacker alone, and the remaining codes go out as a plain
    // notification with an entity.
    switch (code) {
        case Behaviour::NC_DAMAGED: {
            Game::HurtNotify hurt(code, attacker, amount);
            hurt.Send(unit);
            break;
        }
        case Behaviour::NC_PROTECTEE_ATTACKED: {
            Game::FlagHurtNotify relayed(attacker);
            relayed.Send(unit);
            break;
        }
        default: {
            xEntity::eNotifyEntity carried(code, attacker);
            carried.Send(unit);
        }
    }
}

// Who in a party of two hears of an attack on the first member, and with which code.
struct PartyCase {
    const char* name;
    unsigned code;
    // Read only for NC_DAMAGED, where zero still counts as an attack and a negative amount is
    // healing.
    float amount;
    // When set, the first member is locked by a knock-back before it is told of the attack.
    bool lockedOrDead;
    size_t reactions;         // OnAttacked calls of the attacked member
    int relayedCode;          // the code its party mate hears; 0 for none
};

class BehaviourReactionsTest : public AIFixture {};

TEST_F(BehaviourReactionsTest, AttacksReachTheUnitAndItsPartyAsEachSenderMeans) {
    // The rows show three rules. An attack (68) is relayed to the party as 88, while damage (69)
    // and an attack on a protected entity (70) are relayed as 87. A lock silences 68 and 87 but
    // not 70. An alarm that was itself relayed makes the receiver react and goes no further, which
    // keeps party members from alarming each other in circles.
    const PartyCase cases[] = {
        {"attack task (68)", Behaviour::NC_ATTACKED, 0.0f, false, 1, Behaviour::NC_PARTY_MEMBER_ATTACKED},
        {"damage (69)", Behaviour::NC_DAMAGED, 5.0f, false, 1, Behaviour::NC_PARTY_MEMBER_DAMAGED},
        {"damage 0 (69)", Behaviour::NC_DAMAGED, 0.0f, false, 1, Behaviour::NC_PARTY_MEMBER_DAMAGED},
        {"healing (69)", Behaviour::NC_DAMAGED, -5.0f, false, 0, 0},
        {"protected entity (70)", Behaviour::NC_PROTECTEE_ATTACKED, 0.0f, false, 1, Behaviour::NC_PARTY_MEMBER_DAMAGED},
        {"protected entity (70) while locked", Behaviour::NC_PROTECTEE_ATTACKED, 0.0f, true, 1, Behaviour::NC_PARTY_MEMBER_DAMAGED},
        {"attack task (68) while locked", Behaviour::NC_ATTACKED, 0.0f, true, 0, 0},
        {"relayed by damage (87)", Behaviour::NC_PARTY_MEMBER_DAMAGED, 0.0f, false, 1, 0},
        {"relayed otherwise (88)", Behaviour::NC_PARTY_MEMBER_ATTACKED, 0.0f, false, 1, 0},
        {"relayed (87) while locked", Behaviour::NC_PARTY_MEMBER_DAMAGED, 0.0f, true, 0, 0},
    };
    for (const PartyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // New units and a new party in each round keep the recorded attacks of one case out of the
        // next.
        xEntity::eEntity* first = Knight();
        xEntity::eEntity* mate = Knight();
        xEntity::eEntity* enemy = Knight("blue");
        Game::AI::PartyData members;
        // The attacked unit gets rank 1 and its mate rank 0.
        for (auto [unit, rank] : {std::pair{first, 1}, std::pair{mate, 0}}) members.AddMember(unit, rank);
        Game::AI::PartsObserver::Get()->CreateParty(Game::KingdomDescriptor(eTag("red")), members);
        // Emptied after the party is formed, so that whatever is recorded from here on comes from
        // the notification below.
        Mind(mate).attackedBy.clear();
        // The lock comes after the party is created, so the unit is a full member when the attack
        // arrives.
        if (c.lockedOrDead) Mind(first).LockKnockback();

        Tell(first, c.code, enemy, c.amount);

        EXPECT_EQ(Mind(first).attackedBy.size(), c.reactions);
        if (c.reactions) {
            // back() needs a non-empty list, hence the condition.
            EXPECT_EQ(Mind(first).attackedBy.back(), enemy);
        }
        // The mate reacts to the relayed alarm itself (87/88 are not relayed again).
        EXPECT_EQ(Mind(mate).attackedBy.size(), c.relayedCode ? 1u : 0u);
    }
}

TEST_F(BehaviourReactionsTest, TheProtectedEntitysAttackerReachesADeadUnitToo) {
    xEntity::eEntity* knight = Knight();
    xEntity::eEntity* enemy = Knight("blue");
    Kill(knight);
    Tell(knight, Behaviour::NC_ATTACKED, enemy);
    // The empty list proves that death stops an ordinary attack, and it makes the single entry
    // below the work of the second notification alone.
    EXPECT_TRUE(Mind(knight).attackedBy.empty());
    Tell(knight, Behaviour::NC_PROTECTEE_ATTACKED, enemy);
    EXPECT_EQ(Mind(knight).attackedBy.size(), 1u);
}

TEST_F(BehaviourReactionsTest, AFighterIsKeptWhileTheCurrentTaskDealsWithTheAttack) {
    xEntity::eEntity* knight = Knight();
    xEntity::eEntity* enemy = Knight("blue");
    KnightBehaviour& mind = Mind(knight);
    mind.SetStrategy(Behaviour::GOLEM);
    BoldTask::interruptible = false;  // a task that may not be interrupted deals with attacks
    mind.ExecuteOrder(Game::AI::Order("WaypointBoldTask", "patrol", false));
    Tell(knight, Behaviour::NC_ATTACKED, enemy);
    // The flag is static and shared by all tasks of this type, so it is restored straight after
    // the notification, before the checks.
    BoldTask::interruptible = true;
    // The attacker is remembered although the unit did not react: attackedBy stays empty because
    // the running task takes care of the attack.
    EXPECT_EQ(mind.Fighter(), enemy);
    EXPECT_TRUE(mind.attackedBy.empty());
}

TEST_F(BehaviourReactionsTest, DeathResetsTheTaskLeavesSafetyModeAndTheParty) {
    // Both death codes must have the same effect, so the whole scene is built anew for each.
    for (unsigned code : {Behaviour::NC_DIE_AT_ONCE, Behaviour::NC_KILLED}) {
        SCOPED_TRACE(code);
        xEntity::eEntity* knight = Knight();
        KnightBehaviour& mind = Mind(knight);
        FearTask::proposes = true;
        // Safety mode is not entered under the golem strategy, so the unit has to live by itself
        // before it can flee.
        mind.SetStrategy(Behaviour::EVERYDAY);
        mind.EnterSafetyMode();
        ASSERT_TRUE(mind.IsSafetyMode());
        // Asserted so that the missing task after death is a change and not the state the unit
        // began in.
        ASSERT_STREQ(CurrentName(knight), "GoSafetyBuildingFearTask");
        // A party member does not flee (its safety mode is locked): another knight is the member.
        xEntity::eEntity* member = Knight();
        Game::AI::PartyData members;
        members.AddMember(member, 0);
        const int id = Game::AI::PartsObserver::Get()->CreateParty(Game::KingdomDescriptor(eTag("red")), members);

        // The notification is sent directly instead of calling Kill, which lets the test choose
        // the code. No attacker is given, so death must be handled without one.
        for (xEntity::eEntity* dying : {knight, member}) {
            Game::HurtNotify death(code, nullptr, 100.0f);
            death.Send(dying);
        }

        EXPECT_EQ(mind.GetCurrentTask(), nullptr);
        EXPECT_FALSE(mind.IsSafetyMode());
        // The dead unit was the party's one member, so the list the observer returns for that id
        // must now be empty.
        EXPECT_TRUE(Game::AI::PartsObserver::Get()->Members(id, Game::KingdomDescriptor(eTag("red"))).empty());
    }
}

TEST_F(BehaviourReactionsTest, SafetyModeSendsTheUnitToAShelterButNotUnderTheGolemStrategy) {
    xEntity::eEntity* knight = Knight();
    KnightBehaviour& mind = Mind(knight);
    FearTask::proposes = true;
    mind.SetStrategy(Behaviour::GOLEM);
    mind.EnterSafetyMode();
    // The same unit is refused first and accepted after the change of strategy, so the strategy
    // alone makes the difference.
    EXPECT_FALSE(mind.IsSafetyMode());

    mind.SetStrategy(Behaviour::EVERYDAY);
    mind.EnterSafetyMode();
    EXPECT_TRUE(mind.IsSafetyMode());
    EXPECT_STREQ(CurrentName(knight), "GoSafetyBuildingFearTask");
    EXPECT_EQ(FearTask::given, "safety 00 | 1 GoSafetyBuildingFearTask");
    // Flight uses the same speed mode as a fight, 1; the next test shows a unit going back to 0
    // when its fight ends.
    EXPECT_EQ(Legs(knight).speedMode, 1);

    mind.LeaveSafetyMode();
    EXPECT_FALSE(mind.IsSafetyMode());
}

TEST_F(BehaviourReactionsTest, FightsSetTheModeAndTheTargetAndThePace) {
    xEntity::eEntity* knight = Knight();
    xEntity::eEntity* enemy = Knight("blue");
    KnightBehaviour& mind = Mind(knight);
    mind.StartFight(enemy);
    EXPECT_TRUE(mind.IsAttackMode());
    EXPECT_EQ(mind.AttackTarget(), enemy);
    EXPECT_EQ(Legs(knight).speedMode, 1);
    mind.StopFight();
    EXPECT_FALSE(mind.IsAttackMode());
    EXPECT_EQ(mind.AttackTarget(), nullptr);
    EXPECT_EQ(Legs(knight).speedMode, 0);
    // The counter is read once at the end, so the 2 covers the start and the end of the fight
    // together.
    EXPECT_EQ(Legs(knight).stops, 2);
}

TEST_F(BehaviourReactionsTest, AStunDuringATaskThatMayNotBeInterruptedOnlyAddsItsReason) {
    xEntity::eEntity* knight = Knight();
    KnightBehaviour& mind = Mind(knight);
    mind.SetStrategy(Behaviour::GOLEM);
    BoldTask::interruptible = false;
    mind.ExecuteOrder(Game::AI::Order("WaypointBoldTask", "patrol", false));
    // Without this task running, the lock would have nothing to leave alone and the checks below
    // would prove nothing.
    ASSERT_STREQ(CurrentName(knight), "WaypointBoldTask");

    mind.LockStun();
    // The whole set of reasons is compared, not one bit, so any additional reason would fail the
    // test.
    EXPECT_EQ(mind.LockReasons(), unsigned(Behaviour::LOCK_STUN));
    EXPECT_STREQ(CurrentName(knight), "WaypointBoldTask") << "the task runs on";
    mind.UnlockStun();
    // Restored only after the stun is lifted, so that the first lock begins and ends during a task
    // that may not be interrupted. The second stun then meets the same task as an interruptible
    // one.
    BoldTask::interruptible = true;
    EXPECT_FALSE(mind.IsLocked());

    mind.LockStun();
    EXPECT_EQ(mind.GetCurrentTask(), nullptr) << "an interruptible task is stopped by the lock";
    // Two reasons now hold at once. Lifting the stun leaves the knock-back, and the unit is free
    // only when the last reason is gone.
    mind.LockKnockback();
    mind.UnlockStun();
    EXPECT_TRUE(mind.IsLocked()) << "the knock-back holds";
    mind.UnlockKnockback();
    EXPECT_FALSE(mind.IsLocked());
}

TEST_F(BehaviourReactionsTest, AKingdomChangeLeavesThePartyAndMakesTheUnitThinkAtOnce) {
    xEntity::eEntity* knight = Knight();
    KnightBehaviour& mind = Mind(knight);
    Game::AI::PartyData members;
    members.AddMember(knight, 1);
    const int id = Game::AI::PartsObserver::Get()->CreateParty(Game::KingdomDescriptor(eTag("red")), members);
    // The rank comes from the party's creation; asserting 1 here makes the later -1 a real change.
    ASSERT_EQ(mind.GetPartyRank(), 1);
    Game::EntityNationality::Find(knight)->SetFatherland(Game::KingdomDescriptor(eTag("blue")));
    // -1 stands for no party, in the id as in the rank.
    EXPECT_EQ(mind.GetPartyId(), -1);
    EXPECT_EQ(mind.GetPartyRank(), -1);
    EXPECT_TRUE(Game::AI::PartsObserver::Get()->Members(id, Game::KingdomDescriptor(eTag("red"))).empty());
}

TEST_F(BehaviourReactionsTest, ADissolvedPartyFreesItsMembersOnly) {
    xEntity::eEntity* knight = Knight();
    KnightBehaviour& mind = Mind(knight);
    // The id and rank are set by hand and no party is created, so only the event can clear them.
    // Rank 0 is a valid rank, distinct from the -1 expected at the end.
    mind.SetPartyId(4);
    mind.SetPartyRank(0);
    // The event reaches the behaviour only while its handler is switched on.
    mind.SetHandler(Behaviour::EV_PARTY_DISSOLVED, true);
    // Party 5 is not the unit's own, so its end must change nothing; the same event for party 4
    // frees the unit.
    eEvent(Behaviour::EV_PARTY_DISSOLVED, new Game::AI::PartyEventData(5)).Send();
    EXPECT_EQ(mind.GetPartyId(), 4);
    eEvent(Behaviour::EV_PARTY_DISSOLVED, new Game::AI::PartyEventData(4)).Send();
    EXPECT_EQ(mind.GetPartyId(), -1);
    EXPECT_EQ(mind.GetPartyRank(), -1);
}

// A hurt hero low enough to drink ("zqHealth_MinPercent", 30 % by default) drinks the health
// potion it carries instead of calling for help; healing runs the same check.
TEST_F(BehaviourReactionsTest, AHurtHeroDrinksItsHealthPotionWhenLowEnough) {
    // With a maximum of 100 the health values below can be read as percentages and set directly
    // against the 30 % threshold.
    Define("squire", R"({extenders {"entitynationality"} {"entityclasses" "unit" "hero"} {"health" {value_new {max 100.0}}}
                        {"ideath.testdeath"} {"behaviour.knightbehaviour"} {"mover.testmover"} {"zqinventory"}})");
    // The potion restores 50, so 20 becomes 70 and the potion is used up; at 50 the unit is above
    // 30 % and keeps it. The amount only triggers the check and is not taken from the health:
    // without a potion, 20 stays 20 after a notification of 5.
    const struct {
        const char* name;
        float health;
        float amount;
        bool potion;
        float healthAfter;
        int potionsAfter;
    } cases[] = {
        {"low, with a potion", 20.0f, 5.0f, true, 70.0f, 0},
        {"low, healed, with a potion", 20.0f, -5.0f, true, 70.0f, 0},
        {"hurt but above the drinking threshold", 50.0f, 5.0f, true, 50.0f, 1},
        {"low, without a potion", 20.0f, 5.0f, false, 20.0f, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        xEntity::eEntity* squire = Spawn("squire");
        Game::EntityNationality::Find(squire)->SetFatherland(Game::KingdomDescriptor(eTag("red")));
        Game::ZQInventory& inventory = *Game::ZQInventory::FromEntity(squire);
        if (c.potion) {
            auto potion = std::make_unique<Game::HealthPotion>();
            potion->SetEffect(50.0f);
            // Ownership passes to the inventory, and the local pointer is empty afterwards.
            inventory.AddItem(std::move(potion));
        }
        Game::Health& health = *Game::FindExtender<Game::Health>(squire);
        // Set before the notification, since the drinking check reads the health at that moment.
        health.SetValue(c.health);
        Tell(squire, Behaviour::NC_DAMAGED, Knight("blue"), c.amount);
        EXPECT_FLOAT_EQ(health.GetValue(), c.healthAfter);
        EXPECT_EQ(inventory.Count(Game::InventoryItem::CONSUMABLES), c.potionsAfter);
    }
}

}  // namespace
}  // namespace AITest
