// The map's "pather" block and the profiles: what they hold, and what is refused with the file,
// line and column - a cell of 0, not a number, one making the grid too large, a bad rectangle, a
// negative radius.
#include <gtest/gtest.h>

#include "engine/core/DebugCapture.h"
#include "engine/io/Repository.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/StoreText.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/pather/Pather.h"
#include "engine/pather/Profile.h"
#include "PatherFixture.h"

namespace {

using PatherTest::PatherFixture;

TEST_F(PatherFixture, TheWalkMapMakesItsGrid) {
    ASSERT_TRUE(Load(PatherTest::WALK)) << m_error;
    xPather::ePather* pather = xPather::ePather::Get();
    ASSERT_NE(pather, nullptr);
    const xPather::ePathGrid& grid = pather->Grid();
    EXPECT_EQ(grid.Nx(), 128);
    EXPECT_EQ(grid.Ny(), 128);
    EXPECT_EQ(grid.Terrain(grid.CellOf({32, 32})), xPather::ePathGrid::T_RECT);
    EXPECT_EQ(grid.Terrain(grid.CellOf({12, 52})), xPather::ePathGrid::T_WATER);
    // x = 29.9 is just left of the blocked rectangle, which starts at x = 30, so this cell has no
    // terrain flag.
    EXPECT_EQ(grid.Terrain(grid.CellOf({29.9f, 32})), 0);
    // The owner is the id of the entity whose obstacle covers the cell, here entity 1.
    EXPECT_EQ(grid.Owner(grid.CellOf({48, 48})), 1);
    // Stored as read.
    const std::string text = xIo::xSdl::StoreText([&](xIo::xSdl::eWriter& w) { pather->Store(w, nullptr); });
    EXPECT_NE(text.find("{blocked 30.0 10.0 34.0 54.0}"), std::string::npos) << text;
}

TEST_F(PatherFixture, ABadBlockIsRefusedNamingTheFileLineAndColumn) {
    struct eCase {
        const char* block;
        const char* message;
    };
    const eCase cases[] = {
        {"{pather\n{cell 0.0}}", "\"cell\" must be a number above 0"},
        {"{pather\n{cell nan}}", "a float must be a finite number, found nan in block \"pather/cell\""},
        {"{pather\n{cell -1.0}}", "\"cell\" must be a number above 0"},
        {"{pather\n{cell 0.001}}", "more than 4096 cells a side"},
        {"{pather\n{blocked 1.0 2.0 inf 4.0}}", "a float must be a finite number, found inf in block \"pather/blocked\""},
        {"{pather\n{blocked 1.0 2.0}}", "a float expected"},
        {"{pather\n{cell \"wide\"}}", "a float expected"},
    };
    for (const eCase& c : cases) {
        // The capture has to exist before the load and is made afresh for each row, so front() is
        // this row's first error and not one left by an earlier row.
        xDebug::eCapture capture;
        EXPECT_FALSE(LoadText("bad", PatherTest::MapWith(c.block))) << c.block;
        EXPECT_NE(m_error.find(c.message), std::string::npos) << c.block << ": " << m_error;
        EXPECT_NE(m_error.find("(column "), std::string::npos) << m_error;
        ASSERT_FALSE(capture.Errors().empty());
        EXPECT_EQ(capture.Errors().front().file, xIo::xRepository::File("/map/test/bad/level.map"));
        EXPECT_EQ(capture.Errors().front().line, 4) << c.block;
    }
    // A cell the bound just holds is taken: 2048 × 2048 cells over the 64 × 64 map.
    EXPECT_TRUE(LoadText("edge", PatherTest::MapWith("{pather {cell 0.03125}}"))) << m_error;
    EXPECT_EQ(xPather::ePather::Get()->Grid().Nx(), 2048);
}

TEST_F(PatherFixture, ProfilesComeFromTheFileAndInlineBlocks) {
    xPather::eProfiles& profiles = xPather::eProfiles::Get();
    ASSERT_NE(profiles.Find("unit"), nullptr) << "read at registration";
    EXPECT_FLOAT_EQ(profiles.Find("large")->Radius(), 1.0f);
    EXPECT_NE(profiles.Find(xPather::eProfiles::KEEP), nullptr);

    auto inline_ = xIo::xSdl::eReader::FromText("{radius 0.75}", "/entity/x.def");
    // The inline text holds just the body of a profile, so the name comes as an argument; the
    // returned index is the one At() takes.
    const int index = profiles.LoadInline("x", inline_);
    EXPECT_FLOAT_EQ(profiles.At(index)->Radius(), 0.75f);
    // A handle keeps its profile and option bytes through its number.
    xPather::eHandle handle("x", xPather::eHandle::OPT0_POINT_TASK, xPather::eHandle::OPT1_BLOCKED_TEST);
    // The handle is rebuilt from the number alone, so the point-task option and the 0.75 radius
    // can only come from what Value() carries.
    const xPather::eHandle back = xPather::eHandle::FromValue(handle.Value());
    EXPECT_EQ(back, handle);
    EXPECT_TRUE(back.PointTask());
    EXPECT_FLOAT_EQ(back.Radius(), 0.75f);
    EXPECT_FALSE(xPather::eHandle("no such profile").IsValid());

    // Reset keeps the one that must always be there.
    profiles.Reset();
    // The profiles from the file and the inline "x" are gone; the count of 1 and the lookup below
    // together show which one stays.
    EXPECT_EQ(profiles.Count(), 1);
    EXPECT_NE(xPather::Profile("DONT_DELETE_MODIFY"), nullptr);
}

// Loading is all or nothing: in the first text "a" is valid and only "b" has a negative radius,
// yet neither is kept, so the count stays at the one profile that Reset leaves.
TEST_F(PatherFixture, ABadProfileIsRefusedAndAddsNothing) {
    const char* texts[] = {
        "{profiles\n{profile \"a\" {radius 0.5}}\n{profile \"b\" {radius -0.5}}}",
        "{profiles\n{profile \"a\" {radius nan}}}",
        "{profiles\n{profile \"a\" {radius 17.0}}}",
        "{profiles\n{profile {radius 1.0}}}",
        "{profiles\n{radius 1.0}}",
    };
    for (const char* text : texts) {
        xPather::eProfiles::Get().Reset();
        auto reader = xIo::xSdl::eReader::FromText(text, "/set/path_profiles.set");
        try {
            // Refusal comes as an exception. ADD_FAILURE, unlike FAIL, does not leave the test, so
            // the remaining texts still run.
            xPather::eProfiles::Get().LoadFile(reader);
            ADD_FAILURE() << "taken: " << text;
        } catch (const xIo::xSdl::EFormat& e) {
            EXPECT_EQ(e.Resource(), "/set/path_profiles.set");
            EXPECT_GE(e.Line(), 2) << text;
            EXPECT_GT(e.Column(), 0);
        }
        EXPECT_EQ(xPather::eProfiles::Get().Count(), 1) << text;
    }
}

}  // namespace
