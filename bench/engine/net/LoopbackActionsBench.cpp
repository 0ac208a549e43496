// User actions through the loopback peers of a multiplayer game: each action is written once,
// then rebuilt by name, read back and executed on every peer (2, 4 and 8 peers), in batches of 64
// a frame. Items are actions issued.
#include <benchmark/benchmark.h>

#include "engine/core/CRC.h"
#include "engine/core/Random.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/net/ApplyUserAction.h"
#include "engine/net/Loopback.h"
#include "engine/net/Multiplayer.h"
#include "engine/net/UserActionFactory.h"

namespace {

namespace Loopback = Game::Multiplayer::Loopback;

int executed = 0;

class Nudge : public Game::UserAction {
public:
    // Must equal the name given to RegisterUserAction, since peers rebuild the action by name.
    string ClassName() const override { return "BenchNudge"; }
    // Writes the fields in the order Load reads them; a change to one needs the same change in the
    // other.
    void Save(xIo::xSdl::eWriter& w) override { w << target << amount << kingdom; }
    void Load(xIo::xSdl::eReader& r) override { r >> target >> amount >> kingdom; }
    void Execute() override {
        if (!SenderControlsKingdom(kingdom)) return;
        // The draw comes from the synced generator, so each execution also advances that
        // generator.
        executed += static_cast<int>(xRnd::synced.Rand(3)) + target;
    }
    int target = 0;
    float amount = 0.5f;
    string kingdom = "Red";
};

void BM_UserActionsThroughLoopbackPeers(benchmark::State& state) {
    const int peers = static_cast<int>(state.range(0));
    Loopback::Reset();
    Loopback::SetPeers(peers);
    for (int peer = 0; peer < peers; ++peer) {
        // Selects the peer that the following Init sets up, so it has to come first.
        Loopback::SetLocalPeer(peer);
        Game::Multiplayer::Init("p" + std::to_string(peer), eCRC(), "@/user_content/", "uc", "1.0.p:en", nullptr);
        Loopback::SetClientKingdom(peer, "Red");
    }
    // Back to peer 0, which issues the actions below.
    Loopback::SetLocalPeer(0);
    Game::RegisterUserAction<Nudge>("BenchNudge");
    constexpr int BATCH = 64;
    for (auto _ : state) {
        for (int i = 0; i < BATCH; ++i) {
            Nudge action;
            action.target = i;
            Game::ApplyUserAction(action);
        }
        // One update per batch stands for a frame and falls inside the timing.
        Game::Multiplayer::Update(16, 16);
    }
    benchmark::DoNotOptimize(executed);
    // Counts actions issued, not executions: 4 peers still give 64 an iteration, not 256.
    state.SetItemsProcessed(state.iterations() * BATCH);
    Game::UnregisterUserAction("BenchNudge");
    Loopback::Reset();
}
BENCHMARK(BM_UserActionsThroughLoopbackPeers)->Arg(2)->Arg(4)->Arg(8);

}  // namespace
