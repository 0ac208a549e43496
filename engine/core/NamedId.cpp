/*
 * Keeps two maps in step, text to number and number to text, so that lookups work either way;
 * Register fills both together.
 */
#include "engine/core/NamedId.h"

#include <map>
#include <unordered_map>

namespace {
struct eTable {
    std::unordered_map<string, int32_t> byText;
    std::map<int32_t, string> byId;
    int32_t next = 0;
};
eTable& Table() {
    // Never deleted, so names stay readable while other statics are destroyed at exit.
    static auto* table = new eTable;
    return *table;
}
}  // namespace

int32_t eNamedIdBase::Register(std::string_view text, int32_t id) {
    eTable& t = Table();
    const string key(text);
    auto found = t.byText.find(key);
    if (found != t.byText.end()) return found->second;
    // A negative or taken id falls back to the first free number from `next`: with 0 and 1 taken,
    // the text gets 2.
    if (id < 0 || t.byId.count(id)) {
        while (t.byId.count(t.next)) ++t.next;
        id = t.next;
    }
    t.byText.emplace(key, id);
    t.byId.emplace(id, key);
    return id;
}

int32_t eNamedIdBase::Find(std::string_view text) {
    auto& byText = Table().byText;
    auto found = byText.find(string(text));
    return found == byText.end() ? INVALID : found->second;
}

const string& eNamedIdBase::Name(int32_t id) {
    static const string empty;
    auto& byId = Table().byId;
    auto found = byId.find(id);
    return found == byId.end() ? empty : found->second;
}

void eNamedIdBase::ResetForTests() { Table() = eTable(); }
