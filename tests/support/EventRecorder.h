#pragma once
// Records the ids of the events it is subscribed to, in the order they arrive, for as long as it
// lives.
//
//     TestSupport::EventRecorder events{7000281, 7000282};
//     ...
//     EXPECT_EQ(events.received, (std::vector<int>{7000281, 7000282}));
#include <initializer_list>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Eventable.h"

namespace TestSupport {

class EventRecorder : public eEventable {
public:
    explicit EventRecorder(std::initializer_list<int> ids) : m_ids(ids) {
        for (int id : m_ids) SetHandler(id, true);
    }
    ~EventRecorder() override {
        for (int id : m_ids) SetHandler(id, false);
    }
    void HandleEvent(const eEvent& event) override { received.push_back(event.Id()); }

    std::vector<int> received;

private:
    std::vector<int> m_ids;
};

}  // namespace TestSupport
