// A script turn of the counting, world-state, progress, invention and perk terms: 200 condition
// atoms (the terms in turn: class, raw, tags and days counters, building exist with and without a
// zone, city value, tags count, random, mission start, AI work, quest and trigger completion,
// invention and perk tests) evaluated once each over 1,000 buildings and 5,000 units of two
// kingdoms (every tenth entity tagged "guard"; a zone "gate" holding a corner of them).
#include "bench/Game/TriggersSystem/TermsBenchWorld.h"

namespace {

constexpr const char* COUNTING_TERMS[] = {
    R"({sc_class_counter  2500.0 "unit" "k1"})",
    R"({sc_raw_counter  500.0 "hall" "k2"})",
    R"({sc_tags_counter  600.0 "guard"})",
    R"({sc_days_counter  3.0})",
    R"( {ST_Building_Exist "k1" "hall" "" 500 "=="})",
    R"( {ST_Building_Exist "k1" "hall" "gate" 1 ">="})",
    R"({sc_chack_city_value "k1" ">=" 100})",
    R"({st_tags_count "guard" ">" 10})",
    R"({st_random 99 "<<" 30})",
    R"( {is_mission_started})",
    R"({sc_check_ai_task_any_tag "guard" 2 "gate"})",
    R"({SC_QuestComplete  "q" 1})",
    R"({SC_TriggerComplete  "t"})",
    R"({sc_invention_exist_raw "ale" "hall" "k1"})",
    R"({sc_perk_exist_all_tag "haste" "guard" "gate"})",
    R"({sc_perk_exist_zone "haste" "k2" "gate"})",
};

void BM_CountingTermsTurn(benchmark::State& state) {
    // 1,000 halls and 5,000 soldiers: every sixth entity a hall.
    TermsBench::MakeWorld(6000, 6);
    state.counters["atoms"] = 200;
    TermsBench::EvaluateRounds(state, COUNTING_TERMS, 200);
}
BENCHMARK(BM_CountingTermsTurn)->Unit(benchmark::kMillisecond);

}  // namespace
