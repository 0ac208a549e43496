/*
 * Exercises a process-wide table of key codes and texts that is read from a "keymap" file through
 * a provider. The fixture stores a text under that file's path and loads it, then flattens the
 * resulting entries for comparison. Loads add to the table, so it has to be emptied between cases
 * and after each test.
 */
#include "GUI/StdControls/PriorityKeyMap.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GUI/SystemLevel/BaseManagers/Platform.h"
#include "GUI/SystemLevel/ResourceFixture.h"

namespace {

using GUI::PriorityKeyMap;
using testing::HasSubstr;

class PriorityKeys : public GuiTest::ResourceTest {
protected:
    void TearDown() override {
        PriorityKeyMap::ResetForTests();
        ResourceTest::TearDown();
    }
    void Load(const std::string& text) {
        provider.Put("/test/keymap", text);
        // The directory is joined to "keymap" as it stands, so it needs its trailing slash.
        PriorityKeyMap::Load(provider, "/test/");
    }
    static std::vector<std::pair<uint32_t, std::string>> Pairs() {
        std::vector<std::pair<uint32_t, std::string>> pairs;
        for (const PriorityKeyMap::Entry& entry : PriorityKeyMap::Instance().GetEntries())
            pairs.emplace_back(entry.key, entry.text);
        return pairs;
    }
};

TEST_F(PriorityKeys, TheSampleMapsTheKeysOfItsLocalisation) {
    PriorityKeyMap::Load(provider, GUI::Platform::GetCurrentPlatform()->locPath);
    EXPECT_EQ("é", PriorityKeyMap::GetText(30));
    // Listed twice ("0x10" and "10"): the first text.
    EXPECT_EQ("q", PriorityKeyMap::GetText(0x10));
    EXPECT_EQ("", PriorityKeyMap::GetText(0x11));
}

// Keys are hexadecimal with or without "0x". Reading ends at the first bad key: in the second case
// "10 x" is kept, while "11 z" after "zz" is not reached.
TEST_F(PriorityKeys, PairsAreReadUntilOneIsIncomplete) {
    using P = std::vector<std::pair<uint32_t, std::string>>;
    struct Case {
        const char* text;
        P pairs;
    } cases[] = {
        {"1e a\t0x1E b\r\n1f", P{{0x1e, "a"}, {0x1e, "b"}}},  // the last key has no text
        {"10 x zz y 11 z", P{{0x10, "x"}}},                  // "zz" is no key
        {"100000000 x", P{}},                                 // wider than 32 bits
        {" \n", P{}},
    };
    for (const Case& c : cases) {
        PriorityKeyMap::ResetForTests();
        Load(c.text);
        EXPECT_EQ(c.pairs, Pairs()) << c.text;
    }
    // A second load appends.
    Load("2 two");
    // The last case above left the table empty, so only these two pairs are in it.
    Load("2 again");
    EXPECT_EQ((P{{2, "two"}, {2, "again"}}), Pairs());
}

TEST_F(PriorityKeys, WithoutTheFileTheTableStaysAndAFileThatCannotOpenIsFatal) {
    PriorityKeyMap::Load(provider, "/nowhere/");
    EXPECT_TRUE(PriorityKeyMap::Instance().GetEntries().empty());

    // Exists says yes while Open gives nothing, which sets this failure apart from the silent
    // missing file above.
    struct Unopenable : GuiTest::LayeredProvider {
        bool Exists(const std::string&) override { return true; }
        std::unique_ptr<StdLib::IStreamIn> Open(const std::string&) override { return nullptr; }
    } unopenable;
    EXPECT_THROW(PriorityKeyMap::Load(unopenable, "/x/"), GuiTest::FatalErrorThrown);
    EXPECT_THAT(errors.lines.back(), HasSubstr("Cannot open stream '/x/keymap'"));
}

}  // namespace
