// The interface's small numeric and container helpers.
#include "Game/Utility/NumberHelpers.h"

#include <gtest/gtest.h>

namespace {

TEST(NumberHelpers, ClampSignScaleAndOwnedVectors) {
    EXPECT_FLOAT_EQ(Utility::Clamp(5.0f, 0.0f, 3.0f), 3.0f);
    EXPECT_FLOAT_EQ(Utility::Clamp(-1.0f, 0.0f, 3.0f), 0.0f);
    EXPECT_FLOAT_EQ(Utility::Clamp(2.0f, 0.0f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(Utility::Sign(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(Utility::Sign(2.5f), 1.0f);
    EXPECT_FLOAT_EQ(Utility::Sign(-0.1f), -1.0f);

    Matrix34 matrix(Matrix33::IDENTITY, Vec3(1.0f, 2.0f, 3.0f));
    Utility::MakeScaleMatrix(matrix, Vec3(2.0f, 3.0f, 4.0f));
    EXPECT_EQ(matrix.Transform(Vec3(1.0f, 1.0f, 1.0f)), Vec3(2.0f, 3.0f, 4.0f));

    std::vector<int*> owned{new int(1), nullptr, new int(2)};
    const auto capacity = owned.capacity();
    EXPECT_FALSE(Utility::IsEmptyVector(owned));
    Utility::DeleteAllAndClear(owned);
    EXPECT_TRUE(Utility::IsEmptyVector(owned));
    EXPECT_EQ(owned.capacity(), capacity) << "the storage is kept";
}

}  // namespace
