/*
 * Checks a guard that makes a memory block inaccessible and gives it back on Unprotect, on
 * destruction or when it moves to another block. Writes that must fail run as death tests, and
 * plain writes show that a block is usable again.
 */
#include "StdLibrary/Std/MemoryGuard.h"

#include <gtest/gtest.h>

#include <sys/mman.h>

#include "engine/platform/Memory.h"

namespace {

// Takes whole pages straight from the system, because page protection works on full pages and
// would also hit neighbours in ordinary heap memory.
class Pages {
public:
    explicit Pages(size_t count) : m_size(count * xPlatform::PageSize()) {
        m_block = static_cast<char*>(mmap(nullptr, m_size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    }
    ~Pages() { munmap(m_block, m_size); }
    char* Page(size_t index) const { return m_block + index * xPlatform::PageSize(); }

private:
    size_t m_size;
    char* m_block;
};

TEST(MemoryGuard, EmptyGuardProtectsNothing) {
    StdLib::MemoryGuard guard;
    EXPECT_FALSE(guard.Protect());
    EXPECT_FALSE(guard.Protect(nullptr, 0));
    // With nothing protected, Unprotect still reports success, unlike Protect.
    EXPECT_TRUE(guard.Unprotect());
}

TEST(MemoryGuard, ProtectsAndGivesTheBlockBack) {
    Pages pages(1);
    char* block = pages.Page(0);
    {
        StdLib::MemoryGuard guard(block, 16);
        EXPECT_TRUE(guard.IsProtected());
        EXPECT_TRUE(guard.Protect());
        // The statement runs in a child process, so the crash does not end the test.
        EXPECT_DEATH(block[0] = 1, "");
        EXPECT_TRUE(guard.Unprotect());
        block[0] = 2;
        EXPECT_TRUE(guard.Protect());
    }
    // Destruction restored the block.
    block[1] = 3;
    EXPECT_EQ(2, block[0]);
}

TEST(MemoryGuard, ProtectingAnotherBlockGivesTheFirstBack) {
    Pages pages(2);
    StdLib::MemoryGuard guard(pages.Page(0), 8);
    EXPECT_TRUE(guard.Protect(pages.Page(1), 8));
    pages.Page(0)[0] = 1;  // accessible again
    EXPECT_DEATH(pages.Page(1)[0] = 1, "");
    EXPECT_TRUE(guard.Unprotect());
    pages.Page(1)[0] = 1;
}

}  // namespace
