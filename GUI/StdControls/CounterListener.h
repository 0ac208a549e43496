#pragma once
// Told when a counter shows another value. Game windows implement it and attach themselves with
// GUI::Counter::SetListener; the counter does not own its listener.
#include <string>

namespace GUI {

class Counter;

class CounterListener {
public:
    virtual ~CounterListener() = default;
    virtual void OnCounterChanged(const std::string& value, Counter* counter) = 0;
};

}  // namespace GUI
