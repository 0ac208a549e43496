/*
 * Checks the 128-bit id type: its text forms, its strict parser and its creation from a GUID
 * source that tests can replace. It ends with the byte-order helper, which works on eight bytes at
 * a time. The fixture restores the default source after each of its tests, since the source is
 * shared by the whole process.
 */
#include <gtest/gtest.h>

#include <set>

#include "StdLibrary/Std/ByteOrder.h"
#include "StdLibrary/Std/UID.h"
#include "engine/platform/Guid.h"
#include "support/TempFolder.h"

namespace {

class UIDTest : public ::testing::Test {
protected:
    void TearDown() override { xPlatform::SetGuidSource({}); }
};

TEST_F(UIDTest, TextFormsAndReadingBack) {
    const StdLib::UID uid(1, 2, 3, 4);
    EXPECT_EQ("{00000001 00000002 00000003 00000004}", uid.ToString());
    // The short form shows just the last of the four words.
    EXPECT_EQ("{+00000004}", uid.ToShortString());
    EXPECT_EQ("{DEADBEEF 00000000 FFFFFFFF 0000000A}", StdLib::UID(0xDEADBEEF, 0, 0xFFFFFFFF, 10).ToString());

    struct Case {
        const char* text;
        bool ok;
        StdLib::UID expected;
    };
    // Each of the four words is one to eight hexadecimal digits without sign or prefix, so
    // "100000000" with nine digits fails. Blanks and tabs may stand before a word, but not before
    // the closing brace or outside the braces.
    const Case cases[] = {
        {"{00000001 00000002 00000003 00000004}", true, StdLib::UID(1, 2, 3, 4)},
        {"{deadbeef a b c}", true, StdLib::UID(0xDEADBEEF, 0xA, 0xB, 0xC)},
        {"{ 1\t2  3 4}", true, StdLib::UID(1, 2, 3, 4)},
        {"{1e39 0 0 0}", true, StdLib::UID(0x1E39, 0, 0, 0)},  // hexadecimal digits all
        {"abc", false, StdLib::NullUID},
        // Only the braced form, whole: anything the C library would also have read as some id.
        {"{1 2 3 4", false, StdLib::NullUID},
        {"{1 2 3 4}x", false, StdLib::NullUID},
        {"{1 2 3 4} ", false, StdLib::NullUID},
        {"{1 2 3 4 }", false, StdLib::NullUID},
        {"{4294967296 0 0 0}", false, StdLib::NullUID},
        {"{1 2 3 4294967295}", false, StdLib::NullUID},
        {"{100000000 0 0 0}", false, StdLib::NullUID},
        {"{-1e39 0 0 0}", false, StdLib::NullUID},
        {"{+1e39 0 0 0}", false, StdLib::NullUID},
        {"{0x1 2 3 4}", false, StdLib::NullUID},
        {"{1 2 3 4 5}", false, StdLib::NullUID},
        {"{1,2,3,4}", false, StdLib::NullUID},
        {" {1 2 3 4}", false, StdLib::NullUID},
        {"{1 2 3}", false, StdLib::NullUID},
        {"", false, StdLib::NullUID},
        {nullptr, false, StdLib::NullUID},
    };
    for (const auto& c : cases) {
        // Starting from a non-null value shows that a failed read sets the id to NullUID instead
        // of leaving it alone.
        StdLib::UID read(9, 9, 9, 9);
        EXPECT_EQ(c.ok, read.FromString(c.text)) << (c.text ? c.text : "(null)");
        EXPECT_EQ(c.expected, read);
    }
    StdLib::UID back;
    EXPECT_TRUE(back.FromString(StdLib::UID(0x89ABCDEF, 7, 0, 0x10).ToString().c_str()));
    EXPECT_EQ(StdLib::UID(0x89ABCDEF, 7, 0, 0x10), back);
    EXPECT_TRUE(StdLib::NullUID.IsNull());
}

TEST_F(UIDTest, CreationReadsTheGeneratorsBytesAsLittleEndianWords) {
    // The bytes run from 1 to 16; the first four, 01 02 03 04, become the word 0x04030201.
    xPlatform::SetGuidSource([](xPlatform::GuidBytes& bytes) {
        for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i + 1);
        return xPlatform::RPC_S_UUID_LOCAL_ONLY;  // accepted like success
    });
    StdLib::UID uid;
    EXPECT_EQ(xPlatform::RPC_S_UUID_LOCAL_ONLY, uid.Create());
    EXPECT_EQ("{04030201 08070605 0C0B0A09 100F0E0D}", uid.ToString());

    xPlatform::SetGuidSource({});
    std::set<StdLib::UID> seen;
    for (int i = 0; i < 100; ++i) {
        StdLib::UID fresh;
        EXPECT_EQ(xPlatform::RPC_S_OK, fresh.Create());
        EXPECT_FALSE(fresh.IsNull());
        seen.insert(fresh);
    }
    // A set drops duplicates, so a size of 100 means that no two ids were equal.
    EXPECT_EQ(100u, seen.size());
}

TEST_F(UIDTest, GeneratorWithoutAddressIsFatal) {
    TestSupport::ScopedProfileFolder profile;  // the fatal error writes the error log
    // The block runs in a child process, so ending it does not stop the test run; the child must
    // exit with code 1 and print the message to stderr.
    EXPECT_EXIT(
        {
            xPlatform::SetGuidSource([](xPlatform::GuidBytes&) { return xPlatform::RPC_S_UUID_NO_ADDRESS; });
            StdLib::UID uid;
            uid.Create();
        },
        ::testing::ExitedWithCode(1), "Cannot create UID for object!");
}

TEST(ByteOrder, SwapsEachHalf) {
    unsigned char bytes[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    StdLib::SwapPairByteOrder(bytes);
    // Each group of four is reversed in its own place; the two groups do not change sides.
    const unsigned char expected[8] = {4, 3, 2, 1, 8, 7, 6, 5};
    EXPECT_EQ(0, memcmp(expected, bytes, 8));
}

}  // namespace
