// The unit decoration tables: reading tables of 100, 1,000 and 5,000 weapons (the scale curve),
// and CanUseWeapon over a unit type that may use 10 groups of 50 weapons (calls per second).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Game/Fighting/RegisterFighting.h"
#include "Game/InventoryItems/RegisterInventoryItems.h"
#include "Game/RPG/RegisterRPG.h"
#include "Game/Units/UnitDecour.h"
#include "StdLibrary/IO/MemoryStreamIn.h"
#include "txml/Document.h"

namespace {

// Builds and parses a document with two parts: the weapon groups, then one unit type, "hero",
// whose UseableWeapons names every group. Weapon names count from zero in both places, so
// Table(10, 50) holds 500 weapons, from "models/w0_0" to "models/w9_49".
std::unique_ptr<TXML::Document> Table(int groups, int perGroup) {
    std::string xml = "<D><Weapons>";
    for (int g = 0; g < groups; ++g) {
        xml += "<G><s_g>group" + std::to_string(g) + "</s_g>";
        for (int w = 0; w < perGroup; ++w)
            xml += "<W><s_name>models/w" + std::to_string(g) + "_" + std::to_string(w) +
                   "</s_name><f_cost>10</f_cost><s_soundtype>axe</s_soundtype><f_timeDiff>1</f_timeDiff>"
                   "<Params strength=\"1\"/></W>";
        xml += "</G>";
    }
    xml += "</Weapons><Units><U><s_t>hero</s_t><UseableWeapons>";
    // Each reference has its group's number in its element name, so siblings differ:
    // <s_g0>group0</s_g0>, then <s_g1>group1</s_g1>.
    for (int g = 0; g < groups; ++g) xml += "<s_g" + std::to_string(g) + ">group" + std::to_string(g) + "</s_g" + std::to_string(g) + ">";
    xml += "</UseableWeapons></U></Units></D>";
    auto document = std::make_unique<TXML::Document>();
    StdLib::MemoryStreamIn stream(static_cast<int>(xml.size()), xml.data());
    document->LoadFromStream(stream, TXML::Document::FormatAuto, "bench.xml");
    return document;
}

// Each benchmark function calls this on entry, and the library may enter one several times while
// it settles the iteration count, so the three registrations must bear being repeated.
void Register() {
    Game::RegisterRPG();
    Game::RegisterFighting();
    Game::RegisterInventoryItems();
}

void BM_UnitDecourLoad(benchmark::State& state) {
    Register();
    const int weapons = static_cast<int>(state.range(0));
    // Gives 2, 20 and 100 groups of 50 for the registered arguments. An argument above 50 must be
    // a multiple of 50: the division drops the remainder, and the counts reported below would
    // exceed the table.
    const auto document = Table(weapons / 50 > 0 ? weapons / 50 : 1, weapons < 50 ? weapons : 50);
    Game::UnitDecour& decour = Game::UnitDecour::Instance();
    for (auto _ : state) {
        // The document is parsed once, before the loop, so the time covers filling the tables from
        // its nodes and no XML parsing.
        decour.LoadFromRoot(document->GetRoot());
        benchmark::ClobberMemory();
    }
    // The tables are one shared instance, so they are emptied before the other benchmark uses
    // them.
    decour.Clear();
    state.SetComplexityN(weapons);
    state.SetItemsProcessed(state.iterations() * weapons);
}
BENCHMARK(BM_UnitDecourLoad)->Arg(100)->Arg(1000)->Arg(5000)->Complexity()->Unit(benchmark::kMillisecond);

void BM_CanUseWeapon(benchmark::State& state) {
    Register();
    const auto document = Table(10, 50);
    Game::UnitDecour& decour = Game::UnitDecour::Instance();
    decour.LoadFromRoot(document->GetRoot());
    const xEntity::xRaw::eId hero("hero");
    int n = 0;
    for (auto _ : state) {
        // Spread over the table: early, middle and last weapons, and one no group holds.
        const int g = n % 11;
        // For n = 12 this is "Models\W1_34"; g = 10 names a group the table lacks. Capitals and
        // backslash differ from the table's "models/w1_34", so a hit depends on the lookup
        // treating both spellings alike. Building the string is part of the measured time.
        const std::string model = "Models\\W" + std::to_string(g) + "_" + std::to_string((n * 7) % 50);
        benchmark::DoNotOptimize(decour.CanUseWeapon(hero, model));
        ++n;
    }
    decour.Clear();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CanUseWeapon);

}  // namespace
