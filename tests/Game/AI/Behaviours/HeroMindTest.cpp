// A hero's choices: the home check before everything, a health potion that keeps it from the
// healer only at work, the bidding of its seven tasks with ties to the earlier, the fall-backs,
// and the madness of a crazy factor. The hero's tasks are recording stand-ins here.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Game/AI/AIFixture.h"
#include "Game/AI/Behaviours/HeroBehaviour.h"
#include "Game/AI/Parts/PartsObserver.h"
#include "Game/AI/Task/TaskRegistry.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/AI/Tasks/RandomWalkTask.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/InventoryItems/Bottle/HealthPotion.h"
#include "Game/RPG/ZQInventory.h"
#include "Game/Units/Unit.h"
#include "engine/core/ConsoleCapture.h"

namespace AITest {
namespace {

using Game::AI::HeroBehaviour;

// A stand-in that proposes (with its score) only while told to.
template <const char* NAME>
class ScoredTask : public Game::AI::Task {
public:
    // The name is the template argument, so one class body gives a separate task type per name,
    // each with its own static switch and score.
    static constexpr const char* TYPE_NAME = NAME;
    static constexpr const char* CLASS_NAME = NAME;
    // A clone needs nothing copied: what a test sets is static and shared by all instances of the
    // type.
    std::unique_ptr<Task> Clone() const override { return std::make_unique<ScoredTask>(); }
    const char* GetId() const override { return TYPE_NAME; }
    const char* GetTypeName() const override { return TYPE_NAME; }
    void OnStart() override { SetStatus(Game::AI::TASK_WORKING); }
    Game::AI::TaskStatus Update() override { return GetStatus(); }
    bool RequiresPositiveScore() const override { return false; }
    // The owner itself serves as the candidate, which is enough to make the list non-empty. While
    // the switch is off nothing is added.
    void CollectCandidates(const Game::AI::StaticParams*, CandidateList& candidates) override {
        if (proposes) candidates.push_back(GetOwner());
    }
    std::unique_ptr<Game::AI::Success> MakeProposal(Game::AI::PathsFinder&, float, xEntity::eEntity*) override {
        return std::make_unique<Game::AI::Success>(score, TYPE_NAME);
    }
    // Static, so a test can set them through the type before any hero or task exists. They outlast
    // the test, which is why Register puts them back.
    static inline bool proposes = false;
    static inline float score = 1.0f;
};

constexpr char PAY_DUTY[] = "PayDutyTask";
constexpr char HEAL[] = "HealEntityTask";
constexpr char BUFF[] = "BuffEntityTask";
constexpr char TREATMENT[] = "UndergoTreatmentTask";
constexpr char PURCHASE[] = "PurchaseTask";
constexpr char SEARCH[] = "SearchAdventureTask";
constexpr char ATTACK_QUEST[] = "AttackQuest";
constexpr char PROTECT_QUEST[] = "ProtectQuest";
constexpr char EXPLORE_QUEST[] = "ExploreQuest";
constexpr char THEFT[] = "TheftTask";
constexpr char CASTING[] = "CastingTask";
constexpr char COLLECT[] = "CollectLootTask";

using PayDuty = ScoredTask<PAY_DUTY>;
using Heal = ScoredTask<HEAL>;
using Buff = ScoredTask<BUFF>;
using Treatment = ScoredTask<TREATMENT>;
using Purchase = ScoredTask<PURCHASE>;
using Search = ScoredTask<SEARCH>;
using AttackQuest = ScoredTask<ATTACK_QUEST>;
using ProtectQuest = ScoredTask<PROTECT_QUEST>;
using ExploreQuest = ScoredTask<EXPLORE_QUEST>;
using Theft = ScoredTask<THEFT>;
using Casting = ScoredTask<CASTING>;
using Collect = ScoredTask<COLLECT>;

template <class... T>
struct Standins {
    static void Register() {
        (Unregister(T::TYPE_NAME), ...);
        (Game::AI::TaskRegistry::RegisterTask<T>(), ...);
        ((T::proposes = false, T::score = 1.0f), ...);
    }
    // The check lets the first registration of a name go through the same path as a repeated one.
    static void Unregister(const char* name) {
        if (Game::AI::TaskRegistry::IsRegistered(name)) Game::AI::TaskRegistry::Unregister(name);
    }
};
using AllStandins = Standins<PayDuty, Heal, Buff, Treatment, Purchase, Search, AttackQuest, ProtectQuest, ExploreQuest, Theft, Casting, Collect>;

class HeroMindTest : public AIFixture {
protected:
    void SetUp() override {
        AIFixture::SetUp();
        AllStandins::Register();
        WorldModelTest::NotifyLog::Codes() = {Game::AI::Behaviour::NC_LEAVE_GAME};
        Utility::RegisterEntityExtender<HeroBehaviour>();
        Define("mind", R"({extenders {"entitynationality"} {"entityclasses" "unit" "hero"} {"health" {value_new {max 100.0} {current 100.0}}}
                          {"ideath.testdeath"} {"behaviour.herobehaviour"} {"mover.testmover"} {"unit"} {"zqinventory"} {"notify_log"}
                          {"attacker"} {"actionmanager" {actions {action {name "strike"}}}}})");
        Define("lodge", R"({extenders {"building"} {"entitynationality"} {"ideath.testdeath"} {"entityclasses" "building"}})");
        lodge = Spawn("lodge");
        // The lodge belongs to the same kingdom as the heroes that will be housed in it.
        Game::EntityNationality::Find(lodge)->SetFatherland(Game::KingdomDescriptor(eTag("red")));
    }
    void TearDown() override {
        // The code list is static and would otherwise carry over into later tests that use the
        // log.
        WorldModelTest::NotifyLog::Codes().clear();
        AIFixture::TearDown();
    }
    // A hero of red; with a home unless told otherwise.
    xEntity::eEntity* Hero(bool housed = true) {
        xEntity::eEntity* hero = Spawn("mind");
        Game::EntityNationality::Find(hero)->SetFatherland(Game::KingdomDescriptor(eTag("red")));
        if (housed) {
            // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot
            // be used in a function that returns one.
            EXPECT_TRUE(Game::Unit::SetOwnerBuilding(hero, lodge));
        }
        return hero;
    }
    // Only for entities spawned from "mind": the result is cast without a check and dereferenced.
    static HeroBehaviour& Of(xEntity::eEntity* hero) { return *static_cast<HeroBehaviour*>(Game::AI::Behaviour::Find(hero)); }
    // An empty string stands for no task, so tests can compare names without handling null.
    static std::string Current(xEntity::eEntity* hero) {
        const Game::AI::Task* task = Of(hero).GetCurrentTask();
        return task ? task->GetTypeName() : "";
    }
    static std::vector<unsigned> Heard(xEntity::eEntity* hero) { return Game::FindExtender<WorldModelTest::NotifyLog>(hero)->codes; }

    xEntity::eEntity* lodge = nullptr;
};

// Two homeless heroes meet the same check. The first has nowhere to go and is told to leave the
// game; the second, made once the safety task proposes, starts that task and hears nothing. One
// goes through the work choice and the other through the relaxation choice, so both are covered.
TEST_F(HeroMindTest, AHomelessHeroLeavesItsPartyThenHeadsForACastleOrLeavesTheGame) {
    xEntity::eEntity* stray = Hero(false);
    xEntity::eEntity* friendOf = Hero();
    Game::AI::PartyData picks;
    picks.AddMember(stray, 0);
    picks.AddMember(friendOf, 1);
    Game::AI::PartsObserver& parts = *Game::AI::PartsObserver::Get();
    const int id = parts.CreateParty(Game::KingdomDescriptor(eTag("red")), picks);
    // Three tasks would gladly take the hero, so an empty current task shows that the bidding was
    // never reached.
    for (auto* task : {&PayDuty::proposes, &AttackQuest::proposes, &Search::proposes}) *task = true;
    Of(stray).ChooseWorkTask(nullptr);
    EXPECT_EQ(Current(stray), "") << "the choice ends at the home check";
    EXPECT_EQ(Heard(stray), (std::vector<unsigned>{Game::AI::Behaviour::NC_LEAVE_GAME}));
    // The party itself survives; only the homeless member is gone, and its friend keeps its place.
    const auto members = parts.Members(id, Game::KingdomDescriptor(eTag("red")));
    ASSERT_EQ(members.size(), 1u);
    EXPECT_EQ(members[0].first, friendOf);

    SafetyTask::proposes = true;
    xEntity::eEntity* wanderer = Hero(false);
    Of(wanderer).ChooseRelaxationTask(nullptr);
    EXPECT_EQ(Current(wanderer), GO_SAFETY);
    EXPECT_EQ(SafetyTask::given.substr(0, 9), "safety 10") << "to a castle: " << SafetyTask::given;
    EXPECT_TRUE(Heard(wanderer).empty());
}

// Treatment proposes throughout, so the potion and the kind of choice are what vary. With a
// potion, work falls through to the search and rest goes to treatment; without one, work goes to
// treatment too.
TEST_F(HeroMindTest, AHealthPotionKeepsTheHeroFromTreatmentAtWorkOnly) {
    xEntity::eEntity* hero = Hero();
    Treatment::proposes = true;
    auto potion = std::make_unique<Game::HealthPotion>();
    Game::ZQInventory::FromEntity(hero)->AddItem(std::move(potion));
    Of(hero).ChooseWorkTask(nullptr);
    EXPECT_EQ(Current(hero), SEARCH);
    Of(hero).ChooseRelaxationTask(nullptr);
    EXPECT_EQ(Current(hero), TREATMENT);
    xEntity::eEntity* without = Hero();
    Of(without).ChooseWorkTask(nullptr);
    EXPECT_EQ(Current(without), TREATMENT);
}

// The order of the tasks shows only in ties. Casting and collecting at 5 each give casting, while
// exploring at 5.5 beats protecting at 5 although it comes later.
TEST_F(HeroMindTest, TheBiddingTakesTheStrictlyBestAndTiesGoToTheEarlierTask) {
    struct Case {
        const char* name;
        // The address of a type's static score identifies the task, so a row names the bidder and
        // its value in one pair.
        std::vector<std::pair<float*, float>> bids;  // score of each proposing task
        std::string winner;
    } cases[] = {
        {"all equal", {{&AttackQuest::score, 1}, {&ProtectQuest::score, 1}, {&ExploreQuest::score, 1}, {&Theft::score, 1},
                       {&Casting::score, 1}, {&Collect::score, 1}}, ATTACK_QUEST},
        {"later equal to earlier", {{&Casting::score, 5}, {&Collect::score, 5}}, CASTING},
        {"later strictly higher", {{&ProtectQuest::score, 5}, {&ExploreQuest::score, 5.5f}}, EXPLORE_QUEST},
        {"theft before casting", {{&Theft::score, 2}, {&Casting::score, 2}, {&Collect::score, 1}}, THEFT},
    };
    // This array and `scores` below must list the tasks in the same order, since the loop pairs
    // them by index.
    bool* const proposing[] = {&AttackQuest::proposes, &ProtectQuest::proposes, &ExploreQuest::proposes, &Theft::proposes,
                               &Casting::proposes, &Collect::proposes};
    float* const scores[] = {&AttackQuest::score, &ProtectQuest::score, &ExploreQuest::score, &Theft::score, &Casting::score, &Collect::score};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All six switches are rewritten for each case. A score left from an earlier case does no
        // harm, because a task that is switched off makes no proposal.
        for (std::size_t i = 0; i < std::size(proposing); ++i) {
            const auto bid = std::find_if(c.bids.begin(), c.bids.end(), [&](const auto& b) { return b.first == scores[i]; });
            *proposing[i] = bid != c.bids.end();
            if (bid != c.bids.end()) {
                *scores[i] = bid->second;
            }
        }
        // A new hero per case starts without a current task, so the winner owes nothing to the
        // case before.
        xEntity::eEntity* hero = Hero();
        Of(hero).ChooseWorkTask(nullptr);
        EXPECT_EQ(Current(hero), c.winner);
    }
}

TEST_F(HeroMindTest, WithNothingProposedWorkSearchesAndRestWalksTenToFifteen) {
    xEntity::eEntity* hero = Hero();
    Of(hero).ChooseWorkTask(nullptr);
    EXPECT_EQ(Current(hero), SEARCH);
    Of(hero).ChooseRelaxationTask(nullptr);
    ASSERT_EQ(Current(hero), Game::AI::RandomWalkTask::TYPE_NAME);
    const auto* walk = Game::AI::TaskCast<Game::AI::RandomWalkTask>(Of(hero).GetCurrentTask());
    ASSERT_NE(walk, nullptr);
    EXPECT_FLOAT_EQ(walk->MinDistance(), 10.0f);
    EXPECT_FLOAT_EQ(walk->MaxDistance(), 15.0f);
}

// The attack task proposes for both heroes, so only the factor separates them. The sane one must
// be checked first, because the recorded text is static and the mad one overwrites it.
TEST_F(HeroMindTest, ACrazyHeroAttacksUnprovokedAndSaysSo) {
    AttackTask::proposes = true;
    xEntity::eEntity* sane = Hero();
    Of(sane).ChooseWorkTask(nullptr);
    EXPECT_EQ(AttackTask::given.find("attack 11"), std::string::npos) << "the default -1 never runs amok: " << AttackTask::given;
    xEntity::eEntity* mad = Hero();
    Of(mad).SetCrazyFactor(1.0f);
    // The capture begins after both heroes are made and the sane one has chosen, so the exact
    // comparison below covers only the mad hero's single line.
    xConsole::eCapture console;
    Of(mad).ChooseWorkTask(nullptr);
    EXPECT_EQ(Current(mad), ATTACK);
    EXPECT_EQ(AttackTask::given.substr(0, 9), "attack 11");
    EXPECT_EQ(console.Lines(), (std::vector<string>{"Crazy hero \"" + string(xEntity::Name(mad)) + "\" id " + std::to_string(mad->ActorId()) + "."}));
}

TEST_F(HeroMindTest, AnAttackerNoPathReachesProvokesNoReaction) {
    xEntity::eEntity* hero = Hero();
    xEntity::eEntity* enemy = Knight("blue", Vec3(3.0f, 0.0f, 0.0f));
    // The target is static and could still hold an enemy from an earlier test, so it is cleared
    // before it is used as evidence.
    AttackTask::target = nullptr;
    TestMover::pathExists = false;
    Of(hero).OnAttacked(enemy);
    EXPECT_EQ(Current(hero), "");
    EXPECT_EQ(AttackTask::target, nullptr);
    // With paths available again, only the missing attacker can explain that there is still no
    // reaction.
    TestMover::pathExists = true;
    Of(hero).OnAttacked(nullptr);
    EXPECT_EQ(Current(hero), "");
}

// Both heroes end up low on health with a potion in hand, but only one of them has its health
// changed after the potions are handed out. The reaction belongs to the hero whose own value
// changed.
TEST_F(HeroMindTest, AHeroDrinksWhenItsOwnHealthRunsLowNotAnothers) {
    xEntity::eEntity* hurt = Hero();
    xEntity::eEntity* bystander = Hero();
    // The drop has to come before the potions are given; with one already in hand, this hero would
    // drink on its own change.
    Game::FindExtender<Game::Health>(bystander)->SetValue(10.0f);  // low, nothing to drink yet
    for (xEntity::eEntity* hero : {hurt, bystander}) {
        auto potion = std::make_unique<Game::HealthPotion>();
        potion->SetEffect(50.0f);
        Game::ZQInventory::FromEntity(hero)->AddItem(std::move(potion));
    }
    // The hero has 100 health from its definition. Falling to 10 sets off the drink at once,
    // within SetValue: the potion is used up and adds 50, which gives 60.
    Game::FindExtender<Game::Health>(hurt)->SetValue(10.0f);
    EXPECT_EQ(Game::ZQInventory::FromEntity(hurt)->Count(Game::InventoryItem::CONSUMABLES), 0);
    EXPECT_FLOAT_EQ(Game::FindExtender<Game::Health>(hurt)->GetValue(), 60.0f);
    EXPECT_EQ(Game::ZQInventory::FromEntity(bystander)->Count(Game::InventoryItem::CONSUMABLES), 1) << "another's change: no drink";
    EXPECT_FLOAT_EQ(Game::FindExtender<Game::Health>(bystander)->GetValue(), 10.0f);
}

}  // namespace
}  // namespace AITest
