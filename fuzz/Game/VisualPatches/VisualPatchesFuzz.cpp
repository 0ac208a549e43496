// libFuzzer target: the visual patches "/gameData/visual_patches/visual_patches.xml" in either XML
// form, opened by `Game::VisualPatchesDB::Load` and read by `Parse`. The file is shipped data: a
// read ends whole, in the document library's exception naming the file, or in the fatal error of a
// ninth patch (ended through the message box), whose text names the file too; every error report
// names the file. What was read holds at most 8 patches.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "Game/VisualPatches/VisualPatchesDB.h"
#include "StdLibrary/IO/IStreamIn.h"
#include "engine/core/DebugCapture.h"
#include "engine/platform/MessageBox.h"
#include "fuzz/FuzzChecks.h"
#include "fuzz/SampleFiles.h"
#include "txml/TXMLException.h"

namespace {

using Game::VisualPatchesDB;

struct PatchesRefused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

bool NamesTheFile(const std::string& text) { return text.find(VisualPatchesDB::FILE) != std::string::npos; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const FuzzSupport::SampleFiles files("visual-patches", "/gamedata/visual_patches/", "gameData/visual_patches",
                                                {"visual_patches.xml"});
    FuzzSupport::TrapBoxesAndCountIds();
    files.Write(0, std::string(reinterpret_cast<const char*>(data), size));

    xPlatform::SetMessageBoxHandler([](const xPlatform::eMessageBoxRequest& request) -> int {
        if (request.kind == xPlatform::eBoxKind::Information) return xPlatform::IDOK;
        throw PatchesRefused(request.text);
    });
    VisualPatchesDB db;
    xDebug::eCapture reports;
    try {
        const auto stream = db.Load();
        db.Parse(*stream);
    } catch (const TXML::TXMLException& error) {
        FuzzSupport::Check(NamesTheFile(error.what()));
    } catch (const PatchesRefused& refused) {
        FuzzSupport::Check(NamesTheFile(refused.what()));
    }
    xPlatform::SetMessageBoxHandler([](const xPlatform::eMessageBoxRequest&) -> int { __builtin_trap(); });
    for (const std::string& text : reports.Texts()) FuzzSupport::Check(NamesTheFile(text));

    FuzzSupport::Check(db.Count() >= 0 && db.Count() <= VisualPatchesDB::CAPACITY);
    return 0;
}
