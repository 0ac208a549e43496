// The reservation a paying command carries: reserving against the spendable money, giving it back
// to the named kingdom or only on the peer that plays it, and its wire form.
#include "Game/EntityTrading/CostRecord.h"

#include <gtest/gtest.h>

#include "Game/Kingdoms/MissionFixture.h"

namespace {

using Game::KingdomDescriptor;
using Game::Trading::CostRecord;
constexpr int MONEY = Game::TreasureKeeper::MONEY;

class CostRecordTest : public KingdomsTest::MissionFixture {
protected:
    void SetUp() override {
        MissionFixture::SetUp();
        AddKingdoms({"k1", "k2"});
    }
    Game::Kingdom& K1() { return *Kingdoms().FindKingdomByName("k1"); }
};

// Reserving is all or nothing. With 30 spendable, asking for 50 keeps 0 and leaves 30; with 80
// spendable, asking for 50 keeps 50 and leaves 30.
TEST_F(CostRecordTest, OnlyWhatIsSpendableCanBeReserved) {
    struct Case {
        float spendable, asked, kept, left;
    };
    for (const Case c : {Case{30.0f, 50.0f, 0.0f, 30.0f}, Case{80.0f, 50.0f, 50.0f, 30.0f}}) {
        K1().SetTreasure(MONEY, c.spendable);
        // The adjustment takes a difference, so the present spendable sum is subtracted to land on
        // c.spendable whatever it was before.
        K1().AdjustSpendableMoney(MONEY, c.spendable - K1().GetSpendableMoney(MONEY));
        CostRecord record(K1().GetDescriptor(), MONEY);
        record.ReserveFrom(K1(), c.asked);
        EXPECT_EQ(record.GetAmount(), c.kept);
        EXPECT_EQ(K1().GetSpendableMoney(MONEY), c.left);
        EXPECT_EQ(K1().Get(MONEY), c.spendable) << "the treasury itself does not move";
    }
    CostRecord wood(K1().GetDescriptor(), Game::TreasureKeeper::WOOD);
    wood.ReserveFrom(K1(), 1.0f);
    EXPECT_EQ(wood.GetAmount(), 0.0f) << "only money is spendable";
}

// The reservation of 40 takes the spendable money from 100 to 60. The first return is a no-op
// without a current player, so the record must keep its 40 for a later try; once player "a" plays
// k1 the same call restores 100 and empties the record.
TEST_F(CostRecordTest, AReservationGoesBackToItsKingdom) {
    K1().SetTreasure(MONEY, 100.0f);
    CostRecord record(KingdomDescriptor(eTag("k1")), MONEY);
    EXPECT_TRUE(record.CanReserve(100.0f));
    EXPECT_FALSE(record.CanReserve(100.5f));
    record.Reserve(40.0f);
    EXPECT_EQ(K1().GetSpendableMoney(MONEY), 60.0f);
    record.ReturnToCurrentKingdom();
    EXPECT_EQ(record.GetAmount(), 40.0f) << "no current player plays k1 here";
    Players().SetCurrentPlayer(Players().CreatePlayer("a", KingdomDescriptor(eTag("k1"))));
    record.ReturnToCurrentKingdom();
    EXPECT_EQ(record.GetAmount(), 0.0f);
    EXPECT_EQ(K1().GetSpendableMoney(MONEY), 100.0f);

    record.Reserve(10.0f);
    record.ReturnToNamedKingdom();
    EXPECT_EQ(K1().GetSpendableMoney(MONEY), 100.0f);
    // SetUp adds k1 and k2 but no k9, so even a reservation of nothing is refused.
    CostRecord nowhere(KingdomDescriptor(eTag("k9")), MONEY);
    EXPECT_FALSE(nowhere.CanReserve(0.0f));
}

// The text holds the amount, the kind and then the kingdom block, so Write and Read must keep the
// same order.
TEST_F(CostRecordTest, TheWireFormReadsBack) {
    K1().SetTreasure(MONEY, 100.0f);
    CostRecord record(KingdomDescriptor(eTag("k1"), true), MONEY);
    record.Reserve(25.0f);
    const std::string text = StoreText([&](xIo::xSdl::eWriter& w) { record.Write(w); });
    EXPECT_EQ(text, "25.0 0\n{kingdom\n\t{kingdomdescriptor \"k1\"}\n\t{humanplayer true}\n}\n");
    CostRecord copy;
    auto reader = xIo::xSdl::eReader::FromText(text, "action");
    copy.Read(reader);
    // Reaching the end proves that Read consumed the whole text and would leave nothing behind for
    // a following field.
    EXPECT_TRUE(reader.CheckEOF());
    EXPECT_EQ(copy.GetAmount(), 25.0f);
    EXPECT_EQ(copy.GetKind(), MONEY);
    EXPECT_TRUE(copy.GetKingdom().IsHumanPlayer());
    EXPECT_EQ(CostRecord().GetKind(), Game::TreasureKeeper::NO_KIND);
}

}  // namespace
