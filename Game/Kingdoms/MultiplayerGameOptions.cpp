/*
 * Holds the session's start gold and flag limit in one function-local static record and converts
 * them to and from eight stream bytes. Load decodes both words into locals, tests them and only
 * then assigns the record as a whole, so a refused stream cannot leave half of it changed. Store
 * writes the words in the order Load reads them; a change to one needs the same change in the
 * other.
 */
#include "Game/Kingdoms/MultiplayerGameOptions.h"

#include <bit>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/io/Stream.h"

namespace Game {

namespace {

struct eSessionValues {
    float startGold = MultiplayerGameOptions::DEFAULT_START_GOLD;
    int32_t flagLimit = MultiplayerGameOptions::DEFAULT_FLAG_LIMIT;
};

eSessionValues& Values() {
    static eSessionValues values;
    return values;
}

constexpr const char* OPTIONS_SOURCE = "SaveLoad/MultiplayerGameOptions";

// Shifting the bytes out fixes their order whatever the machine's own is: a flag limit of 20
// (0x00000014) is written as 14 00 00 00.
void WriteWord(xIo::eStream& stream, uint32_t word) {
    const unsigned char bytes[4] = {static_cast<unsigned char>(word), static_cast<unsigned char>(word >> 8),
                                    static_cast<unsigned char>(word >> 16), static_cast<unsigned char>(word >> 24)};
    stream.Write(bytes, sizeof bytes);
}

// Leaves `word` untouched when fewer than four bytes come back.
bool ReadWord(xIo::eStream& stream, uint32_t& word) {
    unsigned char bytes[4];
    if (stream.Read(bytes, sizeof bytes) != sizeof bytes) return false;
    word = static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 | static_cast<uint32_t>(bytes[2]) << 16 |
           static_cast<uint32_t>(bytes[3]) << 24;
    return true;
}

}  // namespace

void MultiplayerGameOptions::Load(xIo::eStream& stream) {
    uint32_t goldBits = 0;
    uint32_t limitBits = 0;
    if (!ReadWord(stream, goldBits) || !ReadWord(stream, limitBits)) {
        xDebug::Error(OPTIONS_SOURCE, __LINE__, "the multiplayer game options are cut short; the previous values stay");
        return;
    }
    // The float travels as its bit pattern, not as a rounded number: 10000.0f is 0x461C4000. A
    // limit word of 0x80000000 or more turns negative here and is refused below.
    const float gold = std::bit_cast<float>(goldBits);
    const int32_t limit = static_cast<int32_t>(limitBits);
    // A start gold without end would pass every price of the game.
    if (!(gold >= 0.0f) || std::isinf(gold) || limit < 0) {
        xDebug::Error(OPTIONS_SOURCE, __LINE__,
                      format("refused multiplayer game options: start gold %1%, flag limit %2%", gold, limit));
        return;
    }
    Values() = {gold, limit};
}

void MultiplayerGameOptions::Store(xIo::eStream& stream) {
    WriteWord(stream, std::bit_cast<uint32_t>(Values().startGold));
    WriteWord(stream, static_cast<uint32_t>(Values().flagLimit));
}

float MultiplayerGameOptions::StartGold() { return Values().startGold; }
int32_t MultiplayerGameOptions::FlagLimit() { return Values().flagLimit; }
void MultiplayerGameOptions::SetStartGold(float gold) { Values().startGold = gold; }
void MultiplayerGameOptions::SetFlagLimit(int32_t limit) { Values().flagLimit = limit; }
void MultiplayerGameOptions::ResetDefaults() { Values() = eSessionValues(); }

}  // namespace Game
