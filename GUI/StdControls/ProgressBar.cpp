/*
 * Draws a value as the width and place of a child panel with an optional percentage label.
 * ApplyChanges clamps the value, then lays out the bar and passes on the colours; Update moves
 * m_phase in undefined mode and lays out the bar again, so both meet in UpdateBar. UpdateBar and
 * UpdateColours use the three children without testing them, so callers must check the pointers
 * first.
 */
#include "GUI/StdControls/ProgressBar.h"

#include <algorithm>
#include <cmath>

#include "GUI/GUIUtils/ColorTable.h"
#include "GUI/StdControls/Label.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "StdLibrary/Std/NumberText.h"

namespace GUI {
namespace {

// A colour text that is no colour leaves the other colour of the pair as it is.
int BarColourPart(const std::string& text) {
    const int colour = Dwcolors::LookUpColor(text);
    // -1 has every bit set, so the bitwise and in UpdateColours returns the other colour
    // unchanged.
    return colour == Dwcolors::NOT_A_COLOR ? -1 : colour;
}

}  // namespace

const ProgressBar::ProgressPropertyIds& ProgressBar::ProgressIds() {
    // The order must match the fields of ProgressPropertyIds, which are all int and would accept a
    // swap silently.
    static const ProgressPropertyIds ids{
        GetPropertyId("value"),
        GetPropertyId("bar_hspace"),
        GetPropertyId("bar_vspace"),
        GetPropertyId("bar_color"),
        GetPropertyId("inversed_progress"),
        GetPropertyId("show_progress_string"),
        GetPropertyId("undefine_value_mode"),
        GetPropertyId("time_one_loop"),
    };
    return ids;
}

void ProgressBar::FillProperties() {
    Panel::FillProperties();
    AddProperty("value", 0);
    AddProperty("bar_hspace", 0);
    AddProperty("bar_vspace", 0);
    AddProperty("bar_color", "WHITE");
    AddProperty("inversed_progress", false);
    AddProperty("show_progress_string", false);
    AddProperty("undefine_value_mode", false);
    AddProperty("time_one_loop", 2000);
    (void)ProgressIds();
}

void ProgressBar::FillEvents() { Panel::FillEvents(); }

void ProgressBar::FillChildren() {
    Panel::FillChildren();
    m_bar = dynamic_cast<Panel*>(CreateChild("Panel", "bar", true));
    m_frame = dynamic_cast<Panel*>(CreateChild("Panel", "bar_frame", true));
    m_label = dynamic_cast<Label*>(CreateChild("Label", "progress_string", true));
    AddLinkedPropertyChecked("texture_bar", "bar", "texture");
    AddLinkedPropertyChecked("font_bar", "progress_string", "font");
    AddLinkedPropertyChecked("color_font_bar", "progress_string", "font_color");
    AddLinkedPropertyChecked("value_text_dy", "progress_string", "text_dy");
    AddLinkedPropertyChecked("texture_frame", "bar_frame", "texture");
    // The new children have not been given colours yet; forgetting the applied texts makes
    // UpdateColours write them even if the properties did not change.
    m_appliedColor.clear();
    m_appliedBarColor.clear();
    LayoutParts();
    SetChanged(true, true);
}

void ProgressBar::ApplyDefaultProperties() {
    Panel::ApplyDefaultProperties();
    // The children's defaults may undo what LayoutParts set, so it runs again at the end.
    for (BaseComponent* child : GetChildren()) child->ApplyDefaultProperties();
    SetPropertyValueById(ProgressIds().barColor, PropertyValue("WHITE"));
    SetPropertyValueById(PanelIds().adjustBounds, PropertyValue(false));
    SetPropertyValueById(Ids().stretch, PropertyValue(true));
    // In edit mode the value is kept.
    if (!Application::Instance().IsEditMode()) SetPropertyValueById(ProgressIds().value, PropertyValue(0));
    LayoutParts();
}

void ProgressBar::LayoutParts() {
    for (Panel* part : {m_bar, m_frame}) {
        if (!part) continue;
        part->SetPropertyValue("adjust_bounds", false);
        part->SetPropertyValue("stretch", true);
        part->SetPropertyValue("visible", true);
        part->SetPropertyValue("transparent", true);
    }
    if (m_frame) m_frame->SetPropertyValue("align", "AL_HCLIENT");
    if (m_label) {
        m_label->SetPropertyValue("stretch", true);
        m_label->SetPropertyValue("visible", true);
        m_label->SetPropertyValue("align", "AL_CLIENT");
        m_label->SetPropertyValue("text_align", "TAL_CENTER");
        m_label->SetPropertyValue("caption", "");
        m_label->SetPropertyValue("transparent", true);
    }
}

bool ProgressBar::ApplyChanges() {
    const bool result = Panel::ApplyChanges();
    // UpdateBar takes the value as a percentage, so it is brought into range first.
    ClampValue();
    if (m_bar && m_frame && m_label) {
        UpdateBar();
        UpdateColours();
    }
    return result;
}

// Returns true whatever the panel's own Update returned.
bool ProgressBar::Update(float seconds) {
    Panel::Update(seconds);
    if (!GetBool(ProgressIds().undefineValueMode)) return true;
    // The property counts hundredths of a second: the default 2000 is a loop of 20 seconds.
    const float loop = static_cast<float>(GetInt(ProgressIds().timeOneLoop)) * 0.01f;
    // A whole loop covers a phase range of 2, from -1 to 1. With a loop of 20 seconds, a frame of
    // 0.05 seconds adds 0.005. A zero loop gives an infinite or undefined step, which the next
    // test rejects.
    const float step = 2.0f * seconds / loop;
    if (loop > 0.0f && std::isfinite(step)) {
        // The upper limit of 2 means the wrap subtracts at most once, however long the frame was.
        // Phase 0.9 plus 0.3 is 1.2 and wraps to -0.8; since only the magnitude places the bar, it
        // turns round at the right end without a jump.
        m_phase = std::clamp(m_phase + step, -1.0f, 2.0f);
        while (m_phase > 1.0f) m_phase -= 2.0f;
    }
    if (m_bar && m_frame && m_label) UpdateBar();
    return true;
}

void ProgressBar::ClampValue() {
    const int value = GetInt(ProgressIds().value);
    if (value < 0 || value > 100) SetPropertyValueById(ProgressIds().value, PropertyValue(std::clamp(value, 0, 100)));
}

// Uses "value", the size and the margins afresh on each call. With width 220, margin 10 and value
// 50, the track is 200 and the bar 100 wide, starting at 10, or at 110 when inversed.
void ProgressBar::UpdateBar() {
    const ProgressPropertyIds& ids = ProgressIds();
    const int value = GetInt(ids.value);
    const bool showText = GetBool(ids.showProgressString);
    // At 0 the bar is hidden and the layout skipped, so undefined mode also needs a value above 0
    // to show its sweep.
    if (value <= 0) {
        m_bar->SetPropertyValue("visible", false);
        m_label->SetPropertyValue("caption", showText ? "0%" : "");
        return;
    }
    const float share = static_cast<float>(value) * 0.01f;
    // Rounded rather than cut, so a product just below a whole number still shows the right
    // percentage.
    const long percent = std::min(std::lround(share * 100.0f), 100L);
    m_label->SetPropertyValue("caption", showText ? StdLib::IntToString(static_cast<int>(percent)) + "%" : "");

    const int width = GetInt(Ids().width);
    const int margin = GetInt(ids.barHspace);
    const int track = width - 2 * margin;
    const int bar = static_cast<int>(static_cast<float>(track) * share);
    m_bar->SetPropertyValue("can_be_outside", true);
    m_bar->SetPropertyValue("visible", true);
    m_bar->SetPropertyValue("width", bar);
    m_bar->SetPropertyValue("top", GetInt(ids.barVspace));
    int left = margin;
    // Undefined mode takes precedence over "inversed_progress". With 100 free pixels and margin
    // 10, phases 0.25 and -0.25 both give left 35; the max keeps the free space from going
    // negative when the margins exceed the width.
    if (GetBool(ids.undefineValueMode))
        left = static_cast<int>(static_cast<float>(std::max(track - bar, 0)) * std::fabs(m_phase) +
                                static_cast<float>(margin));
    else if (GetBool(ids.inversedProgress))
        left = width - margin - bar;
    m_bar->SetPropertyValue("left", left);
}

void ProgressBar::UpdateColours() {
    const std::string color = GetString(PanelIds().color);
    const std::string barColor = GetString(ProgressIds().barColor);
    // Update does not come here, and unchanged texts cost no lookup or property write.
    if (color == m_appliedColor && barColor == m_appliedBarColor) return;
    m_appliedColor = color;
    m_appliedBarColor = barColor;
    // Only bits set in both colours remain: 0xFFFF00 and 0x00FFFF give 0x00FF00. The frame takes
    // the panel's colour alone.
    m_bar->SetPropertyValue("color", Dwcolors::ColorTable::ColorToText(BarColourPart(color) & BarColourPart(barColor)));
    m_frame->SetPropertyValue("color", color);
}

}  // namespace GUI
