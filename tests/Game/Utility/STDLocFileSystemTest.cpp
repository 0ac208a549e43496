/*
 * Looks up one small resource in a mounted temporary folder through Game::STDLocFileSystem,
 * showing that neither letter case nor slash direction matters.
 */
#include "Game/Utility/STDLocFileSystem.h"

#include <gtest/gtest.h>

#include "RepositoryFixture.h"

namespace {

class STDLocFileSystemTest : public GameUtilityTest::RepositoryFixture {};

TEST_F(STDLocFileSystemTest, OpensExistingResourcesAndGivesNullForMissingOnes) {
    TestSupport::TempFolder data;
    data.Write("texts/LocTablesList.xml", "<tables/>");
    ASSERT_TRUE(xIo::xRepository::Mount(data.Path().string(), "/"));
    Game::STDLocFileSystem files;

    EXPECT_TRUE(files.IsFileExists("/Texts/LocTablesList.xml"));
    EXPECT_FALSE(files.IsFileExists("/texts/missing.xml"));
    // The file exists, but a name that climbs above the root does not reach it.
    EXPECT_FALSE(files.IsFileExists("../texts/LocTablesList.xml"));

    auto stream = files.Open("texts\\loctableslist.xml");
    ASSERT_NE(stream, nullptr);
    EXPECT_TRUE(stream->IsOpened());
    // "<tables/>" is nine characters long.
    EXPECT_EQ(stream->GetSize(), 9);
    EXPECT_EQ(files.Open("/texts/missing.xml"), nullptr);
}

}  // namespace
