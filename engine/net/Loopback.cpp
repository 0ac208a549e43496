#include "engine/net/Loopback.h"

#include "engine/core/Random.h"
#include "engine/net/ActionQueue.h"

namespace Game::Multiplayer::Loopback {

namespace {

struct eState {
    std::vector<xRnd::eGenerator> generators{xRnd::eGenerator()};  // one per peer; the current one is in xRnd::synced
    int local = 0;
    int current = 0;
    ePeerSwitch onSwitch;
    bool hasGrant = false;
    int grant = 0;
    std::vector<string> wire;
    std::vector<string> log;
    std::vector<string> kingdoms;  // the kingdom each peer plays, by peer number
};

eState& State() {
    static eState state;
    return state;
}

}  // namespace

void SetPeers(int count) {
    eState& s = State();
    if (count < 1) count = 1;
    s.generators.assign(static_cast<std::size_t>(count), xRnd::synced);
    s.local = 0;
    s.current = 0;
    if (s.onSwitch) s.onSwitch(0);
}

int Peers() { return static_cast<int>(State().generators.size()); }

void SetLocalPeer(int peer) {
    if (peer < 0 || peer >= Peers()) return;
    State().local = peer;
    SwitchTo(peer);
}

int LocalPeer() { return State().local; }
int CurrentPeer() { return State().current; }

void SetPeerSwitch(ePeerSwitch onSwitch) { State().onSwitch = std::move(onSwitch); }

void SetGrant(int ms) {
    State().hasGrant = true;
    State().grant = ms;
}

void ClearGrant() { State().hasGrant = false; }
bool HasGrant() { return State().hasGrant; }
int Grant() { return State().grant; }

void SetClientKingdom(int peer, string name) {
    if (peer < 0) return;
    std::vector<string>& kingdoms = State().kingdoms;
    if (kingdoms.size() <= static_cast<std::size_t>(peer)) kingdoms.resize(static_cast<std::size_t>(peer) + 1);
    kingdoms[static_cast<std::size_t>(peer)] = std::move(name);
}

string ClientKingdomOf(int peer) {
    const std::vector<string>& kingdoms = State().kingdoms;
    return peer >= 0 && static_cast<std::size_t>(peer) < kingdoms.size() ? kingdoms[static_cast<std::size_t>(peer)] : string();
}

void Receive(string bytes) { ActionQueue::Push(std::move(bytes)); }

const std::vector<string>& Wire() { return State().wire; }
const std::vector<string>& CallLog() { return State().log; }
void ClearCallLog() { State().log.clear(); }

void SwitchTo(int peer) {
    eState& s = State();
    if (peer < 0 || peer >= Peers() || peer == s.current) return;
    s.generators[static_cast<std::size_t>(s.current)] = xRnd::synced;
    xRnd::synced = s.generators[static_cast<std::size_t>(peer)];
    s.current = peer;
    if (s.onSwitch) s.onSwitch(peer);
}

void Log(string line) { State().log.push_back(std::move(line)); }
void RecordWire(const string& bytes) { State().wire.push_back(bytes); }

void Reset() {
    ActionQueue::Clear();
    eState& s = State();
    s = eState();
    ResetSession();
}

}  // namespace Game::Multiplayer::Loopback
