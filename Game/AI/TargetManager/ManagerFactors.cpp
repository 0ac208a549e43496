/*
 * Fills a manager's own factors from a block of named floats. Each value goes straight to its
 * target, so those read before an exception stay changed.
 */
#include "Game/AI/TargetManager/ManagerFactors.h"

#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"

namespace Game::AI {

void ReadManagerFactors(xIo::xSdl::eReader& reader, std::span<const AllureFactor> factors) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& entry) {
        if (!entry.Named()) return;
        for (const AllureFactor& factor : factors)
            if (entry.Token() == factor.key) {
                entry.consumed = 1;
                *factor.value = reader.GetFloat();
                return;
            }
    });
}

}  // namespace Game::AI
