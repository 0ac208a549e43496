/*
 * Checks that CreateGuid gives distinct version 4 identifiers and passes on the bytes and status
 * of a source set through SetGuidSource.
 */
#include <gtest/gtest.h>

#include "engine/platform/Guid.h"

TEST(Guid, RandomIdentifiersDifferAndCarryVersionFour) {
    xPlatform::GuidBytes a{}, b{};
    ASSERT_EQ(xPlatform::RPC_S_OK, xPlatform::CreateGuid(a));
    ASSERT_EQ(xPlatform::RPC_S_OK, xPlatform::CreateGuid(b));
    EXPECT_NE(a, b);
    // The third field is stored lowest byte first, so the version is in byte 7.
    EXPECT_EQ(0x40, a[7] & 0xF0);
    EXPECT_EQ(0x80, a[8] & 0xC0);
}

TEST(Guid, TestSourceReplacesTheGenerator) {
    uint8_t next = 0;
    xPlatform::SetGuidSource([&](xPlatform::GuidBytes& guid) {
        guid.fill(++next);
        return next == 2 ? xPlatform::RPC_S_UUID_NO_ADDRESS : xPlatform::RPC_S_OK;
    });
    xPlatform::GuidBytes guid{};
    EXPECT_EQ(xPlatform::RPC_S_OK, xPlatform::CreateGuid(guid));
    EXPECT_EQ(1, guid[15]);
    EXPECT_EQ(xPlatform::RPC_S_UUID_NO_ADDRESS, xPlatform::CreateGuid(guid));
    // The source refers to the local `next`, so it must not outlive this test.
    xPlatform::SetGuidSource({});
    EXPECT_EQ(xPlatform::RPC_S_OK, xPlatform::CreateGuid(guid));
}
