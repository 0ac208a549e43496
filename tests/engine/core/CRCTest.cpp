/*
 * Checks the CRC-32 accumulator against known values, and that a text fed in pieces gives the same
 * value as the whole.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/CRC.h"

TEST(CRC, Crc32OfTheCheckString) {
    eCRC crc;
    crc.Calculate("123456789", 9);
    EXPECT_EQ(0xCBF43926u, crc.Value());
    EXPECT_EQ("cbf43926", crc.ToString());
}

TEST(CRC, AccumulatesAcrossCalls) {
    const char* text = "The quick brown fox jumps over the lazy dog";
    eCRC whole;
    whole.Calculate(text, std::strlen(text));
    EXPECT_EQ(0x414FA339u, whole.Value());

    eCRC parts;
    parts.Calculate(text, 10);
    // An empty piece must leave the running value unchanged.
    parts.Calculate(text + 10, 0);
    parts.Calculate(text + 10, std::strlen(text) - 10);
    EXPECT_EQ(whole.Value(), parts.Value());

    parts.Reset();
    EXPECT_EQ(0u, parts.Value());
}
