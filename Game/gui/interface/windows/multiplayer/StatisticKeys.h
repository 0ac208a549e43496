#pragma once
// The names exchanged with the online service: the player statistics (values 5 to 20) and the
// keys of a match report (values 1 to 11). A value outside its range has the empty name, a name
// outside the table the value 0; names are compared exactly.
#include <string>

namespace Game::Ui::StatisticKeys {

enum Stat {
    TOTAL_MATCHES_COUNTER = 5,
    DISCONNECTS_COUNTER,
    COMPLETE_MATCHES_COUNTER,
    DISCONNECT_RATE,
    CAREER_WINS,
    CAREER_LOSSES,
    ARENA_ELO_RATING_1V1,
    STAT_DAYS_PLAYED,
    STAT_MONEY_EARNED,
    STAT_HEROES_KILLED,
    STAT_HEROES_LOST,
    STAT_BUILDINGS_KILLED,
    STAT_BUILDINGS_LOST,
    STAT_MONSTERS_KILLED,
    ARENA_ELO_RATING_2V2,
    ARENA_ELO_RATING_FREE_4_ALL,
};

enum MatchKey {
    KEY_ARENA_GAMETYPE_1V1 = 1,
    KEY_KEY_DAYS_PLAYED,
    KEY_KEY_MONEY_EARNED,
    KEY_KEY_HEROES_KILLED,
    KEY_KEY_HEROES_LOST,
    KEY_KEY_BUILDINGS_KILLED,
    KEY_KEY_BUILDINGS_LOST,
    KEY_KEY_MONSTERS_KILLED,
    KEY_ARENA_GAMETYPE_2V2,
    KEY_ARENA_GAMETYPE_FREE_4_ALL,
    ARENA_FFA_PLACE,
};

std::string StatName(int value);
int StatValue(const std::string& name);
bool IsStatName(const std::string& name);

std::string MatchKeyName(int value);
int MatchKeyValue(const std::string& name);
bool IsMatchKeyName(const std::string& name);

}  // namespace Game::Ui::StatisticKeys
