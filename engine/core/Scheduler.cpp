/*
 * Keeps one process-wide list of objects and calls OnSchedule on them in each pass. Objects enter
 * and leave through eSchedulable::Schedule, whose flag keeps one object from being listed twice.
 * Removal during a pass leaves a null slot, and the end of the pass closes the gaps.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <vector>

#include "engine/core/Schedulable.h"

namespace {
// The scheduled objects outlive the module (an object may be scheduled before the application
// makes its modules), so the list is the process's, not the module's.
struct eScheduled {
    std::vector<eSchedulable*> items;
    int running = 0;
    bool blanks = false;
};

eScheduled& Scheduled() {
    static auto* scheduled = new eScheduled;
    return *scheduled;
}
}  // namespace

void eScheduler::CheckUp(float elapsed) {
    eScheduled& s = Scheduled();
    // Add may grow the vector and move its storage while OnSchedule runs, so the loop keeps an
    // index and a fixed count, not iterators.
    const size_t count = s.items.size();
    ++s.running;
    for (size_t i = 0; i < count; ++i) {
        if (eSchedulable* item = s.items[i]) item->OnSchedule(elapsed);
    }
    // If OnSchedule calls CheckUp again, only the outermost call compacts; an inner erase would
    // shift items under the outer index.
    if (--s.running == 0 && s.blanks) {
        s.items.erase(std::remove(s.items.begin(), s.items.end(), nullptr), s.items.end());
        s.blanks = false;
    }
}

eScheduler* eScheduler::Get() { return GM_Get<eScheduler>(ID); }

void eScheduler::Declare() {
    eGlobalModule::Declare(GROUP, ID, []() -> std::unique_ptr<eGlobalModule> { return std::make_unique<eScheduler>(); });
}

void eScheduler::Add(eSchedulable* item) { Scheduled().items.push_back(item); }

void eScheduler::Remove(eSchedulable* item) {
    eScheduled& s = Scheduled();
    auto at = std::find(s.items.begin(), s.items.end(), item);
    if (at == s.items.end()) return;
    if (s.running > 0) {
        *at = nullptr;
        s.blanks = true;
    } else {
        s.items.erase(at);
    }
}

eSchedulable::~eSchedulable() { Schedule(false); }

void eSchedulable::Schedule(bool on) {
    if (on == m_scheduled) return;
    m_scheduled = on;
    if (on) {
        eScheduler::Add(this);
    } else {
        eScheduler::Remove(this);
    }
}
