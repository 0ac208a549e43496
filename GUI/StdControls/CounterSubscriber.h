#pragma once
// Connects one of a counter's buttons to the counter: a click runs one step (increment or
// decrement) of the counter. It listens to the counter's own input while it lives; the counter
// also subscribes it to the button, and takes it off the button before it goes.
#include "GUI/SystemLevel/Input/InputControlSubscriber.h"

namespace GUI {

class Counter;

class CounterSubscriber : public InputControlSubscriber {
public:
    using Callback = void (Counter::*)();

    CounterSubscriber(Counter* counter, Callback callback);
    ~CounterSubscriber() override;

    // Runs the step; taken (2).
    int OnMouseClick(const InputEvent& event) override;

private:
    Counter* m_counter;
    Callback m_callback;
};

}  // namespace GUI
