// Replays the inputs kept for a fuzz target: "fuzz_replay TARGET INPUT..." sends every file below
// the folders (or the files) named after the target once through the target's entry, in name
// order. A crash, a sanitizer report or an exception escaping the entry fails the run; the name of
// the input in hand is printed first so that the failing one is known.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/FuzzEntries.h"

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    const FuzzEntry* entry = nullptr;
    for (std::size_t i = 0; argc > 1 && i < kFuzzEntryCount; ++i)
        if (std::strcmp(kFuzzEntries[i].name, argv[1]) == 0) entry = &kFuzzEntries[i];
    if (!entry) {
        std::fprintf(stderr, "usage: fuzz_replay TARGET INPUT...; targets:\n");
        for (std::size_t i = 0; i < kFuzzEntryCount; ++i) std::fprintf(stderr, "  %s\n", kFuzzEntries[i].name);
        return 2;
    }
    std::vector<fs::path> inputs;
    for (int i = 2; i < argc; ++i) {
        fs::path given(argv[i]);
        if (fs::is_directory(given)) {
            for (const auto& file : fs::recursive_directory_iterator(given))
                if (file.is_regular_file() && file.path().filename() != "README.md") inputs.push_back(file.path());
        } else if (fs::is_regular_file(given)) {
            inputs.push_back(given);
        } else {
            std::fprintf(stderr, "no such input: %s\n", argv[i]);
            return 2;
        }
    }
    std::sort(inputs.begin(), inputs.end());
    for (const auto& path : inputs) {
        std::printf("%s\n", path.string().c_str());
        std::fflush(stdout);
        std::ifstream in(path, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        entry->run(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    std::printf("%zu inputs replayed\n", inputs.size());
    return 0;
}
