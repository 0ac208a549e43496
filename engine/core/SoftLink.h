#pragma once
// A pointer that reads null once its target is gone. While it holds a target it is registered
// with the target's eSoftLinkable part; a copy registers a link of its own, so links can live in
// std::vector and std::list (copy, insert, resize, erase).
//
//     eSoftLink<xEntity::eEntity> seller(building);
//     ...
//     if (xEntity::eEntity* b = seller.Get()) ...   // null once the building is gone
#include "engine/core/SoftLinkable.h"

template <typename T>
class eSoftLink : public eSoftLinkBase {
public:
    eSoftLink() = default;
    eSoftLink(T* target) { Set(target); }  // NOLINT(google-explicit-constructor)
    eSoftLink(const eSoftLink& other) : eSoftLinkBase() { Set(other.Get()); }
    eSoftLink& operator=(const eSoftLink& other) {
        if (this != &other) Set(other.Get());
        return *this;
    }
    eSoftLink& operator=(T* target) {
        Set(target);
        return *this;
    }
    ~eSoftLink() = default;

    // Targets the object (the link must be empty or released) and registers with it.
    void Link(T* target) { Register(AsLinkable(target)); }
    // Leaves the target and empties the link.
    void Unlink() {
        Unregister();
        m_target = nullptr;
    }
    // Re-targets; null leaves the link empty.
    void Set(T* target) {
        if (target == Get() && (Registered() || !target)) return;
        Register(AsLinkable(target));
    }
    // Gives the target and leaves its list; the pointer stays as it was, but it is no longer
    // emptied when the target goes.
    T* Release() {
        T* target = Get();
        Unregister();
        return target;
    }

    T* Get() const { return static_cast<T*>(m_target); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return m_target != nullptr; }
    // Comparisons with pointers, null and other links go through this conversion.
    operator T*() const { return Get(); }  // NOLINT(google-explicit-constructor)

private:
    static eSoftLinkable* AsLinkable(T* target) { return target; }
};

// Lets go of every link of the list as Release would, one after the other, for a holder that
// drops many links at once (a unit's sight when the unit goes). Leaving a target touches its list
// and another holder's link, all far apart in memory: fetching those a few links ahead lets the
// waits for the next links overlap instead of coming one after another.
template <typename T>
void ReleaseAll(std::vector<eSoftLink<T>>& links) {
    constexpr std::size_t LIST_AHEAD = 12, PLACES_AHEAD = 8, MOVING_AHEAD = 4;
    const std::size_t count = links.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + LIST_AHEAD < count) links[i + LIST_AHEAD].FetchTargetList();
        if (i + PLACES_AHEAD < count) links[i + PLACES_AHEAD].FetchTargetPlaces();
        if (i + MOVING_AHEAD < count) links[i + MOVING_AHEAD].FetchMovingLink();
        links[i].Release();
    }
}
