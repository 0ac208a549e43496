#pragma once
// The written user actions waiting for the next Update, and their execution on every peer.
// Library side of engine/net.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/String.h"

namespace Game {
class UserAction;
}

namespace Game::Multiplayer::ActionQueue {

// One step's bound, the same wherever actions are queued and wherever a saved game's queued
// actions are read, so the game never writes a queue its reader refuses: the actions one flush
// executes (play, the bots and the console issue a few a step), and the creatures their crowds
// may spawn in it (one console crowd at its largest).
inline constexpr std::size_t MAX_ACTIONS = 1024;
inline constexpr long MAX_SPAWNS = 1000;

// What a step's queue holds so far, against the bound.
struct eStepLoad {
    std::size_t actions = 0;
    long spawns = 0;
};
// Why one more action spawning that many creatures does not fit the step; empty when it fits,
// and then it is counted in.
string Admit(eStepLoad& load, int spawns);

// One action waiting: the client that sent it, as the transport knows it, and its written form.
struct ePending {
    uint32_t sender = 0;
    string bytes;
};

// The bytes of one action and the client that sent it, as the transport knows it. An action past
// the step's bound (Admit) is refused with its reason reported, and false is answered; bytes that
// rebuild into no action are queued (the flush reports and drops them on every peer).
bool Push(uint32_t sender, string bytes);
// The same for bytes just written from `written`, whose creatures are counted from it.
bool Push(const UserAction& written, uint32_t sender, string bytes);
// The actions waiting for the next flush, in queue order (a saved game keeps them).
std::vector<ePending> Pending();
// Why the written form rebuilds into no action (unknown name, fields that do not read back), as
// Flush would find it; empty when it rebuilds.
string Unreadable(const string& bytes);
// The action the written form rebuilds into, as Flush rebuilds it; null with the reason when none.
std::unique_ptr<UserAction> Rebuild(const string& bytes, string& why);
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
