#pragma once
// What carries the library's traffic to peers in other processes. Without a transport (the
// default, and every test that uses the loopback) each peer is a loopback peer of this process
// and the library hands messages, replies and user actions over in memory. With one installed
// (Network.h: `tarvane --host` / `--join`) this process holds one peer, number 0, and the peers
// elsewhere get numbers of their own (IsRemote): the library's code is the same, and whatever it
// would hand a remote peer goes through the transport as the same bytes.
#include <cstdint>

#include "engine/core/EventData.h"
#include "engine/core/String.h"
#include "engine/net/Session.h"

namespace Game::Multiplayer {

class Transport {
public:
    virtual ~Transport() = default;

    virtual bool IsRemote(int peer) const = 0;
    // A session message (PeerMessage.h) from the local peer to a remote one; false when it cannot
    // go (no connection to that peer).
    virtual bool SendMessage(int to, const string& bytes) = 0;
    // A reply the host's library made for a remote peer (Library::Deliver).
    virtual void SendReply(int to, int id, const eEventData* data) = 0;
    // A line the host's library has for a remote peer's console (Library::Note).
    virtual void SendNote(int to, const string& text) = 0;
    // The host started its session: every remote member takes the seed and the options.
    virtual void Started(const string& options) = 0;
    // A user action the local peer issued, stamped with its sender: it joins the lock-step.
    virtual void Submit(uint32_t sender, string bytes) = 0;
    // The remote peer that hosts a session found through the transport, or -1.
    virtual int HostOf(const GUID& session) const = 0;
    // A browsing peer asks the remote hosts for their cards again.
    virtual void RefreshSessions() = 0;
    // The local peer has loaded and waits for the others; true when the transport took the wait.
    virtual bool Wait() = 0;
    // The player's name in sessions when the command line gave one (else the profile's).
    virtual string PlayerName() const = 0;
    // Multiplayer::Update's two halves: before the replies are delivered the transport takes in
    // what arrived; after, it answers how many ms the game may advance (< 0: the library decides
    // as without a transport).
    virtual void Receive() = 0;
    virtual int Gate(int ms) = 0;
};

// The installed transport, or null (loopback only). The library does not own it.
Transport* CurrentTransport();
void SetTransport(Transport* transport);
// True when a transport is installed and the peer is one of its remote peers.
bool IsRemotePeer(int peer);

}  // namespace Game::Multiplayer
