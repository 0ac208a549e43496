/*
 * Sends commands to a named list through the Application singleton and reads its state by finding
 * the component. A command begins a message, adds its parameters and ends it, in that order; the
 * calls that begin a property change leave the ending to the caller. Lookups by tag join the two
 * ways: they find the item component directly, then hand its name to a function object that sends
 * the message. Nothing found is kept between calls, so each query copes with a missing list by
 * itself.
 */
#include "GUI/StdControls/ControlsListWrap.h"

#include <typeinfo>

#include "GUI/StdControls/ControlsList.h"
#include "GUI/StdControls/ScrollBar.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/Windows/LogicWindow.h"
#include "GUI/SystemLevel/Windows/VisualWindow.h"

using GUI::Application;
using GUI::PropertyValue;

namespace {

// The item argument of a list message is its unnamed parameter.
void Argument(const PropertyValue& value) { Application::Instance().AddParameter("", value); }

}  // namespace

// The item travels as the unnamed parameter, here a name where the wrapper's SelectItem puts an
// index, while the scrolling choice goes under its own name.
void ControlsListWrap::ItemSelectFunc::operator()(const std::string& componentName) {
    m_list.Begin(GUI::MT_SELECT_ITEM);
    Argument(PropertyValue(componentName));
    Application::Instance().AddParameter("autoscroll", PropertyValue(m_autoscroll));
    Application::Instance().EndMessage();
}

// The caller finishes this message with EndChangeItemProperties once its own parameters are added.
void ControlsListWrap::ItemBeginChangePropertiesFunc::operator()(const std::string& componentName) {
    m_list.Begin(GUI::MT_ITEM_PROPERTIES_CHANGE);
    Argument(PropertyValue(componentName));
}

void ControlsListWrap::ItemRemoveFunc::operator()(const std::string& componentName) {
    m_list.Begin(GUI::MT_REMOVE_ITEM);
    Argument(PropertyValue(componentName));
    Application::Instance().EndMessage();
}

ControlsListWrap::ControlsListWrap(const std::string& windowName, const std::string& listName, bool clear)
    : m_listName(listName), m_windowName(windowName) {
    // Clearing sends a message addressed by both names, which the initializer list has set by this
    // point.
    if (clear) RemoveAllItems();
}

ControlsListWrap::ControlsListWrap(const GUI::LogicWindow& window, const std::string& listName, bool clear)
    : ControlsListWrap(window.GetName(), listName, clear) {}

void ControlsListWrap::Begin(int type) const { Application::Instance().BeginMessage(m_windowName, m_listName, type); }

void ControlsListWrap::Send(int type) const {
    Begin(type);
    Application::Instance().EndMessage();
}

void ControlsListWrap::RemoveAllItems() const { Send(GUI::MT_REMOVE_ALL_ITEMS); }

void ControlsListWrap::AddItem(bool sort) const {
    Send(GUI::MT_ADD_ITEM);
    // Sorting is a second message, sent after the add and marked as deferred.
    if (sort) SortItems(true);
}

void ControlsListWrap::RemoveItem(int index) const {
    Begin(GUI::MT_REMOVE_ITEM);
    Argument(PropertyValue(index));
    Application::Instance().EndMessage();
}

void ControlsListWrap::SortItems(bool deferred) const {
    Begin(GUI::MT_SORT_ITEMS);
    Argument(PropertyValue(deferred));
    Application::Instance().EndMessage();
}

void ControlsListWrap::BeginChangeItemProperties(int index) const {
    Begin(GUI::MT_ITEM_PROPERTIES_CHANGE);
    Argument(PropertyValue(index));
}

void ControlsListWrap::EndChangeItemProperties() const { Application::Instance().EndMessage(); }

void ControlsListWrap::SelectItem(int index, bool autoscroll) const {
    Begin(GUI::MT_SELECT_ITEM);
    Argument(PropertyValue(index));
    Application::Instance().AddParameter("autoscroll", PropertyValue(autoscroll));
    Application::Instance().EndMessage();
}

// Unlike SelectItem, this sends no "autoscroll" parameter, so the receiver's own default decides
// about scrolling.
void ControlsListWrap::SelectItemByName(const std::string& name) const {
    Begin(GUI::MT_SELECT_ITEM);
    Argument(PropertyValue(name));
    Application::Instance().EndMessage();
}

void ControlsListWrap::ClearSelection() const { SelectItemByName(""); }

void ControlsListWrap::SelectNextItem() const { Send(GUI::MT_SELECT_NEXT_ITEM); }

void ControlsListWrap::SelectPrevItem() const { Send(GUI::MT_SELECT_PREV_ITEM); }

namespace {

// Free helpers cannot reach the private Begin, so they address the list through the public name
// getters.
void SendFlag(const ControlsListWrap& list, int type, bool flag) {
    Application::Instance().BeginMessage(list.GetWindowName(), list.GetListName(), type);
    Argument(PropertyValue(flag));
    Application::Instance().EndMessage();
}

// The strategy is changed as a property of the list, not by a message of its own. The name has to
// be one that MakeSelectionStrategy recognises, otherwise the list keeps its current strategy.
void SendStrategy(const ControlsListWrap& list, const char* name) {
    Application::Instance().BeginMessage(list.GetWindowName(), list.GetListName(), GUI::MT_PROPERTIES_CHANGE);
    Application::Instance().AddParameter("selection_strategy", PropertyValue(name));
    Application::Instance().EndMessage();
}

}  // namespace

void ControlsListWrap::DeselectAllItems(bool throughStrategy) const {
    SendFlag(*this, GUI::MT_DESELECT_ALL_ITEMS, throughStrategy);
}
void ControlsListWrap::EnableSelection() const { SendFlag(*this, GUI::MT_SET_SELECTION_ENABLED, true); }
void ControlsListWrap::DisableSelection() const { SendFlag(*this, GUI::MT_SET_SELECTION_ENABLED, false); }
void ControlsListWrap::EnableItemsMouseMove() const { SendFlag(*this, GUI::MT_SET_ITEMS_MOUSEMOVE_PROCESSING, true); }
void ControlsListWrap::DisableItemsMouseMove() const { SendFlag(*this, GUI::MT_SET_ITEMS_MOUSEMOVE_PROCESSING, false); }
void ControlsListWrap::SaveScrollerPosition() const { Send(GUI::MT_SAVE_SCROLLER_POSITION); }
void ControlsListWrap::LoadScrollerPosition() const { Send(GUI::MT_LOAD_SCROLLER_POSITION); }
void ControlsListWrap::SetSelectionStrategyRadiogroup() const { SendStrategy(*this, "RADIOGROUP"); }
void ControlsListWrap::SetSelectionStrategyRadioOff() const { SendStrategy(*this, "RADIO_OFF"); }

// Looks through the list's direct children and calls the function for the first one with the tag,
// passing the component's name and not the tag. Later children with the same tag are not reached.
// Returning right after the call also means the loop does not go on over children the function may
// have changed.
bool ControlsListWrap::ForTag(const std::string& tag, ItemChangeFunc& func) const {
    GUI::BaseComponent* list = Application::Instance().FindComponent(m_windowName, m_listName);
    if (!list) return false;
    const int tagId = GUI::VisualComponent::Ids().tag;
    for (GUI::BaseComponent* child : list->GetChildren()) {
        // HasProperty is tested first, so the tag is read only from children that have one.
        if (!child->HasProperty(tagId) || child->GetPropertyValue<std::string>(tagId) != tag) continue;
        func(child->GetName());
        return true;
    }
    return false;
}

bool ControlsListWrap::SelectItemByNameFunc(const std::string& tag, bool autoscroll) const {
    ItemSelectFunc select(*this, autoscroll);
    return ForTag(tag, select);
}

// On true a message is open and the caller must end it with EndChangeItemProperties. On false none
// was begun, so there is nothing to end.
bool ControlsListWrap::BeginChangeItemPropertiesByName(const std::string& tag) const {
    ItemBeginChangePropertiesFunc begin(*this);
    return ForTag(tag, begin);
}

namespace {

GUI::ControlsList* FindList(const ControlsListWrap& wrap) {
    // dynamic_cast turns both a missing component and one of another class into null, so callers
    // need a single test.
    return dynamic_cast<GUI::ControlsList*>(
        Application::Instance().FindComponent(wrap.GetWindowName(), wrap.GetListName()));
}

}  // namespace

int ControlsListWrap::GetItemsCount() const {
    GUI::VisualWindow* window = Application::Instance().FindWindow(m_windowName.c_str());
    GUI::BaseComponent* root = window ? window->GetRoot() : nullptr;
    // A component of this name that is not a controls list also counts as missing and gives -1,
    // which keeps it apart from an empty list's 0.
    auto* list = root ? dynamic_cast<GUI::ControlsList*>(root->FindChild(m_listName, true)) : nullptr;
    return list ? list->GetItemsCount() : -1;
}

bool ControlsListWrap::SetItemsCount(int count) const {
    const int current = GetItemsCount();
    if (current < 0 || count < 0) return false;
    // Emptying takes one message instead of one for each item.
    if (count == 0) {
        RemoveAllItems();
        return true;
    }
    // At most one of the two loops runs. Going from 2 to 4 adds twice; going from 5 to 3 removes
    // index 4 and then 3. Removing from the highest index down keeps the remaining indexes valid.
    for (int i = current; i < count; ++i) AddItem(false);
    for (int i = current - 1; i >= count; --i) RemoveItem(i);
    return true;
}

void ControlsListWrap::GetSelectedItemNames(std::vector<std::string>& out, bool clearFirst) const {
    // When the list is missing, the output vector is left as it was, even if clearing was
    // requested.
    if (GUI::ControlsList* list = FindList(*this)) list->GetSelectedItemNames(out, clearFirst);
}

bool ControlsListWrap::HasSelectedItems() const {
    GUI::ControlsList* list = FindList(*this);
    return list && list->HasSelectedItems();
}

bool ControlsListWrap::IsItemSelected(int n) const {
    GUI::ControlsList* list = FindList(*this);
    return list && list->IsItemSelected("item" + std::to_string(n));
}

PropertyValue ControlsListWrap::GetProperty(const std::string& propertyName) const {
    GUI::BaseComponent* component = Application::Instance().FindComponent(m_windowName, m_listName);
    // A missing component gives a default-constructed value, so the caller cannot tell from the
    // result alone that nothing was found.
    if (!component) return PropertyValue();
    return component->GetProperty(GUI::GetPropertyId(propertyName));
}

void ControlsListWrap::ResetSystemScroll() const {
    GUI::BaseComponent* component = Application::Instance().FindComponent(m_windowName, m_listName);
    if (!component) return;
    // The cast is to a reference, so a component of this name with another class raises
    // std::bad_cast, where FindList would give null.
    auto& list = dynamic_cast<GUI::ControlsList&>(*component);
    if (list.GetOrientationName() != "SYSTEM_SCROLL") return;
    // Line and position are reset before the bar moves. The list is then arranged explicitly, so
    // the result does not depend on there being a scroll bar.
    list.SetFirstVisibleLine(0);
    list.SetFirstVisiblePosition(0);
    if (GUI::ScrollBar* bar = list.GetScrollBar()) bar->SetPosition(0);
    list.ArrangeItems();
}
