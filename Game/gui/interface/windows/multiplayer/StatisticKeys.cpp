/*
 * Translates statistics and match keys between number and text through two tables, where a name's
 * value is the table's first value plus its position. Unknown numbers give an empty text and
 * unknown names give 0, the answer on which both name checks rest.
 */
#include "Game/gui/interface/windows/multiplayer/StatisticKeys.h"

#include <array>

namespace Game::Ui::StatisticKeys {

namespace {

// Entries must follow the consecutive values of their constants: "DISCONNECT_RATE" at position 3
// stands for kFirstStat + 3. Inserting a name shifts all later ones.
constexpr std::array<const char*, 16> kStatNames{
    "TOTAL_MATCHES_COUNTER", "DISCONNECTS_COUNTER", "COMPLETE_MATCHES_COUNTER", "DISCONNECT_RATE",
    "CAREER_WINS",           "CAREER_LOSSES",       "ARENA_ELO_RATING_1V1",     "STAT_DAYS_PLAYED",
    "STAT_MONEY_EARNED",     "STAT_HEROES_KILLED",  "STAT_HEROES_LOST",         "STAT_BUILDINGS_KILLED",
    "STAT_BUILDINGS_LOST",   "STAT_MONSTERS_KILLED", "ARENA_ELO_RATING_2V2",    "ARENA_ELO_RATING_FREE_4_ALL"};
constexpr int kFirstStat = TOTAL_MATCHES_COUNTER;

// The size must equal the number of names, as a missing entry would be a null pointer that ValueOf
// compares with a string.
constexpr std::array<const char*, 11> kMatchKeyNames{
    "KEY_ARENA_GAMETYPE_1V1",   "KEY_KEY_DAYS_PLAYED",    "KEY_KEY_MONEY_EARNED",   "KEY_KEY_HEROES_KILLED",
    "KEY_KEY_HEROES_LOST",      "KEY_KEY_BUILDINGS_KILLED", "KEY_KEY_BUILDINGS_LOST", "KEY_KEY_MONSTERS_KILLED",
    "KEY_ARENA_GAMETYPE_2V2",   "KEY_ARENA_GAMETYPE_FREE_4_ALL", "ARENA_FFA_PLACE"};
constexpr int kFirstMatchKey = KEY_ARENA_GAMETYPE_1V1;

template <size_t N>
std::string NameOf(const std::array<const char*, N>& names, int first, int value) {
    const int index = value - first;
    // The sign is tested before the cast; a value one below the first gives index -1, hence an
    // empty text.
    return index >= 0 && index < static_cast<int>(N) ? names[static_cast<size_t>(index)] : "";
}

template <size_t N>
int ValueOf(const std::array<const char*, N>& names, int first, const std::string& name) {
    // The match is exact and case-sensitive.
    for (size_t i = 0; i < N; ++i)
        if (name == names[i]) return first + static_cast<int>(i);
    return 0;
}

}  // namespace

std::string StatName(int value) { return NameOf(kStatNames, kFirstStat, value); }
int StatValue(const std::string& name) { return ValueOf(kStatNames, kFirstStat, name); }
bool IsStatName(const std::string& name) { return StatValue(name) != 0; }

std::string MatchKeyName(int value) { return NameOf(kMatchKeyNames, kFirstMatchKey, value); }
int MatchKeyValue(const std::string& name) { return ValueOf(kMatchKeyNames, kFirstMatchKey, name); }
bool IsMatchKeyName(const std::string& name) { return MatchKeyValue(name) != 0; }

}  // namespace Game::Ui::StatisticKeys
