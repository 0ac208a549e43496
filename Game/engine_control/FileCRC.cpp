/*
 * Feeds a file block by block into the caller's checksum without resetting it.
 */
#include "Game/engine_control/FileCRC.h"

#include <fstream>

#include "engine/core/CRC.h"

namespace Game {

namespace {
constexpr std::streamsize BLOCK = 4096;
}

void CalculateFileCRC(const std::string& fileName, eCRC& checksum) {
    std::ifstream file(fileName, std::ios::binary);
    if (!file) return;
    char block[BLOCK];
    while (file) {
        file.read(block, BLOCK);
        // The last block is usually short: 5000 bytes arrive as 4096, then 904.
        const std::streamsize count = file.gcount();
        if (count > 0) checksum.Calculate(block, static_cast<size_t>(count));
    }
}

}  // namespace Game
