#include "Game/Utility/ZQ_FileStreamProvider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RepositoryFixture.h"

namespace {

using Names = std::vector<std::string>;

class ZQ_FileStreamProviderTest : public GameUtilityTest::RepositoryFixture {
protected:
    void SetUp() override {
        RepositoryFixture::SetUp();
        data.Write("a/b/x.txt", "x");
        data.Write("a/b/w.XML", "w");
        data.Write("a/b/c/y.txt", "y");
        data.Write("a/bc/z.txt", "z");
        data.Write("top.txt", "t");
        ASSERT_TRUE(xIo::xRepository::Mount(data.Path().string(), "/"));
    }

    Names List(const std::string& folder, const std::string& extension, bool engineSelection) {
        Names result = {"stale"};
        provider.GetFileList(folder, extension, engineSelection, result);
        return result;
    }

    TestSupport::TempFolder data;
    Game::ZQ_FileStreamProvider provider;
};

TEST_F(ZQ_FileStreamProviderTest, ListsOnlyTheFoldersOwnFilesWithTheExtension) {
    EXPECT_EQ(List("a/b", "txt", false), Names{"/a/b/x.txt"});
    EXPECT_EQ(List("\\A\\B\\", ".txt", false), Names{"/a/b/x.txt"});
    EXPECT_EQ(List("/a/b", "xml", false), Names{"/a/b/w.xml"});
    EXPECT_EQ(List("/", "txt", false), Names{"/top.txt"});
    EXPECT_EQ(List("/a/missing", "txt", false), Names{});
    EXPECT_EQ(List("../a/b", "txt", false), Names{});
}

TEST_F(ZQ_FileStreamProviderTest, EngineSelectionListsEverythingBelowTheFolder) {
    EXPECT_EQ(List("/a/b", "ignored", true), (Names{"/a/b/c/y.txt", "/a/b/w.xml", "/a/b/x.txt"}));
    // A folder name that leaves the repository lists nothing.
    EXPECT_EQ(List("/a/../../etc", "", true), Names{});
}

TEST_F(ZQ_FileStreamProviderTest, OpenAlwaysGivesAStreamThatTheCallerTests) {
    EXPECT_TRUE(provider.Exists("/A/B/X.TXT"));
    EXPECT_FALSE(provider.Exists("/a/b/missing.txt"));
    auto found = provider.Open("/a/b/x.txt");
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(found->IsOpened());
    auto missing = provider.Open("/a/b/missing.txt");
    ASSERT_NE(missing, nullptr);
    EXPECT_FALSE(missing->IsOpened());
    EXPECT_EQ(missing->GetName(), "/a/b/missing.txt");
}

}  // namespace
