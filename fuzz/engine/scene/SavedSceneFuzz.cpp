// libFuzzer target: a saved game's files (player data) restored by the scene manager (mode 49).
// The input is the state file, then - after a NUL byte - the mission file, then - after another -
// the map file; a part not given is the one of a save of the sample level. Any bytes end in a
// restored scene or a refusal, never in a crash, a hang or an exception out of the manager. A scene
// that was restored saves again, and that save restores and stores byte for byte the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/io/Repository.h"
#include "engine/io/Sdl/StoreText.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/platform/ProfileFolder.h"
#include "engine/scene/Manager.h"
#include "engine/scene/RegisterScene.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFiles.h"
#include "tests/support/GameBlockStandIns.h"

namespace {

namespace fs = std::filesystem;

const char* const FILES[] = {"state.sav", "mission.sav", "map.sav"};

bool Named(int mode, const std::string& folder) {
    xScene::eManager manager(mode);
    manager.MapName(folder + "map.sav");
    manager.MissionName(folder + "mission.sav");
    manager.StateName(folder + "state.sav");
    manager.LocationPath("single_missions/sample/sample");
    return manager.Process();
}

std::string SceneText() {
    return xIo::xSdl::StoreText([](xIo::xSdl::eWriter& w) {
        xScene::WriteMap(w, *xScene::eScene::the);
        xScene::WriteMission(w, *xScene::eScene::the);
        xScene::WriteState(w, *xScene::eScene::the);
    });
}

// The sample mounted, the engine's scene extenders and the game's stand-ins registered, and the
// sample level saved once: its files fill the parts an input does not give.
const std::vector<std::string>& Baseline() {
    static const std::vector<std::string> baseline = [] {
        if (!std::getenv("TARVANE_PROFILE_DIR")) {
            const fs::path folder = fs::temp_directory_path() / "tarvane-fuzz-profile";
            fs::create_directories(folder);
            setenv("TARVANE_PROFILE_DIR", folder.c_str(), 1);
        }
        const char* sample = std::getenv("TARVANE_SAMPLE_DATA");
        xIo::xRepository::Mount(sample ? sample : "data/sample", "/");
        xScene::RegisterScene();
        TestSupport::RegisterGameBlockStandIns();
        xScene::eManager load(1);
        load.Prepare(xScene::eLocation("single_missions/sample:sample"));
        if (!load.Process() || !Named(2, "@/fuzz/baseline/")) std::abort();
        std::vector<std::string> files;
        for (const char* name : FILES) {
            std::ifstream in(xIo::xRepository::File(std::string("@/fuzz/baseline/") + name), std::ios::binary);
            files.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return files;
    }();
    return baseline;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> parts = Baseline();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    size_t start = 0;
    for (size_t part = 0; part < parts.size() && start <= bytes.size(); ++part) {
        const size_t end = part + 1 < parts.size() ? bytes.find('\0', start) : std::string::npos;
        parts[part] = bytes.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    const fs::path folder = fs::path(xIo::ProfilePath()) / "fuzz" / "input";
    fs::create_directories(folder);
    for (size_t i = 0; i < parts.size(); ++i) std::ofstream(folder / FILES[i], std::ios::binary) << parts[i];

    if (!Named(49, "@/fuzz/input/")) return 0;
    // What was restored saves, restores and stores again as it is.
    if (!Named(2, "@/fuzz/again/")) std::abort();
    const std::string saved = SceneText();
    if (!Named(49, "@/fuzz/again/") || SceneText() != saved) std::abort();
    return 0;
}
