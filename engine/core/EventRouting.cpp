#include "engine/core/EventRouting.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Eventable.h"

namespace xEventRouting {
namespace {
// Receivers of one id in subscription order. While a send of the id runs, unsubscribed receivers
// are only blanked, so that the running loop keeps its positions; the blanks go when the
// outermost send of the id ends.
struct eReceivers {
    std::vector<eEventable*> list;
    int sending = 0;
    bool blanks = false;
};

std::unordered_map<int, eReceivers>& Table() {
    // Element references survive rehashing. Never destroyed: receivers that are static objects
    // unsubscribe during the program's exit.
    static auto* table = new std::unordered_map<int, eReceivers>;
    return *table;
}
}  // namespace

void Subscribe(int id, eEventable* receiver) { Table()[id].list.push_back(receiver); }

void Unsubscribe(int id, eEventable* receiver) {
    auto found = Table().find(id);
    if (found == Table().end()) return;
    eReceivers& receivers = found->second;
    auto at = std::find(receivers.list.begin(), receivers.list.end(), receiver);
    if (at == receivers.list.end()) return;
    if (receivers.sending > 0) {
        *at = nullptr;
        receivers.blanks = true;
    } else {
        receivers.list.erase(at);
    }
}

void Deliver(const eEvent& event) {
    auto found = Table().find(event.Id());
    if (found == Table().end()) return;
    eReceivers& receivers = found->second;
    // Receivers that subscribe during this send are appended beyond `count`.
    const size_t count = receivers.list.size();
    ++receivers.sending;
    for (size_t i = 0; i < count; ++i) {
        eEventable* receiver = receivers.list[i];
        if (receiver) receiver->Router(event);
    }
    if (--receivers.sending == 0 && receivers.blanks) {
        receivers.list.erase(std::remove(receivers.list.begin(), receivers.list.end(), nullptr), receivers.list.end());
        receivers.blanks = false;
    }
}

int Count(int id) {
    auto found = Table().find(id);
    if (found == Table().end()) return 0;
    return static_cast<int>(std::count_if(found->second.list.begin(), found->second.list.end(),
                                          [](eEventable* r) { return r != nullptr; }));
}

}  // namespace xEventRouting
