// The terms that test the world: 100 trigger conditions (the terms' atoms in turn: annihilation of
// types, tags and a name, arrival by type, tag count and kingdom, building upgrade, health, level,
// gold, flag exist and autolaunch) evaluated once each over 500, 2,000 and 5,000 entities (nine
// units of two kingdoms to one building; every tenth tagged "guard"; a zone "gate" holding a
// corner of them). The time is per round of the 100; each term looks at the world as it is.
#include "bench/Game/TriggersSystem/TermsBenchWorld.h"

namespace {

constexpr const char* CONDITION_TERMS[] = {
    R"({SC_Annihilation "soldier hall" "k2"})",
    R"({SC_TagAnnihilation "guard"})",
    R"({SC_AllTagAnnihilation "guard"})",
    R"({SC_NameAnnihilation "boss"})",
    R"({SC_NamedEntityObserver "gate" "soldier"})",
    R"({SC_TaggedEntityObserver "gate" "guard" 5})",
    R"({SC_PlayerUnitEntityObserver "gate" "k1"})",
    R"({sc_building_upgrade_class "hall" 1 1000000 "" "k1"})",
    R"({SC_check_health ">=" "guard" 50.0})",
    R"({sc_check_level_raw "soldier" 99 "k2"})",
    R"({st_check_player_gold "k1" ">=" 100})",
    R"({sc_flag_exist_raw 0 "soldier hall" "gate" 0.0 "k1"})",
    R"({SC_Autolaunch})",
};

void BM_ConditionTerms(benchmark::State& state) {
    TermsBench::MakeWorld(static_cast<int>(state.range(0)), 10);
    state.counters["terms"] = 100;
    TermsBench::EvaluateRounds(state, CONDITION_TERMS, 100);
}
BENCHMARK(BM_ConditionTerms)->Arg(500)->Arg(2000)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
