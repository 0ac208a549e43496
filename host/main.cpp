// The host: fills the registries in the order of the subsystems, runs the game's start-up steps
// (host/Startup.h: the campaign graph so far) and runs the main job. Until the application exists,
// the main job is the engine console:
//
//   tarvane --exec "zqX 1 2.5 abc"     runs a console line (repeatable; in command-line order)
//   tarvane --script startup           runs a console script: a resource ("startup" is
//                                      "/console/startup.cfg") or a file on disk
//   tarvane --list                     prints the registered atoms and the tunables with values
//   tarvane --resources DIR            mounts DIR as the resource root (--data is the same);
//                                      the default is the bundled data/sample
//   tarvane --level NAME --quanta N    loads a level headless ("folder:level", or a folder
//                                      under /map/ whose last part names the level), plays it
//                                      in game mode for N quanta and prints its entities and
//                                      scene extenders; the level stays loaded for the --exec
//                                      and --script actions after it, until the host exits
//   ... --exec TEXT --quanta N         a --quanta after another action plays N more quanta of
//                                      the loaded level (console commands waiting on game time,
//                                      "{delay T}", go on in them)
//
// With no action it prints the registries. The exit code is 0 when every action succeeded, 1
// when the start-up failed (shipped data the game cannot start with; stderr says why) or a
// command or script failed (the console wrote why), 2 for a bad command line.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "StdLibrary/Std/LogManager.h"
#include "StdLibrary/Std/LogStream.h"
#include "engine/core/ConsoleOutput.h"
#include "engine/core/SetRegistry.h"
#include "engine/io/Repository.h"
#include "engine/platform/FileSizeSignal.h"
#include "engine/platform/ProfileFolder.h"
#include "engine/script/Base.h"
#include "engine/script/Console.h"
#include "engine/script/Quoted.h"
#include "host/LevelRun.h"
#include "host/Register.h"
#include "host/Startup.h"

#ifndef TARVANE_SOURCE_DIR
#define TARVANE_SOURCE_DIR ""
#endif

namespace {

// Console text goes to standard output on its way to the debug log.
class eStdoutOutput : public xConsole::eOutput {
public:
    void Write(const std::string& text) override {
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fflush(stdout);
        if (m_next) m_next->Write(text);
    }
    xConsole::eOutput* m_next = nullptr;
};

struct eAction {
    enum class eKind { Exec, Script, List, Level, Quanta } kind;
    std::string text;
    uint32_t quanta = 0;
    bool quantaGiven = false;
};

struct eOptions {
    std::vector<eAction> actions;
    std::string resources;
};

void Usage(std::FILE* to) {
    std::fputs(
        "usage: tarvane [--resources DIR | --data DIR] [--level NAME [--quanta N]] [--exec \"command args\"]... [--script NAME|FILE]... [--list]\n"
        "  --exec TEXT       run a console line (plain \"name arg arg\" or braced \"{name arg}\")\n"
        "  --script NAME     run a console script: a resource name (\"startup\" = /console/startup.cfg) or a file\n"
        "  --list            print the registered atoms and the tunables with their values\n"
        "  --resources DIR   the resource root (default: the bundled data/sample); --data is the same\n"
        "  --level NAME      load a level headless (\"folder:level\" or a folder under /map/), switch it to game mode\n"
        "                    as starting a mission does, and print what it holds; it stays loaded for the --exec\n"
        "                    and --script actions that follow, until the program ends\n"
        "  --quanta N        right after --level: the quanta to play after the switch to game mode (default 0);\n"
        "                    after another action: N more quanta of the loaded level\n",
        to);
}

// False (after a message) for a bad command line.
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
        } else if (arg == "--quanta") {
            if (!value(text)) return false;
            char* end = nullptr;
            errno = 0;
            const unsigned long long n = std::strtoull(text.c_str(), &end, 10);
            if (text.empty() || text[0] == '-' || *end != '\0' || errno == ERANGE || n > 0xFFFFFFFFull) {
                std::fprintf(stderr, "tarvane: --quanta needs a count, not \"%s\"\n", text.c_str());
                return false;
            }
            // Right after its --level it belongs to that level; later it plays the loaded level on.
            const bool levelBefore = std::any_of(options.actions.begin(), options.actions.end(),
                                                 [](const eAction& a) { return a.kind == eAction::eKind::Level; });
            if (!levelBefore) {
                std::fprintf(stderr, "tarvane: --quanta needs a level loaded before it (--level NAME)\n");
                return false;
            }
            eAction& last = options.actions.back();
            if (last.kind == eAction::eKind::Level && !last.quantaGiven) {
                last.quanta = static_cast<uint32_t>(n);
                last.quantaGiven = true;
            } else {
                options.actions.push_back({eAction::eKind::Quanta, {}, static_cast<uint32_t>(n), true});
            }
        } else if (arg == "--list") {
            options.actions.push_back({eAction::eKind::List, {}});
        } else if (arg == "--resources" || arg == "--data") {
            if (!value(options.resources)) return false;
        } else if (arg == "--help" || arg == "-h") {
            Usage(stdout);
            std::exit(0);
        } else {
            std::fprintf(stderr, "tarvane: unknown option \"%s\"\n", argv[i]);
            Usage(stderr);
            return false;
        }
    }
    return true;
}

// The bundled sample data: beside the sources the host was built from, else below the current
// folder.
std::string DefaultResources() {
    namespace fs = std::filesystem;
    std::error_code error;
    for (const fs::path& candidate : {fs::path(TARVANE_SOURCE_DIR) / "data/sample", fs::path("data/sample")}) {
        if (!candidate.empty() && fs::is_directory(candidate, error)) return candidate.string();
    }
    return {};
}

void PrintBase(const char* title, const xScript::eBase& base) {
    std::printf("%s: %zu\n", title, base.Entries().size());
    for (const auto& entry : base.Entries()) std::printf("  %s\n", entry.name.c_str());
}

void List() {
    PrintBase("console commands", xConsole::StaticBase());
    PrintBase("script atoms", xScript::StaticBase());
    const auto variables = xSet::All();
    std::printf("tunables: %zu\n", variables.size());
    for (const xSet::eAbstract* variable : variables)
        std::printf("  %s (%s) = %s\n", variable->Name().c_str(), xSet::TypeName(variable->Type()), variable->Text().c_str());
    std::fflush(stdout);
}

bool RunScript(const std::string& name) {
    namespace fs = std::filesystem;
    std::error_code error;
    // A file given on the command line enters the repository like every disk path: mounted.
    if (!xIo::xRepository::Exist(xConsole::ScriptResourceName(name)) && fs::is_regular_file(name, error)) {
        const std::string resource = "/console/" + fs::path(name).filename().string();
        if (!xIo::xRepository::Mount(fs::absolute(name, error).string(), resource)) {
            std::fprintf(stderr, "tarvane: cannot mount the script file \"%s\"\n", name.c_str());
            return false;
        }
        return xConsole::ExecFile(resource);
    }
    return xConsole::ExecFile(name);
}

}  // namespace

int main(int argc, char** argv) {
    xPlatform::IgnoreFileSizeSignal();
    eOptions options;
    if (!Parse(argc, argv, options)) return 2;

    xIo::ProfileName("Tarvane2");
    LogManager::Init();
    StdLib::LogLine("Game started");

    static eStdoutOutput output;
    output.m_next = xConsole::GetLog();
    xConsole::SetOutput(xConsole::GetDisplay(), &output);

    if (options.resources.empty()) options.resources = DefaultResources();
    if (!options.resources.empty()) {
        std::error_code error;
        if (!std::filesystem::is_directory(options.resources, error)) {
            std::fprintf(stderr, "tarvane: the resource folder \"%s\" does not exist\n", options.resources.c_str());
            return 2;
        }
        xIo::xRepository::Mount(std::filesystem::absolute(options.resources, error).string(), "/");
    }

    // A registration that fails (a name registered twice) is a fault of the build: report it and stop.
    try {
        Host::Register();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tarvane: registration failed: %s\n", error.what());
        return 1;
    }
    // Shipped data the game cannot start with: report it and stop.
    try {
        Host::RunStartup();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tarvane: start-up failed: %s\n", error.what());
        return 1;
    }

    if (options.actions.empty()) options.actions.push_back({eAction::eKind::List, {}});
    bool ok = true;
    for (const eAction& action : options.actions) {
        switch (action.kind) {
            case eAction::eKind::Exec:
                if (!xConsole::ExecString(action.text)) {
                    // The console has said why; the line itself may be huge.
                    std::fprintf(stderr, "tarvane: --exec %s failed\n", xScript::Quoted(action.text).c_str());
                    ok = false;
                }
                break;
            case eAction::eKind::Script:
                if (!RunScript(action.text)) {
                    std::fprintf(stderr, "tarvane: --script %s failed\n", xScript::Quoted(action.text).c_str());
                    ok = false;
                }
                break;
            case eAction::eKind::List: List(); break;
            case eAction::eKind::Level:
                if (!Host::RunLevel(action.text, action.quanta)) ok = false;
                break;
            case eAction::eKind::Quanta:
                if (!Host::RunQuanta(action.quanta)) ok = false;
                break;
        }
    }

    Host::CloseLevel();
    Host::RunShutdown();
    xConsole::SetOutput(xConsole::GetDisplay(), xConsole::GetLog());
    return ok ? 0 : 1;
}
