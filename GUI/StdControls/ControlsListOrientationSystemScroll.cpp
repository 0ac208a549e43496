/*
 * Runs the scroll bar of a list through a pointer slot that is held by reference, so a bar made
 * here is at once visible to the slot's owner. CreateControls fills the slot, and the other
 * methods do nothing while it is empty. Layout ends by refreshing the range, wheel input goes to
 * the bar, and the list hears of position changes as the bar's user.
 */
#include "GUI/StdControls/ControlsListOrientationSystemScroll.h"

#include "GUI/StdControls/ControlsList.h"
#include "GUI/StdControls/ScrollBar.h"

namespace GUI {

void ControlsListOrientationSystemScroll::CreateControls(ControlsList& list) {
    // A filled slot ends the call, so the bar and its property links are not made twice until
    // ForgetControls empties it.
    if (m_bar) return;
    m_bar = dynamic_cast<ScrollBar*>(list.CreateChild("ScrollBar", "scroll_bar", true));
    if (!m_bar) return;
    m_bar->ApplyDefaultProperties();
    m_bar->SetPropertyValue("visible", false);
    m_bar->SetPropertyValue("adjust_bounds", true, true);
    m_bar->SetPropertyValue("stretch", false, true);
    m_bar->SetPropertyValue("can_be_outside", true, true);
    // The first range is set before the list becomes the bar's user.
    OnItemsChanged(list);
    m_bar->SetUser(&list);
    list.AddLinkedProperty("sb_button_inc_texture", "scroll_bar", "inc_button_texture");
    list.AddLinkedProperty("sb_button_dec_texture", "scroll_bar", "dec_button_texture");
    list.AddLinkedProperty("sb_button_inc_highlight_texture", "scroll_bar", "inc_button_highlight_texture");
    list.AddLinkedProperty("sb_button_dec_highlight_texture", "scroll_bar", "dec_button_highlight_texture");
    list.AddLinkedProperty("sb_scroll_line_texture", "scroll_bar", "back_texture");
    list.AddLinkedProperty("sb_slider_texture", "scroll_bar", "slider_texture");
}

void ControlsListOrientationSystemScroll::ShowBar(bool visible) {
    if (m_bar) m_bar->SetPropertyValueById(VisualComponent::Ids().visible, PropertyValue(visible));
}

void ControlsListOrientationSystemScroll::OnItemsChanged(ControlsList& list) {
    if (!m_bar) return;
    const auto& ids = ControlsList::ListIds();
    const int speed = list.GetPropertyValue<int>(ids.scrollSpeed);
    // The range is the number of items beyond the window: 25 items in 10 rows by 1 column give 15.
    // A list that doesn't fill its window gives a negative number, passed on unclamped.
    m_bar->SetPropertyValue("size", list.GetItemsCount() - list.Rows() * list.Columns());
    m_bar->SetPropertyValue("step_size", speed);
    m_bar->SetPropertyValue("wheel_size", speed);
    m_bar->SetPropertyValue("page_size", list.Rows());
    m_bar->SetChanged(true, false);
}

void ControlsListOrientationSystemScroll::LayoutControls(ControlsList& list) {
    if (!m_bar) return;
    const auto& ids = VisualComponent::Ids();
    m_bar->SetPropertyValueById(ids.top, PropertyValue(0));
    // A width of 200 and a border of 4 put the bar at 204, past the list's right edge, which is
    // why it was created with "can_be_outside".
    m_bar->SetPropertyValueById(ids.left,
                                PropertyValue(list.GetPropertyValue<int>(ControlsList::ListIds().buttonsBorder) +
                                              list.GetPropertyValue<int>(ids.width)));
    m_bar->SetPropertyValueById(ids.height, PropertyValue(list.GetPropertyValue<int>(ids.height)));
    m_bar->SetChanged(true, true);
    OnItemsChanged(list);
}

void ControlsListOrientationSystemScroll::OnWheel(ControlsList&, int delta) {
    if (m_bar) PassMouseWheel(m_bar, delta);
}

}  // namespace GUI
