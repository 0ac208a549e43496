/*
 * Passes each pointer hook to the listeners in turn; as a listener's inherited hook does the same,
 * one call runs down the chain until an override ends it. The list holds no null and no duplicate,
 * so entries are used unchecked.
 */
#include "GUI/SystemLevel/Windows/IWindowAction.h"

#include <algorithm>

namespace GUI {

// By index, so that a listener may leave the list while it is told.
template <class Call>
void IWindowAction::Tell(Call call) {
    // The size is read again on each pass, so a listener added during the call is told in the same
    // round.
    for (size_t i = 0; i < m_listeners.size(); ++i) call(*m_listeners[i]);
}

void IWindowAction::OnMouseEnter(VisualComponent* component) {
    Tell([&](IWindowAction& listener) { listener.OnMouseEnter(component); });
}

void IWindowAction::OnMouseExit(VisualComponent* component) {
    Tell([&](IWindowAction& listener) { listener.OnMouseExit(component); });
}

void IWindowAction::OnClick(VisualComponent* component) {
    Tell([&](IWindowAction& listener) { listener.OnClick(component); });
}

void IWindowAction::OnDoubleClick(VisualComponent* component) {
    Tell([&](IWindowAction& listener) { listener.OnDoubleClick(component); });
}

bool IWindowAction::AddListener(IWindowAction* listener) {
    if (!listener || std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end()) return false;
    m_listeners.push_back(listener);
    return true;
}

bool IWindowAction::RemoveListener(IWindowAction* listener) {
    const auto found = std::find(m_listeners.begin(), m_listeners.end(), listener);
    if (found == m_listeners.end()) return false;
    // One erase is enough, and the others keep their order.
    m_listeners.erase(found);
    return true;
}

}  // namespace GUI
