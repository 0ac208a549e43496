#pragma once
// The interface library's slider for one value out of a short ordered list of integers, class
// "OptionsSlider": a track ("slider_area") that snaps the truck ("options_scroller") to the
// nearest option when clicked, decrement and increment buttons ("btn_dec", "btn_inc") that step
// through the options, and one marker ("dent0", ...) per inner option. The options are
// "left_value", the values of "option_values" strictly between the ends, and "right_value";
// the chosen one is "value". Options sit evenly along the track, or by value with
// "proportional_distribution"; "slider_hspace" keeps a margin at both ends.
//
// The slider's "active" shows the truck and enables the buttons; an inactive slider takes no
// clicks or drags.
#include <memory>
#include <vector>

#include "GUI/SystemLevel/BaseComponents/Panel.h"

namespace GUI {

class Button;
class DragSubscriber;
class MouseClickSubscriber;

class OptionsSlider : public Panel {
public:
    struct SliderPropertyIds {
        int leftValue, rightValue, value, optionValues, sliderHspace, truckVpos, dentVpos, textureDent,
            proportional, buttonWidth;
    };
    static const SliderPropertyIds& SliderIds();

    OptionsSlider();
    // The subscribers leave their parts before the parts go.
    ~OptionsSlider() override;

    void FillProperties() override;
    void FillChildren() override;
    // The panel's changes, then the ends, the options, the truck, the dents and the buttons.
    bool ApplyChanges() override;

    // The truck on the option nearest to x (relative to the slider), which becomes "value".
    void SnapToPosition(int x);
    // The truck at x, limited to the track, choosing nothing.
    void SetTruckPosition(int x);
    // The option before or after "value" (the ends stay).
    void SelectPreviousOption(const InputEvent& event);
    void SelectNextOption(const InputEvent& event);

    bool IsSliderActive() const { return GetBool(Ids().active); }
    const std::vector<int>& GetOptions() const { return m_options; }
    // The pixel coordinate of option `index`, relative to the slider.
    int OptionPosition(std::size_t index) const;
    const std::vector<BaseComponent*>& GetDents() const { return m_dents; }
    Button* GetTruck() const { return m_truck; }
    Panel* GetSliderArea() const { return m_sliderArea; }
    Button* GetDecButton() const { return m_decButton; }
    Button* GetIncButton() const { return m_incButton; }

private:
    void ClampValues();
    void RebuildOptions();
    void MakeDents(int count);
    void UpdateTruckFromValue();
    void LayoutDents();
    void LayoutButtons();
    // Where a value sits in proportional mode.
    int ValuePosition(int value) const;
    int TruckWidth() const;
    void StepOption(int direction);

    std::vector<int> m_options;
    Button* m_truck = nullptr;
    Panel* m_sliderArea = nullptr;
    Button* m_decButton = nullptr;
    Button* m_incButton = nullptr;
    std::vector<BaseComponent*> m_dents;
    std::unique_ptr<DragSubscriber> m_drag;
    std::unique_ptr<MouseClickSubscriber> m_areaClick;
    std::unique_ptr<MouseClickSubscriber> m_decClick;
    std::unique_ptr<MouseClickSubscriber> m_incClick;
};

}  // namespace GUI
