#pragma once
// The interface library's progress indicator, class "ProgressBar": "value" (0 to 100, written
// back into range) shown as a bar ("bar") of that share of the track ("width" less "bar_hspace"
// at both ends), growing from the left or, with "inversed_progress", from the right, optionally
// with the percentage over it ("progress_string", with "show_progress_string"). In
// "undefine_value_mode" a bar of that width sweeps from the left end to the right end and back
// once per "time_one_loop" hundredths of a second. A frame ("bar_frame") spans the width.
//
// The bar's colour is "bar_color" combined (bitwise and) with the panel's "color"; a text that
// is no colour counts as all bits set. Bar widths are computed in single precision, so 10 % of
// a 200-pixel track is 19 pixels.
#include <string>

#include "GUI/SystemLevel/BaseComponents/Panel.h"

namespace GUI {

class Label;

class ProgressBar : public Panel {
public:
    struct ProgressPropertyIds {
        int value, barHspace, barVspace, barColor, inversedProgress, showProgressString, undefineValueMode,
            timeOneLoop;
    };
    static const ProgressPropertyIds& ProgressIds();

    ProgressBar() { m_className = "ProgressBar"; }

    void ApplyDefaultProperties() override;
    void FillProperties() override;
    void FillEvents() override;
    void FillChildren() override;
    // Advances the sweep in undefined mode.
    bool Update(float seconds) override;
    bool ApplyChanges() override;

    // -1 .. 1; the bar's place in the sweep follows its magnitude.
    float GetPhase() const { return m_phase; }

private:
    void LayoutParts();
    void ClampValue();
    void UpdateBar();
    void UpdateColours();

    Panel* m_bar = nullptr;
    Panel* m_frame = nullptr;
    Label* m_label = nullptr;
    float m_phase = 0.0f;
    std::string m_appliedColor;
    std::string m_appliedBarColor;
};

}  // namespace GUI
