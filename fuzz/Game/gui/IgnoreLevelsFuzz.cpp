// libFuzzer target: the strategic map's ignore table "/gameData/Campaigns/IgnoreLevelsGUI.xml"
// (either XML form) read by `Game::Ui::IgnoreLevelsTable::Load`. The table is shipped data: a root
// of another name than "Campaings" is the fatal error, which ends the input through the message
// box; a file that cannot be read is refused with a console line naming the file and leaves the
// table empty. What was read answers for every campaign and level name it holds.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <unistd.h>

#include "Game/gui/interface/windows/IgnoreLevelsTable.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/ConsoleOutput.h"
#include "engine/io/Repository.h"
#include "engine/platform/MessageBox.h"
#include "fuzz/FuzzChecks.h"
#include "txml/Document.h"
#include "txml/Node.h"

namespace {

using Game::Ui::IgnoreLevelsTable;

struct IgnoreLevelsRefused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Setup {
    std::filesystem::path table;
    Setup() {
        xConsole::SetOutput(xConsole::GetDisplay(), nullptr);
        const auto folder =
            std::filesystem::temp_directory_path() / ("tarvane-ignore-levels-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        table = folder / "ignorelevelsgui.xml";
        std::ofstream(table) << "<Campaings/>";
        // Mounted once, with the file present: each input rewrites it.
        xIo::xRepository::Mount(folder.string(), "/gamedata/campaigns/");
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Setup setup;
    FuzzSupport::TrapBoxesAndCountIds();
    std::ofstream(setup.table, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const std::string file = IgnoreLevelsTable::kFileName;

    xPlatform::SetMessageBoxHandler([](const xPlatform::eMessageBoxRequest& request) -> int {
        if (request.kind == xPlatform::eBoxKind::Information) return xPlatform::IDOK;
        throw IgnoreLevelsRefused(request.text);
    });
    IgnoreLevelsTable table;
    xConsole::eCapture console;
    bool loaded = false;
    try {
        loaded = table.Load();
    } catch (const IgnoreLevelsRefused&) {
        xPlatform::SetMessageBoxHandler({});
        return 0;
    }
    xPlatform::SetMessageBoxHandler({});
    if (!loaded) {
        FuzzSupport::Check(console.Text().find(file) != std::string::npos);
        FuzzSupport::Check(!table.IsHidden("", ""));
        return 0;
    }

    // Every name the document holds is answered for.
    TXML::Document document;
    if (document.Load(setup.table.string(), TXML::Document::FormatAuto)) {
        const TXML::Node& root = document.GetRoot();
        for (int i = 0; i < root.GetNodeCount(); ++i) {
            const TXML::Node& campaign = root.GetNode(i);
            for (int j = 0; j < campaign.GetNodeCount(); ++j)
                FuzzSupport::Check(table.IsHidden(campaign.GetNode(j).GetName(), campaign.GetName()));
        }
    }
    return 0;
}
