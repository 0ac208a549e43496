#pragma once
// A receiver of pointer and keyboard input that passes every call on to its own subscribers.
// Handlers that return int answer 2 for input they took and 0 otherwise.
//
// The subscriber lists hold plain pointers and own nothing: a subscriber must leave every list it
// is in before it is destroyed.
#include <vector>

#include "GUI/SystemLevel/Input/InputEvent.h"

namespace GUI {

class InputControlSubscriber {
public:
    InputControlSubscriber();
    virtual ~InputControlSubscriber() = default;
    InputControlSubscriber(const InputControlSubscriber&) = delete;
    InputControlSubscriber& operator=(const InputControlSubscriber&) = delete;

    // False when the subscriber is already listed; null is an assertion.
    bool AddInputSubscriber(InputControlSubscriber* input);
    // Removes the first entry of the subscriber; false when it was not listed.
    bool RemoveInputSubscriber(InputControlSubscriber* input);
    const std::vector<InputControlSubscriber*>& GetInputSubscribers() const { return m_subscribers; }

    // The base forms pass the call on to every subscriber in order and ignore their results.
    virtual int OnKeyDown(const InputEvent& event);
    virtual int OnKeyUp(const InputEvent& event);
    virtual int OnMouseDown(const InputEvent& event);
    virtual int OnMouseUp(const InputEvent& event);
    virtual int OnMouseClick(const InputEvent& event);
    virtual int OnMouseDoubleClick(const InputEvent& event);
    virtual int OnMouseWheel(int amount);
    virtual int OnMouseMove(const InputEvent& event);
    virtual int OnDrag(const InputEvent& event);
    virtual void OnMouseEnter(const InputEvent& event);
    virtual void OnMouseExit(const InputEvent& event);
    virtual void OnBeginDrag(const InputEvent& event);
    virtual void OnEndDrag(const InputEvent& event);
    virtual void OnDrop(const InputEvent& event);
    // A button pressed on the component was released, wherever the pointer is now.
    virtual void OnMouseRelease(const InputEvent& event);

private:
    template <class Call>
    void ForEachSubscriber(Call call);

    std::vector<InputControlSubscriber*> m_subscribers;
};

}  // namespace GUI
