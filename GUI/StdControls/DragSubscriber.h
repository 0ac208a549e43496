#pragma once
// Moves an options slider's truck with the pointer while it is dragged, and snaps it to the
// nearest option where the drag ends; nothing while the slider is inactive. It subscribes itself
// to the dragged part's input while it lives.
#include "GUI/SystemLevel/Input/InputControlSubscriber.h"

namespace GUI {

class OptionsSlider;
class VisualComponent;

class DragSubscriber : public InputControlSubscriber {
public:
    DragSubscriber(OptionsSlider& slider, VisualComponent* part);
    ~DragSubscriber() override;

    int OnDrag(const InputEvent& event) override;
    void OnEndDrag(const InputEvent& event) override;

private:
    OptionsSlider& m_slider;
    VisualComponent* m_part;
};

}  // namespace GUI
