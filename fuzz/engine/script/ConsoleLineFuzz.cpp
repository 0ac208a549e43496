// libFuzzer target: any bytes typed into the console run as commands or end in error lines, never
// in a crash, a stack overflow, a hang, an exit of the process or an exception out of ExecString.
// The registries are filled by the host's own registration, so every command and tunable a
// player can reach is reached here. Whatever a command writes goes to the profile folder, which
// is $TARVANE_PROFILE_DIR (scripts/fuzz.sh and CTest point it into the build tree) or else a
// folder of the system's temporary one, never the player's.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "engine/core/ConsoleOutput.h"
#include "engine/core/SetRegistry.h"
#include "engine/io/Repository.h"
#include "engine/script/Console.h"
#include "host/Register.h"

namespace {

void Setup() {
    const char* profile = std::getenv("TARVANE_PROFILE_DIR");
    if (!profile || !*profile) {
        std::error_code error;
        const auto folder = std::filesystem::temp_directory_path(error) / "tarvane-fuzz-profile";
        setenv("TARVANE_PROFILE_DIR", folder.c_str(), 1);
    }
    if (const char* data = std::getenv("TARVANE_SAMPLE_DATA"); data && *data) xIo::xRepository::Mount(data, "/");
    xConsole::SetOutput(xConsole::GetDisplay(), nullptr);  // millions of error lines are no use
    Host::Register();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = (Setup(), true);
    (void)ready;
    xConsole::ExecString(std::string_view(reinterpret_cast<const char*>(data), size));
    // Lines held behind a "{delay 0}" go on; those still waiting are dropped with the input.
    xConsole::Update();
    xConsole::ResetQueue();
    // Each input starts from the same tunables, so that a finding replays alone.
    xSet::ResetAll();
    return 0;
}
