#pragma once
// What a state tree tells about the events it needs: every item passes the ids it reacts to, and
// the receiver (the state manager) subscribes to them with the engine.
namespace GameStates {

class EventSubscription {
public:
    virtual void Subscribe(int eventId) = 0;
    virtual ~EventSubscription() = default;
};

}  // namespace GameStates
