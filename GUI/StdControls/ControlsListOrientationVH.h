#pragma once
// The two scroll buttons of vertical and horizontal lists, which share the
// list's two slots.
#include "GUI/StdControls/ControlsListOrientationStrategy.h"

namespace GUI {

class Button;

class ControlsListOrientationVH : public ControlsListOrientationStrategy {
public:
    ControlsListOrientationVH(int horizontal, Button*& prev, Button*& next)
        : ControlsListOrientationStrategy(horizontal), m_prev(prev), m_next(next) {}
    // Makes "scroll_button_prev" and "scroll_button_next" unless both exist.
    void CreateControls(ControlsList& list) override;
    void HideControls() override { ShowButtons(false); }
    void ShowControls() override { ShowButtons(true); }
    void OnItemsChanged(ControlsList&) override {}
    // The buttons "buttons_border" outside the list's ends, centred across it.
    void LayoutControls(ControlsList& list) override;
    void OnWheel(ControlsList&, int) override {}
    void ForgetControls() override;

private:
    void ShowButtons(bool visible);

    Button*& m_prev;
    Button*& m_next;
};

}  // namespace GUI
