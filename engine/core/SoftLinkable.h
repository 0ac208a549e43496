#pragma once
// The soft-linkable part of an object (entities, dialogs, game objects). It knows every soft link
// that points at it and empties them all when it goes, so their holders read null instead of a
// dangling pointer.
//
// The links are kept in one array (each link knows its slot), not chained through the links: an
// object held by many links empties them in one pass over contiguous memory, whose writes the
// processor overlaps, instead of a walk from link to link that waits for each in turn. Leaving
// is O(1) (the last link takes the slot). The order of the links is of no meaning.
#include <cstdint>
#include <vector>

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
    int LinkCount() const { return static_cast<int>(m_links.size()); }

private:
    friend class eSoftLinkBase;
    std::vector<eSoftLinkBase*> m_links;  // each link's m_slot is its index here
};

// The type-independent part of eSoftLink<T>.
class eSoftLinkBase {
protected:
    eSoftLinkBase() = default;
    ~eSoftLinkBase() { Unregister(); }
    // Copies register links of their own (eSoftLink); the registration is never copied.
    eSoftLinkBase(const eSoftLinkBase&) = delete;
    eSoftLinkBase& operator=(const eSoftLinkBase&) = delete;

    // Registers with the target (null: none) after unregistering from the old one.
    void Register(eSoftLinkable* target);
    // Leaves the target's list; the target pointer is kept.
    void Unregister() {
        if (m_registeredWith) m_registeredWith->RemoveLink(this);
    }
    bool Registered() const { return m_registeredWith != nullptr; }

public:
    // What leaving the target touches, asked for ahead of the leaving by a holder that lets go of
    // many links in a row (ReleaseAll in SoftLink.h), in three steps each needing the one before
    // in the cache: the target's list, then the two places of it that change, then the link that
    // moves into the freed place.
    void FetchTargetList() const {
        if (m_registeredWith) __builtin_prefetch(&m_registeredWith->m_links);
    }
    void FetchTargetPlaces() const {
        if (!m_registeredWith) return;
        eSoftLinkBase* const* places = m_registeredWith->m_links.data();
        __builtin_prefetch(places + m_slot, 1);
        __builtin_prefetch(places + m_registeredWith->m_links.size() - 1);
    }
    void FetchMovingLink() const {
        if (m_registeredWith) __builtin_prefetch(m_registeredWith->m_links.back(), 1);
    }

protected:
    eSoftLinkable* m_target = nullptr;

private:
    friend class eSoftLinkable;
    eSoftLinkable* m_registeredWith = nullptr;
    uint32_t m_slot = 0;
};
