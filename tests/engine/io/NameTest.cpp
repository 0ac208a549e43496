/*
 * Checks how engine names are folded to one spelling, joined, and cut into folder, name and
 * extension. Literal inputs run against expected strings, so no file or mount is set up. The join
 * is tested both as a free function and through eFileName, and the two must agree.
 */
#include "engine/io/Name.h"

#include <gtest/gtest.h>

#include "engine/io/NameItem.h"

namespace {

TEST(NameTest, EngineNamesAreLowerCaseWithForwardSlashes) {
    const xIo::eResourceName name("\\GameData\\Units\\Hero.DEF");
    EXPECT_EQ(name.str(), "/gamedata/units/hero.def");
    EXPECT_EQ(xIo::eResourceName("/gamedata/units/hero.def"), name);
}

TEST(NameTest, JoinPutsExactlyOneSlashAtTheSeam) {
    struct Case { const char* a; const char* b; const char* joined; };
    // A slash on both sides of the seam collapses to one, and a missing one is added. An empty
    // side adds nothing, so "" + "level.map" stays relative instead of becoming "/level.map".
    const Case cases[] = {
        {"/map", "level.map", "/map/level.map"},  {"/map/", "level.map", "/map/level.map"},
        {"/map", "/level.map", "/map/level.map"}, {"/map/", "/level.map", "/map/level.map"},
        {"", "level.map", "level.map"},           {"/map", "", "/map"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(xIo::JoinName(c.a, c.b), c.joined) << c.a << " + " << c.b;
        EXPECT_EQ((xIo::eFileName(c.a) + xIo::eFileName(c.b)).str(), c.joined);
    }
}

TEST(NameTest, ItemsOfAName) {
    struct Case { const char* name; const char* folder; const char* file; const char* ext; const char* fileExt; };
    // The folder ends at the last slash and keeps it; the extension starts after the last dot
    // behind that slash, without the dot. So "/a.b/c.d.e" gives "/a.b/", "c.d" and "e".
    // Backslashes turn into slashes, but "Smoke" keeps its capital.
    const Case cases[] = {
        {"/entity/fx/Smoke.def", "/entity/fx/", "Smoke", "def", "Smoke.def"},
        {"\\music\\track.ogg", "/music/", "track", "ogg", "track.ogg"},
        {"campaign.xml", "", "campaign", "xml", "campaign.xml"},
        {"/map/level", "/map/", "level", "", "level"},
        {"/map/", "/map/", "", "", ""},
        {"/a.b/c.d.e", "/a.b/", "c.d", "e", "c.d.e"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(xIo::GetItem(c.name, xIo::IO_FOLDER), c.folder) << c.name;
        EXPECT_EQ(xIo::GetItem(c.name, xIo::IO_NAME), c.file) << c.name;
        EXPECT_EQ(xIo::GetItem(c.name, xIo::IO_EXTENSION), c.ext) << c.name;
        EXPECT_EQ(xIo::GetItem(c.name, xIo::IO_NAME_EXTENSION), c.fileExt) << c.name;
    }
    // A selector outside the known ones yields an empty string.
    EXPECT_EQ(xIo::GetItem("/a/b.c", 9), "");
}

}  // namespace
