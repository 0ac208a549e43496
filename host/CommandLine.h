#pragma once
// The host's command line: its options, their help and the actions they ask for. One table names
// every option with its value and help; the parser takes exactly the options it names, and the
// help (`tarvane --help`) prints them all, with the exit codes the host ends with and the
// environment it reads.
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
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

// One option of the command line.
struct eOption {
    enum class eId {
        Resources, Seed, Verbose, Exec, Script, List, Level, Campaign, Quanta, Minutes,
        Host, Join, Name, AwaitPlayers, AwaitReady, Play, GameSwitch, Help
    } id;
    std::string_view name;   // "--level"
    std::string_view alias;  // another name for it ("--data" for "--resources"), or empty
    std::string_view value;  // what follows it ("NAME"), empty for a switch
    std::string_view help;   // lines of at most 80 characters, each ending in "\n"
    bool anyCase = false;    // the game's own switches are matched in any case
};

// Every option the host takes, in the order the help lists them.
std::span<const eOption> Options();
// The option of that name (or alias), or null.
const eOption* FindOption(std::string_view arg);

// An exit code of the host and when it ends with it; an environment variable and what it does.
struct eExitCode {
    int code;
    std::string_view meaning;
};
struct eVariable {
    std::string_view name;
    std::string_view meaning;
};
std::span<const eExitCode> ExitCodes();
std::span<const eVariable> Environment();

// The help: the usage, every option, the exit codes and the environment.
std::string Help();

enum class eParsed { Run, Help, Bad };
// Help when the command line asks for the help; Bad (after a message on stderr) for a bad one.
eParsed Parse(int argc, char** argv, eOptions& options);

}  // namespace Host
