// Lookups into reserved outputs must not touch the heap: the whole test executable counts its
// allocations through a replaced global operator new.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "LocTestSupport.h"

namespace {
std::atomic<long> allocations{0};
}

// Defined outside the unnamed namespace, since a replacement must be a global function. A size of
// 0 is raised to 1 because malloc(0) may return null, which would be taken for exhausted memory.
void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
// Both forms must use free, because the memory comes from malloc.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

TEST(LookupAllocation, ReservedOutputsAllocateNothing) {
    LocTest::Boxes boxes;
    LocTest::SampleLocalizer sample;
    Localization::LocalizerText& loc = *sample.localizer;
    std::string key;
    key.reserve(256);
    key.assign("#gold_amount");
    std::string text = "Gold: #gold_amount! #uiOk";
    std::string out;
    out.reserve(256);

    // Read after all strings are set up, so their own allocations are not counted.
    const long before = allocations.load();
    for (int i = 0; i < 10; ++i) {
        out.clear();
        loc.LocalizeKey(key.c_str(), static_cast<int>(key.size()), out);
        EXPECT_TRUE(loc.HasKey("#UIOK", 5));
        // LocalizeText replaces the contents of out, so the result of LocalizeKey does not remain
        // in front.
        loc.LocalizeText(text, out);
    }
    EXPECT_EQ(before, allocations.load());
    EXPECT_EQ("Gold: 250 gold! OK", out);
}

}  // namespace
