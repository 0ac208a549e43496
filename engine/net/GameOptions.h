#pragma once
// Session options that the host sends and every peer loads: the game derives its own options and
// their factory, which Game::Multiplayer::Init receives.
namespace xIo {
class eStream;
}

namespace Game::Multiplayer {

class GameOptions {
public:
    virtual ~GameOptions() = default;
    virtual void Load(xIo::eStream& stream) = 0;
    virtual void Store(xIo::eStream& stream) = 0;
};

class GameOptionsFactory {
public:
    virtual ~GameOptionsFactory() = default;
    // A new options object, owned by the caller.
    virtual GameOptions* Create() = 0;
};

}  // namespace Game::Multiplayer
