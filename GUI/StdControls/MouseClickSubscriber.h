#pragma once
// Calls back on every click of the component it listens to, and reports the click handled. It
// subscribes itself to the component's input while it lives.
//
//   GUI::MouseClickSubscriber next(button, [this](const GUI::InputEvent& e) { SelectNextOption(e); });
#include <functional>

#include "GUI/SystemLevel/Input/InputControlSubscriber.h"

namespace GUI {

class VisualComponent;

class MouseClickSubscriber : public InputControlSubscriber {
public:
    using Callback = std::function<void(const InputEvent&)>;

    MouseClickSubscriber(VisualComponent* owner, Callback callback);
    ~MouseClickSubscriber() override;

    int OnMouseClick(const InputEvent& event) override;

private:
    VisualComponent* m_owner;
    Callback m_callback;
};

}  // namespace GUI
