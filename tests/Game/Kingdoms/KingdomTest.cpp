// A kingdom: its treasury announced by 7000172 with the spendable money following it, the money
// bonus and its deadline, flags, colour, and its saved form (also in a multiplayer game).
#include "Game/Kingdoms/Kingdom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Game/Kingdoms/KingdomEventData.h"
#include "Game/Kingdoms/MissionFixture.h"
#include "support/MessageOf.h"
#include "support/SdlRoundTrip.h"

namespace {

using Game::Kingdom;
using Game::KingdomDescriptor;
using KingdomsTest::EventRecorder;
constexpr int MONEY = Game::TreasureKeeper::MONEY;
constexpr int WOOD = Game::TreasureKeeper::WOOD;

// Holds the values copied out of one treasury event, so a test can check them after the handler
// has returned.
struct Change {
    Kingdom* kingdom;
    int kind;
    float amount, change;
};

class KingdomTest : public KingdomsTest::MissionFixture {
protected:
    // Records treasury changes into the shared list for as long as the returned recorder lives.
    // Tests create it after their first SetTreasure, so that setting up the gold is not counted.
    // The handler uses this fixture, which has to outlive the recorder.
    EventRecorder Treasury() {
        return EventRecorder({Kingdom::EV_TREASURY_CHANGED}, [this](const eEvent& e) {
            const auto* data = e.DataAs<Game::TreasuryChangedEventData>();
            ASSERT_NE(data, nullptr);
            changes.push_back({data->kingdom, data->kind, data->amount, data->change});
        });
    }
    std::string Saved(const Kingdom& kingdom) {
        return StoreText([&](xIo::xSdl::eWriter& w) { kingdom.Save(w); });
    }
    std::vector<Change> changes;
};

TEST_F(KingdomTest, ATreasuryChangeIsAnnouncedAndMovesTheSpendableMoney) {
    Kingdom kingdom(KingdomDescriptor(eTag("k1")));
    kingdom.SetTreasure(MONEY, 100.0f);
    EventRecorder recorder = Treasury();
    kingdom.SetTreasure(MONEY, 40.0f);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].kingdom, &kingdom);
    EXPECT_EQ(changes[0].kind, MONEY);
    EXPECT_EQ(changes[0].amount, 40.0f);
    EXPECT_EQ(changes[0].change, -60.0f);
    // Spendable money follows the difference, not the new amount: 100 less 60 gives 40.
    EXPECT_EQ(kingdom.GetSpendableMoney(MONEY), 40.0f) << "down by 60";

    // Adding 5 wood raises the spendable money from 40 to 45, although the treasury's own money is
    // still 40. Asking for spendable wood gives 0.
    kingdom.AddTreasure(WOOD, 5.0f);
    EXPECT_EQ(kingdom.GetSpendableMoney(MONEY), 45.0f) << "wood moves the spendable money too";
    EXPECT_EQ(kingdom.GetSpendableMoney(WOOD), 0.0f);
    EXPECT_EQ(changes.back().kind, WOOD);
    // The money is already 40, so the difference is 0 and the spendable money does not move, yet
    // an event is sent.
    kingdom.SetTreasure(MONEY, 40.0f);
    EXPECT_EQ(changes.back().change, 0.0f) << "a change of 0 is announced as well";

    // Everything that pays goes through the two operations.
    Game::TreasureKeeper price = Game::TreasureKeeper::FromGold(15.0f);
    // Three changes were recorded so far. Paying 15 gold takes the money from 40 to 25 and
    // announces both kinds, the wood too although the price has none, which makes five.
    ASSERT_TRUE(kingdom.Pay(price, nullptr, true));
    EXPECT_EQ(kingdom.Get(MONEY), 25.0f);
    EXPECT_EQ(kingdom.GetTreasureTurnover(MONEY), 30.0f);
    EXPECT_EQ(changes.size(), 5u) << "money and wood of the price";
}

TEST_F(KingdomTest, ARefusedAmountChangesNothingAndSendsNothing) {
    Kingdom kingdom(KingdomDescriptor(eTag("k1")));
    kingdom.SetTreasure(MONEY, 10.0f);
    EventRecorder recorder = Treasury();
    EXPECT_EQ(TestSupport::MessageOf<Game::TreasureKeeper::ENegativeValue>([&] { kingdom.SetTreasure(MONEY, -5.0f); }),
              "Negative value of treasures set");
    // Judged by the result: 10 less 11 would be below 0. A NaN is refused with the same exception,
    // while infinity has one of its own.
    EXPECT_THROW(kingdom.AddTreasure(MONEY, -11.0f), Game::TreasureKeeper::ENegativeValue);
    EXPECT_THROW(kingdom.AddTreasure(MONEY, std::nanf("")), Game::TreasureKeeper::ENegativeValue);
    EXPECT_THROW(kingdom.SetTreasure(MONEY, std::numeric_limits<float>::infinity()), Game::TreasureKeeper::ENotFiniteValue);
    EXPECT_THROW(kingdom.AddTreasure(MONEY, std::numeric_limits<float>::infinity()), Game::TreasureKeeper::ENotFiniteValue);
    // After five refused calls the treasury and the spendable money both still hold 10, so the
    // check has to come before either is touched and before the event is sent.
    EXPECT_EQ(kingdom.Get(MONEY), 10.0f);
    EXPECT_EQ(kingdom.GetSpendableMoney(MONEY), 10.0f);
    EXPECT_TRUE(changes.empty());
}

TEST_F(KingdomTest, AMoneyBonusLastsUntilItsDeadlineAndIsSavedWithTheSecondsLeft) {
    Kingdom kingdom("k1", 0xff000000u);
    kingdom.SetMoneyPercent(20.0f, 0.5f);
    EXPECT_EQ(kingdom.GetMoneyPercent(), 20.0f);
    // The clock counts milliseconds and the bonus takes seconds: 0.5 ends at 500, so at 200 there
    // are 300 left, saved as 0.3.
    eQuantImpl::current = 200;
    const std::string saved = Saved(kingdom);
    EXPECT_NE(saved.find("{moneypercenttime 0.3}\n{moneypercent 20.0}\n"), std::string::npos) << saved;
    // The deadline itself is already outside the bonus: at exactly 500 the percentage is 0.
    eQuantImpl::current = 500;
    EXPECT_EQ(kingdom.GetMoneyPercent(), 0.0f);
    // The searched word is also the beginning of moneypercenttime, so this one check covers both
    // keys: a bonus that is over leaves neither in the save.
    EXPECT_EQ(Saved(kingdom).find("moneypercent"), std::string::npos);
    kingdom.SetMoneyPercent(5.0f, -3.0f);
    EXPECT_EQ(kingdom.GetMoneyPercent(), 0.0f) << "a bonus of no time is over at once";
}

// The bonus's seconds left are saved as a float: read back truncated, a deadline lost a millisecond
// for about half of them and a save of the loaded game differed from the save it came from.
TEST_F(KingdomTest, AMoneyBonusLoadedFromASaveEndsAtTheSavedMoment) {
    // Tries each remaining time from 1 to 2000 ms, because rounding hits some values and spares
    // others; a few samples could miss it.
    for (uint32_t left = 1; left <= 2000; ++left) {
        eQuantImpl::current = 1000;
        Kingdom kingdom("k1", 0);
        kingdom.SetMoneyPercent(10.0f, static_cast<float>(left) * 0.001f);
        const std::string saved = Saved(kingdom);
        // The first kingdom is still alive and its keeper's id is in the saved text. The registry
        // is emptied so that the loaded kingdom can take that same id.
        Game::TreasureKeeper::ClearRegistry();
        Kingdom loaded;
        auto reader = xIo::xSdl::eReader::FromText(saved, "mission.sav");
        loaded.Load(reader);
        ASSERT_EQ(Saved(loaded), saved) << left << " ms left";
        // Looks from two milliseconds before the deadline to one after it. With 1 ms left these
        // are 999 to 1002 around a deadline of 1001, so an end that is early or late by a single
        // millisecond shows up.
        for (uint32_t at = 1000 + left - 2; at <= 1000 + left + 1; ++at) {
            eQuantImpl::current = at;
            ASSERT_EQ(loaded.GetMoneyPercent(), kingdom.GetMoneyPercent()) << left << " ms left, at " << at;
        }
        Game::TreasureKeeper::ClearRegistry();
    }
}

TEST_F(KingdomTest, SavesItsFieldsAndLoadsThemBack) {
    Kingdom kingdom(KingdomDescriptor(eTag("North"), true));
    kingdom.SetTreasure(MONEY, 1200.0f);
    kingdom.SetColor(0xff2040c0u);
    kingdom.SetDefFlagCost(Kingdom::FLAG_EXPLORE, 75.0f);
    kingdom.SetExistStatue(true);
    kingdom.SetMinDutyMoney(60.0f);
    const std::string saved = Saved(kingdom);
    // FLAG_EXPLORE is the last of the four rewards, hence the 75.0 in fourth place. The collect
    // threshold was never set and is written with its starting value of 100, while a bonus that
    // was never given writes no key at all.
    EXPECT_EQ(saved,
              "{kingdomdescriptor\n\t{kingdomdescriptor \"North\"}\n\t{humanplayer true}\n}\n"
              "{kingdomtreasure\n\t\"money\" 1200.0\n\t\"wood\" 0.0\n\t\"id\" 1\n}\n"
              "{color 0xff2040c0}\n{defflagcosts\n\t0.0 0.0 0.0 75.0\n}\n{exist_statue true}\n"
              "{min_duty_money 60.0}\n{min_collect_money 100.0}\n");

    Kingdom fresh;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(kingdom, fresh, [](Kingdom& k, xIo::xSdl::eWriter& w) { k.Save(w); },
                                               [](Kingdom& k, xIo::xSdl::eReader& r) {
                                                   // The saved treasury has the id 1, which the
                                                   // original kingdom still holds at this point, so the
                                                   // registry is emptied before the second kingdom
                                                   // loads.
                                                   Game::TreasureKeeper::ClearRegistry();
                                                   k.Load(r);
                                               }));
    EXPECT_EQ(fresh.GetSpendableMoney(MONEY), 1200.0f) << "the loaded money is spendable";
    EXPECT_EQ(fresh.GetFogmap().Kingdom(), eTag("North")) << "the fog map follows the descriptor";
    EXPECT_TRUE(fresh.GetFogmap().HumanPlayer());
}

TEST_F(KingdomTest, InAMultiplayerGameTheSessionSetsTheGoldAndTheFlagLimit) {
    Kingdom saved("k1", 0);
    saved.SetTreasure(MONEY, 123.0f);
    const std::string text = Saved(saved);

    // Each load begins a mission: the saved treasury's id is free again.
    Game::TreasureKeeper::ClearRegistry();
    Kingdom single;
    auto reader = xIo::xSdl::eReader::FromText(text, "mission.mi");
    single.Load(reader);
    EXPECT_EQ(single.Get(MONEY), 123.0f);
    // Outside a multiplayer game the flag limit is 4; the saved text holds no limit.
    EXPECT_EQ(single.GetFlagLimit(), 4);
    EXPECT_TRUE(single.CanPlaceMoreFlags());

    // The limit is set before the game starts and before the kingdom loads, and the kingdom loaded
    // below must report it.
    Game::MultiplayerGameOptions::SetFlagLimit(2);
    Game::Multiplayer::Init("Tarvane2", eCRC(), "@/user_content/", "user_content", "1.0", nullptr);
    Game::TreasureKeeper::ClearRegistry();
    Kingdom multi;
    // Created after the single-play load, so the one change it records belongs to the multiplayer
    // load.
    EventRecorder recorder = Treasury();
    auto again = xIo::xSdl::eReader::FromText(text, "mission.mi");
    multi.Load(again);
    EXPECT_EQ(multi.Get(MONEY), 10000.0f) << "the start gold, whatever was saved";
    EXPECT_EQ(multi.GetSpendableMoney(MONEY), 10000.0f);
    ASSERT_EQ(changes.size(), 1u);
    // The difference is 9877, counted from the saved 123: the load first takes the saved gold and
    // then replaces it with the start gold, announcing only that second step.
    EXPECT_EQ(changes[0].change, 10000.0f - 123.0f);
    EXPECT_EQ(multi.GetFlagLimit(), 2);
    // With a limit of 2, one placed flag leaves room for another and the second one fills it, so
    // reaching the limit already refuses more.
    multi.AddFlagCount(1);
    EXPECT_TRUE(multi.CanPlaceMoreFlags());
    multi.AddFlagCount(1);
    EXPECT_FALSE(multi.CanPlaceMoreFlags());
}

TEST_F(KingdomTest, SettingTheColourTellsEverybody) {
    Kingdom kingdom("k1", Kingdom::NO_COLOR);
    KingdomDescriptor told;
    // Copies the descriptor out of the event, so that its name can be checked after the event is
    // over.
    EventRecorder recorder({Kingdom::EV_COLOR_SET},
                           [&](const eEvent& e) { told = e.DataAs<Game::KingdomEventData>()->descriptor; });
    kingdom.SetColor(0xff00ff00u);
    EXPECT_EQ(kingdom.GetColor(), 0xff00ff00u);
    EXPECT_EQ(told.GetName(), eTag("k1"));
}

}  // namespace
