#pragma once
// The cells the building spawn place finder tries around its origin: an Archimedean spiral of
// cells starting with (0, 0), its radius growing by one cell a turn - for t = 0, 0.5, 1.0 ...
// degrees the cell (floor(t·cos t / 360), floor(t·sin t / 360)), each cell once, CAPACITY of them.
// Each new request shuffles the table in parts (zqBSPFRandomParts of them, each of the table's
// count / parts cells, truncated; the cells past the last whole part keep their place), so that
// near cells come first but in a random order within each band.
//
// Two tables live while the program runs, one per queue of the finder; a finder that goes clears
// them (they are built again on first use). The order a table was left in is what the next request
// shuffles, so a game's save holds it (the finder's add-on block): each cell as its index in the
// spiral, {candidates <index> ...}, CAPACITY of them, a built table only.
#include <array>
#include <cstddef>
#include <utility>

namespace xRnd {
class eGenerator;
}
namespace xIo::xSdl {
class eReader;
class eWriter;
}

namespace Game {

class SpawnCandidateTable {
public:
    static constexpr std::size_t CAPACITY = 1936;
    using Cell = std::pair<int, int>;

    // The table of a queue (0 the first, 1 the second).
    static SpawnCandidateTable& ForQueue(int queue);
    // Both tables empty and not built.
    static void ClearAll();

    bool Built() const { return m_built; }
    void Build();
    void Clear();
    // Shuffles the cells of each whole part with draws of the generator: every position after a
    // part's first is swapped with one drawn among the positions up to it.
    void Shuffle(float parts, xRnd::eGenerator& generator);

    // The "candidates" block of a built table; nothing for one not built.
    void Save(xIo::xSdl::eWriter& writer) const;
    // The table in the order of a "candidates" block's content; a count other than CAPACITY, an
    // index past the spiral or one given twice fails the reader.
    void Load(xIo::xSdl::eReader& reader);

    std::size_t Count() const { return m_count; }
    const Cell& At(std::size_t index) const { return m_cells[index]; }

private:
    std::array<Cell, CAPACITY> m_cells{};
    std::size_t m_count = 0;
    bool m_built = false;
};

}  // namespace Game
