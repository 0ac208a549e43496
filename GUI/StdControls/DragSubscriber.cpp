/*
 * Passes pointer positions from the dragged part to the slider, measured from the slider's left
 * edge: a pointer at 340 over a slider at 300 gives 40. A drag over an inactive slider returns 0
 * and is not taken.
 */
#include "GUI/StdControls/DragSubscriber.h"

#include "GUI/StdControls/OptionsSlider.h"

namespace GUI {

DragSubscriber::DragSubscriber(OptionsSlider& slider, VisualComponent* part) : m_slider(slider), m_part(part) {
    if (m_part) m_part->AddInputSubscriber(this);
}

DragSubscriber::~DragSubscriber() {
    if (m_part) m_part->RemoveInputSubscriber(this);
}

int DragSubscriber::OnDrag(const InputEvent& event) {
    InputControlSubscriber::OnDrag(event);
    if (!m_slider.IsSliderActive()) return 0;
    m_slider.SetTruckPosition(event.x - m_slider.GetAbsolutePosition().x);
    return 2;
}

void DragSubscriber::OnEndDrag(const InputEvent& event) {
    InputControlSubscriber::OnEndDrag(event);
    if (m_slider.IsSliderActive()) m_slider.SnapToPosition(event.x - m_slider.GetAbsolutePosition().x);
}

}  // namespace GUI
