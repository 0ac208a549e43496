// The search's costs equal those of Boost.Graph's astar_search over the same grid and moves, pair
// by pair (the 128² grid of the benchmark).
#include <gtest/gtest.h>

#include "bench/engine/pather/GridCases.h"
#include "engine/pather/GridSearch.h"

namespace {

TEST(GridSearch, CostsEqualBoostAstarOnTheBenchmarkGrid) {
    const PatherBench::eGridCase grid = PatherBench::MakeGrid(128);
    const PatherBench::eGraph graph = PatherBench::MakeGraph(grid);
    xPather::eGridSearch search;
    std::vector<int> cells;
    std::vector<double> dist;
    std::vector<PatherBench::eGraph::vertex_descriptor> pred;
    int found = 0;
    for (const auto& [start, goal] : grid.pairs) {
        xPather::eGridSearch::eQuery q;
        q.start = start;
        q.target = goal;
        double cost = -1.0;
        if (!search.Run(grid.blocked.data(), 128, 128, q, cells, cost)) cost = -1.0;
        EXPECT_NEAR(cost, PatherBench::BoostCost(graph, 128, start, goal, dist, pred), 1e-6) << start << " to " << goal;
        found += cost >= 0;
    }
    EXPECT_GT(found, 150) << "most pairs are joined";
}

}  // namespace
