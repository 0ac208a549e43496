#pragma once
// The written user actions waiting for the next Update, and their execution on every peer.
// Library side of engine/net.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/String.h"

namespace Game::Multiplayer::ActionQueue {

// One action waiting: the client that sent it, as the transport knows it, and its written form.
struct ePending {
    uint32_t sender = 0;
    string bytes;
};

// The bytes of one action and the client that sent it, as the transport knows it.
void Push(uint32_t sender, string bytes);
// The actions waiting for the next flush, in queue order (a saved game keeps them).
std::vector<ePending> Pending();
// Why the written form rebuilds into no action (unknown name, fields that do not read back), as
// Flush would find it; empty when it rebuilds.
string Unreadable(const string& bytes);
// Executes every action queued before the call on each peer in turn (peer 0 first), in queue
// order, then makes the local peer current again. Actions applied meanwhile wait for the next
// flush. Each action is stamped with its sender before it executes (UserAction::Sender). An action that cannot be rebuilt (unknown name, fields that do not read back) is reported
// once and dropped on every peer; an exception of Execute is reported and the next action runs.
void Flush();
// True while Flush executes actions.
bool Executing();
// Work that must wait until every peer has executed the batch (a peer leaving its session: the
// others have not heard of it while they execute the same step); runs right away outside a batch.
// Each piece runs with its peer current, in the order given.
void AfterBatch(int peer, std::function<void()> work);
void Clear();
std::size_t Size();

}  // namespace Game::Multiplayer::ActionQueue
