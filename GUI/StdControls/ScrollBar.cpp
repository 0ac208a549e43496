/*
 * Keeps a scroll position and a target, and shows the position as a slider between two buttons.
 * Input comes through one ScrollSubscriber per part or through OnMouseWheel and mostly sets the
 * target; ApplyChanges then takes a step with SetPosition and calls Layout. SetPosition limits the
 * value, writes the property, marks the parent and tells the listener. Layout leaves behind the
 * pixel measures with which PositionAt turns a pointer place into a position, so pointer input
 * maps to nothing before the first layout.
 */
#include "GUI/StdControls/ScrollBar.h"

#include <algorithm>
#include <cmath>

#include "GUI/StdControls/Button.h"
#include "GUI/SystemLevel/BaseComponents/Panel.h"

namespace GUI {
namespace {

void SetAll(BaseComponent* part, const NamedPropertyValue* settings, std::size_t count) {
    if (!part) return;
    for (std::size_t i = 0; i < count; ++i) part->SetPropertyValue(settings[i].name, settings[i].value);
}

}  // namespace

// Looked up by name once, on first use. The order of the names must follow the order of the
// struct's fields.
const ScrollBar::ScrollBarPropertyIds& ScrollBar::ScrollIds() {
    static const ScrollBarPropertyIds ids{GetPropertyId("size"), GetPropertyId("step_size"),
                                          GetPropertyId("wheel_size"), GetPropertyId("orientation"),
                                          GetPropertyId("current_slider_pos")};
    return ids;
}

ScrollBar::~ScrollBar() {
    // Each reset runs the subscriber's destructor, which reaches its part through a raw pointer,
    // so the parts must still exist here.
    for (auto& subscriber : m_subscribers) subscriber.reset();
}

void ScrollBar::FillProperties() {
    VisualComponent::FillProperties();
    AddProperty("slider_stretch", false);
    AddProperty("size", 10);
    AddProperty("step_size", 5);
    AddProperty("page_size", 10);
    AddProperty("wheel_size", 25);
    AddProperty("orientation", 1);
    AddProperty("buttons_size", 50);
    AddProperty("current_slider_pos", 0);
    (void)ScrollIds();
}

void ScrollBar::FillChildren() {
    VisualComponent::FillChildren();
    m_backPanel = dynamic_cast<Panel*>(CreateChild("Panel", "back_panel", true));
    // The slider is a child of the track, so it is null whenever the track is; Layout sets its top
    // without adding the button's height.
    m_slider = m_backPanel ? dynamic_cast<Panel*>(m_backPanel->CreateChild("Panel", "slider", true)) : nullptr;
    m_incButton = dynamic_cast<Button*>(CreateChild("Button", "inc_button", true));
    m_decButton = dynamic_cast<Button*>(CreateChild("Button", "dec_button", true));

    AddLinkedProperty("slider_texture", "slider", "texture");
    AddLinkedProperty("back_texture", "back_panel", "texture");
    AddLinkedProperty("inc_button_texture", "inc_button", "texture");
    AddLinkedProperty("inc_button_highlight_texture", "inc_button", "highlight_texture");
    AddLinkedProperty("dec_button_texture", "dec_button", "texture");
    AddLinkedProperty("dec_button_highlight_texture", "dec_button", "highlight_texture");

    if (m_incButton) m_incButton->SetPropertyValue("align", "AL_BOTTOM");
    if (m_decButton) m_decButton->SetPropertyValue("align", "AL_TOP");
    if (m_slider) m_slider->SetPropertyValue("align", "AL_HCENTER");
    // The window description is read only later: the parts are always the vertical ones.
    if (GetInt(ScrollIds().orientation) == 1) {
        const NamedPropertyValue button[] = {{"adjust_bounds", PropertyValue(true)},
                                             {"can_drag", PropertyValue(false)},
                                             {"stretch", PropertyValue(false)}};
        const NamedPropertyValue track[] = {{"adjust_bounds", PropertyValue(false)},
                                            {"can_drag", PropertyValue(false)},
                                            {"stretch", PropertyValue(true)}};
        const NamedPropertyValue slider[] = {
            {"adjust_bounds", PropertyValue(true)},     {"can_be_outside", PropertyValue(true)},
            {"align", PropertyValue("AL_HCENTER")},     {"can_drag", PropertyValue(true)},
            {"drag_std_process", PropertyValue(true)}, {"stretch", PropertyValue(false)}};
        SetAll(m_incButton, button, std::size(button));
        SetAll(m_decButton, button, std::size(button));
        SetAll(m_backPanel, track, std::size(track));
        SetAll(m_slider, slider, std::size(slider));
    }
    // The index in this array is passed on as the part number, so the order must stay that of
    // ScrollSubscriber::Part: increment, decrement, track, slider.
    const std::array<VisualComponent*, 4> parts{m_incButton, m_decButton, m_backPanel, m_slider};
    for (int part = 0; part < 4; ++part) {
        m_subscribers[static_cast<std::size_t>(part)].reset();
        if (parts[static_cast<std::size_t>(part)])
            m_subscribers[static_cast<std::size_t>(part)] =
                std::make_unique<ScrollSubscriber>(*this, parts[static_cast<std::size_t>(part)], part);
    }
}

void ScrollBar::SetPosition(int position, bool targetOnly) {
    if (targetOnly) {
        // Not limited here; the limit applies once a step goes through the full path below.
        m_target = position;
        return;
    }
    const ScrollBarPropertyIds& ids = ScrollIds();
    // With "size" 120, -7 becomes 0 and 150 becomes 120. A negative "size" counts as 0, which
    // leaves 0 as the sole position.
    const int clamped = position < 0 ? 0 : std::min(position, std::max(GetInt(ids.size), 0));
    SetPropertyValueById(ids.currentSliderPos, PropertyValue(clamped));
    m_position = clamped;
    // The target follows, so no movement stays pending after a full set, including the one
    // MoveTowardTarget makes.
    m_target = clamped;
    MarkParentChanged();
    TellUser();
}

void ScrollBar::MarkParentChanged() {
    if (BaseComponent* parent = GetParent()) parent->SetChanged(true, true);
}

void ScrollBar::TellUser() {
    if (m_user) m_user->OnScrollPositionChanged(*this);
}

// The old listener hears of the detachment while it is still the current one, the new one after it
// has taken over. The bar keeps a plain pointer, so a listener that goes first must pass null
// here, as ScrollText's destructor does.
GUIPrivate::ScrollBarUser* ScrollBar::SetUser(GUIPrivate::ScrollBarUser* user) {
    GUIPrivate::ScrollBarUser* previous = m_user;
    if (previous) previous->OnDetach(*this);
    m_user = user;
    if (user) user->OnAttach(*this);
    return previous;
}

int ScrollBar::OnMouseWheel(int amount) {
    VisualComponent::OnMouseWheel(amount);
    // Only the sign of the amount counts. From position 200 with "wheel_size" 25, a positive
    // amount aims at 75, any other at 325. The distance is measured from the position, not from a
    // pending target, so turns made before the next step do not add up.
    m_target = m_position + 5 * GetInt(ScrollIds().wheelSize) * (amount > 0 ? -1 : 1);
    MarkParentChanged();
    return 2;
}

bool ScrollBar::ApplyChanges() {
    // Moving first lets Layout place the slider at the new position in the same pass.
    MoveTowardTarget();
    VisualComponent::ApplyChanges();
    Layout();
    return true;
}

void ScrollBar::MoveTowardTarget() {
    if (m_target == m_position) return;
    const ScrollBarPropertyIds& ids = ScrollIds();
    const int stepSize = GetInt(ids.stepSize);
    // With "step_size" 5, a "size" of 300 gives a step of 15, while a "size" of 10 gives 0
    // percent-wise and so the plain 5.
    const int step = std::max(stepSize, stepSize * GetInt(ids.size) / 100);
    SetPosition(m_target > m_position ? m_position + step : m_position - step);
}

// A unit size below zero, from a bar too short for its buttons and slider, is refused like zero.
// `position` is written only on success.
bool ScrollBar::PositionAt(int y, int& position) const {
    // Before the first layout, and with no positions, there is nothing to map to.
    if (!(m_unitSize > 0.0f)) return false;
    const int height = GetInt(Ids().height);
    // Half of height less click base is one button's height plus one slider's. For a bar 200 high
    // with buttons of 20 and a slider of 30 that is 50; at 0.5 pixels per position, a pointer 100
    // below the bar's top gives (100 - 50) / 0.5 = 100.
    const float at = static_cast<float>(y - GetAbsolutePosition().y - (height - m_clickBase) / 2) / m_unitSize;
    // Tested before the cast, because converting a float outside int's range is undefined. Values
    // outside 0 .. "size" still pass, and SetPosition limits them.
    if (!std::isfinite(at) || std::fabs(at) > 2.0e9f) return false;
    position = static_cast<int>(at);
    return true;
}

void ScrollBar::Layout() {
    if (!m_incButton || !m_backPanel || !m_slider) return;
    const PropertyIdSet& ids = Ids();
    const int height = GetInt(ids.height);
    const int buttonWidth = m_incButton->GetPropertyValue<int>(ids.width);
    const int buttonHeight = m_incButton->GetPropertyValue<int>(ids.height);
    const int thumbHeight = m_slider->GetPropertyValue<int>(ids.height);

    // Both buttons are taken to have the increment button's height, so the track starts below one
    // and ends above the other.
    m_backPanel->SetPropertyValueById(ids.height, PropertyValue(height - 2 * buttonHeight));
    m_backPanel->SetPropertyValueById(ids.top, PropertyValue(buttonHeight));
    m_backPanel->SetPropertyValueById(ids.width, PropertyValue(buttonWidth));

    const int size = GetInt(ScrollIds().size);
    if (size < 1) {
        m_slider->SetPropertyValueById(ids.visible, PropertyValue(false));
        return;
    }
    const int travel = height - 2 * buttonHeight - thumbHeight;
    m_clickBase = travel - thumbHeight;
    m_unitSize = static_cast<float>(travel) / static_cast<float>(size);
    // From "size" on, the slider sits exactly at the end of its travel, free of float truncation,
    // also when "size" has shrunk below the position. With a travel of 130 and a "size" of 260,
    // position 100 puts it at 50.
    m_thumbTop = m_position < size ? static_cast<int>(static_cast<float>(m_position) * m_unitSize) : travel;
    m_slider->SetPropertyValueById(ids.visible, PropertyValue(true));
    m_slider->SetPropertyValueById(ids.top, PropertyValue(m_thumbTop));
    m_slider->SetPropertyValueById(ids.left,
                                   PropertyValue((buttonWidth - m_slider->GetPropertyValue<int>(ids.width)) / 2));
}

int PassMouseWheel(VisualComponent* component, int delta) { return component ? component->OnMouseWheel(delta) : 0; }

}  // namespace GUI
