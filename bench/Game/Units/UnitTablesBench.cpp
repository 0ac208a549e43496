// The units' start-up tables at their capacity: the unit parameter table and the two unit action
// tables with 200 types and 200 actions each, parsed from their text and filled; and one lookup of
// an action by name (a linear search over interned tags) against one of a unit type's record (an
// ordered map by name), over every name in turn.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Game/Units/Actions/ActionsDB.h"
#include "Game/Units/RPGParamsDB.h"
#include "StdLibrary/IO/MemoryStreamIn.h"
#include "txml/Document.h"
#include "txml/Node.h"

namespace {

constexpr int COUNT = 200;

// Starting at 1000 keeps every number four digits long, so for the 200 names, text order and
// numeric order agree: "unit_1000" to "unit_1199".
std::string Name(const char* prefix, int i) { return prefix + std::to_string(1000 + i); }

std::string ParamsText() {
    std::string xml = "<RPGParams><Heroes>";
    for (int i = 0; i < COUNT; ++i)
        xml += "<Unit type=\"" + Name("unit_", i) +
               "\" strength=\"12\" agility=\"6\" stamina=\"10\" maxHealth=\"50\" dps_hth=\"8\" defence_hth=\"4\">"
               "<Angle h2hDa=\"90\" h2hDe=\"45\" dstDa=\"10\" dstDe=\"15\"/></Unit>";
    return xml + "</Heroes></RPGParams>";
}

// Writes the actions from "action_1199" down to "action_1000", the reverse of the order in which
// EffectsText writes them and BM_FindAction looks them up.
std::string ActionsText() {
    std::string xml = "<Actions>";
    for (int i = COUNT - 1; i >= 0; --i)
        xml += "<Action><s_name>" + Name("action_", i) +
               "</s_name><b_ranged>true</b_ranged><f_mana_cost>5.0</f_mana_cost><s_alignment>harm</s_alignment>"
               "<s_type>attack</s_type><s_used_skill>missile</s_used_skill><s_location>target</s_location>"
               "<Effects><b_knockback>true</b_knockback></Effects><Target><Group><s_g>enemy_unit</s_g>"
               "<s_g>enemy_building</s_g></Group><Filter><s_f>unit</s_f></Filter></Target>"
               "<Units><s_u>unit_1000</s_u></Units></Action>";
    return xml + "</Actions>";
}

// Uses the same 200 action names as ActionsText, so each action has an entry in both documents.
// The same three-element anchor fills the Self, Weapon, Target and Arrow parts.
std::string EffectsText() {
    const std::string anchor = "<s_event>onApply</s_event><s_effect>fx</s_effect><s_bone>root</s_bone>";
    std::string xml = "<Effects>";
    for (int i = 0; i < COUNT; ++i)
        xml += "<Action><s_name>" + Name("action_", i) + "</s_name><s_animation>attack</s_animation><Self>" + anchor +
               "</Self><Weapon>" + anchor + "</Weapon><Target>" + anchor + "</Target><Arrow>" + anchor + "</Arrow></Action>";
    return xml + "</Effects>";
}

// The stream is given a pointer to the text and its length, so the text must last until the load
// returns. A temporary such as ActionsText() does, since it lives to the end of the calling
// expression.
void Parse(TXML::Document& document, const std::string& text) {
    StdLib::MemoryStreamIn stream(static_cast<int>(text.size()), text.data());
    document.LoadFromStream(stream, TXML::Document::FormatAuto, "bench.xml");
}

void BM_LoadUnitTables(benchmark::State& state) {
    // The texts are made once, outside the loop, so string building stays out of the measured
    // time.
    const std::string params = ParamsText(), actions = ActionsText(), effects = EffectsText();
    // Both tables outlive the iterations, so from the second one on, each load meets tables that
    // were already filled.
    Game::RPGParamsDB table;
    Game::UnitActions::ActionsDB db;
    for (auto _ : state) {
        // Fresh documents in each iteration put building and freeing the three trees into the
        // measured time, along with parsing and filling.
        TXML::Document a, e, p;
        Parse(a, actions);
        Parse(e, effects);
        db.LoadFromRoots(a.GetRoot(), e.GetRoot());
        Parse(p, params);
        table.LoadFromRoot(p.GetRoot());
        // Using both counts keeps the compiler from dropping the loads as work without a result.
        benchmark::DoNotOptimize(db.Count() + table.Count());
    }
}
BENCHMARK(BM_LoadUnitTables)->Unit(benchmark::kMicrosecond);

void BM_FindAction(benchmark::State& state) {
    TXML::Document a, e;
    Parse(a, ActionsText());
    Parse(e, EffectsText());
    Game::UnitActions::ActionsDB db;
    db.LoadFromRoots(a.GetRoot(), e.GetRoot());
    // The tags are made before the loop, so the time is that of the search and not of turning text
    // into tags.
    std::vector<eTag> names;
    for (int i = 0; i < COUNT; ++i) names.emplace_back(Name("action_", i));
    size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(db.Find(names[next]));
        // Steps through the names and wraps from 199 to 0. With a linear search the cost depends
        // on the position of the entry, so the result is an average over all positions rather than
        // the cost of one lucky or unlucky name.
        next = (next + 1) % names.size();
    }
}
BENCHMARK(BM_FindAction);

// Has the same shape as BM_FindAction, with 200 names, tags made beforehand and the same wrap, so
// the two times differ by the lookup alone.
void BM_FindUnitParams(benchmark::State& state) {
    TXML::Document p;
    Parse(p, ParamsText());
    Game::RPGParamsDB table;
    table.LoadFromRoot(p.GetRoot());
    std::vector<eTag> names;
    for (int i = 0; i < COUNT; ++i) names.emplace_back(Name("unit_", i));
    size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(table.Find(names[next]));
        next = (next + 1) % names.size();
    }
}
BENCHMARK(BM_FindUnitParams);

}  // namespace
