// The host's command line: the help names every option the parser takes, the exit codes the host
// ends with and the environment it reads; every option of the table parses.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "host/CommandLine.h"

namespace {

// Builds the command line as main would get it: the program's name goes first and the count
// includes it. The list is taken by value, so the strings the pointers refer to last until Parse
// returns.
Host::eParsed ParseLine(std::vector<std::string> args, Host::eOptions& options) {
    args.insert(args.begin(), "tarvane");
    std::vector<char*> argv;
    // The pointers are taken only after the insert above, which may move the strings and leave
    // earlier pointers dangling.
    for (std::string& arg : args) argv.push_back(arg.data());
    return Host::Parse(static_cast<int>(argv.size()), argv.data(), options);
}

TEST(HostCommandLine, TheHelpNamesEveryOptionWithItsValue) {
    const std::string help = Host::Help();
    for (const Host::eOption& option : Host::Options()) {
        std::string shown(option.name);
        if (!option.value.empty()) shown += " " + std::string(option.value);
        // The line break and two spaces tie the match to the start of a help line, so a mention
        // inside another option's text does not count.
        EXPECT_NE(help.find("\n  " + shown), std::string::npos) << shown;
        if (!option.alias.empty()) {
            EXPECT_NE(help.find(", " + std::string(option.alias)), std::string::npos) << option.alias;
        }
        EXPECT_FALSE(option.help.empty()) << option.name;
    }
    // Written out by hand: the loop above checks only what the table holds, so it would still pass
    // if one of these were dropped from it.
    for (const std::string name : {"--campaign", "--host", "--join", "--name", "--await-players", "--await-ready", "--play"})
        EXPECT_NE(help.find("  " + name), std::string::npos) << name;
}

TEST(HostCommandLine, TheHelpGivesTheExitCodesAndTheEnvironment) {
    const std::string help = Host::Help();
    std::set<int> codes;
    for (const Host::eExitCode& exit : Host::ExitCodes()) {
        codes.insert(exit.code);
        // The space after the number keeps a short code from matching a longer one: "1 " is not
        // found at the line of 130.
        EXPECT_NE(help.find("\n  " + std::to_string(exit.code) + " "), std::string::npos) << exit.code;
    }
    // Compared as a whole set, so a code added to the table fails here just as a missing one does.
    EXPECT_EQ(codes, (std::set<int>{0, 1, 2, 130, 143}));
    std::set<std::string> variables;
    for (const Host::eVariable& variable : Host::Environment()) {
        variables.insert(std::string(variable.name));
        // The line break right after the name means the variable stands alone on its line.
        EXPECT_NE(help.find("\n  " + std::string(variable.name) + "\n"), std::string::npos) << variable.name;
    }
    EXPECT_TRUE(variables.count("TARVANE_PROFILE_DIR"));
    EXPECT_TRUE(variables.count("TARVANE_DEBUG_OUTPUT"));
    // The help fits a terminal of 80 columns.
    std::size_t begin = 0;
    // The length leaves out the line break itself: a line of 80 bytes passes, one of 81 fails.
    for (std::size_t end; (end = help.find('\n', begin)) != std::string::npos; begin = end + 1)
        EXPECT_LE(end - begin, 80u) << help.substr(begin, end - begin);
}

// A command line that uses each option as a user would: the table of options and this table of
// uses cannot part, since each option of the one needs a use in the other.
TEST(HostCommandLine, EveryOptionOfTheTableParses) {
    // The key is the name or alias as the table spells it. Its use may bring other options along,
    // as --quanta does with --level, or differ in case, as -Editor does.
    const std::map<std::string, std::vector<std::string>> uses = {
        {"--resources", {"--resources", "data/sample"}},
        {"--data", {"--data", "data/sample"}},
        {"--seed", {"--seed", "7"}},
        {"--verbose", {"--verbose"}},
        {"--exec", {"--exec", "zqEntitesCount"}},
        {"--script", {"--script", "startup"}},
        {"--list", {"--list"}},
        {"--level", {"--level", "single_missions/town"}},
        {"--campaign", {"--campaign", "m01_landing"}},
        {"--quanta", {"--level", "single_missions/town", "--quanta", "5"}},
        {"--minutes", {"--level", "single_missions/town", "--minutes", "2"}},
        {"--host", {"--host", "7777"}},
        {"--join", {"--join", "127.0.0.1:7777", "--name", "Beta"}},
        {"--name", {"--host", "7777", "--name", "Alpha"}},
        {"--await-players", {"--host", "7777", "--await-players", "2"}},
        {"--await-ready", {"--host", "7777", "--await-ready"}},
        {"--play", {"--join", "127.0.0.1:7777", "--name", "Beta", "--play", "100"}},
        {"-editor", {"-Editor"}},
        {"-xbox", {"-XBOX"}},
        {"--help", {"--help"}},
        {"-h", {"-h"}},
    };
    for (const Host::eOption& option : Host::Options()) {
        for (const std::string_view name : {option.name, option.alias}) {
            if (name.empty()) continue;
            const auto use = uses.find(std::string(name));
            // Must be an ASSERT: the use is dereferenced below, which the map's end does not
            // allow.
            ASSERT_NE(use, uses.end()) << name << " has no use in this test";
            Host::eOptions options;
            EXPECT_EQ(ParseLine(use->second, options), option.id == Host::eOption::eId::Help ? Host::eParsed::Help : Host::eParsed::Run)
                << name;
        }
    }
}

TEST(HostCommandLine, BadLinesAreRefused) {
    // Some of these options parse in the uses above when in other company: --quanta 5 is taken
    // after a --level, --play along with --join and --name.
    const std::vector<std::vector<std::string>> bad = {
        {"--no-such-option"},
        {"--level"},
        {"--quanta", "5"},
        {"--level", "town", "--minutes", "0"},
        {"--seed", "-1"},
        {"--host", "7777", "--join", "h:1"},
        {"--play", "10"},
    };
    for (const auto& line : bad) {
        Host::eOptions options;
        EXPECT_EQ(ParseLine(line, options), Host::eParsed::Bad) << line.front();
    }
}

// Four options give three actions: the first --quanta sets the 3 on the level's own action, while
// the second, coming after --exec, becomes an action of its own with 4.
TEST(HostCommandLine, ALevelsQuantaBelongToItAndLaterOnesPlayOn) {
    Host::eOptions options;
    ASSERT_EQ(ParseLine({"--level", "town", "--quanta", "3", "--exec", "x", "--quanta", "4"}, options), Host::eParsed::Run);
    // Stops the test on a wrong count, since the checks below index up to 2.
    ASSERT_EQ(options.actions.size(), 3u);
    EXPECT_EQ(options.actions[0].quanta, 3u);
    EXPECT_EQ(options.actions[2].kind, Host::eAction::eKind::Quanta);
    EXPECT_EQ(options.actions[2].quanta, 4u);
}

}  // namespace
