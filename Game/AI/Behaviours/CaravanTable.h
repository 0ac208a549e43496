#pragma once
// The gold a caravan carries by its distance to the market: the rows of "/set/caravans.set"
// ({50 100 100 250 200 400}: pairs of distance bound and money) in file order, read on first use
// and kept for the rest of the game; each peer of the lock-step harness has its own (tests reset
// it). The money is that of the first row whose bound is strictly greater than the distance, 0
// past the last.
//
// A missing file is one warning and an empty table (every caravan carries 0); a malformed one is
// reported with the file, line and column, and the rows read before the fault are kept.
#include <string_view>
#include <vector>

#include "Game/AI/Behaviours/DistInfo.h"

namespace xIo::xSdl {
class eReader;
}

namespace Game::AI {

class CaravanTable {
public:
    static constexpr const char* RESOURCE = "/set/caravans.set";
    static constexpr std::size_t RESERVE = 16;

    // The current peer's table, loaded from RESOURCE on first use.
    static const CaravanTable& Get();
    // Forgets the current peer's table: the next Get reads the file again.
    static void Reset();

    // Reads the rows of the resource: a missing one is one warning and no rows.
    void LoadFrom(std::string_view resource);
    // Reads the rows from the reader (positioned before the table's block); false after a report
    // of a fault, the rows read so far kept.
    bool Read(xIo::xSdl::eReader& reader);
    int32_t MoneyFor(float distance) const;
    const std::vector<DistInfo>& Rows() const { return m_rows; }

private:
    std::vector<DistInfo> m_rows;
    bool m_loaded = false;
};

}  // namespace Game::AI
