#include "engine/io/DiskName.h"

#include <gtest/gtest.h>

#include "engine/io/Repository.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "support/TempFolder.h"

namespace {

class DiskNameTest : public ::testing::Test {
protected:
    void SetUp() override { xIo::xRepository::Reset(); }
    void TearDown() override { xIo::xRepository::Reset(); }
    TestSupport::ScopedProfileFolder profile;
};

// A player reads a file's name to find it: the profile's and the data's files are named where
// they stand on the disk, also one that is missing; what names no file stays as it is.
TEST_F(DiskNameTest, AFileIsNamedAsItStandsOnTheDisk) {
    TestSupport::TempFolder data;
    const std::string level = data.Write("Map/Level.map", "x");
    xIo::xRepository::Mount(data.Path().string(), "/");
    const std::string list = profile.Folder().Write("profiles/profiles.list", "");
    const struct {
        const char* name;
        std::string disk;
    } cases[] = {
        {"@/profiles/profiles.list", list},
        {"@/profiles/1/zq_options.set", profile.Folder() / "profiles/1/zq_options.set"},
        {"/map/level.map", level},
        {"/MAP\\Level.map", level},
        {"\\map\\level.map", level},
        {"/map/nope/level.map", data / "Map/nope/level.map"},
        // A report's origin, a source file, a console line, a refused name.
        {"xDda", "xDda"},
        {"engine/scene/Manager", "engine/scene/Manager"},
        {"console(1)", "console(1)"},
        {"/map/../x", "/map/../x"},
        // A disk path given in a name's place is already the file.
        {level.c_str(), level},
    };
    for (const auto& c : cases) EXPECT_EQ(xIo::xRepository::DiskName(c.name), c.disk) << c.name;
    xIo::xRepository::Reset();
    EXPECT_EQ(xIo::xRepository::DiskName("/map/level.map"), "/map/level.map") << "no mount covers it";
}

// The reader's errors name the file so; the name it was read under stays for the code.
TEST_F(DiskNameTest, TheReadersErrorsNameTheFileOnTheDisk) {
    const std::string file = profile.Folder().Write("profiles/0/0.profile", "{version 1");
    try {
        xIo::xSdl::eReader reader("@/profiles/0/0.profile");
        reader.begb();
        reader.NextIdentifier();
        reader.GetInt();
        reader.endb();
        ADD_FAILURE() << "read";
    } catch (const xIo::xSdl::EFormat& error) {
        EXPECT_EQ(error.Resource(), "@/profiles/0/0.profile");
        EXPECT_TRUE(std::string(error.what()).starts_with(file + "(1,")) << error.what();
    }
}

}  // namespace
