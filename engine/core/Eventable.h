#pragma once
// Receiver of events. SetHandler(id, true) subscribes, SetHandler(id, false) unsubscribes and the
// destructor unsubscribes from every id. Delivery calls Router, whose default calls HandleEvent.
//
// Rules while a send runs (all on the main thread):
// - receivers of one id are called in the order they subscribed;
// - a receiver subscribed during a send is not called for that send;
// - a receiver unsubscribed or destroyed during a send is not called afterwards;
// - subscribing twice to an id is the same as once; unsubscribing an id not subscribed is harmless;
// - sends may nest (a handler may send, also the event being delivered);
// - while the lock-step harness runs several peers in the process, a receiver subscribed then hears
//   only the events sent while its peer is current (xCore::SeveralPeers).
#include <vector>

class eEvent;

class eEventable {
public:
    eEventable() = default;
    // A copy is a new receiver: it starts with no subscription.
    eEventable(const eEventable&) {}
    eEventable& operator=(const eEventable&) { return *this; }
    virtual ~eEventable();

    void SetHandler(int id, bool subscribe);
    bool HasHandler(int id) const;
    // Unsubscribes from every id.
    void DropHandlers();

    virtual void HandleEvent(const eEvent& event);
    virtual void Router(const eEvent& event);

private:
    std::vector<int> m_ids;
};
