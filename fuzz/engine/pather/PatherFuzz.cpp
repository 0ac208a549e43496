// libFuzzer target: the map's "pather" block and a path profile (player data: maps come back from
// saves). The input is the map's text after the walking level's clipper and land - its "pather"
// block - then, after a NUL byte, a profiles file. The map is restored as an edited level (mode
// 0x51) with an empty mission; whatever loads is searched: a path for every profile read, the
// passage cost and the blocked test. Any bytes end in answers or a refusal, never a crash, a hang
// or memory past the grid's bound.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/Repository.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/pather/Path.h"
#include "engine/pather/Profile.h"
#include "engine/pather/Queries.h"
#include "engine/pather/RegisterPather.h"
#include "engine/pather/Tasks.h"
#include "engine/platform/ProfileFolder.h"
#include "engine/scene/Manager.h"
#include "engine/scene/RegisterScene.h"
#include "tests/support/GameBlockStandIns.h"

namespace {

namespace fs = std::filesystem;

void Setup() {
    static const bool done = [] {
        if (!std::getenv("TARVANE_PROFILE_DIR")) {
            const fs::path folder = fs::temp_directory_path() / "tarvane-fuzz-profile";
            fs::create_directories(folder);
            setenv("TARVANE_PROFILE_DIR", folder.c_str(), 1);
        }
        const char* sample = std::getenv("TARVANE_SAMPLE_DATA");
        xIo::xRepository::Mount(sample ? sample : "data/sample", "/");
        xScene::RegisterScene();
        xPather::RegisterPather();
        TestSupport::RegisterGameBlockStandIns();
        return true;
    }();
    (void)done;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Setup();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const size_t nul = bytes.find('\0');
    const std::string block = bytes.substr(0, nul);
    const std::string profiles = nul == std::string::npos ? std::string() : bytes.substr(nul + 1);

    xPather::eProfiles::Get().Reset();
    try {
        auto reader = xIo::xSdl::eReader::FromText(profiles, "/set/path_profiles.set");
        xPather::eProfiles::Get().LoadFile(reader);
    } catch (const xIo::xSdl::EFormat&) {
    }

    const fs::path folder = fs::path(xIo::ProfilePath()) / "fuzz" / "pather";
    fs::create_directories(folder);
    std::ofstream(folder / "level.map", std::ios::binary)
        << "{clippers \"[auto]\" \"rect\" 0.0 0.0 64.0 64.0}\n{land {height 0.0}}\n" << block;
    std::ofstream(folder / "level.mi", std::ios::binary) << "";
    xScene::eManager manager(0x51);
    manager.MapName("@/fuzz/pather/level.map");
    manager.MissionName("@/fuzz/pather/level.mi");
    manager.LocationPath("test/fuzz/level");
    if (!manager.Process()) return 0;

    for (int i = 0; i < xPather::eProfiles::Get().Count(); ++i) {
        const xPather::eHandle handle = xPather::eHandle::FromValue(static_cast<uint32_t>(i));
        xPather::ePath path;
        xPather::xTask::ePoint(true, 100000.0f, {44, 32}).GetPath(handle, path, {20, 32, 0});
        if (path.IsValid() && path.Start() != Vec3(20, 32, 0)) std::abort();
        xPather::eBlockage blockage;
        xPather::PassageCost(handle, 0, {1, 1, 0}, {63, 63, 0}, &blockage);
        xPather::IsPositionBlocked(handle, {32, 32, 0});
    }
    return 0;
}
