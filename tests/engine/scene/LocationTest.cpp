// Locations: the text and path forms, the level's resource names, equality.
#include <gtest/gtest.h>

#include "engine/scene/Location.h"

namespace {

// Builds locations from a text or from a map path and a mission name, and compares the folder,
// level and resource names they give. Differences in case, slashes and file endings are removed on
// construction, so different spellings of one level compare equal. A case holds the text and then
// the expected answers.
struct Case {
    const char* text;
    const char* folder;
    const char* level;
    const char* map;
    const char* mission;
};

// The level is what follows the colon; without one, the folder's last part is taken, so
// "campaign/c1/" gives c1. An empty text gives empty resource names, not a path with gaps.
TEST(LocationTest, TextFormsGiveFolderLevelAndFiles) {
    const Case cases[] = {
        {"single_missions/m1:m1", "single_missions/m1", "m1", "/map/single_missions/m1/level.map",
         "/map/single_missions/m1/m1.mi"},
        {"Single_Missions\\M1:Second", "single_missions/m1", "second", "/map/single_missions/m1/level.map",
         "/map/single_missions/m1/second.mi"},
        {"campaign/c1/", "campaign/c1", "c1", "/map/campaign/c1/level.map", "/map/campaign/c1/c1.mi"},
        {"", "", "", "", ""},
    };
    for (const Case& c : cases) {
        const xScene::eLocation location(c.text);
        EXPECT_EQ(location.Folder(), c.folder) << c.text;
        EXPECT_EQ(location.Level(), c.level) << c.text;
        EXPECT_EQ(location.MapResource(), c.map) << c.text;
        EXPECT_EQ(location.MissionResource(), c.mission) << c.text;
    }
}

TEST(LocationTest, MapPathAndMissionName) {
    const xScene::eLocation a("/map/single_missions/m1/level.map", "m1.mi");
    const xScene::eLocation b("\\map\\Single_missions\\m1", "M1");
    const xScene::eLocation c("single_missions/m1", "m1");
    EXPECT_EQ(a, b);
    EXPECT_EQ(a, c);
    EXPECT_EQ(a.Path(), "single_missions/m1/m1");
    EXPECT_EQ(a.FolderResource(), "/map/single_missions/m1/");
    // The folder is the same, but the level counts in the comparison too.
    EXPECT_NE(a, xScene::eLocation("single_missions/m1:m2"));
}

TEST(LocationTest, TextRoundTripAndEmpty) {
    xScene::eLocation location("folder/a:level");
    EXPECT_EQ(xScene::eLocation(xScene::ToString(location)), location);
    EXPECT_FALSE(location.Empty());
    location.Clear();
    EXPECT_TRUE(location.Empty());
    EXPECT_EQ(xScene::ToString(location), "");
    EXPECT_EQ(location.MapResource(), "");
}

}  // namespace
