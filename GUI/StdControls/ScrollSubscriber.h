#pragma once
// The input of one part of a scroll bar: the increment button (part 0), the decrement button
// (1), the track (2) or the slider (3). It subscribes itself to the part's input while it lives.
#include "GUI/SystemLevel/Input/InputControlSubscriber.h"

namespace GUI {

class ScrollBar;
class VisualComponent;

class ScrollSubscriber : public InputControlSubscriber {
public:
    enum Part { INC_BUTTON = 0, DEC_BUTTON = 1, TRACK = 2, SLIDER = 3 };

    ScrollSubscriber(ScrollBar& bar, VisualComponent* part, int partNumber);
    ~ScrollSubscriber() override;

    // A press sets the bar's target: an end for the buttons, the pressed place for the track.
    int OnMouseDown(const InputEvent& event) override;
    // A button's click moves one step of "step_size" percent of "size".
    int OnMouseClick(const InputEvent& event) override;
    // Dragging the slider sets the position under the pointer.
    int OnDrag(const InputEvent& event) override;
    int OnMouseWheel(int amount) override;
    // Each stops the movement toward the target.
    int OnMouseUp(const InputEvent& event) override;
    void OnMouseExit(const InputEvent& event) override;
    void OnEndDrag(const InputEvent& event) override;

    VisualComponent* GetPart() const { return m_part; }

private:
    ScrollBar& m_bar;
    VisualComponent* m_part;
    int m_partNumber;
};

}  // namespace GUI
