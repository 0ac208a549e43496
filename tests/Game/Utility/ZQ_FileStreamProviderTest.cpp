/*
 * Checks the provider that lists, tests and opens files by name for its callers. A plain search
 * answers from the repository's table of mounted files, while the file system search also reaches
 * profile storage under "@/". The names it returns can be passed straight to Open, which gives
 * null for what it cannot reach. OpenTXML returns false for absent and damaged files alike, and
 * only the log tells them apart.
 */
#include "Game/Utility/ZQ_FileStreamProvider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RepositoryFixture.h"
#include "support/LogCapture.h"
#include "txml/Document.h"

namespace {

using Names = std::vector<std::string>;
using testing::HasSubstr;

class ZQ_FileStreamProviderTest : public GameUtilityTest::RepositoryFixture {
protected:
    // The files are written before the mount because the table does not pick up files added to the
    // folder later; a test that adds one has to mount again to see it.
    void SetUp() override {
        RepositoryFixture::SetUp();
        data.Write("a/b/x.txt", "x");
        data.Write("a/b/w.XML", "w");
        data.Write("a/b/c/y.txt", "y");
        data.Write("a/bc/z.txt", "z");
        data.Write("top.txt", "t");
        ASSERT_TRUE(xIo::xRepository::Mount(data.Path().string(), "/"));
    }

    // Relies on FindFiles appending: the entry put in front must still be first when it is erased,
    // so a search that emptied the list would lose a real result here or erase from an empty list.
    Names Find(const std::string& folder, const std::string& mask, bool searchFileSystem) {
        Names result = {"kept"};
        provider.FindFiles(folder, mask, searchFileSystem, result);
        result.erase(result.begin());
        return result;
    }

    TestSupport::TempFolder data;
    Game::ZQ_FileStreamProvider provider;
};

TEST_F(ZQ_FileStreamProviderTest, FindsTheFoldersOwnFilesThatMatchTheMask) {
    struct Case {
        const char* folder;
        const char* mask;
        Names expected;
    };
    // Only the folder's own files count: "/a/b" gives neither "/a/b/c/y.txt" from the folder below
    // nor "/a/bc/z.txt", whose path merely begins the same way. Results come back in lower case
    // with a leading slash, so "w.XML" is listed as "w.xml".
    const Case cases[] = {
        {"a/b", "*.txt", {"/a/b/x.txt"}},
        {"\\A\\B\\", "*.TXT", {"/a/b/x.txt"}},  // names and masks without regard to case
        {"/a/b", "*", {"/a/b/w.xml", "/a/b/x.txt"}},
        {"/a/b", "?.xml", {"/a/b/w.xml"}},
        {"/", "*.txt", {"/top.txt"}},
        {"/a/missing", "*", {}},
        {"../a/b", "*", {}},  // leaves the repository
    };
    for (const Case& c : cases) EXPECT_EQ(Find(c.folder, c.mask, false), c.expected) << c.folder << " " << c.mask;

    // Appends: what the list held stays in front.
    Names list = {"first"};
    provider.FindFiles("/a/b", "x*", false, list);
    EXPECT_EQ(list, (Names{"first", "/a/b/x.txt"}));
}

TEST_F(ZQ_FileStreamProviderTest, TheFileSystemSearchAddsWhatOnlyTheDiskHolds) {
    // Profile storage is not in the repository's table; a stray file beside mounted data is no
    // resource.
    profile.Folder().Write("saves/one.sav", "1");
    profile.Folder().Write("saves/two.sav", "2");
    // Written after SetUp mounted the folder, so the table does not list it, and the search below
    // must not add it from the disk.
    data.Write("a/b/late.txt", "late");

    EXPECT_EQ(Find("@/saves", "*.sav", false), Names{});
    EXPECT_EQ(Find("@/saves", "*.sav", true), (Names{"@/saves/one.sav", "@/saves/two.sav"}));
    EXPECT_EQ(Find("/a/b", "*.txt", true), Names{"/a/b/x.txt"});
    for (const std::string& name : Find("@/saves", "*", true)) EXPECT_NE(provider.Open(name), nullptr) << name;
}

TEST_F(ZQ_FileStreamProviderTest, OpenGivesAnOpenStreamOrNull) {
    EXPECT_TRUE(provider.Exists("/A/B/X.TXT"));
    EXPECT_FALSE(provider.Exists("/a/b/missing.txt"));
    auto found = provider.Open("/a/b/x.txt");
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(found->IsOpened());
    EXPECT_EQ(provider.Open("/a/b/missing.txt"), nullptr);
    EXPECT_EQ(provider.Open("/../etc/passwd"), nullptr);
}

TEST_F(ZQ_FileStreamProviderTest, AMissingOptionalWindowFileLogsNothingAMalformedOneLogsItsError) {
    data.Write("interface/windows/broken.xml", "<Root><s_v>x</Root>");
    // Without this second mount broken.xml would count as missing and nothing would be logged for
    // it.
    ASSERT_TRUE(xIo::xRepository::Mount(data.Path().string(), "/"));
    // Capturing starts after the mount, so the lines counted below come from the OpenTXML calls.
    TestSupport::LogCapture logs;
    logs.Record(0);
    logs.Record(1);

    TXML::Document document;
    EXPECT_FALSE(provider.OpenTXML(document, "/interface/windows/optional.xml", TXML::Document::FormatAuto));
    EXPECT_TRUE(logs.debug.lines.empty());
    EXPECT_TRUE(logs.error.lines.empty());

    EXPECT_FALSE(provider.OpenTXML(document, "/interface/windows/broken.xml", TXML::Document::FormatAuto));
    ASSERT_EQ(1u, logs.error.lines.size());
    EXPECT_THAT(logs.error.lines[0], HasSubstr("[TXMLOpenTXML() ] "));
    EXPECT_THAT(logs.error.lines[0], HasSubstr("broken.xml"));
}

}  // namespace
