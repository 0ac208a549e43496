#pragma once
// Dealt like a vertical list, scrolled by a scroll bar "scroll_bar" right of
// the list whose position is the first visible position.
#include "GUI/StdControls/ControlsListOrientationStrategy.h"

namespace GUI {

class ScrollBar;

class ControlsListOrientationSystemScroll : public ControlsListOrientationStrategy {
public:
    explicit ControlsListOrientationSystemScroll(ScrollBar*& bar) : ControlsListOrientationStrategy(0), m_bar(bar) {}
    void CreateControls(ControlsList& list) override;
    void HideControls() override { ShowBar(false); }
    void ShowControls() override { ShowBar(true); }
    // The bar's range, steps and page from the list.
    void OnItemsChanged(ControlsList& list) override;
    void LayoutControls(ControlsList& list) override;
    void OnWheel(ControlsList& list, int delta) override;
    void ForgetControls() override { m_bar = nullptr; }

private:
    void ShowBar(bool visible);

    ScrollBar*& m_bar;
};

}  // namespace GUI
