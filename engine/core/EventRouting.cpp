#include "engine/core/EventRouting.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Eventable.h"
#include "engine/core/PeerLocal.h"

namespace xEventRouting {
namespace {
// Receivers of one id in subscription order, which is ticket order. Unsubscribed receivers are
// only blanked: a running send keeps its positions, and the list is compacted when the outermost
// send of the id ends, or once blanks are the majority while none runs (so that a list losing
// many receivers between sends pays for it once, not once per receiver).
struct eEntry {
    eEventable* receiver;
    uint64_t ticket;
    int peer;  // the peer whose events it hears, or every peer (kEveryPeer)
};
constexpr int kEveryPeer = -1;
struct eReceivers {
    std::vector<eEntry> list;
    // The ticket of each receiver in the list, only looked up (never walked), so its order does
    // not matter.
    std::unordered_map<const eEventable*, uint64_t> tickets;
    int sending = 0;
    size_t blanks = 0;
};

std::unordered_map<int, eReceivers>& Table() {
    // Element references survive rehashing. Never destroyed: receivers that are static objects
    // unsubscribe during the program's exit.
    static auto* table = new std::unordered_map<int, eReceivers>;
    return *table;
}

uint64_t g_lastTicket = 0;

void Compact(eReceivers& receivers) {
    std::erase_if(receivers.list, [](const eEntry& entry) { return entry.receiver == nullptr; });
    receivers.blanks = 0;
}
}  // namespace

void Subscribe(int id, eEventable* receiver) {
    eReceivers& receivers = Table()[id];
    // Tickets rise with every subscription, so the list stays in ticket order and a receiver is
    // found again by a binary search instead of a walk through every receiver of the id.
    const uint64_t ticket = ++g_lastTicket;
    if (!receivers.tickets.try_emplace(receiver, ticket).second) return;
    receivers.list.push_back({receiver, ticket, xCore::SubscriptionsPerPeer() ? xCore::CurrentPeer() : kEveryPeer});
}

void Unsubscribe(int id, eEventable* receiver) {
    auto found = Table().find(id);
    if (found == Table().end()) return;
    eReceivers& receivers = found->second;
    auto held = receivers.tickets.find(receiver);
    if (held == receivers.tickets.end()) return;
    const uint64_t ticket = held->second;
    receivers.tickets.erase(held);
    auto at = std::lower_bound(receivers.list.begin(), receivers.list.end(), ticket,
                               [](const eEntry& entry, uint64_t wanted) { return entry.ticket < wanted; });
    if (at == receivers.list.end() || at->ticket != ticket) return;
    at->receiver = nullptr;
    ++receivers.blanks;
    if (receivers.sending == 0 && receivers.blanks * 2 > receivers.list.size()) Compact(receivers);
}

void Deliver(const eEvent& event) {
    auto found = Table().find(event.Id());
    if (found == Table().end()) return;
    eReceivers& receivers = found->second;
    // Receivers that subscribe during this send are appended beyond `count`.
    const size_t count = receivers.list.size();
    const bool separate = xCore::SeparatePeer();
    ++receivers.sending;
    for (size_t i = 0; i < count; ++i) {
        const eEntry& entry = receivers.list[i];
        eEventable* receiver = entry.receiver;
        const bool hears = entry.peer == kEveryPeer ? !separate : entry.peer == xCore::CurrentPeer();
        if (receiver && hears) receiver->Router(event);
    }
    if (--receivers.sending == 0 && receivers.blanks > 0) Compact(receivers);
}

int Count(int id) {
    auto found = Table().find(id);
    if (found == Table().end()) return 0;
    return static_cast<int>(found->second.list.size() - found->second.blanks);
}

}  // namespace xEventRouting
