// The grid search against Boost.Graph's astar_search on the same 8-neighbour grids of 128², 256²
// and 512² cells (a fifth blocked, 200 fixed start-goal pairs; equal costs are checked before the
// timing), and whole searches with their smoothing on the walking level's grid. Exact goals go by
// jumps; the area goals of GridSearchArea (a circle of radius 3 round each goal) by plain A*.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <map>

#include "bench/engine/pather/GridCases.h"
#include "engine/pather/GridSearch.h"

namespace {

struct eCase {
    PatherBench::eGridCase grid;
    PatherBench::eGraph graph;
};

const eCase& Case(int n) {
    static std::map<int, eCase> cases;
    auto it = cases.find(n);
    if (it != cases.end()) return it->second;
    eCase& c = cases[n];
    c.grid = PatherBench::MakeGrid(n);
    c.graph = PatherBench::MakeGraph(c.grid);
    // Both answer the least cost of every pair.
    xPather::eGridSearch search;
    std::vector<int> cells;
    std::vector<double> dist;
    std::vector<PatherBench::eGraph::vertex_descriptor> pred;
    for (const auto& [start, goal] : c.grid.pairs) {
        xPather::eGridSearch::eQuery q;
        q.start = start;
        q.target = goal;
        double cost = -1.0;
        if (!search.Run(c.grid.blocked.data(), n, n, q, cells, cost)) cost = -1.0;
        const double boost = PatherBench::BoostCost(c.graph, n, start, goal, dist, pred);
        if (std::abs(cost - boost) > 1e-6) std::abort();
    }
    return c;
}

// Every pair of the grid searched once an iteration, the query made by `query(start, goal, n)`.
template <class Query>
void SearchPairs(benchmark::State& state, Query query) {
    const int n = static_cast<int>(state.range(0));
    const eCase& c = Case(n);
    xPather::eGridSearch search;
    std::vector<int> cells;
    for (auto _ : state) {
        for (const auto& [start, goal] : c.grid.pairs) {
            double cost = 0;
            benchmark::DoNotOptimize(search.Run(c.grid.blocked.data(), n, n, query(start, goal, n), cells, cost));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(c.grid.pairs.size()));
}

void GridSearch(benchmark::State& state) {
    SearchPairs(state, [](int start, int goal, int) {
        xPather::eGridSearch::eQuery q;
        q.start = start;
        q.target = goal;
        return q;
    });
}
BENCHMARK(GridSearch)->Arg(128)->Arg(256)->Arg(512)->Unit(benchmark::kMillisecond);

void GridSearchArea(benchmark::State& state) {
    SearchPairs(state, [](int start, int goal, int n) {
        xPather::eGridSearch::eQuery q;
        q.start = start;
        q.goal = xPather::eGridSearch::eGoal::Inside;
        q.point = Vec2(static_cast<float>(goal % n) + 0.5f, static_cast<float>(goal / n) + 0.5f);
        q.radius = 3.0f;
        return q;
    });
}
BENCHMARK(GridSearchArea)->Arg(256)->Unit(benchmark::kMillisecond);

void BoostAstar(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const eCase& c = Case(n);
    std::vector<double> dist;
    std::vector<PatherBench::eGraph::vertex_descriptor> pred;
    for (auto _ : state) {
        for (const auto& [start, goal] : c.grid.pairs)
            benchmark::DoNotOptimize(PatherBench::BoostCost(c.graph, n, start, goal, dist, pred));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(c.grid.pairs.size()));
}
BENCHMARK(BoostAstar)->Arg(128)->Arg(256)->Arg(512)->Unit(benchmark::kMillisecond);

}  // namespace
