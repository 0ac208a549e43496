// Documents loaded from the engine's resource repository, the way every data loader does.
#include <gtest/gtest.h>

#include <string>

#include "Game/Utility/ZORFileStreamIn.h"
#include "RepositoryFixture.h"
#include "txml/Document.h"

namespace {

class TXMLResourceLoadTest : public GameUtilityTest::RepositoryFixture {};

// The stream keeps the name it was asked for even when it did not open, and the exception quotes
// that name.
TEST_F(TXMLResourceLoadTest, AMissingResourceIsNamedInTheError) {
    TXML::Document document;
    Utility::ZORFileStreamIn stream("/gameData/units/perks.xml");
    try {
        document.LoadFromStream(stream);
        // FAIL() leaves the test at once, so the root check below runs only after the exception
        // was caught.
        FAIL() << "nothing thrown";
    } catch (const TXML::EFileIOException& e) {
        EXPECT_STREQ("Cannot load TXML from not opened stream '/gameData/units/perks.xml'!", e.what());
    }
    EXPECT_EQ(nullptr, document.GetRootPtr());
}

TEST_F(TXMLResourceLoadTest, AResourceLoadsThroughDetection) {
    TestSupport::TempFolder data;
    data.Write("gameData/units/perks.xml", "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n"
                                           "<Perks>\r\n\t<Perk id=\"swift\">\r\n\t\t<i_rank>2</i_rank>\r\n"
                                           "\t</Perk>\r\n</Perks>\r\n");
    ASSERT_TRUE(xIo::xRepository::Mount(data.Path().string(), "/"));

    TXML::Document document;
    // The spelling differs from the file on disk on purpose: the lookup ignores case, and
    // GetFileName() gives back the spelling asked for.
    Utility::ZORFileStreamIn stream("/GAMEDATA/Units/perks.xml");
    ASSERT_TRUE(document.LoadFromStream(stream));
    EXPECT_EQ("/GAMEDATA/Units/perks.xml", document.GetFileName());
    // The element is written "i_rank" but read as "rank": the prefix marks the type and is no part
    // of the name.
    EXPECT_EQ(2, document.GetRoot().GetExistingNode("Perk").GetInt("rank"));
}

}  // namespace
