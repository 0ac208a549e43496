// The multiplayer session's options: their stream form and what a peer refuses to load.
#include "Game/Kingdoms/MultiplayerGameOptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/DebugCapture.h"
#include "engine/io/MemoryStream.h"

namespace {

using Game::MultiplayerGameOptions;

// The options are static, so the setters fill what Store writes. Defaults are put back before
// returning: a later check then sees the values that the load set, not the ones left from here.
std::string Bytes(float gold, int32_t limit) {
    MultiplayerGameOptions::SetStartGold(gold);
    MultiplayerGameOptions::SetFlagLimit(limit);
    xIo::eMemoryStream stream;
    MultiplayerGameOptions().Store(stream);
    MultiplayerGameOptions::ResetDefaults();
    return stream.Take();
}

void LoadBytes(const std::string& bytes) {
    xIo::eBufferStream stream(bytes);
    MultiplayerGameOptions().Load(stream);
}

TEST(MultiplayerGameOptionsTest, TheGoldThenTheLimitLittleEndian) {
    MultiplayerGameOptions::ResetDefaults();
    EXPECT_EQ(MultiplayerGameOptions::StartGold(), 10000.0f);
    EXPECT_EQ(MultiplayerGameOptions::FlagLimit(), 20);
    const std::string bytes = Bytes(2500.0f, 7);
    // 2500.0f is 0x451c4000, written low byte first as 00 40 1c 45, and 7 follows as 07 00 00 00.
    // The length 8 is passed because the text begins with a zero byte and would otherwise end
    // there.
    EXPECT_EQ(bytes, std::string("\x00\x40\x1c\x45\x07\x00\x00\x00", 8));
    LoadBytes(bytes);
    EXPECT_EQ(MultiplayerGameOptions::StartGold(), 2500.0f);
    EXPECT_EQ(MultiplayerGameOptions::FlagLimit(), 7);
    MultiplayerGameOptions::ResetDefaults();
}

TEST(MultiplayerGameOptionsTest, APeerRefusesOptionsNoGameCanUse) {
    // The first input stops inside the gold; the others are full length with one bad value each.
    for (const std::string& bytes : {std::string("\x00\x40\x1c", 3), Bytes(-1.0f, 5), Bytes(std::nanf(""), 5),
                                     Bytes(std::numeric_limits<float>::infinity(), 5), Bytes(5.0f, -1)}) {
        MultiplayerGameOptions::ResetDefaults();
        xDebug::eCapture reports;
        LoadBytes(bytes);
        EXPECT_EQ(reports.Errors().size(), 1u);
        // Both values stay at their defaults, so the last input's valid gold of 5.0 is not kept
        // when its limit of -1 is refused.
        EXPECT_EQ(MultiplayerGameOptions::StartGold(), 10000.0f);
        EXPECT_EQ(MultiplayerGameOptions::FlagLimit(), 20);
    }
}

}  // namespace
