// The saves list of a profile: listing it from the disk with 50, 500 and 5,000 saves (the scale
// curve), and the bookkeeping of a save beside 500 others - finding its name, choosing a new
// folder and putting the entry at the end - without writing the scene.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Game/SaveLoad/SaveLoadManager.h"

namespace {

namespace fs = std::filesystem;

// A profile folder with `count` saves ("save0" ...) of one "info.sav" each, made once per count.
class ProfileWithSaves {
public:
    explicit ProfileWithSaves(int count) {
        m_root = fs::temp_directory_path() / ("tarvane-saves-bench-" + std::to_string(count));
        fs::remove_all(m_root);
        const fs::path singles = m_root / "profiles/0/saves/singles";
        for (int i = 0; i < count; ++i) {
            const fs::path folder = singles / ("save" + std::to_string(i));
            fs::create_directories(folder);
            std::ofstream(folder / "info.sav")
                << "{name \"save number " << i << "\"}\n{campaing_id \"{00000000 00000000 00000000 00000000}\"}\n"
                << "{origin \"single_missions/sample:sample\"}\n{savemethod 2}\n{systime 2009 3 7 14 5 9}\n{day 12}\n";
        }
        setenv("TARVANE_PROFILE_DIR", m_root.c_str(), 1);
    }
    ~ProfileWithSaves() { fs::remove_all(m_root); }

private:
    fs::path m_root;
};

void BM_SetProfileFolder(benchmark::State& state) {
    const ProfileWithSaves profile(static_cast<int>(state.range(0)));
    Game::SaveLoad::SaveLoadManager saves;
    for (auto _ : state) {
        saves.SetProfileFolder("@/profiles/0/saves");
        benchmark::DoNotOptimize(saves.size());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SetProfileFolder)->Arg(50)->Arg(500)->Arg(5000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

// What a save does beside the scene's files: its name looked up among 500 (the oldest, which a
// save again would replace) and the folder a new name would take (the first "save<n>" without
// "info.sav": 501 looks at the disk).
void BM_SaveBookkeeping(benchmark::State& state) {
    const ProfileWithSaves profile(500);
    Game::SaveLoad::SaveLoadManager saves;
    saves.SetProfileFolder("@/profiles/0/saves");
    for (auto _ : state) {
        auto found = saves.FindByName(saves.begin()->name, false);
        benchmark::DoNotOptimize(found);
        benchmark::DoNotOptimize(saves.NewSaveFolderName());
    }
}
BENCHMARK(BM_SaveBookkeeping)->Unit(benchmark::kMicrosecond);

}  // namespace
