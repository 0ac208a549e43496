/*
 * Turns the program's arguments into an ordered list of actions plus settings, and prints the help
 * from the same tables that drive the parsing. Parse looks each argument up with FindOption, takes
 * a value when the option's row names one, and either stores a setting or appends an action, so
 * the actions keep the order they were typed in. Rules that depend on what came earlier are
 * checked inside the loop, rules about the whole line after it. The tables are constant, and a
 * refused line is explained on standard error before Parse returns Bad.
 */
#include "host/CommandLine.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "StdLibrary/Std/StringCase.h"

namespace Host {

namespace {

using eId = eOption::eId;

// A count of a command line ("--play 100"); false after a message.
bool Count(const std::string& option, const std::string& text, uint32_t& count) {
    // strtoull sets this to the first character it did not read, which is how trailing text is
    // found: "12x" stops at the x and is refused.
    char* end = nullptr;
    // strtoull sets errno on overflow but does not clear it on success, so an ERANGE left by an
    // earlier call would otherwise refuse a good number.
    errno = 0;
    const unsigned long long n = std::strtoull(text.c_str(), &end, 10);
    // Each test catches what the others let through. An empty text leaves end on its terminator,
    // so it would pass as 0; a leading minus is accepted by strtoull and wraps round to a positive
    // number; the last test keeps the value within 32 bits, so 4294967295 passes and 4294967296
    // does not. On failure the caller's count is left untouched.
    if (text.empty() || text[0] == '-' || *end != '\0' || errno == ERANGE || n > 0xFFFFFFFFull) {
        std::fprintf(stderr, "tarvane: %s needs a count, not \"%s\"\n", option.c_str(), text.c_str());
        return false;
    }
    // The narrowing loses nothing, since larger values were refused above.
    count = static_cast<uint32_t>(n);
    return true;
}

// Each row holds the id, name, alias, value name, help text and, for the game's own switches, a
// last flag that lets the name match in any case. The value name does more than label the help: a
// row with one makes Parse consume the next argument, a row without one takes none. A new id also
// needs its case in Parse's switch, or the option is accepted and does nothing. Help lists the
// rows in this order.
constexpr eOption kOptions[] = {
    {eId::Resources, "--resources", "--data", "DIR",
     "the resource root the game mounts; the default is the bundled data/sample\n"
     "(beside the sources the host was built from, else ./data/sample)\n"},
    {eId::Seed, "--seed", "", "N",
     "both random generators (the one the peers keep in step and the local one)\n"
     "start from N once the start-up has seeded them: two runs then play alike\n"
     "on any machine (the game's clock moves 16 ms a frame, whatever real time\n"
     "does)\n"},
    {eId::Verbose, "--verbose", "", "",
     "print everything the game writes, as it writes it; without it standard\n"
     "output has the host's own lines and the answers of --exec and --script,\n"
     "standard error the errors and warnings, and the rest (start-up steps, the\n"
     "game's log lines) goes to the debug log ZQ_Debug.log alone\n"},
    {eId::Exec, "--exec", "", "TEXT",
     "run a console line, plain (\"name arg arg\") or braced (\"{name arg}\")\n"},
    {eId::Script, "--script", "", "NAME|FILE",
     "run a console script: a resource (\"startup\" is /console/startup.cfg) or a\n"
     "file on disk\n"},
    {eId::List, "--list", "", "",
     "print the registered console commands, script atoms and tunables with\n"
     "their values\n"},
    {eId::Level, "--level", "", "NAME",
     "play a level headless (\"folder:level\", or a folder under /map/ whose last\n"
     "part names the level) as a player starts a single mission: from the main\n"
     "menu (or the running level) through the game's states to game mode, the\n"
     "loading screen's start pressed; then print its entities and scene\n"
     "extenders (their names with --verbose). It stays loaded for the --exec and\n"
     "--script actions after it, until the host exits. With -editor the level\n"
     "loads directly\n"},
    {eId::Campaign, "--campaign", "", "LEVEL",
     "play the level LEVEL of the campaign the campaign menu opens, as a player\n"
     "reaches it (a new run for a profile without progress, else the menu's\n"
     "\"continue\"): from the main menu (or a lost level left through its\n"
     "after-match) to the strategic map, where the level's marker is pressed;\n"
     "then as --level. A won level is played again through its completed\n"
     "marker (not in a completed campaign, which is refused); won again, it\n"
     "keeps the lord it has stored (a hero becomes its lord only when it has\n"
     "none), and lost again it stores nothing. A won campaign level is left at\n"
     "once, in the frame its after-match opens, once the result line and the\n"
     "tables are printed: the after-match's proceed, the lords' transfer (the\n"
     "first of the player's heroes who is no lord yet becomes the level's lord)\n"
     "and its close, the win, lord and crown written into the profile at once.\n"
     "The actions after it meet the campaign's strategic map, no level loaded\n"},
    {eId::Quanta, "--quanta", "", "N",
     "right after --level or --campaign: the quanta of 16 ms the level plays\n"
     "once started (default 0; fewer when the mission's end pauses it) before it\n"
     "is printed; after another action: N more quanta of the loaded level\n"
     "(console commands waiting on game time, \"{delay T}\", go on in them)\n"},
    {eId::Minutes, "--minutes", "", "N",
     "play N (at least 1) game minutes of the loaded level: a line a minute\n"
     "about the player's kingdom (day, gold, buildings, heroes, monsters killed,\n"
     "flags, quests) with the entries its event log took in that minute, then a\n"
     "table per kingdom. The minutes are the game's own: minute M ends at\n"
     "M x 60 s of its clock, which a loaded game takes from its save, the\n"
     "running one first. A mission that ends prints \"result: <kingdom> won|lost\n"
     "(<cause>) at minute M\" and the tables at once; a --minutes after it plays\n"
     "nothing, saying so\n"},
    {eId::Host, "--host", "", "[ADDRESS:]PORT",
     "host multiplayer sessions on that UDP port (all addresses unless one is\n"
     "given), saying \"listening on ADDRESS:PORT\" once the start-up is done;\n"
     "nothing listens without it\n"},
    {eId::Join, "--join", "", "HOST:PORT",
     "join the session of that host: the first one it announces once its LAN\n"
     "lobby is open (needs --name). Where nothing listens at that address (or\n"
     "a host that does not answer within 30 s) the joiner's wait ends with\n"
     "\"no host answered at HOST:PORT\"; where the host's process ends later\n"
     "without a goodbye, with \"the host at HOST:PORT is gone: its port is\n"
     "closed\"; where the run opens no LAN lobby before its wait, at once with\n"
     "\"no LAN lobby is open to join HOST:PORT from\"\n"},
    {eId::Name, "--name", "", "NAME",
     "this peer's player name in the session it hosts or joins\n"},
    {eId::AwaitPlayers, "--await-players", "", "N",
     "wait until this peer's session has N players\n"},
    {eId::AwaitReady, "--await-ready", "", "",
     "wait until every player of the session is ready\n"},
    {eId::Play, "--play", "", "N",
     "wait until the multiplayer game plays, play N quanta (every peer stops at\n"
     "the same one) and wait until the others have played them too; fails when\n"
     "the game stops (a lost session, worlds that differ). Each wait gives up\n"
     "after two minutes without progress (a player's arrival, a kingdom chosen,\n"
     "a player ready, a quantum played; not while the peers load: a silent one\n"
     "is waited for up to 5 minutes, then dropped), a joiner's at once when its\n"
     "host ended the session, turned it away or is gone. The lobby, the\n"
     "kingdoms, readiness and the start are console commands (--exec)\n"},
    {eId::GameSwitch, "-editor", "", "",
     "the game's editor (in any case, handed to the game): levels load directly\n", true},
    {eId::GameSwitch, "-xbox", "", "",
     "the game's console platform (in any case, handed to the game): the\n"
     "interface reads its texts from the folder localization_xbox and its\n"
     "windows from resource/interface_xbox (Folders.xml's Platform_XBOX360),\n"
     "beginning with resource/interface_xbox/settings.xml. The bundled\n"
     "data/sample holds neither, only the PC's interface: with it the start-up\n"
     "ends (exit 1) with the fatal error naming that settings.xml\n", true},
    {eId::Help, "--help", "-h", "", "print this help and exit\n"},
};

// Help puts the code in front of the first line of its meaning and aligns the other lines below
// it. A meaning must not be empty, because Help cuts the indent off its first line.
constexpr eExitCode kExitCodes[] = {
    {0, "every action succeeded (also after --help)"},
    {1, "the start-up failed (no game resources, shipped data the game cannot\n"
        "start with), a failed assertion or a fatal error ended the game, a\n"
        "console command, script, level or multiplayer wait failed, the network\n"
        "could not be opened, or a profile, the profile list or an option file\n"
        "could not be written, or a profile's folder set aside by a delete or\n"
        "replace could not be put back or removed (something of the player's is\n"
        "not stored, or not where it belongs); standard error says why"},
    {2, "a bad command line: an unknown option, a missing or bad value, a resource\n"
        "folder that does not exist, a bad --host or --join address, --join\n"
        "without --name, a multiplayer wait without --host or --join"},
    {130, "a network peer ended by Ctrl-C (SIGINT), after leaving its session\n"
          "cleanly (\"multiplayer: ended by SIGINT\"); a run without --host or\n"
          "--join ends on the signal at once, but once the after-match of a won\n"
          "campaign level is on its way: that level is first left (see --campaign),\n"
          "so the profile keeps the level's lord. A run started with the signal\n"
          "ignored (a shell's background job ignores SIGINT) keeps ignoring it"},
    {143, "a network peer ended by SIGTERM, after leaving its session cleanly; a\n"
          "run without --host or --join as on Ctrl-C"},
};

// These rows only describe the variables for the help and for Environment(); nothing here reads
// the environment.
constexpr eVariable kEnvironment[] = {
    {"TARVANE_PROFILE_DIR",
     "the profile folder: the logs ZQ_Debug.log and ZQ_Error.log (each with the\n"
     "previous run's as .old), the profiles, their saves and the options"},
    {"XDG_DATA_HOME", "without TARVANE_PROFILE_DIR the profile folder is $XDG_DATA_HOME/Tarvane2"},
    {"HOME", "... and without either, $HOME/.local/share/Tarvane2"},
    {"TARVANE_DEBUG_OUTPUT", "when set, every log line is also written to standard error"},
    {"TARVANE_KILL_AT",
     "for tests of what a kill leaves: the run kills itself (SIGKILL) at the\n"
     "point named (POINT:N at its N-th pass), of leaving a won campaign level:\n"
     "aftermath, result, proceed, transfer, close, written; of a profile or a\n"
     "save deleted or replaced: aside, list, created, remove; of a folder's\n"
     "write check: probe; of a profile's folder moved out of every slot:\n"
     "moved; of a profile made active: looked"},
    {"TARVANE_HOLD_AT",
     "for tests of runs side by side: the run stops itself (SIGSTOP) at each\n"
     "pass of the point named (POINT:N at its N-th only), one of those of\n"
     "TARVANE_KILL_AT, until it is let go on (SIGCONT)"},
};

// The lines of a text, each indented.
std::string Indented(std::string_view text, std::string_view indent) {
    // Every line gets the indent and ends in a newline, whether or not the text ended in one:
    // "a\nb" and "a\nb\n" give the same result. An empty text gives an empty string.
    std::string out;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        out += indent;
        // Without a newline left, end is npos and substr takes the whole rest.
        out += text.substr(0, end);
        out += '\n';
        // A newline at the very end leaves an empty rest, which stops the loop, so no extra blank
        // line is added.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return out;
}

}  // namespace

// The three spans view the static tables, so they stay valid for the whole run and own nothing.
std::span<const eOption> Options() { return kOptions; }
std::span<const eExitCode> ExitCodes() { return kExitCodes; }
std::span<const eVariable> Environment() { return kEnvironment; }

// Whole arguments are compared, so neither a shortened name nor "--quanta=5" is found. The pointer
// returned points into the static table and must not be freed; null means no row matched.
const eOption* FindOption(std::string_view arg) {
    for (const eOption& option : kOptions) {
        // Only rows with the flag ignore case: "-EDITOR" is found, "--HELP" is not.
        if (option.anyCase ? StdLib::EqualsIgnoringCase(arg, option.name) : arg == option.name) return &option;
        // Most rows have an empty alias; without the first test an empty argument would match one
        // of them.
        if (!option.alias.empty() && arg == option.alias) return &option;
    }
    return nullptr;
}

std::string Help() {
    std::string text =
        "usage: tarvane [OPTION]...\n"
        "Starts the game on a resource tree, runs the actions (--exec, --script,\n"
        "--list, --level, --campaign, --quanta, --minutes and the multiplayer waits)\n"
        "on it in command-line order, one after another, and quits. With no action\n"
        "the game starts and stops. A level that is not reached (--level,\n"
        "--campaign) or a failed multiplayer wait ends the actions there: those\n"
        "after it were meant for it.\n"
        "\n"
        "options:\n";
    // The names line reads like "  --resources DIR, --data DIR": the value is repeated after the
    // alias, since both spellings take it.
    for (const eOption& option : kOptions) {
        std::string names = "  " + std::string(option.name);
        if (!option.value.empty()) names += " " + std::string(option.value);
        if (!option.alias.empty()) {
            names += ", " + std::string(option.alias);
            if (!option.value.empty()) names += " " + std::string(option.value);
        }
        text += names + "\n" + Indented(option.help, "      ");
    }
    text += "\nexit codes:\n";
    for (const eExitCode& exit : kExitCodes) {
        char code[16];
        // The format gives two spaces and the code padded to five places, seven characters in all
        // for any code of up to five digits: 2 becomes "  2" and four spaces.
        std::snprintf(code, sizeof code, "  %-5d", exit.code);
        // The indent is seven spaces, the width of the code column, so the later lines of a
        // meaning start under its first.
        const std::string lines = Indented(exit.meaning, "       ");
        // Drops the first line's indent, whose place the code takes. This 7, the indent and the
        // format above have to change together.
        text += code + lines.substr(7);
    }
    text += "\nenvironment:\n";
    for (const eVariable& variable : kEnvironment) text += "  " + std::string(variable.name) + "\n" + Indented(variable.meaning, "      ");
    return text;
}

// Reading stops at the first error or at the help option, and options then holds whatever was
// stored up to there, so it is meant for use only when the result is Run. With no arguments the
// loop does not run and the result is Run, with no action added.
eParsed Parse(int argc, char** argv, eOptions& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const eOption* option = FindOption(arg);
        if (!option) {
            std::fprintf(stderr, "tarvane: unknown option \"%s\" (tarvane --help lists the options)\n", argv[i]);
            return eParsed::Bad;
        }
        // Stays empty for an option that takes no value.
        std::string text;
        if (!option->value.empty()) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "tarvane: %s needs a value\n", argv[i]);
                return eParsed::Bad;
            }
            // The next argument is taken as it is, even when it looks like an option: "--exec
            // --help" runs the text "--help". From here on i stands on the value, so the option's
            // own name is argv[i - 1].
            text = argv[++i];
        }
        uint32_t n = 0;
        switch (option->id) {
            // Returns at once: arguments after it are not looked at, while a bad one before it has
            // already ended the parse as Bad.
            case eId::Help: return eParsed::Help;
            // Texts like this one, the addresses and the name are stored as typed, without a check
            // of their form; given twice, the later one wins.
            case eId::Resources: options.resources = text; break;
            case eId::Verbose: options.verbose = true; break;
            // Actions are appended, not replaced, so a repeated --exec runs each of its lines in
            // turn.
            case eId::Exec: options.actions.push_back({eAction::eKind::Exec, text}); break;
            case eId::Script: options.actions.push_back({eAction::eKind::Script, text}); break;
            case eId::List: options.actions.push_back({eAction::eKind::List, {}}); break;
            case eId::Level: options.actions.push_back({eAction::eKind::Level, text}); break;
            case eId::Campaign: options.actions.push_back({eAction::eKind::Campaign, text}); break;
            case eId::Host: options.host = text; break;
            case eId::Join: options.join = text; break;
            case eId::Name: options.name = text; break;
            // Both game switches share this id, so the argument itself is kept, in the spelling
            // typed, to tell them apart.
            case eId::GameSwitch: options.gameSwitches.emplace_back(arg); break;
            case eId::AwaitReady: options.actions.push_back({eAction::eKind::AwaitReady, {}}); break;
            case eId::AwaitPlayers:
            case eId::Play:
                // Count has already printed the reason, with the spelling used on the command
                // line.
                if (!Count(std::string(arg), text, n)) return eParsed::Bad;
                options.actions.push_back({option->id == eId::Play ? eAction::eKind::Play : eAction::eKind::AwaitPlayers, {}, n});
                break;
            case eId::Seed:
                if (!Count(std::string(arg), text, n)) return eParsed::Bad;
                options.seed = n;
                // Lets "--seed 0" be told from no seed at all.
                options.seedGiven = true;
                break;
            case eId::Quanta:
            case eId::Minutes: {
                if (!Count(std::string(arg), text, n)) return eParsed::Bad;
                // Right after its --level it belongs to that level; later it plays the loaded level on.
                const bool levelBefore = std::any_of(options.actions.begin(), options.actions.end(), [](const eAction& a) {
                    return a.kind == eAction::eKind::Level || a.kind == eAction::eKind::Campaign;
                });
                // The level may stand anywhere earlier, with other actions between, but not later:
                // "--quanta 5 --level NAME" is refused. This check also guarantees that the list
                // is not empty when back() is called below.
                if (!levelBefore) {
                    std::fprintf(stderr, "tarvane: %s needs a level loaded before it (--level NAME)\n", argv[i - 1]);
                    return eParsed::Bad;
                }
                if (option->id == eId::Minutes) {
                    if (n == 0) {
                        std::fprintf(stderr, "tarvane: --minutes needs at least one minute\n");
                        return eParsed::Bad;
                    }
                    // Minutes are an action of their own even right after a level, unlike quanta.
                    options.actions.push_back({eAction::eKind::Minutes, {}, n, true});
                    break;
                }
                eAction& last = options.actions.back();
                // Only the first --quanta directly after a level joins it. "--level A --quanta 5
                // --quanta 3" gives level A with 5 quanta, then a separate action of 3. The flag,
                // not the number, decides this, so a given 0 also counts as the level's own.
                if ((last.kind == eAction::eKind::Level || last.kind == eAction::eKind::Campaign) && !last.quantaGiven) {
                    last.quanta = n;
                    last.quantaGiven = true;
                } else {
                    // Pushing may move the list's elements, so last must not be used after this.
                    options.actions.push_back({eAction::eKind::Quanta, {}, n, true});
                }
                break;
            }
        }
    }
    // This and the next check wait until all arguments are read, because --host and --join may
    // come after the actions that need them: "--await-ready --host 5000" is accepted.
    if (!options.host.empty() && !options.join.empty()) {
        std::fprintf(stderr, "tarvane: --host and --join exclude each other\n");
        return eParsed::Bad;
    }
    // One such wait anywhere in the list is enough to require a session.
    const bool multiplayerWait = std::any_of(options.actions.begin(), options.actions.end(), [](const eAction& a) {
        return a.kind == eAction::eKind::AwaitPlayers || a.kind == eAction::eKind::AwaitReady || a.kind == eAction::eKind::Play;
    });
    if (multiplayerWait && options.host.empty() && options.join.empty()) {
        std::fprintf(stderr, "tarvane: --await-players, --await-ready and --play need --host or --join\n");
        return eParsed::Bad;
    }
    return eParsed::Run;
}

}  // namespace Host
