/*
 * Checks the repository, which maps lower-case engine names to files in mounted folders and in the
 * profile folder behind "@/". The tests mount temporary folders, then go through GetStream, Exist,
 * File, Delete and eSelect and compare the result with the files on the disk. The table and the
 * mounts are static state shared by the whole process, so the fixture resets them around its
 * tests. The last test covers the cache thread calls, which need no repository.
 */
#include "engine/io/Repository.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/io/CacheThread.h"
#include "engine/io/GetStream.h"
#include "engine/io/ProfileResource.h"
#include "engine/io/Select.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using namespace xIo;

std::string SampleFolder() {
    // getenv gives null when the variable is unset, and a std::string must not be built from null;
    // the empty result lets the caller stop with a readable message.
    const char* folder = std::getenv("TARVANE_SAMPLE_DATA");
    return folder ? folder : "";
}

std::string ReadResource(std::string_view name) {
    // Mode 1 opens for reading. GetStream gives null for a name it cannot open, and the marker
    // text keeps that apart from a file that exists but is empty.
    auto stream = GetStream(name, 1);
    return stream ? stream->ReadAll() : std::string("<missing>");
}

bool WriteResource(std::string_view name, const std::string& bytes) {
    // Mode 6 opens for writing. The stream is destroyed when this function returns, and by then
    // the new content has replaced the old, so callers look at the disk only after the call.
    auto stream = GetStream(name, 6);
    if (!stream) return false;
    return stream->Write(bytes.data(), bytes.size()) == bytes.size();
}

class RepositoryTest : public ::testing::Test {
protected:
    // Mounts are static and would leak from one test into the next. The profile member is built
    // before SetUp and destroyed after TearDown, so its folder exists during both resets.
    void SetUp() override { xRepository::Reset(); }
    void TearDown() override { xRepository::Reset(); }
    TestSupport::ScopedProfileFolder profile;
};

TEST_F(RepositoryTest, EverySpellingOfANameOpensTheSameMountedFile) {
    ASSERT_FALSE(SampleFolder().empty()) << "TARVANE_SAMPLE_DATA is not set";
    ASSERT_TRUE(xRepository::Mount(SampleFolder(), "/"));
    const std::string expected = TestSupport::TempFolder::Read(SampleFolder() + "/gameData/Probe.xml");
    ASSERT_FALSE(expected.empty());
    for (const char* name : {"/gameData/Probe.xml", "/gamedata/probe.xml", "\\gamedata\\PROBE.XML", "gamedata//probe.xml",
                             "/./gamedata/probe.xml"}) {
        EXPECT_TRUE(xRepository::Exist(name)) << name;
        EXPECT_EQ(ReadResource(name), expected) << name;
        EXPECT_EQ(xRepository::Name(name), "/gamedata/probe.xml") << name;
    }
    EXPECT_TRUE(xRepository::Exist("/GameData"));
    EXPECT_TRUE(xRepository::Exist("/gamedata/"));
}

TEST_F(RepositoryTest, NamesThatLeaveTheRepositoryAreRefusedEverywhere) {
    TestSupport::TempFolder data;
    data.Write("inner/x.txt", "inside");
    data.Write("x", "sibling of inner");
    // Only the inner folder is mounted, so the file "x" lies one level above the mount. A ".."
    // that was followed on the disk would reach it, which makes it the witness for the refusals
    // below.
    ASSERT_TRUE(xRepository::Mount(data / "inner", "/"));
    ASSERT_TRUE(WriteResource("@/secret.txt", "profile"));

    for (const char* name : {"../x", "/../x", "/inner/../../x", "..\\x", "@/../x", "c:\\windows\\x", "C:/x", "/c:/x",
                             "CdRom0:\\resource\\resource.pak"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(xRepository::Name(name), "");
        EXPECT_FALSE(xRepository::Exist(name));
        EXPECT_EQ(GetStream(name, 1), nullptr);
        EXPECT_EQ(GetStream(name, 6), nullptr);
        EXPECT_EQ(xRepository::File(name), "");
        EXPECT_FALSE(xRepository::Delete(name));
        EXPECT_EQ(ProfileResource(name, false), "");
        // The object needs its own name here: "eSelect(name);" would declare a new variable called
        // name instead of passing the string to the constructor.
        EXPECT_THROW(xRepository::eSelect select(name), std::invalid_argument);
    }
    // A repository-absolute name is looked up among the mounted items; it never reaches the disk's root.
    for (const char* name : {"/etc/passwd", "/proc/self/environ", "/x.txt/../../x"}) {
        EXPECT_FALSE(xRepository::Exist(name)) << name;
        EXPECT_EQ(GetStream(name, 1), nullptr) << name;
    }
    EXPECT_EQ(TestSupport::TempFolder::Read(data / "x"), "sibling of inner");
}

TEST_F(RepositoryTest, ALaterMountShadowsAnEarlierOne) {
    TestSupport::TempFolder base, patch;
    base.Write("gameData/Table.xml", "base");
    base.Write("gameData/Only.xml", "only in base");
    patch.Write("GAMEDATA/table.XML", "patch");
    ASSERT_TRUE(xRepository::Mount(base.Path().string(), "/"));
    ASSERT_TRUE(xRepository::Mount(patch.Path().string(), "\\"));
    EXPECT_EQ(ReadResource("/gamedata/table.xml"), "patch");
    EXPECT_EQ(ReadResource("/gamedata/only.xml"), "only in base");
    // Mount indexes count from 0, so 1 is the patch folder. Both spellings of the table fold to
    // one key, and the entry of the later mount stays in it.
    EXPECT_EQ(xRepository::Items().at("/gamedata/table.xml").mount, 1);

    // A single file mounted under a name, and under a folder name keeping its own file name.
    const std::string minimap = base.Write("elsewhere/Minimap.DDS", "dds");
    ASSERT_TRUE(xRepository::Mount(minimap, "/map/m1/minimap.dds"));
    ASSERT_TRUE(xRepository::Mount(minimap, "\\music\\"));
    EXPECT_EQ(ReadResource("/MAP/M1/Minimap.dds"), "dds");
    EXPECT_EQ(ReadResource("/music/minimap.dds"), "dds");
    // The two folders and the two mounts of a single file make four; mounting the same disk file
    // under a second name adds a mount of its own.
    EXPECT_EQ(xRepository::Mounts().size(), 4u);

    // A missing folder is kept, so that files written later go there.
    EXPECT_FALSE(xRepository::Mount(base / "not_yet", "/user_content"));
    // The failed Mount above still recorded the folder. A new file gets the lower-case engine name
    // on the disk, so "Map.mi" is written as "map.mi".
    ASSERT_TRUE(WriteResource("/user_content/Map.mi", "mission"));
    EXPECT_EQ(TestSupport::TempFolder::Read(base / "not_yet/map.mi"), "mission");
    EXPECT_TRUE(xRepository::Exist("/user_content/map.mi"));
}

TEST_F(RepositoryTest, SkippedExtensionsStayOutOfTheTable) {
    TestSupport::TempFolder data;
    data.Write("schema/a.xsd", "x");
    data.Write("schema/a.xml", "x");
    xRepository::skip_exts.insert(".xsd");
    xRepository::Mount(data.Path().string(), "/");
    EXPECT_FALSE(xRepository::Exist("/schema/a.xsd"));
    EXPECT_TRUE(xRepository::Exist("/schema/a.xml"));
}

TEST_F(RepositoryTest, WritingReplacesTheFileOnlyWhenTheStreamEndsNormally) {
    TestSupport::TempFolder data;
    const std::string disk = data.Write("Saves/Info.sav", "old");
    xRepository::Mount(data.Path().string(), "/");
    // The item is found as "/saves/info.sav", but the write goes to the disk file it stands for,
    // "Saves/Info.sav", with its capitals kept.
    ASSERT_TRUE(WriteResource("/saves/info.sav", "new"));
    EXPECT_EQ(TestSupport::TempFolder::Read(disk), "new");

    try {
        auto stream = GetStream("/saves/info.sav", 6);
        ASSERT_NE(stream, nullptr);
        stream->Write("half", 4);
        // Leaving the scope through an exception destroys the stream during unwinding. The four
        // bytes already written must then be dropped and the earlier content kept.
        throw std::runtime_error("disk full");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(TestSupport::TempFolder::Read(disk), "new");
    // One directory entry means that neither a partial file from the interrupted write nor a
    // second, lower-case spelling of the name is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(data / "Saves"), fs::directory_iterator()), 1);

    // A name no mount covers cannot be created.
    xRepository::Reset();
    EXPECT_EQ(GetStream("/saves/other.sav", 6), nullptr);
}

TEST_F(RepositoryTest, ProfileResourcesLiveInTheProfileFolder) {
    EXPECT_EQ(ProfileResource("editor_current.map", false), "@/editor_current.map");
    EXPECT_EQ(ProfileResource("/profiles/", false), "@/profiles/");
    // With true the name must already exist, otherwise the result is empty; with false it is only
    // built. After the write below, the same flag returns the full name.
    EXPECT_EQ(ProfileResource("editor_current.map", true), "");

    const std::string name = ProfileResource("/profiles/0/0.profile", false);
    ASSERT_TRUE(WriteResource(name, "profile"));
    const std::string disk = profile.Folder() / "profiles/0/0.profile";
    EXPECT_EQ(TestSupport::TempFolder::Read(disk), "profile");
    EXPECT_EQ(xRepository::File(name), disk);
    EXPECT_EQ(ProfileResource("/Profiles/0/0.PROFILE", true), "@/profiles/0/0.profile");
    EXPECT_TRUE(xRepository::Exist("@/profiles/"));

    // Files written by other code keep their capitals on the disk and are still found.
    profile.Folder().Write("ZQ_Debug.log", "log");
    EXPECT_EQ(ReadResource("@/zq_debug.log"), "log");

    xRepository::eSelect select("@/profiles/");
    ASSERT_TRUE(select.Valid());
    EXPECT_EQ(select.Key(), "@/profiles/0/0.profile");

    // Deleting a profile resource removes the file from the disk as well, unlike a file from a
    // mounted folder, which is merely forgotten.
    EXPECT_TRUE(xRepository::Delete(name));
    EXPECT_FALSE(fs::exists(disk));
    EXPECT_FALSE(xRepository::Exist(name));
}

TEST_F(RepositoryTest, DeleteForgetsShippedFilesWithoutRemovingThem) {
    TestSupport::TempFolder data;
    const std::string disk = data.Write("map/a.mi", "a");
    xRepository::Mount(data.Path().string(), "/");
    EXPECT_TRUE(xRepository::Delete("/MAP/A.MI"));
    EXPECT_FALSE(xRepository::Exist("/map/a.mi"));
    EXPECT_TRUE(fs::exists(disk));
    // The first call dropped the item from the table, so there is nothing left to delete even
    // though the file still stands on the disk.
    EXPECT_FALSE(xRepository::Delete("/map/a.mi"));
}

TEST_F(RepositoryTest, SelectionsListItemsRecursivelyInNameOrder) {
    TestSupport::TempFolder data;
    for (const char* file : {"map/Zeta/campaign.xml", "map/alpha/Campaign.xml", "map/alpha/level.map", "map/b.mi",
                             "mapx/c.mi", "gameData/t.xml"})
        data.Write(file, "x");
    xRepository::Mount(data.Path().string(), "/");

    struct Case { const char* folder; const char* pattern; std::vector<std::string> keys; };
    const Case cases[] = {
        {"/map/", "", {"/map/alpha/campaign.xml", "/map/alpha/level.map", "/map/b.mi", "/map/zeta/campaign.xml"}},
        {"\\MAP", "", {"/map/alpha/campaign.xml", "/map/alpha/level.map", "/map/b.mi", "/map/zeta/campaign.xml"}},
        {"/map/", "campaign.xml", {"/map/alpha/campaign.xml", "/map/zeta/campaign.xml"}},
        {"/map/*.mi", "", {"/map/b.mi"}},
        {"/map*.mi", "", {"/map/b.mi", "/mapx/c.mi"}},
        {"*.XML", "", {"/gamedata/t.xml", "/map/alpha/campaign.xml", "/map/zeta/campaign.xml"}},
        {"/map/?/*", "", {}},
        {"/map/b.mi", "", {"/map/b.mi"}},
        {"/nothing/", "", {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> keys;
        for (xRepository::eSelect select(c.folder, c.pattern); select.Valid(); select.Next()) keys.push_back(*select);
        EXPECT_EQ(keys, c.keys) << c.folder << " " << c.pattern;
    }

    // The item table is walked by prefix from lower_bound.
    const auto& items = xRepository::Items();
    int count = 0;
    // Keys are sorted, so names with a common prefix are neighbours and the walk may stop at the
    // first one that differs.
    for (auto it = items.lower_bound("/map/alpha"); it != items.end() && it->first.starts_with("/map/alpha"); ++it) ++count;
    EXPECT_EQ(count, 2);
}

TEST_F(RepositoryTest, FileGivesTheDiskPathOfItemsAndOfNewNames) {
    TestSupport::TempFolder data;
    const std::string disk = data.Write("Map/Level.map", "x");
    xRepository::Mount(data.Path().string(), "/");
    EXPECT_EQ(xRepository::File("/map/level.map"), disk);
    // A name without an item takes the disk spelling of its folder, here "Map", followed by its
    // own last part.
    EXPECT_EQ(xRepository::File("/map/new.map"), data / "Map/new.map");
    EXPECT_EQ(xRepository::File("/map/"), data / "Map/");
}

TEST(CacheThreadTest, TheCacheIsAlwaysDone) {
    xIo::RunCacheThread();
    EXPECT_TRUE(xIo::CacheThreadRunning());
    xIo::StopCacheThread();
    EXPECT_FALSE(xIo::CacheThreadRunning());
    // The values start out non-zero and true so that the call can be seen to overwrite them.
    int current = 7, total = 7;
    bool busy = true;
    xIo::CacheGetStatus(current, total, busy);
    EXPECT_EQ(current, 0);
    EXPECT_EQ(total, 0);
    EXPECT_FALSE(busy);
    xIo::ResetCacheThread();
}

}  // namespace
