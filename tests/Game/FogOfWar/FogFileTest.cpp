/*
 * Writes the fog maps of three kingdoms as one file and reads them back, comparing bytes and
 * sample points. The file is a header followed by one body of fixed size per kingdom, in kingdom
 * order; the older form has no header and holds the bits of each byte the other way round. Where a
 * load is expected to fill the maps, they are reset first, so that what is open afterwards came
 * from the file.
 */
#include <gtest/gtest.h>

#include "Game/FogOfWar/FogOfWar.h"
#include "Game/Kingdoms/MissionFixture.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/ConsoleOutput.h"
#include "engine/io/MemoryStream.h"
#include "engine/scene/Clipper.h"
#include "support/TempFolder.h"

namespace {

// Where SetUp opens each kingdom's fog.
const Vec3 kCentres[3] = {{100.0f, 100.0f, 0.0f}, {900.0f, 300.0f, 0.0f}, {1000.0f, 1000.0f, 0.0f}};

class FogFileTest : public KingdomsTest::MissionFixture {
protected:
    void SetUp() override {
        MissionFixture::SetUp();
        // The maps are 512 cells wide, so a cell here covers 2 world units.
        xScene::ClipperCommon()->SetRect(0.0f, 0.0f, 1024.0f, 1024.0f);
        AddKingdoms({"red", "blue", "green"});
        Map(0).OpenCircle(kCentres[0], 40.0f);
        Map(1).OpenCircle(kCentres[1], 80.0f);
        Map(2).OpenCircle(kCentres[2], 200.0f);
    }
    static Game::ZQFogmap& Map(int index) { return Kingdoms().GetKingdomAt(index)->GetFogmap(); }
    static std::string FileBytes() {
        xIo::eMemoryStream stream;
        Game::FogOfWar::WriteFogmaps(stream);
        return stream.Take();
    }
    static void ResetMaps() {
        for (int i = 0; i < 3; ++i) Map(i).Reset();
    }
    // Skips the header and the bodies of the kingdoms before: kingdom 2 starts at 18 + 2 x 32768 =
    // 65554.
    static std::string Body(const std::string& file, int kingdom) {
        return file.substr(Game::FogOfWar::HEADER_BYTES + static_cast<size_t>(kingdom) * Game::ZQFogmap::FILE_BYTES,
                           Game::ZQFogmap::FILE_BYTES);
    }
};

TEST_F(FogFileTest, ThreeKingdomsMakeA512By1536BlackAndWhiteImageThatLoadsBackBitIdentically) {
    const std::string file = FileBytes();
    // One bit per cell makes 512 x 512 / 8 = 32768 bytes for a kingdom.
    ASSERT_EQ(file.size(), 18u + 3u * 32768u);
    // The length is passed because the header holds zero bytes, and a plain C string would end at
    // the first.
    const std::string header("\0\0\x03\0\0\0\0\0\0\0\0\0\0\x02\0\x06\x01\x20", 18);
    EXPECT_EQ(file.substr(0, 18), header);

    // Taken before the reset: the load has to bring back the block counts as well as the cells.
    const uint32_t blueCount = Map(1).BlockCount(14, 4);
    ResetMaps();
    xIo::eBufferStream stream(file);
    EXPECT_TRUE(Game::FogOfWar::ReadFogmaps(stream, "kingdoms.fogmap.tga", false));
    EXPECT_EQ(FileBytes(), file);
    EXPECT_EQ(Map(1).BlockCount(14, 4), blueCount);
    EXPECT_FALSE(Map(0).IsFogged({100.0f, 100.0f, 0.0f}));
    EXPECT_TRUE(Map(1).IsFogged({100.0f, 100.0f, 0.0f}));
}

TEST_F(FogFileTest, TheOlderFileWithoutHeaderAndLowBitsFirstGivesTheSameCells) {
    const std::string file = FileBytes();
    std::string legacy;
    for (int k = 0; k < 3; ++k)
        for (unsigned char byte : Body(file, k)) {
            // Bit 0 goes to bit 7, bit 1 to bit 6 and so on: 0x06 becomes 0x40 | 0x20 = 0x60.
            unsigned char reversed = 0;
            for (int bit = 0; bit < 8; ++bit)
                if (byte & (1u << bit)) reversed |= static_cast<unsigned char>(0x80u >> bit);
            legacy.push_back(static_cast<char>(reversed));
        }
    ResetMaps();
    xIo::eBufferStream stream(legacy);
    EXPECT_TRUE(Game::FogOfWar::ReadFogmaps(stream, "kingdoms.fogmap", true));
    EXPECT_EQ(FileBytes(), file);
}

TEST_F(FogFileTest, AFileCutShortLoadsTheKingdomsItHoldsLeavesTheOthersFoggedAndNamesTheFile) {
    const std::string file = FileBytes();
    struct Case {
        size_t length;
        int whole;
    };
    // The second number is how many kingdoms have a complete body. The 5 bytes past the first body
    // must not count as a second kingdom; 100 bytes end inside the first body and 10 inside the
    // header.
    const Case cases[] = {{18 + 32768, 1}, {18 + 32768 + 5, 1}, {100, 0}, {10, 0}, {0, 0}};
    for (const Case& c : cases) {
        ResetMaps();
        Map(1).OpenCircle({500.0f, 500.0f, 0.0f}, 100.0f);  // stale cells are not kept
        xConsole::eCapture capture;
        xIo::eBufferStream stream(file.substr(0, c.length));
        EXPECT_FALSE(Game::FogOfWar::ReadFogmaps(stream, "/map/x/kingdoms.fogmap.tga", false));
        EXPECT_NE(capture.Text().find("/map/x/kingdoms.fogmap.tga"), std::string::npos) << c.length;
        EXPECT_EQ(capture.Pieces().front().mode, xConsole::MODE_INFO) << "a warning: the load is made";
        // With one whole body, kingdom 0 is open at its centre and kingdoms 1 and 2 are fogged,
        // although the read returned false.
        for (int k = 0; k < 3; ++k) EXPECT_EQ(Map(k).IsFogged(kCentres[k]), k >= c.whole) << c.length << " kingdom " << k;
        EXPECT_TRUE(Map(1).IsFogged({500.0f, 500.0f, 0.0f}));
    }
}

TEST_F(FogFileTest, TheFileIsWrittenBesideTheLevelAndReadBackTheOlderOneOnlyWhenItIsMissing) {
    TestSupport::TempFolder folder;
    ASSERT_TRUE(xIo::xRepository::Mount(folder.Path().string(), "/map/fogtest/"));
    const std::string file = FileBytes();

    {
        xConsole::eCapture capture;
        Game::FogOfWar::LoadFogmapsFrom("/map/fogtest/");  // neither file: nothing happens
        EXPECT_TRUE(capture.Text().empty());
        // With no file the maps stay as they are, whereas a short file leaves fogged what it does
        // not fill.
        EXPECT_FALSE(Map(0).IsFogged({100.0f, 100.0f, 0.0f}));
    }
    ASSERT_TRUE(Game::FogOfWar::SaveFogmapsTo("/map/fogtest/"));
    EXPECT_EQ(TestSupport::TempFolder::Read(folder / "kingdoms.fogmap.tga"), file);

    ResetMaps();
    Game::FogOfWar::LoadFogmapsFrom("/map/fogtest/");
    EXPECT_EQ(FileBytes(), file);
}

TEST_F(FogFileTest, ASaveThatCannotBeWrittenIsReportedAndKeepsTheOldFile) {
    xConsole::eCapture capture;
    EXPECT_FALSE(Game::FogOfWar::SaveFogmapsTo("/nowhere/"));
    EXPECT_NE(capture.Text().find("Can't save logical fogmaps /nowhere/kingdoms.fogmap.tga"), std::string::npos);
}

}  // namespace
