// The commodities' pools: slots handed out block by block, the slot freed last taken first, new
// blocks only when the last one is full, and objects of another size left to the general heap.
#include "Game/EntityTrading/Commodities/CommodityPool.h"

#include <gtest/gtest.h>

#include <vector>

#include "Game/EntityTrading/Commodities/CommodityRest.h"
#include "Game/EntityTrading/Commodities/CommodityWeapon.h"

namespace {

using namespace Game::Trading;

TEST(CommodityPoolTest, AFreedSlotIsTheNextOneTaken) {
    CommodityPool pool(40, 8, 3);
    EXPECT_EQ(pool.BlockCount(), 1) << "the first block is made at once";
    std::vector<void*> slots;
    for (int i = 0; i < 4; ++i) slots.push_back(pool.Allocate());
    EXPECT_EQ(pool.BlockCount(), 2) << "the fourth object opens a second block";
    EXPECT_EQ(static_cast<char*>(slots[1]) - static_cast<char*>(slots[0]), static_cast<std::ptrdiff_t>(48))
        << "slots keep the alignment of the largest type";
    pool.Free(slots[0]);
    pool.Free(slots[2]);
    EXPECT_EQ(pool.FreeCount(), 2);
    EXPECT_EQ(pool.Allocate(), slots[2]) << "the slot freed last comes first";
    EXPECT_EQ(pool.Allocate(), slots[0]);
    void* fifth = pool.Allocate();
    EXPECT_EQ(pool.BlockCount(), 2) << "the second block still had room";
    EXPECT_EQ(static_cast<char*>(fifth) - static_cast<char*>(slots[3]), static_cast<std::ptrdiff_t>(48));
    for (void* slot : {slots[0], slots[1], slots[2], slots[3], fifth}) pool.Free(slot);
}

TEST(CommodityPoolTest, EveryKindTakesItsCommoditiesFromItsOwnPool) {
    auto* first = new CommodityRest;
    const int blocks = CommodityRest::Pool().BlockCount();
    delete first;
    auto* again = new CommodityRest;
    EXPECT_EQ(again, first) << "the freed slot is reused";
    EXPECT_EQ(CommodityRest::Pool().BlockCount(), blocks);
    delete again;
    EXPECT_EQ(CommodityRest::Pool().PerBlock(), 4);
    EXPECT_EQ(CommodityWeapon::Pool().PerBlock(), 24);
    EXPECT_EQ(CommodityRest::Pool().ObjectSize(), sizeof(CommodityRest));
}

// A class derived from a kind is of another size: the general heap serves it.
class BiggerRest : public CommodityRest {
public:
    double extra[4] = {};
};

TEST(CommodityPoolTest, ADerivedClassGoesToTheGeneralHeap) {
    const int freeBefore = CommodityRest::Pool().FreeCount();
    auto* bigger = new BiggerRest;
    EXPECT_EQ(CommodityRest::Pool().FreeCount(), freeBefore);
    delete bigger;
    EXPECT_EQ(CommodityRest::Pool().FreeCount(), freeBefore) << "nothing was given back to the pool";
}

}  // namespace
