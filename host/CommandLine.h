#pragma once
// The host's command line: its options, their help and the actions they ask for.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace Host {

struct eAction {
    enum class eKind { Exec, Script, List, Level, Campaign, Quanta, Minutes, AwaitPlayers, AwaitReady, Play } kind;
    std::string text;
    uint32_t quanta = 0;
    bool quantaGiven = false;
};

struct eOptions {
    std::vector<eAction> actions;
    std::string resources;
    std::vector<std::string> gameSwitches;  // "-editor", "-xbox" as given
    std::string host;                       // --host [ADDRESS:]PORT
    std::string join;                       // --join HOST:PORT
    std::string name;                       // --name NAME
    bool verbose = false;
    bool seedGiven = false;
    uint32_t seed = 0;
};

void Usage(std::FILE* to);

// False (after a message) for a bad command line.
bool Parse(int argc, char** argv, eOptions& options);

}  // namespace Host
