/*
 * Checks an input stream over a repository resource, opened by name in the constructor or later
 * through Open. The stream keeps the name exactly as it was given, also when opening fails and
 * after Close. While closed it reads nothing and reports a size of zero.
 */
#include "Game/Utility/ZORFileStreamIn.h"

#include <gtest/gtest.h>

#include <string>

#include "RepositoryFixture.h"

namespace {

using Utility::ZORFileStreamIn;

class ZORFileStreamInTest : public GameUtilityTest::RepositoryFixture {};

TEST_F(ZORFileStreamInTest, ReadsAMountedSampleResourceWhateverTheSpelling) {
    ASSERT_FALSE(SampleFolder().empty()) << "TARVANE_SAMPLE_DATA is not set";
    ASSERT_TRUE(xIo::xRepository::Mount(SampleFolder(), "/"));
    // Read straight from the disk, past the repository, as the reference for what the stream
    // delivers.
    const std::string expected = TestSupport::TempFolder::Read(SampleFolder() + "/gameData/Probe.xml");
    ASSERT_GT(expected.size(), 8u);

    ZORFileStreamIn stream("\\GAMEDATA\\probe.xml");
    ASSERT_TRUE(stream.IsOpened());
    EXPECT_EQ(stream.GetName(), "\\GAMEDATA\\probe.xml");
    EXPECT_EQ(stream.GetSize(), static_cast<int>(expected.size()));
    EXPECT_EQ(stream.GetDataPtr(), nullptr);

    // The buffer is ten bytes longer than the resource, so the read has to return the real count,
    // not the count requested.
    std::string all(expected.size() + 10, '\0');
    EXPECT_EQ(stream.ReadBuf(all.data(), static_cast<int>(all.size())), static_cast<int>(expected.size()));
    all.resize(expected.size());
    EXPECT_EQ(all, expected);
    EXPECT_TRUE(stream.IsEOF());

    // The engine adds an offset to the end; an unknown origin counts from the start.
    stream.Seek(-4, StdLib::IBaseStream::SeekEnd);
    std::string tail(4, '\0');
    EXPECT_EQ(stream.ReadBuf(tail.data(), 4), 4);
    EXPECT_EQ(tail, expected.substr(expected.size() - 4));
    // The position was at the end after the tail was read, so 2 can only have been counted from
    // the start.
    stream.Seek(2, 9);
    EXPECT_EQ(stream.GetPos(), 2);

    stream.Close();
    EXPECT_FALSE(stream.IsOpened());
    EXPECT_EQ(stream.GetName(), "\\GAMEDATA\\probe.xml");
    EXPECT_EQ(stream.GetSize(), 0);
}

TEST_F(ZORFileStreamInTest, MissingOrEscapingResourcesLeaveItClosed) {
    TestSupport::TempFolder data;
    data.Write("inner/x.txt", "inside");
    data.Write("secret.txt", "outside");
    ASSERT_TRUE(xIo::xRepository::Mount(data / "inner", "/"));

    // secret.txt does exist just above the mounted folder, so a closed stream for it means the
    // climb was refused, not that the file was absent.
    for (const char* name : {"/missing.xml", "/../secret.txt", "..\\secret.txt", "C:/x.txt", "/x.txt/../../secret.txt"}) {
        SCOPED_TRACE(name);
        ZORFileStreamIn stream(name);
        EXPECT_FALSE(stream.IsOpened());
        EXPECT_EQ(stream.GetName(), name);
        char byte = 0;
        EXPECT_EQ(stream.ReadBuf(&byte, 1), 0);
        EXPECT_EQ(stream.GetSize(), 0);
        EXPECT_EQ(stream.GetPos(), 0);
    }
    // A null name is accepted and becomes an empty one.
    ZORFileStreamIn none(nullptr);
    EXPECT_FALSE(none.IsOpened());
    EXPECT_EQ(none.GetName(), "");

    // A failed first open does not spoil the object: the same stream opens another name, and
    // "inside" gives the size 6.
    ZORFileStreamIn reopened("/missing.xml");
    EXPECT_TRUE(reopened.Open("/x.txt"));
    EXPECT_EQ(reopened.GetSize(), 6);
}

}  // namespace
