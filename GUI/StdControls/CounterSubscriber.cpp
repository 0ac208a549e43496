/*
 * Joins a counter's own input for as long as the object lives and turns each click into one call
 * of the stored member function.
 */
#include "GUI/StdControls/CounterSubscriber.h"

#include "GUI/StdControls/Counter.h"

namespace GUI {

CounterSubscriber::CounterSubscriber(Counter* counter, Callback callback) : m_counter(counter), m_callback(callback) {
    if (m_counter) m_counter->AddInputSubscriber(this);
}

CounterSubscriber::~CounterSubscriber() {
    if (m_counter) m_counter->RemoveInputSubscriber(this);
}

int CounterSubscriber::OnMouseClick(const InputEvent&) {
    if (m_counter && m_callback) (m_counter->*m_callback)();
    return 2;
}

}  // namespace GUI
