// libFuzzer target: the units' voice table "/gameData/units/ask.xml" (either XML form) read by a
// scene's ask manager (`Game::Sound::AskManager::Init`). The table is shipped data read through
// the guarded XML entry: a table that cannot be read is reported on the console naming the file,
// followed by what is wrong, and leaves every cell at its defaults (nobody speaks). Whatever was
// read keeps the table's 532 cells with pause ranges of 0 or more and a counter range of 0 or more;
// units of the table's kinds then ask every ask kind three times and the scene plays a few
// seconds: the queue stays within its 16 asks, the counters within their 100, every queued line
// names a sound, and the asks draw nothing from the synchronised generator.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "Game/Sound/AskManager.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/Random.h"
#include "engine/entity/Spawn.h"
#include "engine/io/Repository.h"
#include "engine/render/Camera.h"
#include "engine/scene/Manager.h"
#include "fuzz/FuzzChecks.h"
#include "fuzz/Game/SavedBlocks.h"

namespace {

using Game::Sound::AskManager;

struct AskTableSetup {
    std::filesystem::path table;
    AskTableSetup() {
        const auto folder = std::filesystem::temp_directory_path() / ("tarvane-ask-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        table = folder / "ask.xml";
        std::ofstream(table) << "<Asks/>";
        // Mounted once, with the file present: each input rewrites it.
        xIo::xRepository::Mount(folder.string(), "/gamedata/units/");
        xRender::cameraPerspective.SetView(Vec3(), Vec3(1.0f, 0.0f, 0.0f));
    }
};

const char* const ASKER = R"({extenders {"entityclasses" "unit" "warrior" "guard"}})";
const char* const PEASANT = R"({extenders {"entityclasses" "unit" "peasant_female"}})";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const AskTableSetup setup;
    FuzzSupport::TrapBoxesAndCountIds();
    std::ofstream(setup.table, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    xScene::eScene& scene = FuzzSupport::FreshScene();
    AskManager* asks = AskManager::Get();
    FuzzSupport::Check(asks != nullptr);
    {
        xConsole::eCapture console;
        asks->Init();
        const auto lines = console.Lines();
        if (!lines.empty()) {
            FuzzSupport::Check(lines.size() >= 2 && lines[0].find(AskManager::FILE) != std::string::npos);
            for (int i = 0; i < asks->Table().Size(); ++i) FuzzSupport::Check(asks->Table()[i].prob == 0.0f);
        }
    }
    FuzzSupport::Check(asks->Table().Size() == AskManager::CELLS);
    FuzzSupport::Check(asks->CounterRange() >= 0);
    for (int i = 0; i < asks->Table().Size(); ++i) FuzzSupport::Check(!(asks->Table()[i].pauseRange < 0.0f));

    FuzzSupport::Install("fuzz_asker", ASKER);
    FuzzSupport::Install("fuzz_peasant", PEASANT);
    for (const char* id : {"fuzz_asker", "fuzz_peasant"}) {
        xEntity::eEntity* unit = xEntity::eSpawn(xEntity::xRaw::eId(id)).World(&scene.World()).Position(Vec3(5.0f, 0.0f, 0.0f));
        // The asks' draws are local; the scene's simulation, played below, draws synchronised.
        const uint32_t draws = xRnd::synced.Counter();
        for (int round = 0; round < 3; ++round)
            for (int a = 0; a < asks->AskKinds().Size(); ++a) asks->Ask(unit, asks->AskKinds()[a]);
        FuzzSupport::Check(xRnd::synced.Counter() == draws);
    }
    scene.GameMode(true);
    for (int quant = 0; quant < 40; ++quant) {
        scene.Quant(100);
        FuzzSupport::Check(asks->Queue().Size() <= AskManager::QUEUE);
        for (int i = 0; i < asks->Queue().Size(); ++i) FuzzSupport::Check(!asks->Queue()[i].sound.empty());
    }
    FuzzSupport::Check(asks->Counters().Size() <= AskManager::COUNTERS);
    xScene::Close();
    xEntity::xRaw::ResetDefinitions();
    return 0;
}
