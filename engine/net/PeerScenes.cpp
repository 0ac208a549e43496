/*
 * Lets several game peers run in one process by swapping their saved globals in and out of the
 * engine's single scene, world, clock and scene state. The peer switch installed by the
 * constructor calls Switch, which parks the outgoing peer's values in m_states and puts the
 * incoming peer's in place. Loading, stepping and reading go through SwitchTo or With, so engine
 * code finds the right peer's globals. Run drives the lock-step: it calls Quant, then Difference,
 * and ends at the first mismatch.
 */
#include "engine/net/PeerScenes.h"

#include "engine/core/PeerLocal.h"

#include <cstring>
#include <sstream>

#include "engine/core/QuantClock.h"
#include "engine/core/Random.h"
#include "engine/entity/Entity.h"
#include "engine/entity/World.h"
#include "engine/io/Sdl/StoreText.h"
#include "engine/net/Loopback.h"
#include "engine/net/Multiplayer.h"
#include "engine/net/Network.h"
#include "engine/scene/Location.h"
#include "engine/scene/Manager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFiles.h"
#include "engine/scene/State.h"

namespace Game::Multiplayer::Loopback {

// A peer's parked values. The entry of the loaded peer goes stale while it runs, because the live
// values are in the globals until Switch copies them back.
struct ePeerScenes::eState {
    xScene::eScene* scene = nullptr;
    xEntity::eWorld* world = nullptr;
    uint32_t clock = 0;
    float delta = 0.0f;
    xScene::eState sceneState;
};

// The previous switch is removed first and the new one installed last, so no switch can run while
// m_states is being rebuilt.
ePeerScenes::ePeerScenes(int peers) {
    SetPeerSwitch({});
    SetPeers(peers);
    m_states.clear();
    for (int i = 0; i < Loopback::Peers(); ++i) m_states.push_back(std::make_unique<eState>());
    // The process's present state is peer 0's; the others start without a scene, at game time 0.
    m_loaded = 0;
    xCore::SetSeveralPeers(Peers() > 1);
    SetPeerSwitch([this](int peer) { Switch(peer); });
}

// The scenes are closed while the switch still works, since xScene::Close takes no peer and has to
// find the right one current.
ePeerScenes::~ePeerScenes() {
    for (int peer = 0; peer < Peers(); ++peer) With(peer, [] { xScene::Close(); });
    SetPeerSwitch({});
    xCore::SetCurrentPeer(0);
    xCore::SetSeveralPeers(false);
    Reset();
}

// Saving must come before loading, as both use the same globals. With peer 0 loaded, Switch(1)
// writes the globals to m_states[0], then fills them from m_states[1]. A peer already loaded or
// out of range changes nothing.
void ePeerScenes::Switch(int peer) {
    if (peer == m_loaded || peer < 0 || peer >= Peers()) return;
    if (m_loaded >= 0) {
        eState& out = *m_states[static_cast<size_t>(m_loaded)];
        out.scene = xScene::eScene::the;
        out.world = xEntity::eWorld::Current();
        out.clock = eQuantImpl::current;
        out.delta = eQuantImpl::delta;
        out.sceneState = xScene::state;
    }
    const eState& in = *m_states[static_cast<size_t>(peer)];
    xScene::eScene::the = in.scene;
    xEntity::eWorld::SetCurrent(in.world);
    eQuantImpl::current = in.clock;
    eQuantImpl::delta = in.delta;
    xScene::state = in.sceneState;
    xCore::SetCurrentPeer(peer);
    m_loaded = peer;
}

// Ends on the local peer, not on the one that was current before, so after a nested With the rest
// of the outer work runs as the local peer.
void ePeerScenes::With(int peer, const std::function<void()>& work) {
    SwitchTo(peer);
    work();
    SwitchTo(LocalPeer());
}

bool ePeerScenes::Load(const xScene::eLocation& location) {
    bool all = true;
    for (int peer = 0; peer < Peers(); ++peer) {
        With(peer, [&] {
            // Whatever the process's clock counted before (an earlier game of peer 0's), every
            // peer starts the mission at the same moment.
            eQuantImpl::Reset();
            xScene::eManager manager(1);
            manager.Prepare(location);
            // Process stands before && so that a peer still loads after an earlier one has failed.
            all = manager.Process() && all;
        });
    }
    return all;
}

xScene::eScene* ePeerScenes::Scene(int peer) {
    // The loaded peer's scene is read from the global because its parked pointer may be out of
    // date.
    if (peer == m_loaded) return xScene::eScene::the;
    return peer >= 0 && peer < Peers() ? m_states[static_cast<size_t>(peer)]->scene : nullptr;
}

void ePeerScenes::Quant(uint32_t ms) {
    Multiplayer::Update(static_cast<int>(ms), static_cast<int>(ms));
    for (int peer = 0; peer < Peers(); ++peer) {
        SwitchTo(peer);
        if (xScene::eScene::the) xScene::eScene::the->Quant(ms);
    }
    SwitchTo(LocalPeer());
}

// Gives an empty text for a peer without a scene.
std::string ePeerScenes::Store(int peer) {
    std::string text;
    With(peer, [&] {
        xScene::eScene* scene = xScene::eScene::the;
        if (!scene) return;
        text = xIo::xSdl::StoreText([&](xIo::xSdl::eWriter& writer) {
            xScene::WriteMap(writer, *scene);
            xScene::WriteMission(writer, *scene);
        });
    });
    return text;
}

uint32_t ePeerScenes::DrawCounter(int peer) {
    uint32_t counter = 0;
    With(peer, [&] { counter = xRnd::synced.Counter(); });
    return counter;
}

uint32_t ePeerScenes::GeneratorState(int peer) {
    uint32_t state = 0;
    With(peer, [&] { state = xRnd::synced.State(); });
    return state;
}

// Draw counters and generator states come first, being cheaper than writing out worlds. If the
// message shows the same number of draws for both peers, it is their generator states that differ.
std::string ePeerScenes::Difference() {
    // Compared as the network compares worlds: each peer's camera, current player and music aside.
    const std::string first = Network::SharedWorld(Store(0));
    const uint32_t draws = DrawCounter(0);
    const uint32_t state = GeneratorState(0);
    for (int peer = 1; peer < Peers(); ++peer) {
        if (DrawCounter(peer) != draws || GeneratorState(peer) != state) {
            return "peer " + std::to_string(peer) + " made " + std::to_string(DrawCounter(peer)) +
                   " synchronised draws, peer 0 made " + std::to_string(draws);
        }
        const std::string other = Network::SharedWorld(Store(peer));
        if (other == first) continue;
        std::istringstream a(first), b(other);
        std::string la, lb;
        int line = 1;
        while (true) {
            const bool ha = static_cast<bool>(std::getline(a, la));
            const bool hb = static_cast<bool>(std::getline(b, lb));
            if (!ha || !hb || la != lb) {
                return "peer " + std::to_string(peer) + " differs from peer 0 at line " + std::to_string(line) +
                       " of the shared world: \"" + (hb ? lb : "<end>") + "\" against \"" + (ha ? la : "<end>") + "\"";
            }
            ++line;
        }
    }
    return {};
}

uint32_t ePeerScenes::Digest(int peer) {
    // FNV-1a over the fields, each as its bytes.
    uint32_t hash = 2166136261u;
    auto mix = [&hash](const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 16777619u;
    };
    auto mixWord = [&mix](uint32_t word) {
        // Low byte first whatever the machine's byte order: 0x01020304 is mixed as 04, 03, 02, 01.
        const unsigned char bytes[4] = {static_cast<unsigned char>(word), static_cast<unsigned char>(word >> 8),
                                        static_cast<unsigned char>(word >> 16), static_cast<unsigned char>(word >> 24)};
        mix(bytes, sizeof bytes);
    };
    auto mixFloat = [&mixWord](float value) {
        uint32_t bits = 0;
        // The bit pattern is hashed, so even the smallest drift counts, and 0.0 and -0.0 give
        // different fingerprints.
        std::memcpy(&bits, &value, sizeof bits);
        mixWord(bits);
    };
    With(peer, [&] {
        mixWord(eQuantImpl::current);
        mixWord(xRnd::synced.Counter());
        mixWord(xRnd::synced.State());
        const xScene::eScene* scene = xScene::eScene::the;
        // Without a scene the fingerprint covers only the clock and the generator.
        if (!scene) return;
        for (const xEntity::eEntity* entity : scene->Entities()) {
            if (!entity || entity->Local()) continue;
            mixWord(entity->ActorId());
            const std::string& type = entity->RawId().Text();
            mix(type.data(), type.size());
            mixWord(entity->Deleted() ? 1u : 0u);
            const Vec3& at = entity->Position();
            mixFloat(at.x);
            mixFloat(at.y);
            mixFloat(at.z);
        }
    });
    return hash;
}

std::string ePeerScenes::DigestDifference() {
    const uint32_t first = Digest(0);
    for (int peer = 1; peer < Peers(); ++peer)
        if (Digest(peer) != first) return "peer " + std::to_string(peer) + "'s world differs from peer 0's (its fingerprint)";
    return {};
}

// The index reported counts from 0: a difference found after the 13th step gives 12. The peers are
// not compared before the first step, so zero quanta leave -1.
ePeerScenes::eReport ePeerScenes::Run(int quanta, uint32_t ms, const std::function<void(int quant)>& beforeQuant) {
    eReport report;
    for (int quant = 0; quant < quanta; ++quant) {
        if (beforeQuant) beforeQuant(quant);
        Quant(ms);
        std::string detail = Difference();
        if (!detail.empty()) {
            report.firstDifference = quant;
            report.detail = std::move(detail);
            return report;
        }
    }
    return report;
}

}  // namespace Game::Multiplayer::Loopback
