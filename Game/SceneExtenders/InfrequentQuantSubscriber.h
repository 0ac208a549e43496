#pragma once
// The base of everything the infrequent-update manager updates a few times a second instead of
// every frame (vision sensors, buildings' upgrade state, interface panels). A subscriber belongs
// to at most one section of the manager at a time; its destructor leaves the application's
// manager, so a destroyed object is never called again.
namespace Game {

class InfrequentQuantSubscriber {
public:
    InfrequentQuantSubscriber() = default;
    virtual ~InfrequentQuantSubscriber();
    // A copy is a new object: it starts unsubscribed.
    InfrequentQuantSubscriber(const InfrequentQuantSubscriber&) {}
    InfrequentQuantSubscriber& operator=(const InfrequentQuantSubscriber&) { return *this; }

    // Called each time the subscriber's section is due.
    virtual void OnInfrequentQuant() = 0;

    // True while the object is a member of a section (set and cleared by the manager).
    bool IsSubscribed() const { return m_subscribed; }

private:
    friend class InfrequentQuantManager;
    bool m_subscribed = false;
};

}  // namespace Game
