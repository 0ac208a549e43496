#include "host/CommandLine.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string_view>

#include "StdLibrary/Std/StringCase.h"

namespace Host {

namespace {

// A count of a command line ("--play 100"); false after a message.
bool Count(const std::string& option, const std::string& text, uint32_t& count) {
    char* end = nullptr;
    errno = 0;
    const unsigned long long n = std::strtoull(text.c_str(), &end, 10);
    if (text.empty() || text[0] == '-' || *end != '\0' || errno == ERANGE || n > 0xFFFFFFFFull) {
        std::fprintf(stderr, "tarvane: %s needs a count, not \"%s\"\n", option.c_str(), text.c_str());
        return false;
    }
    count = static_cast<uint32_t>(n);
    return true;
}

}  // namespace

void Usage(std::FILE* to) {
    std::fputs(
        "usage: tarvane [--resources DIR | --data DIR] [--seed N] [--verbose] [--level NAME [--quanta N]] [--minutes N]\n"
        "               [--exec \"command args\"]... [--script NAME|FILE]... [--list] [-editor] [-xbox]\n"
        "  --exec TEXT       run a console line (plain \"name arg arg\" or braced \"{name arg}\")\n"
        "  --script NAME     run a console script: a resource name (\"startup\" = /console/startup.cfg) or a file\n"
        "  --list            print the registered atoms and the tunables with their values\n"
        "  --resources DIR   the resource root (default: the bundled data/sample); --data is the same\n"
        "  --level NAME      load a level headless (\"folder:level\" or a folder under /map/), switch it to game mode\n"
        "                    as starting a mission does, and print what it holds; it stays loaded for the --exec\n"
        "                    and --script actions that follow, until the program ends\n"
        "  --campaign LEVEL  play the campaign level LEVEL as a player reaches it: campaign menu, strategic map, its marker\n"
        "                    (a won level before it is left through its after-match and lords' transfer; a profile\n"
        "                    without progress starts a new run of the campaign, as the menu's \"new campaign\")\n"
        "  --quanta N        right after --level: the quanta to play after the switch to game mode (default 0);\n"
        "                    after another action: N more quanta of the loaded level\n"
        "  --host [ADDRESS:]PORT   host multiplayer sessions on that UDP port\n"
        "  --join HOST:PORT  join the session of that host (with --name NAME, the player's name)\n"
        "  --await-players N wait until the session has N players; --await-ready: until all are ready\n"
        "  --play N          play N quanta of the started multiplayer game, in step with the other peers\n"
        "  --minutes N       play N (>= 1) game minutes of the loaded level: a line a minute (day, gold, buildings,\n"
        "                    heroes, monsters killed, flags, quests) and the event log's entries of that minute, then a\n"
        "                    table per kingdom; minutes are the game's own (minute M ends at M x 60 s of its clock, which\n"
        "                    a loaded game keeps), the running one first; a mission's end stops them with its line\n"
        "                    \"result: ...\", and later --minutes play nothing\n"
        "  --seed N          both random generators start from N once the start-up has seeded them\n"
        "  --verbose         print everything the game writes; by default its start-up and log lines go to the\n"
        "                    debug log ZQ_Debug.log alone, and errors and warnings go to stderr\n",
        to);
}

bool Parse(int argc, char** argv, eOptions& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const auto value = [&](std::string& target) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "tarvane: %s needs a value\n", argv[i]);
                return false;
            }
            target = argv[++i];
            return true;
        };
        std::string text;
        if (arg == "--exec") {
            if (!value(text)) return false;
            options.actions.push_back({eAction::eKind::Exec, text});
        } else if (arg == "--script") {
            if (!value(text)) return false;
            options.actions.push_back({eAction::eKind::Script, text});
        } else if (arg == "--level") {
            if (!value(text)) return false;
            options.actions.push_back({eAction::eKind::Level, text});
        } else if (arg == "--campaign") {
            if (!value(text)) return false;
            options.actions.push_back({eAction::eKind::Campaign, text});
        } else if (arg == "--quanta" || arg == "--minutes" || arg == "--seed") {
            if (!value(text)) return false;
            char* end = nullptr;
            errno = 0;
            const unsigned long long n = std::strtoull(text.c_str(), &end, 10);
            if (text.empty() || text[0] == '-' || *end != '\0' || errno == ERANGE || n > 0xFFFFFFFFull) {
                std::fprintf(stderr, "tarvane: %s needs a count, not \"%s\"\n", argv[i - 1], text.c_str());
                return false;
            }
            if (arg == "--seed") {
                options.seed = static_cast<uint32_t>(n);
                options.seedGiven = true;
                continue;
            }
            // Right after its --level it belongs to that level; later it plays the loaded level on.
            const bool levelBefore = std::any_of(options.actions.begin(), options.actions.end(),
                                                 [](const eAction& a) { return a.kind == eAction::eKind::Level || a.kind == eAction::eKind::Campaign; });
            if (!levelBefore) {
                std::fprintf(stderr, "tarvane: %s needs a level loaded before it (--level NAME)\n", argv[i - 1]);
                return false;
            }
            if (arg == "--minutes") {
                if (n == 0) {
                    std::fprintf(stderr, "tarvane: --minutes needs at least one minute\n");
                    return false;
                }
                options.actions.push_back({eAction::eKind::Minutes, {}, static_cast<uint32_t>(n), true});
                continue;
            }
            eAction& last = options.actions.back();
            if ((last.kind == eAction::eKind::Level || last.kind == eAction::eKind::Campaign) && !last.quantaGiven) {
                last.quanta = static_cast<uint32_t>(n);
                last.quantaGiven = true;
            } else {
                options.actions.push_back({eAction::eKind::Quanta, {}, static_cast<uint32_t>(n), true});
            }
        } else if (arg == "--host") {
            if (!value(options.host)) return false;
        } else if (arg == "--join") {
            if (!value(options.join)) return false;
        } else if (arg == "--name") {
            if (!value(options.name)) return false;
        } else if (arg == "--await-players" || arg == "--play") {
            if (!value(text)) return false;
            eAction action{arg == "--play" ? eAction::eKind::Play : eAction::eKind::AwaitPlayers, {}};
            if (!Count(std::string(arg), text, action.quanta)) return false;
            options.actions.push_back(action);
        } else if (arg == "--await-ready") {
            options.actions.push_back({eAction::eKind::AwaitReady, {}});
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg == "--list") {
            options.actions.push_back({eAction::eKind::List, {}});
        } else if (arg == "--resources" || arg == "--data") {
            if (!value(options.resources)) return false;
        } else if (StdLib::EqualsIgnoringCase(arg, "-editor") || StdLib::EqualsIgnoringCase(arg, "-xbox")) {
            options.gameSwitches.emplace_back(arg);
        } else if (arg == "--help" || arg == "-h") {
            Usage(stdout);
            std::exit(0);
        } else {
            std::fprintf(stderr, "tarvane: unknown option \"%s\"\n", argv[i]);
            Usage(stderr);
            return false;
        }
    }
    if (!options.host.empty() && !options.join.empty()) {
        std::fprintf(stderr, "tarvane: --host and --join exclude each other\n");
        return false;
    }
    const bool multiplayerWait = std::any_of(options.actions.begin(), options.actions.end(), [](const eAction& a) {
        return a.kind == eAction::eKind::AwaitPlayers || a.kind == eAction::eKind::AwaitReady || a.kind == eAction::eKind::Play;
    });
    if (multiplayerWait && options.host.empty() && options.join.empty()) {
        std::fprintf(stderr, "tarvane: --await-players, --await-ready and --play need --host or --join\n");
        return false;
    }
    return true;
}

}  // namespace Host
