// The heroes' tasks made by name with their keys, and the three reward quests: whose flags are
// candidates, the attack quest's order, its fights with an attacker and its heal before the
// flagged target, the withdrawn reward (while walking, and in
// a fight against an armed or a harmless target), the explore quest's reach and misses and its
// walk resumed after a fight, and the protect quest's radii and its end when the order goes.
#include <gtest/gtest.h>

#include "Game/AI/Tasks/HeroTasksFixture.h"
#include "Game/AI/Tasks/OrderSuccesses.h"
#include "Game/AI/Tasks/Quest/AttackQuest.h"
#include "Game/AI/Tasks/Quest/ExploreQuest.h"
#include "Game/AI/Tasks/Quest/ProtectQuest.h"
#include "Game/AI/Task/TaskRegistry.h"
#include "Game/AI/Tasks/HuntingTask/HuntingTask.h"
#include "Game/AI/Tasks/ProtectEntityTask/CastingTask.h"
#include "Game/AI/Tasks/SearchAdventureTask/SearchAdventureTask.h"
#include "Game/AI/Tasks/TheftTask/TheftTask.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/Flags/ExploreFlag.h"
#include "Game/Flags/Order.h"
#include "engine/entity/Delete.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "support/SdlRoundTrip.h"

namespace HeroTasksTest {
namespace {

using namespace Game::AI;
using Game::Flags::KIND_ATTACK;
using Game::Flags::KIND_PROTECT;

// Finds the attack order that a kingdom has placed on the target, or null if it has none there.
// The target must carry an order flag, as the flag is used without a check. Callers look the order
// up afresh each time instead of keeping the pointer, because orders come and go during a test.
const Game::Flags::Order* AttackOrderOf(const xEntity::eEntity* target, const char* kingdom) {
    for (const Game::Flags::Order& order : Game::Flags::FindOrderFlag(target)->AttackOrders())
        if (order.info.descriptor.GetName() == eTag(kingdom)) return &order;
    return nullptr;
}

TEST_F(HeroTasks, QuestCandidatesAreTheFlagsOfTheHerosKingdomWithAnOrderOfTheQuestsKind) {
    // Each unit here differs from a valid candidate in one point: a foreign kingdom's order, an
    // order of the other kind, or a locked unit. A wrong list therefore tells which rule failed.
    xEntity::eEntity* hero = Make("sentry", "red");
    xEntity::eEntity* wanted = Make("brute", "blue", Vec3(10.0f, 0.0f, 0.0f));
    xEntity::eEntity* foreign = Make("brute", "blue", Vec3(12.0f, 0.0f, 0.0f));
    xEntity::eEntity* guarded = Make("archer", "red", Vec3(14.0f, 0.0f, 0.0f));
    xEntity::eEntity* hidden = Make("brute", "blue", Vec3(16.0f, 0.0f, 0.0f));
    xEntity::eEntity* house = Place("house", "red", Vec3(18.0f, 0.0f, 0.0f));
    Reward("red", wanted, KIND_ATTACK);
    Reward("green", foreign, KIND_ATTACK);
    Reward("red", guarded, KIND_PROTECT);
    Reward("red", hidden, KIND_ATTACK);
    Reward("red", house, KIND_PROTECT);
    // The lock comes after the reward, so the hidden brute does carry a red attack order and is
    // left out because of the lock.
    Game::Unit::FromEntity(hidden)->LockInteract();
    Reward("red", hero, KIND_PROTECT);  // the hero itself never

    struct Case {
        Task* quest;
        Task::CandidateList expected;
    };
    auto attack = TaskOf<AttackQuest>(hero);
    auto protect = TaskOf<ProtectQuest>(hero);
    // Whole lists are compared, so a surplus candidate fails as much as a missing one. The protect
    // quest takes units and buildings alike.
    for (const Case& c : {Case{attack.get(), {wanted}}, Case{protect.get(), {guarded, house}}}) {
        SCOPED_TRACE(c.quest->GetTypeName());
        Task::CandidateList candidates;
        c.quest->CollectCandidates(nullptr, candidates);
        EXPECT_EQ(candidates, c.expected);
    }
    std::unique_ptr<Success> proposal = attack->Propose(nullptr);
    ASSERT_NE(proposal, nullptr);
    EXPECT_EQ(proposal->taskId, "AttackQuest");
    EXPECT_EQ(dynamic_cast<AttackEntitySuccess&>(*proposal).target.Get(), wanted);
    // The switch is shared by all movers, so it is thrown after the attack quest has made its
    // proposal. The protect quest still has its two candidates but can reach neither.
    AttackTest::PathMover::pathExists = false;
    EXPECT_EQ(protect->Propose(nullptr), nullptr) << "no way there, no proposal";
}

TEST_F(HeroTasks, AnAttackQuestJoinsTheOrderAndEndsWhenTheRewardIsWithdrawnWhileTheHeroWalks) {
    xEntity::eEntity* hero = Make("sentry", "red");
    // At 40 the monster is out of reach, so the quest begins with a walk. The withdrawal at the
    // end depends on this: during a fight with an armed target it would not end the quest at once.
    xEntity::eEntity* monster = Make("brute", "blue", Vec3(40.0f, 0.0f, 0.0f));
    Reward("red", monster, KIND_ATTACK);
    auto quest = TaskOf<AttackQuest>(hero);
    // The proposal is kept for the whole test, as the quest is started from it a second time
    // further down.
    std::unique_ptr<Success> proposal = StartProposed(*quest);
    ASSERT_NE(proposal, nullptr);
    EXPECT_TRUE(AttackOrderOf(monster, "red")->heroes.Contains(hero));
    ASSERT_EQ(quest->GetCurrentTask(), &quest->Attack());
    EXPECT_EQ(quest->Attack().Target(), monster);
    EXPECT_TRUE(quest->Attack().Params().isInfinity);
    // One step of the world lets the attacker find its target out of reach; the Update after it
    // then turns the attack into a pursuit.
    Quant();
    EXPECT_EQ(quest->Update(), TASK_WORKING);
    EXPECT_EQ(quest->Attack().GetCurrentTask(), &quest->Attack().Pursuit()) << "walking there";

    // Stopping takes the hero off the order while the order itself stays. The same quest object
    // can therefore join again with the old proposal.
    quest->Deactivate();
    EXPECT_FALSE(AttackOrderOf(monster, "red")->heroes.Contains(hero)) << "a stopped quest leaves the order";
    quest->SetParams(nullptr, proposal.get());
    quest->Activate();
    Quant();
    EXPECT_EQ(quest->Update(), TASK_WORKING);
    Withdraw("red", monster);
    EXPECT_EQ(quest->Update(), TASK_DONE) << "withdrawn while walking: done at the next step";
}

TEST_F(HeroTasks, AWithdrawnAttackQuestFinishesAFightAgainstAnArmedTargetOnly) {
    struct Case {
        // The two rows differ in whether the target can fight back. Against the brute the hero
        // stays in the fight although the reward is gone; the healer is harmless and is let go at
        // once.
        const char* target;
        TaskStatus afterWithdrawal;
    } cases[] = {{"brute", TASK_WORKING}, {"healer", TASK_DONE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        xEntity::eEntity* hero = Make("sentry", "red");
        // At 8 the target is near enough to be attacked without a walk, which the status check
        // after the first step confirms before the reward is withdrawn.
        xEntity::eEntity* monster = Make(c.target, "blue", Vec3(8.0f, 0.0f, 0.0f));
        Reward("red", monster, KIND_ATTACK);
        auto quest = TaskOf<AttackQuest>(hero);
        std::unique_ptr<Success> proposal = StartProposed(*quest);
        ASSERT_NE(proposal, nullptr);
        Quant();
        ASSERT_EQ(AttackerOf(hero).GetStatus(), Game::Attacker::Attacking);
        EXPECT_EQ(quest->Update(), TASK_WORKING);
        ASSERT_TRUE(quest->Attack().IsAttacking());
        Withdraw("red", monster);
        EXPECT_EQ(quest->Update(), c.afterWithdrawal);
        // The quest is ended before its hero dies, and the hero is gone before the next row makes
        // its own.
        quest->Deactivate();
        Kill(hero);
    }
}

TEST_F(HeroTasks, AnAttackQuestFightsItsAttackerHealsACompanionThenReturnsToTheFlaggedTarget) {
    // The paladin both fights and heals. The flagged healer stands far off at 25, the raider close
    // at 3 and the companion at 4, so each change of sub-task below comes from the events and not
    // from a lack of reach.
    xEntity::eEntity* hero = Make("paladin", "red");
    xEntity::eEntity* monster = Make("healer", "blue", Vec3(25.0f, 0.0f, 0.0f));
    xEntity::eEntity* raider = Make("brute", "blue", Vec3(3.0f, 0.0f, 0.0f));
    xEntity::eEntity* companion = Make("brute", "red", Vec3(0.0f, 4.0f, 0.0f));
    Reward("red", monster, KIND_ATTACK);
    auto quest = TaskOf<AttackQuest>(hero);
    std::unique_ptr<Success> proposal = StartProposed(*quest);
    ASSERT_NE(proposal, nullptr);
    Quant();
    EXPECT_EQ(quest->Update(), TASK_WORKING);

    // True means that the quest has taken the attack on itself. It does so by pointing its own
    // attack sub-task at the raider.
    EXPECT_TRUE(quest->HandleAttack(raider)) << "the behaviour never takes over";
    ASSERT_EQ(quest->GetCurrentTask(), &quest->Attack());
    EXPECT_EQ(quest->Attack().Target(), raider) << "a harmless flagged target gives way to an armed attacker";

    // The companion is hurt and seen before the raider falls. When the fight is over, the quest
    // thus has a choice between healing and returning to the flag, and healing must win.
    Game::FindExtender<Game::Health>(companion)->SetValue(50.0f);
    LookAround(hero);
    Kill(raider);
    Quant();
    EXPECT_EQ(quest->Update(), TASK_WORKING);
    ASSERT_EQ(quest->GetCurrentTask(), &quest->Heal()) << "the wounded companion first";
    EXPECT_EQ(quest->Heal().Target(), companion);

    // With the companion whole, the heal ends in the next Update, and in the same Update the quest
    // moves on to the attack.
    Game::FindExtender<Game::Health>(companion)->SetValue(100.0f);
    Quant();
    EXPECT_EQ(quest->Update(), TASK_WORKING);
    ASSERT_EQ(quest->GetCurrentTask(), &quest->Attack()) << "then the flagged target again, without a new proposal";
    EXPECT_EQ(quest->Attack().Target(), monster);
    // The quest keeps the flagged target apart from the target of its attack sub-task, which was
    // the raider in between. That is how it finds its way back.
    EXPECT_EQ(quest->Target(), monster);
}

TEST_F(HeroTasks, AnAttackQuestSavedWithItsFightLoadsItBackAndOneSavedWithoutASubTaskEndsDone) {
    xEntity::eEntity* hero = Make("sentry", "red");
    xEntity::eEntity* monster = Make("brute", "blue", Vec3(40.0f, 0.0f, 0.0f));
    Reward("red", monster, KIND_ATTACK);
    auto quest = TaskOf<AttackQuest>(hero);
    // The returned proposal is destroyed at the end of this statement, so the quest has to go on
    // from what it took over when it was started.
    ASSERT_NE(StartProposed(*quest), nullptr);
    Quant();
    quest->Update();
    auto loaded = TaskOf<AttackQuest>(hero);
    // The loaded quest must take up both the running sub-task and the flagged target, which are
    // saved separately.
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(*quest, *loaded));
    EXPECT_EQ(loaded->GetCurrentTask(), &loaded->Attack());
    EXPECT_EQ(loaded->Target(), monster);

    // The save is written by hand: an active, working quest with a target but no sub-task. The
    // first Update ends it, so such a save does not leave a hero busy with nothing to do.
    auto bare = TaskOf<AttackQuest>(hero);
    auto reader = xIo::xSdl::eReader::FromText("{base {active} {status \"working\"}} {target " + HexId(monster) + "}", "q.sav");
    bare->Load(reader);
    EXPECT_EQ(bare->Update(), TASK_DONE) << "no sub-task after a load: nothing left to do";
}

TEST_F(HeroTasks, AnExploreQuestExploresWithinTwiceTheActivationRadiusAndFromTheThirdMissOn) {
    const float r = Game::Flags::ExploreFlag::ActivationRadius();
    xEntity::eEntity* hero = Make("collector", "red");
    auto quest = TaskOf<ExploreQuest>(hero);
    // Each walk ends (the mover reports the destination reached) with the hero that far from its flag.
    const auto walk = [&](float distance) {
        xEntity::eEntity* flag = ExploreFlagAt("red", Vec3(100.0f, 0.0f, 0.0f));
        std::unique_ptr<Success> proposal = quest->Propose(nullptr);
        EXPECT_NE(proposal, nullptr);
        EXPECT_EQ(proposal->taskId, "ExploreQuest");
        quest->SetParams(nullptr, proposal.get());
        quest->Activate();
        EXPECT_TRUE(Game::Flags::FindExploreFlag(flag)->TheOrder().heroes.Contains(hero));
        // The hero is set down short of the flag at 100. A distance of 30, for example, puts it at
        // 70, on the line to the flag.
        MoveTo(hero, 100.0f - distance, 0.0f);
        Legs(hero).state = 0x10;
        quest->Update();
        // Read before the quest is stopped, so the answer reflects the arrival alone.
        const bool explored = Game::Flags::FindExploreFlag(flag)->IsActivated();
        quest->Deactivate();
        // Cleared, or the next walk would count as finished before it began.
        Legs(hero).state = 0;
        if (!explored) xEntity::Delete(flag);  // the next walk goes to a new flag
        Quant(2);
        return explored;
    };
    // Twice the radius is still a hit, 2.01 times is the first miss. At 3 radii the second miss
    // leaves the flag alone, yet the third, from the same distance, explores it. The fourth does
    // so even from 5 radii, so the count is not reset by a success.
    struct Case {
        float distance;
        bool explored;
        int count;
    } cases[] = {{1.5f * r, true, 0}, {2.0f * r, true, 0}, {2.01f * r, false, 1}, {3.0f * r, false, 2},
                 {3.0f * r, true, 3}, {5.0f * r, true, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        EXPECT_EQ(walk(c.distance), c.explored);
        EXPECT_EQ(quest->Count(), c.count) << "misses count over the task's life";
    }
    EXPECT_GT(Purse(hero), 0.0f) << "the explorer is paid";
}

TEST_F(HeroTasks, AnExploreQuestsSavedMissCountBelowZeroIsRefused) {
    // With a count below 0 the hero would miss that many more times before the quest gave up.
    xEntity::eEntity* hero = Make("collector", "red");
    // A count of 0 is the lowest accepted and the largest int is read unchanged. Since no valid
    // count is negative, -1 can mark the refused rows without being mistaken for a value.
    struct Case {
        const char* count;
        int read;  // -1: refused
    } cases[] = {{"0", 0}, {"2", 2}, {"2147483647", 2147483647}, {"-1", -1}, {"-2147483648", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        auto quest = TaskOf<ExploreQuest>(hero);
        auto reader = xIo::xSdl::eReader::FromText(std::string("{base {active} {status \"working\"}} {count ") + c.count + "}", "q.sav");
        // A refused count has to throw while loading, before the quest could run with it.
        if (c.read < 0) {
            EXPECT_THROW(quest->Load(reader), xIo::xSdl::EFormat);
        } else {
            quest->Load(reader);
            EXPECT_EQ(quest->Count(), c.read);
        }
    }
}

TEST_F(HeroTasks, AnExploreQuestResumesItsWalkToTheFlagAfterFightingAnAttacker) {
    xEntity::eEntity* hero = Make("collector", "red");
    xEntity::eEntity* flag = ExploreFlagAt("red", Vec3(100.0f, 0.0f, 0.0f));
    // The blue flag is half as far away as the red one, so choosing by distance alone would pick
    // it.
    ExploreFlagAt("blue", Vec3(50.0f, 0.0f, 0.0f));
    auto quest = TaskOf<ExploreQuest>(hero);
    Task::CandidateList candidates;
    quest->CollectCandidates(nullptr, candidates);
    EXPECT_EQ(candidates, Task::CandidateList{flag}) << "another kingdom's flag is no candidate";
    ASSERT_NE(StartProposed(*quest), nullptr);
    // The walk has begun before the raider strikes, so the fight interrupts it and does not merely
    // come first.
    EXPECT_EQ(quest->Update(), TASK_WORKING);
    xEntity::eEntity* raider = Make("brute", "blue", Vec3(4.0f, 0.0f, 0.0f));
    EXPECT_TRUE(quest->HandleAttack(raider));
    ASSERT_EQ(quest->GetCurrentTask(), &quest->Attack());
    // With the attacker dead, the next Update brings the pursuit back without a new proposal.
    Kill(raider);
    Quant();
    EXPECT_EQ(quest->Update(), TASK_WORKING);
    ASSERT_EQ(quest->GetCurrentTask(), &quest->Pursuit());
    EXPECT_EQ(quest->Pursuit().Target(), flag);
    // The walk aims for one activation radius, while an arrival within two still counts. The hero
    // thus has a margin of a full radius when it stops short.
    EXPECT_EQ(quest->Pursuit().Info().distance, Game::Flags::ExploreFlag::ActivationRadius());
}

TEST_F(HeroTasks, AProtectQuestGuardsWithinRadiiByTheTargetsKindAndEndsWhenTheOrderGoes) {
    struct Case {
        // The radii depend on whether the ward is a building. In both rows the inner one is 85
        // percent of the outer: 0.85 * 30 = 25.5 and 0.85 * 20 = 17.
        const char* kind;
        bool building;
        float inner;
        float outer;
    } cases[] = {{"house", true, 25.5f, 30.0f}, {"archer", false, 17.0f, 20.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        xEntity::eEntity* hero = Make("sentry", "red");
        xEntity::eEntity* ward = c.building ? Place(c.kind, "red", Vec3(10.0f, 0.0f, 0.0f)) : Make(c.kind, "red", Vec3(10.0f, 0.0f, 0.0f));
        Reward("red", ward, KIND_PROTECT);
        auto quest = TaskOf<ProtectQuest>(hero);
        const ProtectEntitySuccess proposal(1.0f, "ProtectQuest", ward);
        // The radii are settled here from the ward in the proposal, before the quest is activated,
        // and can be read straight away.
        quest->SetParams(nullptr, &proposal);
        EXPECT_FLOAT_EQ(quest->Protection().Params().internalRadius, c.inner);
        EXPECT_FLOAT_EQ(quest->Protection().Params().externalRadius, c.outer);
        quest->Activate();
        ASSERT_EQ(quest->GetCurrentTask(), &quest->Protection());
        EXPECT_EQ(quest->Update(), TASK_WORKING);
        // The ward is alive and unthreatened, so the loss of the order is the one reason left for
        // the quest to end.
        Withdraw("red", ward);
        EXPECT_EQ(quest->Update(), TASK_DONE);
        quest->Deactivate();
        Kill(hero);
    }
}

}  // namespace
}  // namespace HeroTasksTest

namespace HeroTasksTest {
namespace {

using namespace Game::AI;

TEST_F(HeroTasks, TheHeroesTasksAreMadeByNameWithTheirKeys) {
    // The id is tied to each class's own constant, so a name registered for the wrong class shows
    // up. The image key is listed row by row because it does not follow from the name in all of
    // them.
    const struct {
        const char* name;
        const char* id;
        const char* image;
    } rows[] = {{"CollectLootTask", CollectLootTask::TYPE_NAME, "IMG_CollectLootTask"},
                {"TheftTask", TheftTask::TYPE_NAME, "IMG_TheftTask"},
                {"ProtectEntityTask", ProtectEntityTask::TYPE_NAME, ""},
                {"CastingTask", CastingTask::TYPE_NAME, "IMG_CastingTask"},
                {"SearchAdventureTask", SearchAdventureTask::TYPE_NAME, "IMG_SearchAdventureTask"},
                {"HuntingTask", HuntingTask::TYPE_NAME, ""},
                {"AttackQuest", AttackQuest::TYPE_NAME, "IMG_AttackQuest"},
                {"ExploreQuest", ExploreQuest::TYPE_NAME, "IMG_ExploreQuest"},
                {"ProtectQuest", ProtectQuest::TYPE_NAME, "IMG_ProtectQuest"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(TaskRegistry::GetIdByName(row.name), row.id);
        // Made from the name alone, with no unit attached, so the keys must be available on a task
        // that has not been initialised.
        std::unique_ptr<Task> made = TaskRegistry::CreateTask(row.name);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetId(), row.id);
        EXPECT_EQ(made->GetTypeName(), std::string(row.name));
        // The text key does follow from the name: TheftTask gives #ai_TheftTask.
        EXPECT_EQ(made->GetTextKey(), std::string("#ai_") + row.name);
        EXPECT_EQ(made->GetImageKey(), row.image);
        // A copy has to keep the id, or it would no longer be known as the same kind of task.
        EXPECT_EQ(made->Clone()->GetId(), row.id);
    }
}

}  // namespace
}  // namespace HeroTasksTest
