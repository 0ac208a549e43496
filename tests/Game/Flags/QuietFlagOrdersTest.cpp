// The quiet marks of flag orders: an order's execution takes its issuer's mark back whatever
// becomes of the order - a new flag (heard as the marked order's while it runs), a target gone
// before its quant, a target the kingdom has flagged already, a flag the kingdom cannot pay - and
// an unmarked order placed afterwards is heard as nobody's quiet one.
#include "Game/Flags/QuietFlagOrders.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Game/Flags/FlagUserActions.h"
#include "Game/Flags/FlagsFixture.h"
#include "engine/core/Eventable.h"
#include "engine/net/ApplyUserAction.h"
#include "engine/net/Multiplayer.h"

namespace {

using FlagsTest::FlagsFixture;

// Each 7000389 heard: is-new, and whether the order running then was marked.
class PlacedOrders : public eEventable {
public:
    struct Heard {
        bool isNew;
        bool quiet;
        bool operator==(const Heard&) const = default;
    };
    PlacedOrders() { SetHandler(Game::Flags::EV_ORDER_PLACED, true); }
    ~PlacedOrders() override { SetHandler(Game::Flags::EV_ORDER_PLACED, false); }
    void HandleEvent(const eEvent& event) override {
        if (const auto* data = event.DataAs<Game::Flags::OrderPlacedEventData>())
            heard.push_back({data->isNew, Game::Flags::QuietFlagOrderRunning()});
    }
    std::vector<Heard> heard;
};

class QuietFlagOrdersTest : public FlagsFixture {
protected:
    void SetUp() override {
        FlagsFixture::SetUp();
        Game::Flags::ForgetQuietFlagOrders();
        Kingdom("red").SetDefFlagCost(Game::Flags::KIND_ATTACK, 60.0f);
        Kingdom("red").SetDefFlagCost(Game::Flags::KIND_EXPLORE, 40.0f);
    }
    void TearDown() override {
        Game::Flags::ForgetQuietFlagOrders();
        FlagsFixture::TearDown();
    }
    // Issued as the bot issues its orders: marked, then sent; executed at the next update.
    template <class Action>
    static void IssueMarked(Action& action) {
        Game::Flags::MarkQuietFlagOrder(action.Key());
        Game::ApplyUserAction(action);
    }
    static void Run() { Game::Multiplayer::Update(16, 16); }
};

TEST_F(QuietFlagOrdersTest, EveryOutcomeOfAMarkedOrderTakesItsMarkBack) {
    using Heard = PlacedOrders::Heard;
    struct Case {
        const char* name;
        std::function<void()> issue;
        std::vector<Heard> heard;
    };
    const Case cases[] = {
        {"an order that flags a unit",
         [] {
             Game::Flags::SetOrderFlagAction order(Game::Flags::KIND_ATTACK, SpawnOf("hero", "blue"), K("red"));
             IssueMarked(order);
         },
         {{true, true}}},
        {"an order on a unit gone before its quant",
         [] {
             xEntity::eEntity* target = SpawnOf("hero", "blue");
             Game::Flags::SetOrderFlagAction order(Game::Flags::KIND_ATTACK, target, K("red"));
             IssueMarked(order);
             xEntity::Delete(target, 0);
         },
         {}},
        {"an order on a unit the kingdom has flagged already",
         [] {
             xEntity::eEntity* target = SpawnOf("hero", "blue");
             Order("red", target, Game::Flags::KIND_ATTACK, 10.0f);
             Game::Flags::SetOrderFlagAction order(Game::Flags::KIND_ATTACK, target, K("red"));
             IssueMarked(order);
         },
         {}},
        {"a planted flag",
         [] {
             Game::Flags::SetExploreFlagAction explore(Vec3(20.5f, 21.25f, 0.0f), K("red"));
             IssueMarked(explore);
         },
         {{true, true}}},
        {"a planted flag the kingdom cannot pay",
         [] {
             Game::Flags::SetExploreFlagAction explore(Vec3(-3.75f, 20.0f, 0.0f), K("red"));
             IssueMarked(explore);
             Kingdom("red").SetTreasure(Game::TreasureKeeper::MONEY, 0.0f);
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Kingdom("red").SetTreasure(Game::TreasureKeeper::MONEY, 500.0f);
        c.issue();
        ASSERT_EQ(Game::Flags::QuietFlagOrderMarks(), 1u);
        PlacedOrders placed;
        Run();
        EXPECT_EQ(placed.heard, c.heard);
        EXPECT_EQ(Game::Flags::QuietFlagOrderMarks(), 0u) << "the order ran: its mark is back";
        EXPECT_FALSE(Game::Flags::QuietFlagOrderRunning());
    }

    // A player's order afterwards, unmarked, takes no mark of the bot's and is heard as his own.
    Kingdom("red").SetTreasure(Game::TreasureKeeper::MONEY, 500.0f);
    PlacedOrders placed;
    Game::Flags::SetOrderFlagAction players(Game::Flags::KIND_ATTACK, SpawnOf("hero", "blue"), K("red"));
    Game::ApplyUserAction(players);
    Run();
    EXPECT_EQ(placed.heard, (std::vector<Heard>{{true, false}}));
}

// Orders of other kingdoms and other targets run between the bot's: each takes only its own mark.
TEST_F(QuietFlagOrdersTest, AMarkServesItsOwnOrderOnly) {
    xEntity::eEntity* first = SpawnOf("hero", "blue");
    xEntity::eEntity* second = SpawnOf("hero", "blue");
    Game::Flags::SetOrderFlagAction bots(Game::Flags::KIND_ATTACK, first, K("red"));
    Game::Flags::MarkQuietFlagOrder(bots.Key());
    PlacedOrders placed;
    Game::Flags::SetOrderFlagAction players(Game::Flags::KIND_ATTACK, second, K("red"));
    Game::ApplyUserAction(players);
    Game::ApplyUserAction(bots);
    Run();
    EXPECT_EQ(placed.heard, (std::vector<PlacedOrders::Heard>{{true, false}, {true, true}})) << "the player's first, the bot's second";
    EXPECT_EQ(Game::Flags::QuietFlagOrderMarks(), 0u);
}

}  // namespace
