// Treasure keepers and costs: amounts and their one store path, paying, taking, rounding, the
// registry of ids, the saved forms and the data-definition page.
#include "Game/Kingdoms/TreasureKeeper.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/DebugCapture.h"
#include "engine/dda/PageRequest.h"
#include "engine/dda/Path.h"
#include "engine/dda/Server.h"
#include "engine/io/MemoryStream.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "support/MessageOf.h"
#include "support/SdlRoundTrip.h"

namespace {

using Game::Cost;
using Game::TreasureKeeper;
using TestSupport::MessageOf;
// These tests drive TreasureKeeper and Cost directly and compare stored amounts, return values,
// exception messages and saved text. Small helpers build a keeper from flags and amounts, turn one
// into text and read it back, and a subclass logs the virtual calls that pass through it. Ids live
// in a registry shared by the whole process, so the fixture empties it around each test; expected
// ids such as 1, 2 or 6 hold only from that empty start. A keeper has no id until GetId,
// RegisterId or a load gives it one.
constexpr int KEEPER_MONEY = TreasureKeeper::MONEY;
constexpr int KEEPER_WOOD = TreasureKeeper::WOOD;

// A keeper that records what goes through its two watched operations.
class Watched : public TreasureKeeper {
public:
    // The call is logged before it is forwarded, so a refused amount still leaves an entry.
    // std::to_string prints six decimals, which is why the expected logs read like "set 0
    // 30.000000".
    void Set(int kind, float amount) override {
        calls.push_back("set " + std::to_string(kind) + " " + std::to_string(amount));
        TreasureKeeper::Set(kind, amount);
    }
    // The logs expected of a payment hold only "add" entries, so the base Add must not come back
    // through the virtual Set.
    void Add(int kind, float change) override {
        calls.push_back("add " + std::to_string(kind) + " " + std::to_string(change));
        TreasureKeeper::Add(kind, change);
    }
    std::vector<std::string> calls;
};

// Flags and amounts are independent: an amount given for a disabled kind is stored all the same.
// Several cases rely on this, such as a payer that holds 50 wood but does not deal in it.
TreasureKeeper Keeper(bool moneyOn, float money, bool woodOn, float wood) {
    TreasureKeeper keeper;
    keeper.SetEnabled(KEEPER_MONEY, moneyOn);
    keeper.SetEnabled(KEEPER_WOOD, woodOn);
    keeper.SetAmount(KEEPER_MONEY, money);
    keeper.SetAmount(KEEPER_WOOD, wood);
    return keeper;
}

std::string Saved(const TreasureKeeper& keeper) {
    xIo::eMemoryStream stream;
    {
        // The inner scope closes and destroys the writer before the stream's text is taken, so the
        // text is complete and nothing still refers to the stream.
        xIo::xSdl::eWriter writer(stream);
        // Save is reached through the base reference, yet a Cost writes its own form here, so the
        // call has to stay virtual.
        keeper.Save(writer);
        writer.Close();
    }
    return stream.Take();
}

void LoadText(TreasureKeeper& keeper, const std::string& text) {
    // The resource name turns up in format errors, and the tests of bad amounts compare it.
    auto reader = xIo::xSdl::eReader::FromText(text, "keeper.sav");
    keeper.Load(reader);
}

class TreasureKeeperTest : public ::testing::Test {
protected:
    // Clearing before the test makes the first id 1 whatever ran earlier in the process; clearing
    // afterwards leaves no entries for keepers that lived in the test body.
    void SetUp() override { TreasureKeeper::ClearRegistry(); }
    void TearDown() override { TreasureKeeper::ClearRegistry(); }
};

TEST_F(TreasureKeeperTest, KindsAreNamedByTheirTable) {
    EXPECT_STREQ(TreasureKeeper::KindName(0), "money");
    EXPECT_STREQ(TreasureKeeper::KindName(1), "wood");
    // An index past the table gives an empty string, not null.
    EXPECT_STREQ(TreasureKeeper::KindName(2), "");
    EXPECT_EQ(TreasureKeeper::KindByName("money"), 0);
    EXPECT_EQ(TreasureKeeper::TreasureKindFromName("wood"), 1);
    EXPECT_EQ(TreasureKeeper::KindByName("gold"), TreasureKeeper::NO_KIND);
}

TEST_F(TreasureKeeperTest, ANegativeNaNOrInfiniteAmountIsRefusedBeforeAnythingChanges) {
    TreasureKeeper keeper = Keeper(true, 30.0f, false, 0.0f);
    const float infinity = std::numeric_limits<float>::infinity();
    // Each call is made twice, once for each exception type, and gives the same message, so a
    // handler for ENegativeValue also receives the refusal of an infinite amount.
    for (const auto& infinite : std::vector<std::function<void()>>{[&] { keeper.Set(KEEPER_MONEY, infinity); },
                                                                  [&] { keeper.Add(KEEPER_MONEY, infinity); }}) {
        EXPECT_EQ(MessageOf<TreasureKeeper::ENegativeValue>(infinite), "Value of treasures set is not a finite number");
        EXPECT_EQ(MessageOf<TreasureKeeper::ENotFiniteValue>(infinite), "Value of treasures set is not a finite number");
        EXPECT_EQ(keeper.Get(KEEPER_MONEY), 30.0f);
    }
    // Sums and products of finite amounts past the largest float stay at it: a full treasury stays full.
    keeper.Add(KEEPER_MONEY, 3.0e38f);
    // 3.0e38 + 3.0e38 would be 6.0e38, past FLT_MAX (about 3.4e38), and would become infinity in a
    // float. The sum is held at FLT_MAX, unlike an infinite argument, which is refused.
    keeper.Add(KEEPER_MONEY, 3.0e38f);
    EXPECT_EQ(keeper.Get(KEEPER_MONEY), FLT_MAX);
    keeper *= 2.0f;
    EXPECT_EQ(keeper.Get(KEEPER_MONEY), FLT_MAX);
    // Back to 30, so that the refusals below have a known amount to leave untouched.
    keeper.Set(KEEPER_MONEY, 30.0f);
    EXPECT_EQ(MessageOf<TreasureKeeper::ENegativeValue>([&] { keeper.Set(KEEPER_MONEY, -5.0f); }), "Negative value of treasures set");
    // NaN is refused with the message for negative values, not with the one for infinity.
    EXPECT_EQ(MessageOf<TreasureKeeper::ENegativeValue>([&] { keeper.SetAmount(KEEPER_MONEY, std::nanf("")); }),
              "Negative value of treasures set");
    // The resulting sum is what gets checked: 30 - 31 = -1 is refused, although a negative change
    // is allowed in itself.
    EXPECT_EQ(MessageOf<TreasureKeeper::ENegativeValue>([&] { keeper.Add(KEEPER_MONEY, -31.0f); }), "Negative value of treasures set");
    EXPECT_EQ(keeper.Get(KEEPER_MONEY), 30.0f) << "nothing was stored";
    // Writing to a kind outside the table throws, while reading one just answers 0.
    EXPECT_THROW(keeper.SetAmount(2, 1.0f), std::out_of_range);
    EXPECT_EQ(keeper.Get(7), 0.0f);
}

TEST_F(TreasureKeeperTest, CanPayAndPayFollowTheEnabledKindsOfTheCost) {
    struct Case {
        const char* what;
        TreasureKeeper payer;
        TreasureKeeper cost;
        bool canPay;
        float moneyAfter, woodAfter;
    };
    // In the second row 99.5 against 100 fails, so nothing is rounded in the payer's favour. In
    // the third the payer's 50 wood would cover the 5 asked, but its wood is disabled, so payment
    // is refused and the money stays too. The last row leaves 30 - 10 = 20 and 8 - 3 = 5.
    const Case cases[] = {
        {"wood 0 in the cost never blocks", Keeper(true, 100.0f, false, 0.0f), Keeper(true, 100.0f, true, 0.0f), true, 0.0f, 0.0f},
        {"half a coin short", Keeper(true, 99.5f, false, 0.0f), Keeper(true, 100.0f, true, 0.0f), false, 99.5f, 0.0f},
        {"a kind the payer does not deal in", Keeper(true, 500.0f, false, 50.0f), Keeper(true, 10.0f, true, 5.0f), false, 500.0f, 50.0f},
        {"a kind disabled in the cost is free", Keeper(true, 20.0f, true, 0.0f), Keeper(true, 20.0f, false, 999.0f), true, 0.0f, 0.0f},
        {"both kinds", Keeper(true, 30.0f, true, 8.0f), Keeper(true, 10.0f, true, 3.0f), true, 20.0f, 5.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.payer.CanPay(c.cost), c.canPay);
        // The cases are const and paying changes the payer, so Pay and the operator below each
        // work on a copy of their own.
        TreasureKeeper payer(c.payer);
        // Without a receiver the amount simply leaves the payer. A refused Pay returns false and
        // must leave both kinds as they were, which the next two checks confirm.
        EXPECT_EQ(payer.Pay(c.cost, nullptr, false), c.canPay);
        EXPECT_EQ(payer.Get(KEEPER_MONEY), c.moneyAfter);
        EXPECT_EQ(payer.Get(KEEPER_WOOD), c.woodAfter);
        TreasureKeeper thrower(c.payer);
        if (!c.canPay) {
            // The operator has no result that could report a refusal, so it throws where Pay
            // returns false.
            EXPECT_EQ(MessageOf<TreasureKeeper::ENotEnoughTreasures>([&] { thrower -= c.cost; }),
                      "TreasureKeeper: Can't pay (not enough treasures)");
        }
    }
}

TEST_F(TreasureKeeperTest, PayingGoesThroughAddForEveryKindOfTheCostAlsoAZeroOne) {
    Watched payer, receiver;
    payer.SetEnabled(KEEPER_MONEY, true);
    payer.SetAmount(KEEPER_MONEY, 100.0f);
    receiver.SetEnabled(KEEPER_MONEY, true);
    // Wood is enabled in the cost at 0 but disabled in both keepers. It neither blocks the payment
    // nor drops out of it.
    const TreasureKeeper cost = Keeper(true, 100.0f, true, 0.0f);
    ASSERT_TRUE(payer.Pay(cost, &receiver, true));
    // The payer's change is the negated cost, so zero wood arrives as negative zero and prints
    // with a minus sign. The earlier SetAmount left no entry, which shows that it does not go
    // through the virtual Set.
    EXPECT_EQ(payer.calls, (std::vector<std::string>{"add 0 -100.000000", "add 1 -0.000000"}));
    EXPECT_EQ(receiver.calls, (std::vector<std::string>{"add 0 100.000000", "add 1 0.000000"}));
    EXPECT_EQ(receiver.Get(KEEPER_MONEY), 100.0f);
}

TEST_F(TreasureKeeperTest, TakeFromMovesWhatTheSourceHas) {
    struct Case {
        const char* what;
        int kind;
        float amount;
        float moneyTaken, woodTaken;
    };
    // A request is capped by what the source holds: 30 of 20 gives 20. With NO_KIND the amount of
    // 1 is ignored and the full 20 and 7 move.
    const Case cases[] = {
        {"30 of 20", KEEPER_MONEY, 30.0f, 20.0f, 0.0f},
        {"5 of 20", KEEPER_MONEY, 5.0f, 5.0f, 0.0f},
        {"all (-1)", KEEPER_MONEY, -1.0f, 20.0f, 0.0f},
        {"every kind enabled here, whatever the amount", TreasureKeeper::NO_KIND, 1.0f, 20.0f, 7.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TreasureKeeper source = Keeper(true, 20.0f, true, 7.0f);
        TreasureKeeper taker = Keeper(true, 0.0f, true, 0.0f);
        taker.TakeFrom(source, c.kind, c.amount);
        EXPECT_EQ(taker.Get(KEEPER_MONEY), c.moneyTaken);
        EXPECT_EQ(taker.Get(KEEPER_WOOD), c.woodTaken);
        EXPECT_EQ(source.Get(KEEPER_MONEY), 20.0f - c.moneyTaken);
    }
    // The source does hold 20 money, but the kind is disabled there, so even a request for
    // everything gets nothing.
    TreasureKeeper closed = Keeper(false, 20.0f, false, 0.0f), taker = Keeper(true, 0.0f, true, 0.0f);
    taker.TakeFrom(closed, KEEPER_MONEY, -1.0f);
    EXPECT_EQ(taker.Get(KEEPER_MONEY), 0.0f) << "nothing from a kind the source has disabled";
}

TEST_F(TreasureKeeperTest, CopiesScaleRoundAndAddWithoutTakingTheId) {
    TreasureKeeper keeper = Keeper(true, 14.9f, true, 15.0f);
    // Asking for the id registers the keeper, so the checks below can tell a copy that left the id
    // behind from one whose source never had any.
    const uint32_t id = keeper.GetId();
    // Amounts go to the nearest multiple of the step: 14.9 / 10 = 1.49 rounds to 1 and gives 10,
    // 15 / 10 = 1.5 rounds to 2 and gives 20.
    const TreasureKeeper rounded = keeper.RoundedTo(10.0f);
    EXPECT_EQ(rounded.Get(KEEPER_MONEY), 10.0f);
    EXPECT_EQ(rounded.Get(KEEPER_WOOD), 20.0f) << "halves away from zero";
    EXPECT_EQ(rounded.RegisteredId(), TreasureKeeper::NO_ID);
    EXPECT_EQ(keeper.RegisteredId(), id);

    const TreasureKeeper gold = TreasureKeeper::FromGold(25.0f);
    EXPECT_TRUE(gold.IsEnabled(KEEPER_MONEY) && gold.IsEnabled(KEEPER_WOOD));
    EXPECT_EQ(gold.Get(KEEPER_MONEY), 25.0f);
    EXPECT_EQ(gold.Get(KEEPER_WOOD), 0.0f);
    EXPECT_EQ((gold + gold).Get(KEEPER_MONEY), 50.0f);
    EXPECT_EQ(gold.Scaled(2.0f).Get(KEEPER_MONEY), 50.0f);
    // The left side has wood disabled and the subtracted keeper has it enabled, but at 0, so the
    // subtraction is not refused: 40 - 25 = 15.
    EXPECT_EQ((Keeper(true, 40.0f, false, 0.0f) - gold).Get(KEEPER_MONEY), 15.0f);
    EXPECT_THROW(gold.Scaled(-1.0f), TreasureKeeper::ENegativeValue);
    EXPECT_EQ(TreasureKeeper::Unlimited().Get(KEEPER_WOOD), FLT_MAX);
}

TEST_F(TreasureKeeperTest, IdsComeAfterTheLargestAndAreGivenUpWithTheKeeper) {
    // Held by pointer so that the test decides when a keeper is destroyed and its id given up.
    auto first = std::make_unique<TreasureKeeper>();
    EXPECT_EQ(first->GetId(), 1u) << "an empty registry starts at 1";
    TreasureKeeper five;
    EXPECT_EQ(TreasureKeeper::RegisterId(5, &five), 5u);
    // The next id is the largest registered plus one; the gap from 2 to 4 is not filled.
    auto six = std::make_unique<TreasureKeeper>();
    EXPECT_EQ(six->GetId(), 6u) << "{1, 5} registered";
    EXPECT_EQ(TreasureKeeper::FindById(6), six.get());
    // Destroying the keeper removes its entry, so the largest is 5 again and the next keeper gets
    // 6 once more.
    six.reset();
    EXPECT_FALSE(TreasureKeeper::IsRegisteredId(6));
    TreasureKeeper again;
    EXPECT_EQ(again.GetId(), 6u);
    // This keeper already holds 6 and asks for 5, which is taken. The largest is still its own 6,
    // so it gets 7.
    EXPECT_EQ(TreasureKeeper::RegisterId(5, &again), 7u) << "a taken wanted id gives the next one";
    EXPECT_FALSE(TreasureKeeper::IsRegisteredId(TreasureKeeper::NO_ID));
}

// A free research or order pays with the unlimited payer, which lives as long as the process: an id
// of its own would be held by nothing a save holds, and a keeper given an id after a load would
// take another one than in the game that was saved.
TEST_F(TreasureKeeperTest, TheUnlimitedPayerTakesNoIdSoLaterKeepersTakeTheIdsOfAFreshGame) {
    TreasureKeeper kingdom;
    ASSERT_EQ(kingdom.GetId(), 1u);
    EXPECT_EQ(TreasureKeeper::Unlimited().GetId(), TreasureKeeper::NO_ID);
    EXPECT_EQ(TreasureKeeper::Unlimited().RegisteredId(), TreasureKeeper::NO_ID);
    TreasureKeeper card;
    EXPECT_EQ(card.GetId(), 2u) << "the id a loaded game gives it too";
    EXPECT_EQ(TreasureKeeper::FindById(TreasureKeeper::NO_ID), nullptr);
}

TEST_F(TreasureKeeperTest, AKeeperLeftWithAStaleIdDoesNotRemoveTheEntryOfAnother) {
    auto old = std::make_unique<TreasureKeeper>();
    ASSERT_EQ(old->GetId(), 1u);
    // The old keeper still carries id 1, but the registry no longer knows it, so the next keeper
    // is given 1 as well.
    TreasureKeeper::ClearRegistry();  // a new mission begins
    TreasureKeeper fresh;
    ASSERT_EQ(fresh.GetId(), 1u);
    // The destructor may erase an entry only if it points to the keeper being destroyed. Erasing
    // by id alone would remove the fresh keeper here.
    old.reset();
    EXPECT_EQ(TreasureKeeper::FindById(1), &fresh);
}

TEST_F(TreasureKeeperTest, SavesTheEnabledKindsAndTheRegisteredId) {
    TreasureKeeper keeper;
    EXPECT_EQ(Saved(keeper), "") << "both kinds disabled and no id: nothing";
    keeper.SetEnabled(KEEPER_MONEY, true);
    keeper.SetAmount(KEEPER_MONEY, 150.0f);
    EXPECT_EQ(Saved(keeper), "\"money\" 150.0\n");
    TreasureKeeper::RegisterId(7, &keeper);
    EXPECT_EQ(Saved(keeper), "\"money\" 150.0\n\"id\" 7\n");

    // The id is already registered, but to this same keeper, so reading it is no conflict.
    LoadText(keeper, Saved(keeper));
    EXPECT_EQ(keeper.RegisteredId(), 7u) << "a keeper reads its own id again";

    TreasureKeeper fresh;
    // Loading does not touch the flags, and disabled kinds are not saved, so without this the
    // second save would lack the money line.
    fresh.SetEnabled(KEEPER_MONEY, true);
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(keeper, fresh, [](TreasureKeeper& k, xIo::xSdl::eWriter& w) { k.Save(w); },
                                               [](TreasureKeeper& k, xIo::xSdl::eReader& r) {
                                                   // The first keeper still holds id 7; unless the
                                                   // registry is emptied, the load would be refused as
                                                   // a second holder.
                                                   TreasureKeeper::ClearRegistry();
                                                   k.Load(r);
                                               }));
}

TEST_F(TreasureKeeperTest, AnIdAnotherKeeperHoldsIsAnErrorOfTheFileNamingTheBlock) {
    // Saved orders find their payer by id: a second holder is refused, in every saved form.
    struct Case {
        const char* text;
        bool cost;
        const char* block;
    };
    for (const Case c : {Case{"{treasurekeeper \"money\" 5.0 \"id\" 7}", false, "treasurekeeper"},
                         Case{"{kingdomtreasure {values 1 {money 5.0}} {id 7}}", false, "kingdomtreasure"},
                         Case{"{price \"money\" 5.0 \"wood\" 0.0 {id 7}}", true, "price"}}) {
        SCOPED_TRACE(c.text);
        TreasureKeeper holder;
        ASSERT_EQ(TreasureKeeper::RegisterId(7, &holder), 7u);
        TreasureKeeper plain;
        Game::Cost cost;
        // Both kinds of keeper are loaded through the base reference, so one loop covers the plain
        // forms and the cost form.
        TreasureKeeper& second = c.cost ? cost : plain;
        auto reader = xIo::xSdl::eReader::FromText(c.text, "two.sav");
        try {
            reader.Walk([&](xIo::xSdl::eReaderIterator& it) {
                // Load runs inside the named block, which is how the error can name that block.
                if (it.Named()) second.Load(reader);
            });
            ADD_FAILURE() << "accepted";
        } catch (const xIo::xSdl::EFormat& error) {
            EXPECT_EQ(error.Resource(), "two.sav");
            EXPECT_NE(error.Message().find(std::string("block \"") + c.block + "\""), std::string::npos) << error.what();
            EXPECT_NE(error.Message().find("id 7"), std::string::npos) << error.what();
        }
        // The failed load must neither take over the holder's entry nor leave the second keeper
        // with an id.
        EXPECT_EQ(TreasureKeeper::FindById(7), &holder);
        EXPECT_EQ(second.RegisteredId(), TreasureKeeper::NO_ID);
    }
}

TEST_F(TreasureKeeperTest, LoadsTheOlderFormAndSkipsUnknownKinds) {
    TreasureKeeper keeper;
    // The older form nests the amounts in a "values" block. "gold" is not in the table of kinds,
    // so its 9.0 is passed over and the wood after it is still read.
    LoadText(keeper, "{values 3 {money 40.0} {gold 9.0} {wood 2.5}} {id 12}");
    EXPECT_EQ(keeper.Get(KEEPER_MONEY), 40.0f);
    EXPECT_EQ(keeper.Get(KEEPER_WOOD), 2.5f);
    EXPECT_FALSE(keeper.IsEnabled(KEEPER_MONEY)) << "loading leaves the flags alone";
    EXPECT_EQ(keeper.RegisteredId(), 12u);
    LoadText(keeper, "\"id\" 13");
    EXPECT_EQ(keeper.RegisteredId(), 13u);
    EXPECT_FALSE(TreasureKeeper::IsRegisteredId(12)) << "the previous entry goes";
}

TEST_F(TreasureKeeperTest, ANegativeOrInfiniteLoadedAmountIsAnErrorOfTheFile) {
    for (const auto& [text, why] : {std::pair{"\"money\" -5.0", "Negative value of treasures set"},
                                    std::pair{"\"money\" inf", "Value of treasures set is not a finite number"}}) {
        SCOPED_TRACE(text);
        TreasureKeeper keeper;
        // A starting amount other than 0 shows that the refused value left the old one in place.
        keeper.SetAmount(KEEPER_MONEY, 3.0f);
        try {
            // The refusal by the keeper has to come out as a format error that carries the file's
            // name as well as the original message.
            LoadText(keeper, text);
            FAIL() << "accepted";
        } catch (const xIo::xSdl::EFormat& error) {
            EXPECT_EQ(error.Resource(), "keeper.sav");
            EXPECT_NE(error.Message().find(why), std::string::npos) << error.what();
        }
        EXPECT_EQ(keeper.Get(KEEPER_MONEY), 3.0f);
    }
}

TEST_F(TreasureKeeperTest, ACostAlwaysSavesBothKindsAndLoadsThroughSet) {
    Cost cost;
    // A plain keeper would leave a disabled kind out; the cost still writes its wood as 0.0.
    cost.SetEnabled(KEEPER_WOOD, false);
    cost.SetAmount(KEEPER_MONEY, 75.0f);
    EXPECT_EQ(Saved(cost), "\"money\" 75.0\n\"wood\" 0.0\n");
    TreasureKeeper::RegisterId(3, &cost);
    // A cost writes its id as a block, {id 3}, where a plain keeper writes a "id" line.
    EXPECT_EQ(Saved(cost), "\"money\" 75.0\n\"wood\" 0.0\n{id 3}\n");

    struct WatchedCost : Cost {
        void Set(int kind, float amount) override {
            sets.push_back(kind);
            Cost::Set(kind, amount);
        }
        std::vector<int> sets;
    } loaded;
    // The first cost still holds id 3, so the registry is emptied before another one loads it.
    TreasureKeeper::ClearRegistry();
    LoadText(loaded, "\"money\" 75.0\n\"wood\" 1.0\n{id 3}\n");
    // Each amount passes once through the virtual Set, in the order of the text, so a subclass can
    // react to loaded amounts.
    EXPECT_EQ(loaded.sets, (std::vector<int>{KEEPER_MONEY, KEEPER_WOOD}));
    EXPECT_EQ(loaded.Get(KEEPER_WOOD), 1.0f);
    EXPECT_EQ(loaded.RegisteredId(), 3u);
}

class CostPage : public xDda::eServer {
public:
    // The page edits a Watched keeper, so a test can see which operation an edit ends in.
    void DDA_Handle() override { Cost::EditCostPage(keeper); }
    Watched keeper;
};

TEST_F(TreasureKeeperTest, ThePageShowsAnAmountForEachEnabledKindAndSetsIt) {
    CostPage page;
    page.keeper.SetEnabled(KEEPER_MONEY, true);
    page.keeper.SetAmount(KEEPER_MONEY, 12.0f);
    const xDda::ePage shown = xDda::ShowPage(page);
    // Money is enabled and gets a row for its amount after its own row; wood is disabled and has
    // just the one.
    ASSERT_EQ(shown.rows.size(), 3u);
    EXPECT_EQ(xDda::PathText(shown.rows[0].path), "cost/money");
    EXPECT_EQ(xDda::PathText(shown.rows[1].path), "cost/count money");
    EXPECT_EQ(xDda::PathText(shown.rows[2].path), "cost/wood") << "no amount for a disabled kind";
    // Emptied here so that the log holds nothing but what the edit causes.
    page.keeper.calls.clear();
    ASSERT_TRUE(xDda::EditValue(page, xDda::MakePath({"Cost", "count money"}), xDda::eValue::Of(30.0f)));
    EXPECT_EQ(page.keeper.Get(KEEPER_MONEY), 30.0f);
    EXPECT_EQ(page.keeper.calls, (std::vector<std::string>{"set 0 30.000000"}));
    // The capture has to exist before the edit so that it catches the warning.
    xDebug::eCapture reports;
    // The edit still answers true: the refused amount is reported as a warning and does not escape
    // as an exception.
    EXPECT_TRUE(xDda::EditValue(page, xDda::MakePath({"Cost", "count money"}), xDda::eValue::Of(-1.0f)));
    EXPECT_EQ(page.keeper.Get(KEEPER_MONEY), 30.0f) << "a negative amount is refused with a warning";
    EXPECT_EQ(reports.Warnings().size(), 1u);
}

}  // namespace
