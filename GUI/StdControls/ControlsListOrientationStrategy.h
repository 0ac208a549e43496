#pragma once
// How a controls list shows its scroll controls and where they sit. Each list
// owns one strategy of each kind; the one named by "panel_orientation" is
// current.
namespace GUI {

class ControlsList;

class ControlsListOrientationStrategy {
public:
    explicit ControlsListOrientationStrategy(int horizontal) : m_horizontal(horizontal) {}
    virtual ~ControlsListOrientationStrategy() = default;
    virtual void Deactivate() { HideControls(); }
    virtual void Activate() { ShowControls(); }
    virtual void CreateControls(ControlsList& list) = 0;
    virtual void HideControls() = 0;
    virtual void ShowControls() = 0;
    virtual void OnItemsChanged(ControlsList& list) = 0;
    virtual void LayoutControls(ControlsList& list) = 0;
    virtual void OnWheel(ControlsList& list, int delta) = 0;
    virtual void ForgetControls() = 0;

    int IsHorizontal() const { return m_horizontal; }

private:
    int m_horizontal;
};

}  // namespace GUI
