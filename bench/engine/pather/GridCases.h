#pragma once
// Grids for comparing the path search with Boost.Graph's astar_search: N × N cells, a fifth of them
// blocked by a fixed generator, 200 fixed start-goal pairs of free cells, and the same moves as a
// graph (8 neighbours, no corner cutting, weights 1 and √2) searched with the octile heuristic.
// GCC sees Boost's edge iterators as maybe uninitialised once inlined here; they are not.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/astar_search.hpp>

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace PatherBench {

struct eGridCase {
    int n = 0;
    std::vector<uint8_t> blocked;
    std::vector<std::pair<int, int>> pairs;
};

inline eGridCase MakeGrid(int n, int pairs = 200, uint32_t seed = 12345) {
    eGridCase c;
    c.n = n;
    c.blocked.resize(static_cast<size_t>(n) * n);
    auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    for (auto& b : c.blocked) b = (next() >> 8) % 100 < 20;
    while (static_cast<int>(c.pairs.size()) < pairs) {
        const int a = static_cast<int>((next() >> 4) % (n * n));
        const int b = static_cast<int>((next() >> 4) % (n * n));
        if (!c.blocked[a] && !c.blocked[b] && a != b) c.pairs.emplace_back(a, b);
    }
    return c;
}

using eGraph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                     boost::property<boost::edge_weight_t, double>>;

inline eGraph MakeGraph(const eGridCase& c) {
    const int n = c.n;
    eGraph g(static_cast<size_t>(n) * n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const int v = y * n + x;
            if (c.blocked[v]) continue;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int xx = x + dx, yy = y + dy;
                    if ((!dx && !dy) || xx < 0 || yy < 0 || xx >= n || yy >= n || c.blocked[yy * n + xx]) continue;
                    if (dx && dy && (c.blocked[y * n + xx] || c.blocked[yy * n + x])) continue;
                    boost::add_edge(v, yy * n + xx, dx && dy ? std::sqrt(2.0) : 1.0, g);
                }
        }
    return g;
}

struct eFound {};

class eOctile : public boost::astar_heuristic<eGraph, double> {
public:
    eOctile(int n, int goal) : m_n(n), m_gx(goal % n), m_gy(goal / n) {}
    double operator()(eGraph::vertex_descriptor v) const {
        const int dx = std::abs(static_cast<int>(v) % m_n - m_gx), dy = std::abs(static_cast<int>(v) / m_n - m_gy);
        const int lo = std::min(dx, dy), hi = std::max(dx, dy);
        return (hi - lo) + std::sqrt(2.0) * lo;
    }

private:
    int m_n, m_gx, m_gy;
};

class eGoalVisitor : public boost::default_astar_visitor {
public:
    explicit eGoalVisitor(eGraph::vertex_descriptor goal) : m_goal(goal) {}
    void examine_vertex(eGraph::vertex_descriptor v, const eGraph&) const {
        if (v == m_goal) throw eFound();
    }

private:
    eGraph::vertex_descriptor m_goal;
};

// The least cost from start to goal by Boost's A*, or -1 when there is no way.
inline double BoostCost(const eGraph& g, int n, int start, int goal, std::vector<double>& dist,
                        std::vector<eGraph::vertex_descriptor>& pred) {
    dist.assign(boost::num_vertices(g), 0.0);
    pred.assign(boost::num_vertices(g), 0);
    try {
        boost::astar_search(g, static_cast<eGraph::vertex_descriptor>(start), eOctile(n, goal),
                            boost::predecessor_map(boost::make_iterator_property_map(pred.begin(), boost::get(boost::vertex_index, g)))
                                .distance_map(boost::make_iterator_property_map(dist.begin(), boost::get(boost::vertex_index, g)))
                                .visitor(eGoalVisitor(static_cast<eGraph::vertex_descriptor>(goal))));
    } catch (const eFound&) {
        return dist[static_cast<size_t>(goal)];
    }
    return -1.0;
}

}  // namespace PatherBench

#pragma GCC diagnostic pop
