/*
 * Keeps a sorted list of integer options and turns pixels into options and back. ApplyChanges runs
 * the whole chain: the ends and the value are put in order, the options rebuilt from text, then
 * the truck, dents and buttons placed from them. Clicks on the track go to SnapToPosition, which
 * writes "value" and moves the truck at once; the two buttons go through StepOption, which writes
 * only "value". The parts are raw pointers that may be null, so the helpers test them before use.
 */
#include "GUI/StdControls/OptionsSlider.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>

#include "GUI/GUIUtils/Tokenizer.h"
#include "GUI/StdControls/Button.h"
#include "GUI/StdControls/DragSubscriber.h"
#include "GUI/StdControls/MouseClickSubscriber.h"
#include "GUI/SystemLevel/BaseComponents/PropertyIdTable.h"

namespace GUI {
namespace {

// Does nothing for a null part, so FillChildren can pass on the result of a failed cast.
void SetAll(BaseComponent* part, std::initializer_list<NamedPropertyValue> settings) {
    if (!part) return;
    for (const NamedPropertyValue& setting : settings) part->SetPropertyValue(setting.name, setting.value);
}

// A decimal number at the start of the piece (blanks and a sign allowed), 0 when there is none.
int ReadNumber(const std::string& piece) {
    // strtol stops at the first character that is no digit, so "12abc" gives 12. Where long is
    // wider than int, the clamp keeps a huge number at the int limit instead of letting the cast
    // wrap it.
    const long value = std::strtol(piece.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

}  // namespace

const OptionsSlider::SliderPropertyIds& OptionsSlider::SliderIds() {
    // The initialisers must stay in the order of the fields of SliderPropertyIds: all are int, so
    // a swapped pair would compile and read the wrong property.
    static const SliderPropertyIds ids{GetPropertyId("left_value"),    GetPropertyId("right_value"),
                                       GetPropertyId("value"),         GetPropertyId("option_values"),
                                       GetPropertyId("slider_hspace"), GetPropertyId("truck_vpos"),
                                       GetPropertyId("dent_vpos"),     GetPropertyId("texture_dent"),
                                       GetPropertyId("proportional_distribution"),
                                       GetPropertyId("button_width")};
    return ids;
}

OptionsSlider::OptionsSlider() { m_className = "OptionsSlider"; }

OptionsSlider::~OptionsSlider() {
    // A click subscriber's destructor calls its part through a raw pointer, so the parts must
    // still exist when these are reset.
    m_drag.reset();
    m_areaClick.reset();
    m_decClick.reset();
    m_incClick.reset();
}

void OptionsSlider::FillProperties() {
    Panel::FillProperties();
    AddProperty("left_value", 0);
    AddProperty("right_value", 10);
    AddProperty("value", 0);
    AddProperty("option_values", "");
    AddProperty("slider_hspace", 0);
    AddProperty("truck_vpos", 0);
    AddProperty("dent_vpos", 0);
    AddProperty("texture_dent", "");
    AddProperty("proportional_distribution", false);
    AddProperty("button_width", 0);
    AddProperty("texture_truck", "");
    for (const char* name : {"sb_button_dec_texture", "sb_button_dec_highlight_texture", "sb_button_dec_disabled_texture",
                             "sb_button_inc_texture", "sb_button_inc_highlight_texture", "sb_button_inc_disabled_texture"})
        AddProperty(name, "");
    (void)SliderIds();
}

// The children come first because the linked properties refer to them by name and the subscribers
// take their pointers.
void OptionsSlider::FillChildren() {
    Panel::FillChildren();
    m_sliderArea = dynamic_cast<Panel*>(CreateChild("Panel", "slider_area", true));
    m_incButton = dynamic_cast<Button*>(CreateChild("Button", "btn_inc", true));
    m_decButton = dynamic_cast<Button*>(CreateChild("Button", "btn_dec", true));
    m_truck = dynamic_cast<Button*>(CreateChild("Button", "options_scroller", true));

    SetAll(m_truck, {{"stretch", PropertyValue(false)},
                     {"adjust_bounds", PropertyValue(true)},
                     {"can_drag", PropertyValue(false)},
                     {"can_be_outside", PropertyValue(true)},
                     {"transparent", PropertyValue(false)},
                     {"align", PropertyValue("AL_NONE")},
                     {"drag_std_process", PropertyValue(false)}});
    SetAll(m_sliderArea, {{"top", PropertyValue(0)},
                          {"left", PropertyValue(0)},
                          {"visible", PropertyValue(true)},
                          {"texture", PropertyValue("")},
                          {"transparent", PropertyValue(false)},
                          {"align", PropertyValue("AL_CLIENT")},
                          {"can_drag", PropertyValue(false)}});
    for (Button* button : {m_incButton, m_decButton})
        SetAll(button, {{"align", PropertyValue("AL_NONE")}, {"can_drag", PropertyValue(false)}});

    // From here on, setting a property of the slider reaches the named child: one "active" drives
    // the truck's "visible" and the "active" of both buttons.
    AddLinkedProperty("texture_truck", "options_scroller", "texture");
    AddLinkedProperty("active", "options_scroller", "visible");
    AddLinkedProperty("active", "btn_dec", "active");
    AddLinkedProperty("active", "btn_inc", "active");
    for (const char* side : {"dec", "inc"}) {
        const std::string button = std::string("btn_") + side;
        const std::string prefix = std::string("sb_button_") + side;
        AddLinkedProperty(prefix + "_texture", button, "texture");
        AddLinkedProperty(prefix + "_highlight_texture", button, "highlight_texture");
        AddLinkedProperty(prefix + "_disabled_texture", button, "disabled_texture");
    }

    m_drag = std::make_unique<DragSubscriber>(*this, m_truck);
    // SnapToPosition expects x relative to the slider, so its absolute left is taken off: a click
    // at 350 on a slider at 260 becomes 90.
    m_areaClick = std::make_unique<MouseClickSubscriber>(m_sliderArea, [this](const InputEvent& event) {
        if (IsSliderActive()) SnapToPosition(event.x - GetAbsolutePosition().x);
    });
    m_decClick = std::make_unique<MouseClickSubscriber>(
        m_decButton, [this](const InputEvent& event) { SelectPreviousOption(event); });
    m_incClick = std::make_unique<MouseClickSubscriber>(
        m_incButton, [this](const InputEvent& event) { SelectNextOption(event); });
}

// The order matters: RebuildOptions needs ordered ends, the truck and the dents need the finished
// m_options, and LayoutDents needs the dents that RebuildOptions may have just remade.
bool OptionsSlider::ApplyChanges() {
    const bool result = Panel::ApplyChanges();
    ClampValues();
    RebuildOptions();
    UpdateTruckFromValue();
    LayoutDents();
    LayoutButtons();
    return result;
}

// Afterwards left <= right and "value" lies between them, which std::clamp itself requires of its
// limits. Ends 10 and 0 with value 15 become 0 and 10 with value 10.
void OptionsSlider::ClampValues() {
    const SliderPropertyIds& ids = SliderIds();
    int left = GetInt(ids.leftValue);
    int right = GetInt(ids.rightValue);
    if (right < left) {
        std::swap(left, right);
        Write(ids.leftValue, left);
        Write(ids.rightValue, right);
    }
    Write(ids.value, std::clamp(GetInt(ids.value), left, right));
}

// Leaves m_options sorted with at least two entries, the first being the left end and the last the
// right end. With ends 0 and 10, the text "7,3;3;12" gives 0, 3, 7, 10: the second 3 is a
// duplicate and 12 lies outside.
void OptionsSlider::RebuildOptions() {
    const SliderPropertyIds& ids = SliderIds();
    const int left = GetInt(ids.leftValue);
    const int right = GetInt(ids.rightValue);
    Utility::Tokenizer tokenizer(",;", false, nullptr);
    tokenizer.Parse(GetString(ids.optionValues));

    m_options.assign(1, left);
    for (const std::string& piece : tokenizer.tokens) {
        const int value = ReadNumber(piece);
        // The strict comparison also drops the ends that the normalised text below contains, so
        // reading that text again with the same ends gives the same list.
        if (value > left && value < right) m_options.push_back(value);
    }
    m_options.push_back(right);
    std::sort(m_options.begin(), m_options.end());
    m_options.erase(std::unique(m_options.begin(), m_options.end()), m_options.end());
    // Equal ends collapse to one entry under unique; repeating it keeps the size at two or more,
    // so the inner count below is never negative.
    if (m_options.size() == 1) m_options.push_back(m_options.front());

    // The list is written back in its cleaned form, such as "0;3;7;10;".
    std::string normalised;
    for (int option : m_options) normalised += std::to_string(option) + ";";
    SetPropertyValueById(ids.optionValues, PropertyValue(normalised));

    const int inner = static_cast<int>(m_options.size()) - 2;
    // Dents are remade only when their number changes; otherwise LayoutDents just moves the
    // existing ones.
    if (static_cast<int>(m_dents.size()) != inner) MakeDents(inner);
}

// Replaces all dents. The names count down while m_dents fills up: for three dents, m_dents[0] is
// "dent2" and m_dents[2] is "dent0", so a dent's place on the track follows its index in m_dents
// and not its name.
void OptionsSlider::MakeDents(int count) {
    // The names are read from the dents themselves, so this must come before the pointers are
    // cleared.
    for (BaseComponent* dent : m_dents) DeleteChild(dent->GetName());
    m_dents.clear();
    for (int i = 0; i < count; ++i) {
        BaseComponent* dent = CreateChild("Panel", "dent" + std::to_string(count - i - 1), true);
        if (!dent) continue;
        SetAll(dent, {{"stretch", PropertyValue(false)},
                      {"adjust_bounds", PropertyValue(true)},
                      {"can_drag", PropertyValue(false)},
                      {"can_be_outside", PropertyValue(true)},
                      {"transparent", PropertyValue(true)},
                      {"align", PropertyValue("AL_NONE")}});
        // Every dent goes under the truck, which stays on top.
        dent->MoveInParent(-1);
        m_dents.push_back(dent);
    }
    SetChanged(true, true);
}

// Maps the value range linearly onto the width less both margins. With width 200, margin 10 and
// ends 0 and 10, value 3 sits at 3 * 180 / 10 + 10 = 64.
int OptionsSlider::ValuePosition(int value) const {
    const SliderPropertyIds& ids = SliderIds();
    const int hs = GetInt(ids.sliderHspace);
    const int lo = GetInt(ids.leftValue);
    const int hi = GetInt(ids.rightValue);
    // Equal ends would divide by zero below.
    if (hi == lo) return hs;
    // The 64-bit type keeps the product of value and pixels from overflowing int.
    const long long usable = GetInt(Ids().width) - 2 * hs;
    return static_cast<int>((static_cast<long long>(value) - lo) * usable / (hi - lo)) + hs;
}

// In even mode only the index counts: with width 200, margin 10 and four options, index 1 sits at
// 1 * 180 / 3 + 10 = 70, whatever its value. An index past the end gives the left margin.
int OptionsSlider::OptionPosition(std::size_t index) const {
    const SliderPropertyIds& ids = SliderIds();
    const int hs = GetInt(ids.sliderHspace);
    const int usable = GetInt(Ids().width) - 2 * hs;
    if (index >= m_options.size()) return hs;
    if (GetBool(ids.proportional)) return ValuePosition(m_options[index]);
    const int last = static_cast<int>(m_options.size()) - 1;
    if (last <= 0) return hs;
    return static_cast<int>(index) * usable / last + hs;
}

int OptionsSlider::TruckWidth() const {
    return m_truck ? m_truck->GetPropertyValue<int>(Ids().width) : 0;
}

// x is the truck's left edge, but the limits apply to its centre, which may reach each margin.
// With width 200, margin 10 and a truck 20 wide, x is kept within 0 to 180.
void OptionsSlider::SetTruckPosition(int x) {
    if (!m_truck) return;
    const int hs = GetInt(SliderIds().sliderHspace);
    const int half = TruckWidth() / 2;
    x = std::max(x, hs - half);
    // Applied last, so the right limit wins when the track is too narrow for both.
    x = std::min(x, GetInt(Ids().width) - half - hs);
    m_truck->SetPropertyValueById(Ids().left, PropertyValue(x));
    m_truck->SetPropertyValueById(Ids().top, PropertyValue(GetInt(SliderIds().truckVpos)));
}

// Turns "value" into a pixel and lets SnapToPosition choose, so a value between options is
// replaced by an option. An inactive slider keeps its value and truck as they are.
void OptionsSlider::UpdateTruckFromValue() {
    if (!IsSliderActive()) return;
    const SliderPropertyIds& ids = SliderIds();
    const int lo = GetInt(ids.leftValue);
    const int hi = GetInt(ids.rightValue);
    const int value = std::clamp(GetInt(ids.value), lo, hi);
    int position = 0;
    if (lo != hi && m_options.size() >= 2) {
        std::size_t index = 0;
        if (GetBool(ids.proportional)) {
            position = ValuePosition(value);
        } else {
            // Takes the last option not above the value. With options 0, 3, 7, 10, value 5 becomes
            // 3 here; in proportional mode at width 200 and margin 10 it lies at pixel 100,
            // halfway between 3 and 7, and the tie goes to 7.
            for (std::size_t k = 0; k < m_options.size(); ++k)
                if (m_options[k] <= value) index = k;
            position = OptionPosition(index);
        }
    }
    SnapToPosition(position);
}

void OptionsSlider::SnapToPosition(int x) {
    const SliderPropertyIds& ids = SliderIds();
    const bool proportional = GetBool(ids.proportional);
    // No range to choose from: the truck goes to the left limit and "value" is not touched.
    if (proportional ? GetInt(ids.leftValue) >= GetInt(ids.rightValue) : m_options.size() < 2) {
        SetTruckPosition(0);
        return;
    }
    // Reached with an empty list only in proportional mode, since even mode has already returned
    // for fewer than two options.
    if (m_options.empty()) return;
    // Stays the last option when x lies to the right of all of them.
    std::size_t chosen = m_options.size() - 1;
    for (std::size_t i = 0; i < m_options.size(); ++i) {
        if (OptionPosition(i) >= x) {
            chosen = i;
            break;
        }
    }
    // The loop found the first option at or right of x; this steps back if the left neighbour is
    // nearer. With options at 10, 70, 130 and 190, x = 90 finds 130, and 180 < 200 steps back to
    // 70. Doubling x avoids rounding the midpoint, and a tie stays on the right.
    if (chosen > 0 && 2 * x < OptionPosition(chosen - 1) + OptionPosition(chosen)) --chosen;
    Write(ids.value, m_options[chosen]);
    // Half the truck's width is taken off so that its centre lies on the option.
    SetTruckPosition(OptionPosition(chosen) - TruckWidth() / 2);
}

// A value that is not among the options goes to the first one in either direction. The truck is
// not moved here; it follows "value" in ApplyChanges.
void OptionsSlider::StepOption(int direction) {
    if (m_options.empty()) return;
    const int value = GetInt(SliderIds().value);
    const auto found = std::find(m_options.begin(), m_options.end(), value);
    std::size_t index = 0;
    if (found != m_options.end()) {
        const auto current = static_cast<std::size_t>(found - m_options.begin());
        if (direction < 0) index = current > 0 ? current - 1 : 0;
        else index = std::min(current + 1, m_options.size() - 1);
    }
    Write(SliderIds().value, m_options[index]);
}

void OptionsSlider::SelectPreviousOption(const InputEvent&) { StepOption(-1); }

void OptionsSlider::SelectNextOption(const InputEvent&) { StepOption(1); }

void OptionsSlider::LayoutDents() {
    if (m_dents.empty()) return;
    const SliderPropertyIds& ids = SliderIds();
    // The first dent's width serves for all of them, as they share one texture.
    const int half = m_dents.front()->GetPropertyValue<int>(Ids().width) / 2;
    for (std::size_t i = 0; i < m_dents.size(); ++i) {
        BaseComponent* dent = m_dents[i];
        // m_dents[i] marks option i + 1, because option 0 is the left end and has no dent.
        dent->SetPropertyValueById(Ids().left, PropertyValue(OptionPosition(i + 1) - half));
        dent->SetPropertyValueById(Ids().top, PropertyValue(GetInt(ids.dentVpos)));
        dent->SetPropertyValue("texture", PropertyValue(GetString(ids.textureDent)));
        dent->SetChanged(true, false);
    }
}

void OptionsSlider::LayoutButtons() {
    for (Button* button : {m_decButton, m_incButton})
        if (button) button->SetPropertyValue("can_be_outside", PropertyValue(true));
    if (m_decButton) {
        m_decButton->SetPropertyValueById(Ids().left, PropertyValue(0));
        m_decButton->SetPropertyValueById(Ids().top, PropertyValue(0));
    }
    if (m_incButton) {
        // The increment button ends at the slider's right edge: width 200 and "button_width" 16
        // put it at 184.
        m_incButton->SetPropertyValueById(Ids().left, PropertyValue(GetInt(Ids().width) - GetInt(SliderIds().buttonWidth)));
        m_incButton->SetPropertyValueById(Ids().top, PropertyValue(0));
    }
}

}  // namespace GUI
