#pragma once
// The global allure-factor files of the target managers ("/set/ai_hero_allure_factors.set",
// "/set/ai_hero_monster_allure_factors.set"): one block "allure_factors" of named floats, possibly
// wrapped in the unnamed block that ".set" files use:
//
//     { {allure_factors {dist 1.0} {loot 1.0} {danger_1 1.0} ...} }
//
// A factor not given keeps its value (1.0); a missing file leaves them all. A value that is not a
// finite number at or above 0 refuses the file: nothing of it is taken, and the error names the
// file, line and column.
#include <span>
#include <string_view>

namespace xIo::xSdl {
class eReader;
class eWriter;
}  // namespace xIo::xSdl

namespace Game::AI {

struct AllureFactor {
    const char* key;
    float* value;
};

// Reads the factors from the reader (the whole file); throws xIo::xSdl::EFormat when malformed,
// leaving the factors as they were.
void ReadAllureFactors(xIo::xSdl::eReader& reader, std::span<const AllureFactor> factors);
// Reads the file when it exists; a malformed one is reported (xDebug::Error) and changes nothing.
void LoadAllureFactorFile(std::string_view path, std::span<const AllureFactor> factors);
// Writes the block "allure_factors" with the factors in the given order.
void WriteAllureFactors(xIo::xSdl::eWriter& writer, std::span<const AllureFactor> factors);

}  // namespace Game::AI
