// The interface's small numeric and container helpers.
#include "Game/Utility/NumberHelpers.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Checks the helpers on edge values. Every comparison with NaN is false, so a NaN is not above the
// minimum and comes out as 0, just as negative infinity does.
TEST(NumberHelpers, ClampGivesTheMinimumForAValueNotAboveIt) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float infinity = std::numeric_limits<float>::infinity();
    struct Case {
        float value, expected;
    };
    // Between 0 and 3.
    for (const Case& c : {Case{5.0f, 3.0f}, Case{-1.0f, 0.0f}, Case{2.0f, 2.0f}, Case{0.0f, 0.0f}, Case{3.0f, 3.0f},
                          Case{nan, 0.0f}, Case{-nan, 0.0f}, Case{infinity, 3.0f}, Case{-infinity, 0.0f}})
        EXPECT_EQ(Utility::Clamp(c.value, 0.0f, 3.0f), c.expected) << "value " << c.value;
}

TEST(NumberHelpers, SignScaleAndOwnedVectors) {
    EXPECT_FLOAT_EQ(Utility::Sign(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(Utility::Sign(2.5f), 1.0f);
    EXPECT_FLOAT_EQ(Utility::Sign(-0.1f), -1.0f);

    // Starts with a translation to show that it is replaced: (1,1,1) maps to (2,3,4), where a kept
    // offset would give (3,5,7).
    Matrix34 matrix(Matrix33::IDENTITY, Vec3(1.0f, 2.0f, 3.0f));
    Utility::MakeScaleMatrix(matrix, Vec3(2.0f, 3.0f, 4.0f));
    EXPECT_EQ(matrix.Transform(Vec3(1.0f, 1.0f, 1.0f)), Vec3(2.0f, 3.0f, 4.0f));

    // The null entry checks that deleting copes with gaps in the vector.
    std::vector<int*> owned{new int(1), nullptr, new int(2)};
    const auto capacity = owned.capacity();
    EXPECT_FALSE(Utility::IsEmptyVector(owned));
    Utility::DeleteAllAndClear(owned);
    EXPECT_TRUE(Utility::IsEmptyVector(owned));
    EXPECT_EQ(owned.capacity(), capacity) << "the storage is kept";
}

}  // namespace
