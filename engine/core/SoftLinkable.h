#pragma once
// The soft-linkable part of an object (entities, dialogs, game objects). It knows every soft link
// that points at it and empties them all when it goes, so their holders read null instead of a
// dangling pointer.
class eSoftLinkBase;

class eSoftLinkable {
public:
    eSoftLinkable() = default;
    // A copy is another object: no link points at it yet.
    eSoftLinkable(const eSoftLinkable&) {}
    eSoftLinkable& operator=(const eSoftLinkable&) { return *this; }
    virtual ~eSoftLinkable();

    void AddLink(eSoftLinkBase* link);
    void RemoveLink(eSoftLinkBase* link);
    // Empties every link to this object now (an object deleted before it is freed).
    void ClearLinks();
    // Number of links registered with this object.
    int LinkCount() const;

private:
    eSoftLinkBase* m_links = nullptr;  // head of the links' intrusive list
};

// The type-independent part of eSoftLink<T>.
class eSoftLinkBase {
protected:
    eSoftLinkBase() = default;
    ~eSoftLinkBase() { Unregister(); }
    // Copies register links of their own (eSoftLink); the list pointers are never copied.
    eSoftLinkBase(const eSoftLinkBase&) = delete;
    eSoftLinkBase& operator=(const eSoftLinkBase&) = delete;

    // Registers with the target (null: none) after unregistering from the old one.
    void Register(eSoftLinkable* target);
    // Leaves the target's list; the target pointer is kept.
    void Unregister();
    bool Registered() const { return m_registeredWith != nullptr; }

    eSoftLinkable* m_target = nullptr;

private:
    friend class eSoftLinkable;
    eSoftLinkable* m_registeredWith = nullptr;
    eSoftLinkBase* m_prev = nullptr;
    eSoftLinkBase* m_next = nullptr;
};
