/*
 * Moves named floats between an "allure_factors" block and the caller's variables, which are
 * handed in as pairs of key and pointer, so one reader and one writer serve tables of different
 * sizes. Reading collects into a scratch vector and touches the targets after the whole walk, so
 * an exception on the way leaves them alone. Loading by path turns such an exception into an error
 * report; direct callers of the reader get it themselves.
 */
#include "Game/AI/TargetManager/AllureFactorFile.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "Game/Utility/SetFileBlocks.h"
#include "engine/core/Debug.h"
#include "engine/io/Repository.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::AI {

namespace {

constexpr const char* ALLURE_FILE_SOURCE = "ai/targetmanager/AllureFactorFile";
// The unnamed blocks looked into before the factors' block.
constexpr int MAX_WRAPPING = 4;

void ReadFactorBlock(xIo::xSdl::eReader& reader, std::span<const AllureFactor> factors, std::vector<float>& read) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        for (std::size_t i = 0; i < factors.size(); ++i) {
            if (item.Token() != factors[i].key) continue;
            item.consumed = 1;
            const float value = reader.GetFloat();
            // NaN needs the isfinite test, because NaN < 0 is false and the comparison alone would
            // let it in.
            if (!std::isfinite(value) || value < 0.0f)
                reader.Fail(std::string("allure factor \"") + factors[i].key + "\" must be a finite number >= 0");
            read[i] = value;
            return;
        }
    });
}

}  // namespace

void ReadAllureFactors(xIo::xSdl::eReader& reader, std::span<const AllureFactor> factors) {
    std::vector<float> read(factors.size());
    // Seeded with the present values, so a key the file does not give writes its old value back
    // below.
    for (std::size_t i = 0; i < factors.size(); ++i) read[i] = *factors[i].value;
    Utility::VisitSetFileBlocks(reader, "allure_factors", MAX_WRAPPING,
                                [&](xIo::xSdl::eReader& block) { ReadFactorBlock(block, factors, read); });
    for (std::size_t i = 0; i < factors.size(); ++i) *factors[i].value = read[i];
}

void LoadAllureFactorFile(std::string_view path, std::span<const AllureFactor> factors) {
    if (!xIo::xRepository::Exist(path)) return;
    try {
        xIo::xSdl::eReader reader{path};
        if (reader.IsOpen()) ReadAllureFactors(reader, factors);
    } catch (const std::exception& error) {
        xDebug::Error(ALLURE_FILE_SOURCE, __LINE__, std::string("allure factors refused: ") + error.what());
    }
}

void WriteAllureFactors(xIo::xSdl::eWriter& writer, std::span<const AllureFactor> factors) {
    writer.begb("allure_factors") << xIo::xSdl::endl;
    for (const AllureFactor& factor : factors) writer[factor.key] << *factor.value << xIo::xSdl::endl;
    writer.endbl();
}

}  // namespace Game::AI
