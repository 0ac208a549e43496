// Loaders read a handful of named entries from nodes that hold anything from a few to a thousand
// entries; lookups are linear in the node's list, so this watches how that scales.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "txml/Node.h"

namespace {

// k names spread evenly over the n entries, so the reads cover the whole list.
std::vector<std::string> SpreadNames(const char* prefix, int n, int k) {
    std::vector<std::string> names;
    for (int i = 0; i < k; ++i)
        names.push_back(prefix + std::to_string((static_cast<long long>(i) * n) / k + (n / k) / 2));
    return names;
}

void BM_ReadNamedAttributes(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const int k = static_cast<int>(state.range(1));
    TXML::Node node("unit");
    for (int i = 0; i < n; ++i)
        node.AddAttrInt(("attr" + std::to_string(i)).c_str(), i);
    const std::vector<std::string> names = SpreadNames("attr", n, k);

    for (auto _ : state) {
        int sum = 0;
        for (const std::string& name : names)
            sum += node.GetAttrInt(name.c_str(), -1);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * k);
}
BENCHMARK(BM_ReadNamedAttributes)->ArgsProduct({{10, 100, 1000}, {1, 10}});

void BM_FindNamedChildren(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const int k = static_cast<int>(state.range(1));
    TXML::Node node("units");
    for (int i = 0; i < n; ++i)
        node.AddNode("child" + std::to_string(i));
    const std::vector<std::string> names = SpreadNames("child", n, k);

    for (auto _ : state) {
        int found = 0;
        for (const std::string& name : names)
            found += node.FindNode(name.c_str()).GetNodeCount() == 0 ? 1 : 0;
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * k);
}
BENCHMARK(BM_FindNamedChildren)->ArgsProduct({{10, 100, 1000}, {1, 10}});

}  // namespace
