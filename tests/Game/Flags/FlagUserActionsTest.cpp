// The five flag commands: written, read back and executed through the multiplayer queue; what
// every peer refuses alike; the reservation of a raise.
#include "Game/Flags/FlagUserActions.h"
#include "Game/Flags/FlagsFixture.h"
#include "Game/Flags/ExploreFlag.h"
#include "Game/gui/interface/ui_controls/FlagControl.h"
#include <cstdio>
#include <functional>
#include <limits>

#include "Game/Flags/PendingFlagPreviews.h"
#include "engine/core/DebugCapture.h"
#include "engine/entity/Linking.h"
#include "engine/entity/World.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/net/ApplyUserAction.h"
#include "engine/net/Loopback.h"
#include "engine/net/Multiplayer.h"

namespace {

using FlagsTest::FlagsFixture;
namespace Loopback = Game::Multiplayer::Loopback;

class FlagUserActionsTest : public FlagsFixture {
protected:
    // The commands are issued on the peer of red's player.
    void SetUp() override {
        FlagsFixture::SetUp();
        Players().SetCurrentPlayer(Players().CreatePlayer("Alice", K("red")));
    }
    static void Run() { Game::Multiplayer::Update(16, 16); }
    static int CountOf(const char* definition) {
        int count = 0;
        for (const xEntity::eEntity* entity : xScene::eScene::the->World().Entities())
            if (entity && !entity->Deleted() && entity->RawId() == xEntity::xRaw::eId(definition)) ++count;
        return count;
    }
};

TEST_F(FlagUserActionsTest, PlantedFlagsAndOrdersAreWrittenReadBackAndExecuted) {
    Kingdom("red").SetDefFlagCost(Game::Flags::KIND_EXPLORE, 40.0f);
    Kingdom("red").SetDefFlagCost(Game::Flags::KIND_ATTACK, 60.0f);
    xEntity::eEntity* target = SpawnOf("hero", "blue");
    Game::Flags::SetExploreFlagAction explore(Vec3(20.0f, 20.0f, 0.0f), K("red"));
    EXPECT_FLOAT_EQ(explore.Prize(), 40.0f);
    Game::ApplyUserAction(explore);
    Game::Flags::SetOrderFlagAction attack(Game::Flags::KIND_ATTACK, target, K("red"));
    Game::ApplyUserAction(attack);
    ASSERT_EQ(Loopback::Wire().size(), 2u);
    EXPECT_NE(Loopback::Wire()[0].find("SetExploreFlagAction"), std::string::npos) << Loopback::Wire()[0];
    Run();
    EXPECT_EQ(CountOf("flag_explore"), 1);
    EXPECT_FLOAT_EQ(Gold("red"), 400.0f);
    ASSERT_NE(Game::Flags::FindFlag(target), nullptr);
    EXPECT_FLOAT_EQ(Game::Flags::FindFlag(target)->GetPrize(Kingdom("red")), 60.0f);

    Game::Flags::ChangeOrderAction raise(100.0f, target, K("red"));
    Game::ApplyUserAction(raise);
    Run();
    EXPECT_FLOAT_EQ(Gold("red"), 360.0f);
    EXPECT_FLOAT_EQ(Kingdom("red").GetSpendableMoney(Game::TreasureKeeper::MONEY), 360.0f) << "the reservation came back";

    Game::Flags::RemoveOrderAction remove(target, K("red"));
    Game::ApplyUserAction(remove);
    Run();
    EXPECT_LT(Game::Flags::FindFlag(target)->GetPrize(Kingdom("red")), 0.0f);
    EXPECT_FLOAT_EQ(Gold("red"), 360.0f) << "nothing is refunded";
}

// What a peer sent, read and executed as every peer does.
template <class Action>
void ExecuteText(const std::string& text) {
    Action action;
    auto reader = xIo::xSdl::eReader::FromText(text, "<peer>");
    action.Load(reader);
    action.Execute();
}

TEST_F(FlagUserActionsTest, BadCommandsAreRefusedAndARefusedPlantingLeavesNoEntity) {
    xEntity::eEntity* target = SpawnOf("hero", "blue");
    char id[8];
    std::snprintf(id, sizeof id, "0x%04x", target->ActorId());
    const std::string red = " {kingdomdescriptor \"red\"} {humanplayer true}";
    struct Case {
        const char* name;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"kind 7", [&] { ExecuteText<Game::Flags::SetOrderFlagAction>("7 10.0 " + std::string(id) + red); }},
        {"a protect kind on a planted flag's command", [&] { ExecuteText<Game::Flags::SetOrderFlagAction>("3 10.0 " + std::string(id) + red); }},
        {"prize -1", [&] { ExecuteText<Game::Flags::SetOrderFlagAction>("0 -1.0 " + std::string(id) + red); }},
        {"prize NaN", [&] { ExecuteText<Game::Flags::SetOrderFlagAction>("0 nan " + std::string(id) + red); }},
        {"explore with prize NaN", [&] { ExecuteText<Game::Flags::SetExploreFlagAction>("20.0 20.0 0.0 nan" + red); }},
        {"fear at an infinite position", [&] { ExecuteText<Game::Flags::SetFearFlagAction>("inf 20.0 0.0 10.0" + red); }},
        {"explore past the gold", [&] { ExecuteText<Game::Flags::SetExploreFlagAction>("20.0 20.0 0.0 501.0" + red); }},
        {"an unknown kingdom", [&] { ExecuteText<Game::Flags::SetExploreFlagAction>("20.0 20.0 0.0 5.0 {kingdomdescriptor \"nowhere\"}"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.run();
        EXPECT_EQ(CountOf("flag_explore") + CountOf("flag_fear"), 0);
        EXPECT_EQ(Game::Flags::FindFlag(target), nullptr);
        EXPECT_FLOAT_EQ(Gold("red"), 500.0f);
    }
    ExecuteText<Game::Flags::SetExploreFlagAction>("20.0 20.0 0.0 5.0" + red);
    EXPECT_EQ(CountOf("flag_explore"), 1) << "the same command with sound values plants its flag";
}

// Counts the previews the commands show on the issuing peer.
class CountedPreviews : public Game::Flags::PendingFlagPreviews {
public:
    void AddPendingFlag(const Vec3&, int, const Game::KingdomDescriptor&) override { ++shown; }
    void AddPendingFlag(uint16_t, int, const Game::KingdomDescriptor&) override { ++shown; }
    void RemovePendingFlag(const Vec3&, int, const Game::KingdomDescriptor&) override {}
    void RemovePendingFlag(uint16_t, int, const Game::KingdomDescriptor&) override {}
    void TransferPendingFlag(uint16_t) override {}
    xEntity::eEntity* FindPendingFlagEntity(uint16_t) const override { return nullptr; }
    int PendingCount(const Game::KingdomDescriptor&) const override { return 0; }
    int shown = 0;
};

CountedPreviews& Previews() {
    static CountedPreviews previews;
    return previews;
}

// A command whose own numbers its execution would refuse (a prize below zero or no number, a point
// outside the world, a planted flag's kind as an order) is refused where it is issued, with its
// reason: nothing is sent, so no saved game holds it, and it shows no preview and reserves no gold
// that its execution would have taken back.
TEST_F(FlagUserActionsTest, ACommandOutOfItsOwnBoundsIsRefusedWhereIssuedAndShowsOrReservesNothing) {
    Game::Flags::PendingFlagPreviews::SetFinder([]() -> Game::Flags::PendingFlagPreviews* { return &Previews(); });
    xEntity::eEntity* target = SpawnOf("hero", "blue");
    Order("red", target, Game::Flags::KIND_ATTACK, 10.0f);
    const float spendable = Kingdom("red").GetSpendableMoney(Game::TreasureKeeper::MONEY);
    const float displayed = Game::Flags::FindFlag(target)->DisplayedPrize();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        std::function<void()> issue;
        const char* reason;
    };
    const Case cases[] = {
        {"explore at a default prize below zero", [] {
             Kingdom("red").SetDefFlagCost(Game::Flags::KIND_EXPLORE, -5.0f);
             Game::Flags::SetExploreFlagAction explore(Vec3(20.0f, 20.0f, 0.0f), K("red"));
             Game::ApplyUserAction(explore);
         }, "the prize -5.0 is not a finite number of 0 or more"},
        {"fear outside the world", [] {
             Game::Flags::SetFearFlagAction fear(Vec3(1.0e30f, 20.0f, 0.0f), K("red"));
             Game::ApplyUserAction(fear);
         }, "is no finite point inside the world"},
        {"an order at a default prize of no number", [&] {
             Kingdom("red").SetDefFlagCost(Game::Flags::KIND_PROTECT, nan);
             Game::Flags::SetOrderFlagAction protect(Game::Flags::KIND_PROTECT, target, K("red"));
             Game::ApplyUserAction(protect);
         }, "is not a finite number of 0 or more"},
        {"an order of a planted flag's kind", [&] {
             Game::Flags::SetOrderFlagAction fear(Game::Flags::KIND_FEAR, target, K("red"));
             Game::ApplyUserAction(fear);
         }, "the kind 2 is neither an attack (0) nor a protect (1) order"},
        {"a raise to no number", [&] {
             Game::Flags::ChangeOrderAction raise(nan, target, K("red"));
             EXPECT_FLOAT_EQ(raise.Reservation().GetAmount(), 0.0f);
             Game::ApplyUserAction(raise);
         }, "is not a finite number of 0 or more"},
        {"a raise below zero", [&] {
             Game::Flags::ChangeOrderAction raise(-20.0f, target, K("red"));
             Game::ApplyUserAction(raise);
         }, "the prize -20.0 is not a finite number of 0 or more"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Previews().shown = 0;
        const std::size_t sent = Loopback::Wire().size();
        xDebug::eCapture reports;
        c.issue();
        ASSERT_EQ(reports.Errors().size(), 1u);
        EXPECT_NE(reports.Errors()[0].text.find(c.reason), std::string::npos) << reports.Errors()[0].text;
        EXPECT_EQ(Loopback::Wire().size(), sent);
        EXPECT_EQ(Previews().shown, 0);
        EXPECT_FLOAT_EQ(Kingdom("red").GetSpendableMoney(Game::TreasureKeeper::MONEY), spendable);
        EXPECT_FLOAT_EQ(Game::Flags::FindFlag(target)->DisplayedPrize(), displayed);
    }
    // The same commands with sound numbers show their preview and are sent.
    Kingdom("red").SetDefFlagCost(Game::Flags::KIND_EXPLORE, 5.0f);
    Previews().shown = 0;
    const std::size_t sent = Loopback::Wire().size();
    Game::Flags::SetExploreFlagAction explore(Vec3(20.0f, 20.0f, 0.0f), K("red"));
    Game::ApplyUserAction(explore);
    EXPECT_EQ(Previews().shown, 1);
    EXPECT_EQ(Loopback::Wire().size(), sent + 1);
    Game::Flags::PendingFlagPreviews::SetFinder(nullptr);
}

// An order sent while its target lived and executed after it died (or a bot's choice of a body)
// buys nothing: the death has paid out and ended the orders, and a prize put on the body now would
// leave the treasury and be lost with it.
TEST_F(FlagUserActionsTest, AnOrderOnATargetThatDiedBeforeItsQuantIsRefusedAndCostsNothing) {
    Kingdom("red").SetDefFlagCost(Game::Flags::KIND_ATTACK, 60.0f);
    Kingdom("red").SetDefFlagCost(Game::Flags::KIND_PROTECT, 30.0f);
    for (const int kind : {Game::Flags::KIND_ATTACK, Game::Flags::KIND_PROTECT}) {
        SCOPED_TRACE(kind);
        xEntity::eEntity* target = SpawnOf("hero", kind == Game::Flags::KIND_ATTACK ? "blue" : "red");
        const float gold = Gold("red");
        Game::Flags::SetOrderFlagAction order(kind, target, K("red"));
        Game::ApplyUserAction(order);
        Kill(target);
        Run();
        const Game::Flags::Flag* flag = Game::Flags::FindFlag(target);
        EXPECT_TRUE(!flag || flag->GetPrize(Kingdom("red")) < 0.0f) << "no order on the body";
        EXPECT_FLOAT_EQ(Gold("red"), gold);
    }
    xEntity::eEntity* living = SpawnOf("hero", "blue");
    Game::Flags::SetOrderFlagAction order(Game::Flags::KIND_ATTACK, living, K("red"));
    Game::ApplyUserAction(order);
    Run();
    ASSERT_NE(Game::Flags::FindFlag(living), nullptr) << "the same command on a living target places its order";
    EXPECT_FLOAT_EQ(Game::Flags::FindFlag(living)->GetPrize(Kingdom("red")), 60.0f);
    EXPECT_FLOAT_EQ(Gold("red"), 440.0f);
}

TEST_F(FlagUserActionsTest, AChangeOfAVanishedTargetWritesNoneAndDoesNothing) {
    xEntity::eEntity* target = SpawnOf("hero", "blue");
    Order("red", target, Game::Flags::KIND_ATTACK, 100.0f);
    Game::Flags::ChangeOrderAction raise(150.0f, target, K("red"));
    xEntity::Delete(target, 0);
    Game::ApplyUserAction(raise);
    ASSERT_FALSE(Loopback::Wire().empty());
    EXPECT_NE(Loopback::Wire().back().find("0xffff"), std::string::npos) << Loopback::Wire().back();
    Run();
    EXPECT_FLOAT_EQ(Gold("red"), 400.0f);
    EXPECT_FLOAT_EQ(Kingdom("red").GetSpendableMoney(Game::TreasureKeeper::MONEY), 400.0f);
}

TEST_F(FlagUserActionsTest, TheFlagControlShowsPreviewsThatCountUntilTheyAreDroppedOrHandedOver) {
    Game::Ui::FlagControl control;
    const Vec3 at(20.0f, 20.0f, 0.0f);
    control.AddPendingFlag(at, Game::Flags::KIND_EXPLORE, K("red"));
    EXPECT_EQ(CountOf("flag_explore_multi"), 1);
    EXPECT_EQ(Kingdom("red").GetFlagCount(), 1);
    EXPECT_EQ(control.PendingCount(K("red")), 1);
    control.RemovePendingFlag(at + Vec3(0.001f, 0.0f, 0.0f), Game::Flags::KIND_EXPLORE, K("red"));
    EXPECT_EQ(CountOf("flag_explore_multi"), 0);
    EXPECT_EQ(Kingdom("red").GetFlagCount(), 0);

    xEntity::eEntity* target = SpawnOf("hero", "blue");
    control.AddPendingFlag(target->ActorId(), Game::Flags::KIND_ATTACK, K("red"));
    control.AddPendingFlag(target->ActorId(), Game::Flags::KIND_ATTACK, K("green"));
    ASSERT_EQ(Game::Flags::FindFlagView(target), nullptr) << "a preview is no view of the shared game";
    ASSERT_EQ(Linked(target).size(), 1u);
    const std::vector<xEntity::eEntity*> hung = xEntity::Linker(target)->Linked();
    xEntity::eEntity* preview = hung.front();
    ASSERT_EQ(control.FindPendingFlagEntity(preview->ActorId()), preview);
    EXPECT_EQ(Game::Flags::GetFlagView(preview)->Count(), 2);
    // Red's order executes: its marker leaves the preview, the order is placed, green's pending
    // marker moves to the target's real view.
    control.RemovePendingFlag(target->ActorId(), Game::Flags::KIND_ATTACK, K("red"));
    Order("red", target, Game::Flags::KIND_ATTACK, 10.0f);
    control.TransferPendingFlag(target->ActorId());
    EXPECT_EQ(control.FindPendingFlagEntity(preview->ActorId()), nullptr);
    Game::Flags::FlagView* view = Game::Flags::FindFlagView(target);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->ContainsKingdom(K("red")));
    EXPECT_TRUE(view->ContainsKingdom(K("green")));
    control.Clear();
}

// A kingdom gives an order it already gave (a bot does so, and so does a second click): the
// command's preview must neither take the standing marker away when it is dropped nor count as a
// marker of this peer alone, or the kingdom's flag count falls below its orders (and a loaded game,
// which shows a marker per order, counts more than the game that was saved).
TEST_F(FlagUserActionsTest, ACommandForAMarkerAlreadyShownLeavesItWhenItsPreviewIsDropped) {
    Game::Ui::FlagControl control;
    const int attack = Game::Flags::KIND_ATTACK;
    // Each command: its preview shown when it is issued, then dropped and its order placed when it
    // executes.
    auto issue = [&](xEntity::eEntity* target) { control.AddPendingFlag(target->ActorId(), attack, K("red")); };
    auto execute = [&](xEntity::eEntity* target) {
        control.RemovePendingFlag(target->ActorId(), attack, K("red"));
        Order("red", target, attack, 10.0f);
        control.TransferPendingFlag(target->ActorId());
    };
    const struct {
        const char* name;
        bool ordered;  // red's order stands before the commands are issued
    } cases[] = {{"the order stands", true}, {"two commands on their way", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        xEntity::eEntity* target = SpawnOf("hero", "blue");
        const int before = Kingdom("red").GetFlagCount();
        if (c.ordered) Order("red", target, attack, 10.0f);
        issue(target);
        issue(target);
        EXPECT_EQ(control.PendingCount(K("red")), c.ordered ? 0 : 1) << "one marker shown, one marker counted";
        execute(target);
        execute(target);
        EXPECT_EQ(control.PendingCount(K("red")), 0);
        const Game::Flags::FlagView* view = Game::Flags::FindFlagView(target);
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->Shows(K("red"), attack));
        EXPECT_EQ(Kingdom("red").GetFlagCount(), before + 1);
    }
    control.Clear();
}

}  // namespace
