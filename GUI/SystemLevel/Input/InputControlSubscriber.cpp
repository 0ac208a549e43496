/*
 * Hands each input call to the listed subscribers in the order they were added, and a subscriber
 * that keeps the base handler passes it on to its own list. The handlers differ only in the method
 * they call; ForEachSubscriber does the walking. The base handlers with a result return 0 whatever
 * the subscribers answered, so a class that wants to report input as taken must override them.
 * Subscriptions must not form a loop, as the base handlers would then call each other without end.
 */
#include "GUI/SystemLevel/Input/InputControlSubscriber.h"

#include <algorithm>

#include "StdLibrary/Std/Assert.h"

namespace GUI {

// Room for four, so that the first four additions need no reallocation.
InputControlSubscriber::InputControlSubscriber() { m_subscribers.reserve(4); }

bool InputControlSubscriber::AddInputSubscriber(InputControlSubscriber* input) {
    Assert(input);
    if (!input) return false;
    // With duplicates refused, a subscriber gets each call once from this list and a single
    // removal takes it out.
    if (std::find(m_subscribers.begin(), m_subscribers.end(), input) != m_subscribers.end()) return false;
    m_subscribers.push_back(input);
    return true;
}

bool InputControlSubscriber::RemoveInputSubscriber(InputControlSubscriber* input) {
    Assert(input);
    if (!input) return false;
    const auto found = std::find(m_subscribers.begin(), m_subscribers.end(), input);
    if (found == m_subscribers.end()) return false;
    // Erasing keeps the order of the rest and moves the later entries down one place.
    m_subscribers.erase(found);
    return true;
}

// By index, so that a subscriber may leave the list while it is being called.
template <class Call>
void InputControlSubscriber::ForEachSubscriber(Call call) {
    // The size is read anew on each turn, so a subscriber added during the call is reached by it
    // too, and growth of the vector does not upset the loop as it would an iterator.
    for (size_t i = 0; i < m_subscribers.size(); ++i) call(*m_subscribers[i]);
}

int InputControlSubscriber::OnKeyDown(const InputEvent& event) {
    ForEachSubscriber([&](InputControlSubscriber& s) { s.OnKeyDown(event); });
    return 0;
}

int InputControlSubscriber::OnKeyUp(const InputEvent& event) {
    ForEachSubscriber([&](InputControlSubscriber& s) { s.OnKeyUp(event); });
    return 0;
}

int InputControlSubscriber::OnMouseDown(const InputEvent& event) {
    ForEachSubscriber([&](InputControlSubscriber& s) { s.OnMouseDown(event); });
    return 0;
}

int InputControlSubscriber::OnMouseUp(const InputEvent& event) {
    ForEachSubscriber([&](InputControlSubscriber& s) { s.OnMouseUp(event); });
    return 0;
}

int InputControlSubscriber::OnMouseClick(const InputEvent& event) {
    ForEachSubscriber([&](InputControlSubscriber& s) { s.OnMouseClick(event); });
    return 0;
}

int InputControlSubscriber::OnMouseDoubleClick(const InputEvent& event) {
    ForEachSubscriber([&](InputControlSubscriber& s) { s.OnMouseDoubleClick(event); });
    return 0;
}

// Only the amount is passed on; subscribers get no event with position or modifiers.
int InputControlSubscriber::OnMouseWheel(int amount) {
    ForEachSubscriber([&](InputControlSubscriber& s) { s.OnMouseWheel(amount); });
    return 0;
}

int InputControlSubscriber::OnMouseMove(const InputEvent& event) {
    ForEachSubscriber([&](InputControlSubscriber& s) { s.OnMouseMove(event); });
    return 0;
}

int InputControlSubscriber::OnDrag(const InputEvent& event) {
    ForEachSubscriber([&](InputControlSubscriber& s) { s.OnDrag(event); });
    return 0;
}

void InputControlSubscriber::OnMouseEnter(const InputEvent& event) {
    ForEachSubscriber([&](InputControlSubscriber& s) { s.OnMouseEnter(event); });
}

void InputControlSubscriber::OnMouseExit(const InputEvent& event) {
    ForEachSubscriber([&](InputControlSubscriber& s) { s.OnMouseExit(event); });
}

// Nothing here pairs the drag calls or checks their order; they go on just as they arrive.
void InputControlSubscriber::OnBeginDrag(const InputEvent& event) {
    ForEachSubscriber([&](InputControlSubscriber& s) { s.OnBeginDrag(event); });
}

void InputControlSubscriber::OnEndDrag(const InputEvent& event) {
    ForEachSubscriber([&](InputControlSubscriber& s) { s.OnEndDrag(event); });
}

void InputControlSubscriber::OnDrop(const InputEvent& event) {
    ForEachSubscriber([&](InputControlSubscriber& s) { s.OnDrop(event); });
}

// No record is kept of which subscriber had the press, so all of them receive the release.
void InputControlSubscriber::OnMouseRelease(const InputEvent& event) {
    ForEachSubscriber([&](InputControlSubscriber& s) { s.OnMouseRelease(event); });
}

}  // namespace GUI
