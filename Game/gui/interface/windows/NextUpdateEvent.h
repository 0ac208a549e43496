#pragma once
// Work that the main game window does some periodic updates later: each event counts down once
// per update and runs when its count falls below zero, so an event queued with the count 1 runs
// on the second update after it was queued.
//
//   list.Add(std::make_unique<DoSelectFlagDelayedEvent>(flag));
//   list.Tick();   // in each periodic update
#include <memory>
#include <vector>

namespace Game {

class NextUpdateEvent {
public:
    virtual ~NextUpdateEvent() = default;
    virtual void Action() = 0;

    int countdown = 1;
};

}  // namespace Game

namespace Game::Ui {

class DeferredReleaseList {
public:
    DeferredReleaseList() { m_events.reserve(8); }

    void Add(std::unique_ptr<NextUpdateEvent> event) { m_events.push_back(std::move(event)); }
    // One count down for every event; those below zero run and go, the others keep their order.
    void Tick();
    // The count down of one event; true when it ran (the caller drops it).
    static bool TickOne(NextUpdateEvent& event);
    void Clear() { m_events.clear(); }
    size_t Size() const { return m_events.size(); }

private:
    std::vector<std::unique_ptr<NextUpdateEvent>> m_events;
};

}  // namespace Game::Ui
