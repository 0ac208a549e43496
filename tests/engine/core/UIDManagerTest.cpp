/*
 * Checks that eUIDManager hands out ids from 0 to one below its capacity, lowest free first, and
 * lets a chosen id be claimed.
 */
#include <gtest/gtest.h>

#include "engine/core/UIDManager.h"

TEST(UIDManager, AllocGivesTheLowestFreeIdAndTheCapacityWhenFull) {
    eUIDManager ids(3);
    int id = -1;
    EXPECT_TRUE(ids.Alloc(id));
    EXPECT_EQ(0, id);
    EXPECT_TRUE(ids.Alloc(id));
    EXPECT_TRUE(ids.Alloc(id));
    EXPECT_EQ(2, id);
    EXPECT_FALSE(ids.Alloc(id));
    EXPECT_EQ(3, id);

    // Freeing 1 twice and the out-of-range 99 must leave the manager usable: the next Alloc still
    // gives 1.
    ids.Free(1);
    ids.Free(1);
    ids.Free(99);
    EXPECT_TRUE(ids.Alloc(id));
    EXPECT_EQ(1, id);
}

TEST(UIDManager, UseRetakesASavedIdUnlessTaken) {
    eUIDManager ids(10);
    EXPECT_TRUE(ids.Use(4));
    EXPECT_FALSE(ids.Use(4));
    EXPECT_FALSE(ids.Use(10));
    EXPECT_FALSE(ids.Use(-1));
    int id = -1;
    ids.Alloc(id);
    EXPECT_EQ(0, id);
    EXPECT_TRUE(ids.InUse(4));
    ids.Quant();
    EXPECT_TRUE(ids.InUse(4));
}
