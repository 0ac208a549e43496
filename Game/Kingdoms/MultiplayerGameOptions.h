#pragma once
// The options of a multiplayer session that the host sets and every peer loads: the start gold
// of each kingdom and the most reward flags a kingdom may hold at once. The objects hold nothing
// themselves: they load and store one process-wide record, which the kingdoms read when a mission
// is loaded in a multiplayer game.
//
// Stream form, as the multiplayer library carries it: the start gold (32-bit float) and then the
// flag limit (32-bit int), both little-endian.
#include <cstdint>

#include "engine/net/GameOptions.h"

namespace Game {

class MultiplayerGameOptions : public Game::Multiplayer::GameOptions {
public:
    static constexpr float DEFAULT_START_GOLD = 10000.0f;
    static constexpr int32_t DEFAULT_FLAG_LIMIT = 20;

    // Peers load what the host stored. A short stream, a start gold that is negative, infinite or
    // not a number, or a negative limit is refused with an error report and the record stays as it
    // was, so every peer keeps the same values.
    void Load(xIo::eStream& stream) override;
    void Store(xIo::eStream& stream) override;
    // The library's fourth operation; nothing to do.
    void Apply() {}

    static float StartGold();
    static int32_t FlagLimit();
    static void SetStartGold(float gold);
    static void SetFlagLimit(int32_t limit);
    // 10000 and 20 (the session room does this when it opens).
    static void ResetDefaults();
};

class MultiplayerGameOptionsFactory : public Game::Multiplayer::GameOptionsFactory {
public:
    Game::Multiplayer::GameOptions* Create() override { return new MultiplayerGameOptions; }
};

}  // namespace Game
