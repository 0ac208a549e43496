#include "Game/Campaigns/CharPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "Game/Campaigns/CampaignTestSupport.h"
#include "StdLibrary/Std/LogManager.h"
#include "support/TempFolder.h"

namespace {

using StdLib::CharPool;
using StdLib::PoolRef;

TEST(CharPool, InternsEachTextOnce) {
    CharPool pool;
    const PoolRef king = pool.Intern("king");
    const PoolRef queen = pool.Intern("queen");
    EXPECT_EQ(11, pool.GetPoolSize());  // both texts with their NULs

    EXPECT_EQ(king, pool.Intern("king"));
    EXPECT_EQ(queen, pool.Intern("queen"));
    EXPECT_EQ(11, pool.GetPoolSize());
    EXPECT_EQ((PoolRef{5, 5}), queen);
    EXPECT_EQ("queen", pool.View(queen));

    // Case matters, and a text that is the start of another is a text of its own.
    const PoolRef upper = pool.Intern("King");
    const PoolRef prefix = pool.Intern("kin");
    EXPECT_NE(king, upper);
    EXPECT_NE(king.offset, prefix.offset);
    EXPECT_EQ("kin", pool.View(prefix));
    EXPECT_EQ(20, pool.GetPoolSize());
}

TEST(CharPool, FindNeverAdds) {
    CharPool pool;
    EXPECT_TRUE(pool.Find("anything").IsEmpty());
    EXPECT_EQ(0, pool.GetPoolSize());

    pool.Add("alpha");
    pool.Add("beta");
    EXPECT_EQ((PoolRef{6, 4}), pool.Find("beta"));
    EXPECT_TRUE(pool.Find("bet").IsEmpty());
    EXPECT_TRUE(pool.Find("alphabeta").IsEmpty());
    EXPECT_TRUE(pool.Find("").IsEmpty());
    EXPECT_EQ(11, pool.GetPoolSize());

    // Add does not look: a second copy is a second text, and Find answers the first.
    const PoolRef second = pool.Add("alpha");
    EXPECT_EQ(11, second.offset);
    EXPECT_EQ(0, pool.Find("alpha").offset);
}

TEST(CharPool, EmptyTextIsTheEmptyReference) {
    CharPool pool;
    EXPECT_EQ(PoolRef(), pool.Add(""));
    EXPECT_EQ(PoolRef(), pool.Intern(""));
    EXPECT_EQ(0, pool.GetPoolSize());
    EXPECT_EQ("", pool.View(PoolRef()));
}

// A campaign file's text holding a NUL is pooled as far as it, so that the pool's texts stay whole
// C strings that a compiled image holds and reads back.
TEST(CharPool, ATextHoldingANulIsPooledAsFarAsIt) {
    StdLib::CharPool pool;
    const StdLib::PoolRef ref = pool.Intern(std::string_view("TI\0P", 4));
    EXPECT_EQ(pool.ToString(ref), "TI");
    EXPECT_EQ(pool.GetPoolSize(), 3);
    EXPECT_EQ(pool.Find(std::string_view("TI\0Q", 4)).offset, ref.offset);
    EXPECT_TRUE(pool.Add(std::string_view("\0x", 2)).IsEmpty());
}

TEST(CharPool, IsInChecksTheStorage) {
    CharPool pool;
    pool.Add("abc");
    struct Case {
        PoolRef ref;
        bool in;
    } cases[] = {
        {PoolRef{}, true},
        {PoolRef{5000, 0}, true},  // the length alone makes a reference empty
        {PoolRef{0, 3}, true},
        {PoolRef{1019, 4}, true},  // room for the NUL at the last character
        {PoolRef{1020, 4}, false},
        {PoolRef{-1, 2}, false},
        {PoolRef{0, -1}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.in, pool.IsIn(c.ref)) << c.ref.offset << "," << c.ref.len;
}

class CharPoolOverflow : public testing::Test {
protected:
    CharPoolOverflow() { LogManager::Close(); }
    ~CharPoolOverflow() override { LogManager::Close(); }

    TestSupport::ScopedProfileFolder profile;  // the fatal error writes the error log
    CampaignTest::TestBoxes boxes;
};

TEST_F(CharPoolOverflow, TheLastCharacterIsUsableAndOneMoreEndsTheProgram) {
    auto pool = std::make_unique<CharPool>();
    pool->Add(std::string(1019, 'x'));
    ASSERT_EQ(1020, pool->GetPoolSize());

    CharPool full = *pool;
    const PoolRef fits = full.Add("abc");
    EXPECT_EQ(1024, full.GetPoolSize());
    EXPECT_EQ("abc", full.View(fits));

    try {
        pool->Add("abcd");
        FAIL() << "a text past the capacity was accepted";
    } catch (const CampaignTest::FatalErrorThrown& error) {
        EXPECT_STREQ("Overflow: needed=1025 max=1024", error.what());
    }
    EXPECT_EQ(1020, pool->GetPoolSize());  // no partial copy
    EXPECT_TRUE(pool->Find("abcd").IsEmpty());

    // Interning a text that is already there needs no room.
    EXPECT_EQ(0, full.Intern(std::string(1019, 'x')).offset);
    EXPECT_THROW(full.Intern("y"), CampaignTest::FatalErrorThrown);
}

}  // namespace
