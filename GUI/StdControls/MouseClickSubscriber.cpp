/*
 * Ties an input subscription to this object's lifetime through a raw owner pointer, so a non-null
 * owner must outlive it.
 */
#include "GUI/StdControls/MouseClickSubscriber.h"

#include "GUI/SystemLevel/BaseComponents/VisualComponent.h"

namespace GUI {

MouseClickSubscriber::MouseClickSubscriber(VisualComponent* owner, Callback callback)
    : m_owner(owner), m_callback(std::move(callback)) {
    if (m_owner) m_owner->AddInputSubscriber(this);
}

MouseClickSubscriber::~MouseClickSubscriber() {
    if (m_owner) m_owner->RemoveInputSubscriber(this);
}

// The base handler's result is dropped; 2 is returned even with an empty callback.
int MouseClickSubscriber::OnMouseClick(const InputEvent& event) {
    InputControlSubscriber::OnMouseClick(event);
    if (m_callback) m_callback(event);
    return 2;
}

}  // namespace GUI
