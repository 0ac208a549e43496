#pragma once
// The interface library's vertical scroll bar, class "ScrollBar": an integer position from 0 to
// "size", shown as a slider ("slider") on a track ("back_panel") between a decrement button at
// the top ("dec_button") and an increment button at the bottom ("inc_button"). Owners (the
// controls list, the scroll text) set "size" and the steps, set the position directly, pass
// their wheel input to the bar and listen to its position through a ScrollBarUser.
//
// Input on a part sets a target, and each application of changes moves one step toward it: a
// step is "step_size", or "step_size" percent of "size" when that is more. A click on a button
// then moves "step_size" percent of "size" more. The bar is laid out vertically whatever
// "orientation" says.
#include <array>
#include <memory>

#include "GUI/StdControls/ScrollBarUser.h"
#include "GUI/StdControls/ScrollSubscriber.h"
#include "GUI/SystemLevel/BaseComponents/VisualComponent.h"

namespace GUI {

class Button;
class Panel;

class ScrollBar : public VisualComponent {
public:
    struct ScrollBarPropertyIds {
        int size, stepSize, wheelSize, orientation, currentSliderPos;
    };
    static const ScrollBarPropertyIds& ScrollIds();

    ScrollBar() { m_className = "ScrollBar"; }
    // The subscribers leave their parts before the parts go.
    ~ScrollBar() override;

    void FillProperties() override;
    void FillChildren() override;
    // One step toward the target, the visual changes, then the parts' layout.
    bool ApplyChanges() override;
    // Sets a target 5 × "wheel_size" up for a positive delta, down otherwise.
    int OnMouseWheel(int amount) override;

    // Limited to 0 .. "size" and written to "current_slider_pos"; the parent is marked changed
    // and the listener told. With `targetOnly` only the target is set.
    void SetPosition(int position, bool targetOnly = false);
    int GetPosition() const { return m_position; }
    int GetTarget() const { return m_target; }
    void SetTarget(int target) { m_target = target; }
    // The previous listener, after it is told it is detached; the new one is told it is attached.
    GUIPrivate::ScrollBarUser* SetUser(GUIPrivate::ScrollBarUser* user);
    GUIPrivate::ScrollBarUser* GetUser() const { return m_user; }

    // What the parts' input maps pointer places with: pixels per position, and the track's
    // length less twice the slider's height.
    float GetUnitSize() const { return m_unitSize; }
    int GetClickBase() const { return m_clickBase; }
    int GetThumbTop() const { return m_thumbTop; }
    // The position of a pointer y over the track or the slider; false while the bar has no
    // positions to map to.
    bool PositionAt(int y, int& position) const;
    // The parent, with its descendants, is marked changed (nothing without a parent).
    void MarkParentChanged();
    void TellUser();

    Button* GetIncButton() const { return m_incButton; }
    Button* GetDecButton() const { return m_decButton; }
    Panel* GetTrack() const { return m_backPanel; }
    Panel* GetSlider() const { return m_slider; }

private:
    void MoveTowardTarget();
    void Layout();

    Button* m_incButton = nullptr;
    Button* m_decButton = nullptr;
    Panel* m_backPanel = nullptr;
    Panel* m_slider = nullptr;
    GUIPrivate::ScrollBarUser* m_user = nullptr;
    std::array<std::unique_ptr<ScrollSubscriber>, 4> m_subscribers;
    int m_position = 0;
    int m_thumbTop = 0;
    float m_unitSize = 0.0f;
    int m_clickBase = 0;
    int m_target = 0;
};

// Passes a wheel delta to the component's wheel handler (the controls list reaches its bar so).
int PassMouseWheel(VisualComponent* component, int delta);

}  // namespace GUI
