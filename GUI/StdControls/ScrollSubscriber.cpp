/*
 * Turns the input events of one bar part into changes of the bar's target or position. A press
 * sets a target that the bar's ApplyChanges steps toward, a button's click and a slider's drag set
 * the position at once, and the release, exit and end-of-drag events make the target equal to the
 * position. Each handler runs the base class's handler first.
 */
#include "GUI/StdControls/ScrollSubscriber.h"

#include "GUI/StdControls/ScrollBar.h"
#include "GUI/SystemLevel/BaseComponents/VisualComponent.h"

namespace GUI {

// The part holds a pointer to this object until the destructor removes it, so the part must
// outlive the subscriber.
ScrollSubscriber::ScrollSubscriber(ScrollBar& bar, VisualComponent* part, int partNumber)
    : m_bar(bar), m_part(part), m_partNumber(partNumber) {
    if (m_part) m_part->AddInputSubscriber(this);
}

ScrollSubscriber::~ScrollSubscriber() {
    if (m_part) m_part->RemoveInputSubscriber(this);
}

int ScrollSubscriber::OnMouseDown(const InputEvent& event) {
    InputControlSubscriber::OnMouseDown(event);
    m_bar.SetChanged(true, false);
    switch (m_partNumber) {
        case INC_BUTTON: m_bar.SetTarget(m_bar.GetPropertyValue<int>(ScrollBar::ScrollIds().size)); break;
        case DEC_BUTTON: m_bar.SetTarget(0); break;
        // Where the place cannot be mapped, the old target stays. A press on the slider changes no
        // target.
        case TRACK: {
            int position = 0;
            if (m_bar.PositionAt(event.y, position)) m_bar.SetTarget(position);
            break;
        }
        default: break;
    }
    return 2;
}

int ScrollSubscriber::OnMouseClick(const InputEvent& event) {
    InputControlSubscriber::OnMouseClick(event);
    m_bar.SetChanged(true, false);
    const ScrollBar::ScrollBarPropertyIds& ids = ScrollBar::ScrollIds();
    // Integer percent: "step_size" 5 of "size" 300 moves 15 positions, of "size" 10 none.
    const int step = m_bar.GetPropertyValue<int>(ids.stepSize) * m_bar.GetPropertyValue<int>(ids.size) / 100;
    if (m_partNumber == INC_BUTTON) m_bar.SetPosition(m_bar.GetPosition() + step);
    if (m_partNumber == DEC_BUTTON) m_bar.SetPosition(m_bar.GetPosition() - step);
    return 2;
}

int ScrollSubscriber::OnDrag(const InputEvent& event) {
    InputControlSubscriber::OnDrag(event);
    int position = 0;
    if (m_partNumber == SLIDER && m_bar.PositionAt(event.y, position)) {
        m_bar.SetPosition(position);
        m_bar.SetTarget(position);
    }
    return 2;
}

int ScrollSubscriber::OnMouseWheel(int amount) {
    InputControlSubscriber::OnMouseWheel(amount);
    m_bar.SetChanged(true, false);
    m_bar.OnMouseWheel(amount);
    m_bar.MarkParentChanged();
    // The bar's wheel handler sets only a target, so the listener is told here while the position
    // is still the old one.
    m_bar.TellUser();
    return 2;
}

int ScrollSubscriber::OnMouseUp(const InputEvent& event) {
    InputControlSubscriber::OnMouseUp(event);
    m_bar.SetTarget(m_bar.GetPosition());
    return 2;
}

void ScrollSubscriber::OnMouseExit(const InputEvent& event) {
    InputControlSubscriber::OnMouseExit(event);
    m_bar.SetTarget(m_bar.GetPosition());
}

void ScrollSubscriber::OnEndDrag(const InputEvent& event) {
    InputControlSubscriber::OnEndDrag(event);
    m_bar.SetTarget(m_bar.GetPosition());
}

}  // namespace GUI
