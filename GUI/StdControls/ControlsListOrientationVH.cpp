/*
 * Gives a list a pair of scroll buttons and places them at opposite edges, left and right when
 * horizontal, otherwise top and bottom. CreateControls makes both and links their textures to
 * properties of the list; showing and layout then work on the pair and do nothing if either is
 * absent. Clicks don't scroll here but go through named actions bound to each button.
 */
#include "GUI/StdControls/ControlsListOrientationVH.h"

#include "GUI/StdControls/Button.h"
#include "GUI/StdControls/ControlsList.h"

namespace GUI {
namespace {

Button* MakeScrollButton(ControlsList& list, const char* name, const char* clickAction) {
    auto* button = dynamic_cast<Button*>(list.CreateChild("Button", name, true));
    if (!button) return nullptr;
    button->ApplyDefaultProperties();
    button->SetPropertyValue("transparent", false, true);
    button->SetPropertyValue("adjust_bounds", true, true);
    button->SetPropertyValue("stretch", false, true);
    button->SetPropertyValue("can_be_outside", true, true);
    button->SetEventAction(MT_MOUSELCLICK, clickAction, false);
    // No action of that name is registered: the wheel over a button falls to the
    // default action.
    button->SetEventAction(MT_MOUSEWHEEL, "ActionMouseScrollItems", false);
    return button;
}

}  // namespace

void ControlsListOrientationVH::CreateControls(ControlsList& list) {
    // Only a complete pair ends the call; with one missing, both are requested again.
    if (m_prev && m_next) return;
    m_prev = MakeScrollButton(list, "scroll_button_prev", "ActionScrollToPrevItem");
    m_next = MakeScrollButton(list, "scroll_button_next", "ActionScrollToNextItem");
    // Eight links result, two sides by four looks; for example "button_prev_texture" on the list
    // leads to "texture" of "scroll_button_prev".
    for (const char* side : {"prev", "next"}) {
        const std::string button = std::string("scroll_button_") + side;
        for (const char* look : {"texture", "down_texture", "disabled_texture", "highlight_texture"})
            list.AddLinkedProperty(std::string("button_") + side + "_" + look, button, look);
    }
}

void ControlsListOrientationVH::ShowButtons(bool visible) {
    if (!m_prev || !m_next) return;
    m_prev->SetPropertyValueById(VisualComponent::Ids().visible, PropertyValue(visible));
    m_next->SetPropertyValueById(VisualComponent::Ids().visible, PropertyValue(visible));
}

void ControlsListOrientationVH::LayoutControls(ControlsList& list) {
    if (!m_prev || !m_next) return;
    const auto& ids = VisualComponent::Ids();
    const int border = list.GetPropertyValue<int>(ControlsList::ListIds().buttonsBorder);
    const int width = list.GetPropertyValue<int>(ids.width);
    const int height = list.GetPropertyValue<int>(ids.height);
    // Integer halves round toward minus infinity.
    auto half = [](int value) { return value >= 0 ? value / 2 : -((-value + 1) / 2); };
    if (IsHorizontal()) {
        for (Button* button : {m_prev, m_next})
            button->SetPropertyValueById(ids.top,
                                         PropertyValue(half(height - button->GetPropertyValue<int>(ids.height))));
        // A border of 0 sets the buttons just outside the list, and a positive one pulls both
        // inward: with border 5 and button width 16, the previous button starts at -11 and ends at
        // 5.
        m_prev->SetPropertyValueById(ids.left, PropertyValue(border - m_prev->GetPropertyValue<int>(ids.width)));
        m_next->SetPropertyValueById(ids.left, PropertyValue(width - border));
    } else {
        for (Button* button : {m_prev, m_next})
            button->SetPropertyValueById(ids.left,
                                         PropertyValue(half(width - button->GetPropertyValue<int>(ids.width))));
        m_prev->SetPropertyValueById(ids.top, PropertyValue(border - m_prev->GetPropertyValue<int>(ids.height)));
        m_next->SetPropertyValueById(ids.top, PropertyValue(height - border));
    }
}

// Only the pointers are cleared and nothing is deleted; CreateControls can then make a new pair.
void ControlsListOrientationVH::ForgetControls() {
    m_prev = nullptr;
    m_next = nullptr;
}

}  // namespace GUI
