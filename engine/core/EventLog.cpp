/*
 * Keeps one switch and one list of sent events for the whole process, both made on first use.
 */
#include "engine/core/EventLog.h"

namespace {
struct eLogState {
    bool enabled = false;
    std::vector<eEventLog::eEntry> entries;
};
eLogState& State() {
    static eLogState state;
    return state;
}
}  // namespace

// Switching off keeps the entries gathered so far, and Clear leaves the switch as it is.
void eEventLog::Enable(bool on) { State().enabled = on; }
bool eEventLog::Enabled() { return State().enabled; }
const std::vector<eEventLog::eEntry>& eEventLog::Entries() { return State().entries; }

std::vector<int> eEventLog::Ids() {
    std::vector<int> ids;
    for (const eEntry& entry : State().entries) ids.push_back(entry.id);
    return ids;
}

void eEventLog::Clear() { State().entries.clear(); }
void eEventLog::Record(eEntry entry) { State().entries.push_back(std::move(entry)); }
