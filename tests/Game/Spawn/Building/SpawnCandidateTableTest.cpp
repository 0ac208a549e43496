// The finder's candidate cells: a spiral from (0, 0) of 1936 distinct cells, shuffled within whole
// parts only.
#include "Game/Spawn/Building/SpawnCandidateTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"
#include "support/SdlRoundTrip.h"

namespace {

using Game::SpawnCandidateTable;

// The tests build tables of candidate cells, shuffle them with generators whose state they
// control, and compare copies of the cell order, taken over a half-open range of indices. A
// shuffle works in place on the order the last one left, so that order is part of the state a
// saved game has to carry. The saving tests therefore pass a table through its text form and check
// that it goes on exactly as the saved one does, or that a damaged list is refused.
std::vector<SpawnCandidateTable::Cell> CellsOf(const SpawnCandidateTable& table, std::size_t from, std::size_t to) {
    std::vector<SpawnCandidateTable::Cell> cells;
    for (std::size_t i = from; i < to; ++i) cells.push_back(table.At(i));
    return cells;
}

// The table's block as the finder reads it from its own.
void LoadBlock(SpawnCandidateTable& table, xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        // Blocks with another name, or none, are passed over and do not reach the table.
        if (!item.Named() || item.Token() != "candidates") return;
        item.consumed = 1;
        table.Load(item.reader);
    });
}

std::string SavedText(SpawnCandidateTable& table) {
    auto store = [](SpawnCandidateTable& t, xIo::xSdl::eWriter& w) { t.Save(w); };
    return TestSupport::SdlStoreText(table, store);
}

// The next request shuffles the order the last one left: a loaded game holds that order, so its
// first request after the load tries the cells in the order the saved game's would.
TEST(SpawnCandidateTableTest, ASavedOrderLoadsSoTheNextShuffleIsTheSavedGames) {
    SpawnCandidateTable saved;
    saved.Build();
    xRnd::eGenerator generator;
    generator.SetState(777u);
    saved.Shuffle(3.0f, generator);
    // This is the state after the first shuffle, where a saved game's generator would stand. Both
    // generators below start from it, so a difference after the second shuffle can only come from
    // the cell order.
    const uint32_t state = generator.State();

    SpawnCandidateTable loaded;
    EXPECT_EQ(SavedText(loaded), "") << "a table not built saves nothing";
    ASSERT_TRUE(TestSupport::SdlStoreLoadStore(saved, loaded, [](SpawnCandidateTable& t, xIo::xSdl::eWriter& w) { t.Save(w); },
                                               LoadBlock));
    EXPECT_TRUE(loaded.Built());
    // The saved table is already shuffled here, so a load that merely rebuilt the spiral would
    // fail.
    EXPECT_EQ(CellsOf(loaded, 0, loaded.Count()), CellsOf(saved, 0, saved.Count()));

    xRnd::eGenerator straight;
    straight.SetState(state);
    xRnd::eGenerator resumed;
    resumed.SetState(state);
    saved.Shuffle(3.0f, straight);
    loaded.Shuffle(3.0f, resumed);
    EXPECT_EQ(CellsOf(loaded, 0, loaded.Count()), CellsOf(saved, 0, saved.Count()));
}

TEST(SpawnCandidateTableTest, ACandidatesBlockThatIsNoOrderOfTheSpiralIsAnErrorOfTheFile) {
    std::string all;
    for (std::size_t i = 0; i < SpawnCandidateTable::CAPACITY; ++i) all += " " + std::to_string(i);
    std::string twice;
    // This list stops one index short; with " 0" added it has the right length but holds 0 twice
    // and lacks 1935.
    for (std::size_t i = 0; i + 1 < SpawnCandidateTable::CAPACITY; ++i) twice += " " + std::to_string(i);
    // The five lists are too short, repeat an index, hold one index too many, start with -1
    // (substr(2) cuts off the leading " 0"), and end in 99999, beyond the last cell.
    for (const std::string& content : {std::string(" 0 1 2"), twice + " 0", all + " 5", " -1" + all.substr(2),
                                       all.substr(0, all.rfind(' ')) + " 99999"}) {
        SpawnCandidateTable table;
        auto reader = xIo::xSdl::eReader::FromText("{candidates" + content + "}", "mission.sav");
        EXPECT_THROW(LoadBlock(table, reader), std::exception) << content.substr(0, 40);
        // A refused list must not leave a half-filled table that counts as built.
        EXPECT_FALSE(table.Built());
    }
}

TEST(SpawnCandidateTableTest, ASpiralOfDistinctCellsGrowingACellATurn) {
    SpawnCandidateTable table;
    table.Build();
    ASSERT_TRUE(table.Built());
    ASSERT_EQ(table.Count(), SpawnCandidateTable::CAPACITY);
    EXPECT_EQ(table.At(0), SpawnCandidateTable::Cell(0, 0));
    const auto all = CellsOf(table, 0, table.Count());
    EXPECT_EQ(std::set<SpawnCandidateTable::Cell>(all.begin(), all.end()).size(), all.size());
    // Near cells first: the first band lies within rings nearer than any of the last cells.
    const auto ring = [](const SpawnCandidateTable::Cell& c) { return std::max(std::abs(c.first), std::abs(c.second)); };
    int nearBand = 0;
    // 645 cells are the first of three parts of the 1936. They reach at least ring 13, since rings
    // 0 to 12 hold only 25 x 25 = 625 cells.
    for (std::size_t i = 0; i < 645; ++i) nearBand = std::max(nearBand, ring(all[i]));
    for (std::size_t i = all.size() - 100; i < all.size(); ++i) EXPECT_GT(ring(all[i]), nearBand) << i;
    table.Clear();
    EXPECT_FALSE(table.Built());
    EXPECT_EQ(table.Count(), 0u);
}

TEST(SpawnCandidateTableTest, ThreePartsOf645AreShuffledAndTheLastCellStays) {
    SpawnCandidateTable table;
    table.Build();
    const auto before = CellsOf(table, 0, table.Count());
    xRnd::eGenerator generator;
    generator.SetState(12345u);
    // 1936 / 3 gives 645 whole cells a part, and 3 x 645 = 1935 leaves one cell, index 1935,
    // outside the parts.
    table.Shuffle(3.0f, generator);
    const auto after = CellsOf(table, 0, table.Count());
    EXPECT_NE(before, after);
    for (const auto& [from, to] : {std::pair<std::size_t, std::size_t>{0, 645}, {645, 1290}, {1290, 1935}}) {
        auto a = std::vector(before.begin() + static_cast<std::ptrdiff_t>(from), before.begin() + static_cast<std::ptrdiff_t>(to));
        auto b = std::vector(after.begin() + static_cast<std::ptrdiff_t>(from), after.begin() + static_cast<std::ptrdiff_t>(to));
        EXPECT_NE(a, b) << from;
        // Sorting takes the order away, so equal lists mean that no cell crossed into another
        // part; near cells are thus still tried before far ones.
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        EXPECT_EQ(a, b) << "part " << from << " keeps its cells";
    }
    EXPECT_EQ(after[1935], before[1935]);
    // One draw for every position after a part's first.
    EXPECT_EQ(generator.Counter(), 3u * 644u);
}

TEST(SpawnCandidateTableTest, PartCountsThatHoldNoCellShuffleNothing) {
    // 0 and -1 give no parts, 1936 / 1e9 is less than one cell a part, and NaN is no count at all.
    // Such a shuffle must not draw either, or the generator would move on though no cell did.
    for (float parts : {0.0f, -1.0f, 1e9f, std::numeric_limits<float>::quiet_NaN()}) {
        SpawnCandidateTable table;
        table.Build();
        const auto before = CellsOf(table, 0, table.Count());
        xRnd::eGenerator generator;
        table.Shuffle(parts, generator);
        EXPECT_EQ(CellsOf(table, 0, table.Count()), before) << parts;
        EXPECT_EQ(generator.Counter(), 0u);
    }
}

}  // namespace
