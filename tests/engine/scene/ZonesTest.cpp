// Circle mission zones: ids and short names, inside tests, the empty id.
#include <gtest/gtest.h>

#include "engine/scene/Zones.h"

namespace {

TEST(ZonesTest, FindAddAndDelete) {
    xHelper::eZones zones;
    xHelper::eZone* a = zones.Add(eTag("north@castle"), Vec3{0.0f, 0.0f, 0.0f}, 5.0f);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(zones.Add(eTag("north@castle"), Vec3{}, 1.0f), nullptr);
    EXPECT_EQ(zones.Add(eTag(""), Vec3{}, 1.0f), nullptr);
    xHelper::eZone* b = zones.Add(eTag("@temple"), Vec3{10.0f, 0.0f, 0.0f}, 2.0f);
    EXPECT_EQ(a->Name(), "castle");
    EXPECT_EQ(b->Name(), "temple");
    EXPECT_EQ(zones.Find(eTag("north@castle")), a);
    EXPECT_EQ(zones.Find(eTag("")), nullptr);
    EXPECT_EQ(zones.Find(eTag("castle")), nullptr);

    EXPECT_TRUE(zones.Delete(a));
    EXPECT_FALSE(zones.Delete(a));
    EXPECT_EQ(zones.Count(), 2);
    EXPECT_EQ(zones.At(0), nullptr);
    EXPECT_EQ(zones.At(1), b);
    EXPECT_EQ(zones.Find(eTag("north@castle")), nullptr);
    EXPECT_EQ(zones.CreatableKinds(), (std::vector<std::string>{"circle", "obb2", "concave"}));
}

TEST(ZonesTest, InsideIsOnTheGroundAndTheBorderCounts) {
    const xHelper::eZone zone(eTag("z"), Vec3{1.0f, 1.0f, 0.0f}, 2.0f);
    EXPECT_TRUE(zone.Inside(Vec3{1.0f, 3.0f, 0.0f}));
    EXPECT_TRUE(zone.Inside(Vec3{1.0f, 1.0f, 100.0f}));
    EXPECT_FALSE(zone.Inside(Vec3{3.0f, 3.0f, 0.0f}));
    EXPECT_FALSE(zone.Inside(static_cast<const xEntity::eEntity*>(nullptr)));
}

}  // namespace
