// Entity zones: areas from the definition that follow the entity, their stored form as the
// difference from the definition, and bad area blocks.
#include <gtest/gtest.h>

#include "engine/entity/Definition.h"
#include "engine/entity/Zones.h"
#include "engine/entity/EntityTestSupport.h"
#include "engine/io/MemoryStream.h"
#include "support/SdlRoundTrip.h"

namespace {

using namespace EntityTest;

// The first two zones have the same centre, one unit along the entity's own x axis, but only
// build_area has {rotate}. The difference between them after a turn is what the placement test
// checks.
constexpr const char* kHall =
    "{zones"
    "  {zone \"build_area\" {flags 64 1} {obstacle} {area obb2 {center 1 0} {extent 4 2} {axis 1 0} {rotate}}}"
    "  {zone \"selection_area\" {area circle {center 1 0} {radius 3}}}"
    "  {zone \"fence\" {area concave {points 0 0 4 0 4 4}}}"
    "}";

// Gives each test a spawned "hall" and its zones. Both pointers are borrowed: the entity belongs
// to the world and goes with it in TearDown.
class EntityZonesTest : public EntityFixture {
protected:
    void SetUp() override {
        EntityFixture::SetUp();
        Define("hall", kHall);
        hall = Spawn("hall");
        zones = xEntity::Zones(hall);
    }
    xEntity::eEntity* hall = nullptr;
    xEntity::eZones* zones = nullptr;
};

TEST_F(EntityZonesTest, AreasFollowThePlacementTurningOnlyWhenAskedTo) {
    ASSERT_NE(zones, nullptr);
    // Ids follow the order in the definition, counted from 0, and -1 means that no zone was found.
    EXPECT_EQ(zones->FindId(eTag("selection_area")), 1);
    EXPECT_EQ(zones->FindId(eTag("")), -1);
    const xEntity::eZone* build = zones->Find(eTag("build_area"));
    EXPECT_EQ(build->Flags(), xEntity::eZone::FLAG_LEVEL);
    EXPECT_TRUE(build->Obstacle());
    EXPECT_TRUE(build->Enabled());

    const Vec3 at(10, 10, 0);
    const Vec3 north = Vec3::J;
    // Moves the hall to (10, 10) and turns it to face +y. For build_area the offset (1, 0) turns
    // into (0, 1), giving a centre of (10, 11), and its axis turns the same way. The circle only
    // adds its offset, giving (11, 10).
    hall->SetPlacement(&at, &north);
    // The cast also checks the shape: {area obb2} must have become an oriented box.
    const auto* area = dynamic_cast<const xGeometry::eBoundingObb2*>(zones->GetArea(eTag("build_area")));
    ASSERT_NE(area, nullptr);
    EXPECT_NEAR(area->center.x, 10.0f, 1e-5f);
    EXPECT_NEAR(area->center.y, 11.0f, 1e-5f);
    EXPECT_NEAR(area->axis.y, 1.0f, 1e-5f);
    const auto* circle = dynamic_cast<const xGeometry::eCircle2*>(zones->GetArea(eTag("selection_area")));
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->center, Vec2(11, 10)) << "moved, not turned";
    EXPECT_EQ(zones->GetArea(eTag("nowhere")), nullptr);
}

TEST_F(EntityZonesTest, StoredOnlyWhenTheyDifferFromTheDefinition) {
    // The prototype's own zones are the baseline that Store compares against.
    const eResource* prototype = hall->Definition()->Prototype()->Extenders().Find("zones");
    auto store = [prototype](xEntity::eZones*& z, xIo::xSdl::eWriter& w) {
        w.begb("zones");
        z->Store(w, prototype);
        w.endbl();
    };
    xIo::eMemoryStream same;
    {
        xIo::xSdl::eWriter w(same);
        store(zones, w);
        w.Close();
    }
    // Unchanged zones still leave an empty block, but no zone is written in it.
    EXPECT_EQ(same.Take(), "{zones}\n");

    // Two changes of different kinds, a removed zone and a switched-off setting, so that both have
    // to come back from the stored text.
    zones->Delete(zones->FindId(eTag("fence")));
    zones->EnableObstacles(false);
    // Belongs to no entity, so the load has only the text to work from.
    xEntity::eZones fresh;
    auto load = [](xEntity::eZones*& z, xIo::xSdl::eReader& r) {
        // Steps into the {zones} block that the store lambda opened.
        r.EnterBlock();
        z->Load(r);
    };
    xEntity::eZones* copy = &fresh;
    std::string text;
    ASSERT_TRUE(TestSupport::SdlStoreLoadStore(zones, copy, store, load, &text));
    // Three zones in the definition less the deleted fence.
    EXPECT_EQ(fresh.Count(), 2);
    EXPECT_FALSE(fresh.ObstaclesEnabled());
    EXPECT_EQ(text.find("fence"), std::string::npos) << text;
}

TEST_F(EntityZonesTest, BadAreasAreErrorsNamingFileLineAndItem) {
    // Each text breaks one rule and is paired with a part of the expected message. In {extent 1.0
    // 3.4e38} the first number is in range, so the second must be checked too; {points 0 0 1 1}
    // makes only two corners.
    const char* bad[][2] = {
        {"{zones {zone \"a\" {area hexagon {center 0 0}}}}", "unknown zone kind \"hexagon\""},
        {"{zones {zone \"a\" {area circle {radius -1.0}}}}", "\"radius\" must be from 0.0 to 2097152.0, found -1.0"},
        {"{zones {zone \"a\" {area circle {radius 4294967295.0}}}}", "\"radius\" must be from 0.0 to 2097152.0, found 4294967295.0"},
        {"{zones {zone \"a\" {area circle {center -2147483648.0 0.0}}}}", "\"center\" must be from -1048576.0 to 1048576.0"},
        {"{zones {zone \"a\" {area obb2 {extent 1.0 3.4e38}}}}", "\"extent\" must be from 0.0 to 2097152.0"},
        {"{zones {zone \"a\" {area obb2 {extent 1 1} {axis 0 0}}}}", "the axis has no length"},
        {"{zones {zone \"a\" {area concave {points 0 0 1 1}}}}", "a polygon needs three corners"},
        {"{zones {zone \"a\"}}", "the zone \"a\" has no area"},
        {"{zones {zone \"a\" {area circle}} {zone \"a\" {area circle}}}", "the zone \"a\" is there twice"},
    };
    for (const auto& [text, message] : bad) {
        SCOPED_TRACE(text);
        auto reader = xIo::xSdl::eReader::FromText(std::string("\n") + text, "bad.def");
        try {
            xEntity::xRaw::Install(xEntity::xRaw::eId("bad"), reader);
            // Reached only when Install accepts the bad text. The failure does not end the test,
            // so the remaining rows still run.
            ADD_FAILURE() << "no error";
        } catch (const xIo::xSdl::EFormat& error) {
            EXPECT_EQ(error.Resource(), "bad.def");
            EXPECT_EQ(error.Line(), 2);
            EXPECT_NE(error.Message().find(message), std::string::npos) << error.what();
        }
    }
}

}  // namespace
