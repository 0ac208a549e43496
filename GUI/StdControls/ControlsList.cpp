/*
 * Lays out named items, built from templates, in a grid, and scrolls, selects and tints them.
 * Message handlers and ApplyChanges alter m_grid; RearrangeItems then deals the items into lines
 * and ArrangeItems gives them positions and visibility. A reference holds a line and a position in
 * it, a line being a column on screen, and m_firstLine and m_firstPosition mark the corner of the
 * visible window. Selection, iteration and scroll controls are left to strategy and orientation
 * objects. Item events run bound actions that may change the list themselves, so records are held
 * or looked up again around them.
 */
#include "GUI/StdControls/ControlsList.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "GUI/GUIUtils/ColorTable.h"
#include "GUI/StdControls/Button.h"
#include "GUI/StdControls/ControlsListOrientationHorizontal.h"
#include "GUI/StdControls/ControlsListOrientationSystemScroll.h"
#include "GUI/StdControls/ControlsListOrientationVertical.h"
#include "GUI/StdControls/ItemIterationStrategyCyclic.h"
#include "GUI/StdControls/ItemIterationStrategyNormal.h"
#include "GUI/StdControls/ItemSelectionStrategyCheckbox.h"
#include "GUI/StdControls/ItemSelectionStrategyNoSelection.h"
#include "GUI/StdControls/ItemSelectionStrategyRadioOff.h"
#include "GUI/StdControls/ItemSelectionStrategyRadiogroup.h"
#include "GUI/StdControls/ScrollBar.h"
#include "GUI/StdControls/SelectionType.h"
#include "GUI/StdControls/WheelSpacePanel.h"
#include "GUI/SystemLevel/Actions/Action.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/Messages/InterfaceMessage.h"
#include "StdLibrary/Std/Assert.h"
#include "StdLibrary/Std/LogPrefix.h"
#include "StdLibrary/Std/LogStream.h"

namespace GUI {
namespace {

// The number a colour name or text stands for; 0 when the table knows nothing of it.
int ColourValue(const std::string& text) {
    const int value = Dwcolors::LookUpColor(text);
    // Zero also stays zero under the mask in TintComponent, so an unknown colour is written as 0
    // whatever the selection state.
    return value == Dwcolors::NOT_A_COLOR ? 0 : value;
}

// Accepts null so that ChangeItemProperties can ask about a selection component that the item may
// not have.
bool HasNamedProperty(const BaseComponent* component, const std::string& name) {
    return component && component->HasProperty(GetPropertyId(name));
}

void SetVisibleTree(BaseComponent* component, bool visible) {
    if (!component) return;
    component->SetPropertyValueById(VisualComponent::Ids().visible, PropertyValue(visible));
    for (BaseComponent* child : component->GetChildren()) SetVisibleTree(child, visible);
}

void SetTransparentTree(BaseComponent* component, bool transparent) {
    if (!component) return;
    component->SetPropertyValueById(VisualComponent::Ids().transparent, PropertyValue(transparent));
    for (BaseComponent* child : component->GetChildren()) SetTransparentTree(child, transparent);
}

std::string Upper(std::string text) {
    // The cast is needed because std::toupper is undefined for negative values other than EOF,
    // which bytes above 127 become where char is signed.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Actions bound to MT_ITEM_SELECTED that are running now: a re-entered one is
// not run again.
std::vector<Action*>& RunningSelectionActions() {
    // One list serves the whole process, so an action started by one ControlsList is also skipped
    // when its work leads to a selection in another.
    static std::vector<Action*> running;
    return running;
}

}  // namespace

const ControlsList::ListPropertyIds& ControlsList::ListIds() {
    // The ids are matched to the fields of ListPropertyIds by position alone, so a new property
    // has to go into the same place in both.
    static const ListPropertyIds ids = {
        GetPropertyId("panel_orientation"),
        GetPropertyId("show_scroll_buttons"),
        GetPropertyId("template_name"),
        GetPropertyId("template_selected"),
        GetPropertyId("template_place"),
        GetPropertyId("template_selected_left"),
        GetPropertyId("template_selected_top"),
        GetPropertyId("buttons_border"),
        GetPropertyId("item_border"),
        GetPropertyId("iteration_strategy"),
        GetPropertyId("selection_strategy"),
        GetPropertyId("inversed"),
        GetPropertyId("autosize"),
        GetPropertyId("autoscroll"),
        GetPropertyId("last_item_name"),
        GetPropertyId("template_as_system"),
        GetPropertyId("color_selected"),
        GetPropertyId("color_not_selected"),
        GetPropertyId("size_rows"),
        GetPropertyId("size_columns"),
        GetPropertyId("runtime_items_count"),
        GetPropertyId("hint_link_name"),
        GetPropertyId("program_selection_only"),
        GetPropertyId("scroll_speed"),
    };
    return ids;
}

ControlsList::ControlsList()
    : m_selection(std::make_unique<ItemSelectionStrategyNoSelection>()),
      m_vertical(std::make_unique<ControlsListOrientationVertical>(m_prevButton, m_nextButton)),
      m_horizontal(std::make_unique<ControlsListOrientationHorizontal>(m_prevButton, m_nextButton)),
      m_systemScroll(std::make_unique<ControlsListOrientationSystemScroll>(m_scrollBar)) {
    m_className = "ControlsList";
    // m_orientation is a plain pointer to one of the three orientation objects the list owns. It
    // is set here already, so that IsHorizontal and the calls through it have a target before
    // FillChildren runs.
    m_orientation = m_vertical.get();
}

ControlsList::~ControlsList() {
    // The bar goes with the children after this part of the object: it must not
    // call back.
    if (m_scrollBar) m_scrollBar->SetUser(nullptr);
}

// ---- component steps

void ControlsList::ApplyDefaultProperties() {
    Panel::ApplyDefaultProperties();
    // With an empty template name ApplyChanges creates no runtime items.
    SetPropertyValueById(ListIds().templateName, PropertyValue(std::string()));
}

BaseComponent* ControlsList::FirstChild() {
    // The cursor is the index of the child handed out last, and -1 once the walk has ended. With
    // three children FirstChild gives index 0, NextChild gives 1 and 2 and then null. There is one
    // cursor for the list, so two walks cannot be interleaved.
    m_childCursor = 0;
    if (GetChildren().empty()) {
        m_childCursor = -1;
        return nullptr;
    }
    return GetChildren().front();
}

BaseComponent* ControlsList::NextChild() {
    if (m_childCursor < 0 || m_childCursor + 1 >= static_cast<int>(GetChildren().size())) {
        m_childCursor = -1;
        return nullptr;
    }
    ++m_childCursor;
    return GetChildren()[static_cast<size_t>(m_childCursor)];
}

void ControlsList::FillProperties() {
    Panel::FillProperties();
    AddProperty("panel_orientation", "VERTICAL");
    AddProperty("show_scroll_buttons", true);
    AddProperty("template_name", "");
    AddProperty("template_selected", "");
    AddProperty("template_place", "TOP");
    AddProperty("template_selected_left", 0);
    AddProperty("template_selected_top", 0);
    AddProperty("buttons_border", 25);
    AddProperty("item_border", 25);
    AddProperty("iteration_strategy", "CYCLIC");
    AddProperty("selection_strategy", "NO_SELECTION");
    AddProperty("inversed", false);
    AddProperty("autosize", false);
    AddProperty("autoscroll", false);
    AddProperty("last_item_name", "");
    AddProperty("template_as_system", true);
    AddProperty("color_selected", "WHITE");
    AddProperty("color_not_selected", "BLACK");
    AddProperty("size_rows", 5);
    AddProperty("size_columns", 5);
    // Zero leaves the items to messages. Any other value makes ApplyChanges set their number, and
    // the item message handlers then do nothing.
    AddProperty("runtime_items_count", 0);
    AddProperty("hint_link_name", "hint");
    AddProperty("program_selection_only", false);
    AddProperty("scroll_speed", 1);
    (void)ListIds();
}

void ControlsList::FillEvents() {
    // Covers both the notifications that the list raises through FireItemEvent and the requests
    // served by the handlers set in FillMessageHandlers.
    for (int type : {MT_ITEM_ADDED,
                     MT_ITEM_REMOVED,
                     MT_ITEM_SELECTED,
                     MT_ITEM_DBL_CLICK,
                     MT_ITEM_DESELECTED,
                     MT_ITEM_MOUSEMOVE,
                     MT_ITEM_MOUSEENTER,
                     MT_ITEM_MOUSEEXIT,
                     MT_SELECT_ITEM,
                     MT_SELECT_NEXT_ITEM,
                     MT_SELECT_PREV_ITEM,
                     MT_SORT_ITEMS,
                     MT_ADD_ITEM,
                     MT_REMOVE_ITEM,
                     MT_REMOVE_ALL_ITEMS,
                     MT_ITEM_PROPERTIES_CHANGE,
                     MT_SET_SELECTION_ENABLED,
                     MT_DESELECT_ALL_ITEMS,
                     MT_SAVE_SCROLLER_POSITION,
                     MT_LOAD_SCROLLER_POSITION,
                     MT_SET_ITEMS_MOUSEMOVE_PROCESSING})
        DeclareEvent(type);
    Panel::FillEvents();
}

void ControlsList::FillChildren() {
    Panel::FillChildren();
    // The controls of all three orientations are made up front, so that ApplyChanges just shows or
    // hides those of the current one.
    m_vertical->CreateControls(*this);
    m_horizontal->CreateControls(*this);
    m_systemScroll->CreateControls(*this);

    auto* wheelSpace = new WheelSpacePanel("wheel_space");
    AddChild(wheelSpace);
    m_wheelSpace = wheelSpace;
    m_wheelSpace->SetPropertyValue("texture", "", true);
    m_wheelSpace->SetPropertyValue("align", "AL_CLIENT", true);
    m_wheelSpace->SetPropertyValueById(Ids().transparent, PropertyValue(false), true);
    m_wheelSpace->SetPropertyValueById(Ids().canDrag, PropertyValue(false), true);

    for (Line& line : m_grid)
        for (Item& item : line) {
            // The grid may already hold records here. Each is copied without its component
            // pointers, which makes CreateItemComponents build new children under the old name.
            // The record that comes back carries a name and components; its other fields start
            // from their defaults.
            ItemType record = *item;
            record.itemComponent = nullptr;
            record.selectionComponent = nullptr;
            item = CreateItemComponents(record);
        }

    SetPropertyValueById(Ids().stretch, PropertyValue(true), true);
    SetPropertyValueById(Panel::PanelIds().adjustBounds, PropertyValue(false), true);

    const std::string orientation = GetString(ListIds().panelOrientation);
    // Any text other than the two names compared here falls back to VERTICAL. The controls stay
    // hidden after this until ApplyChanges has read "show_scroll_buttons".
    SetOrientation(orientation == "HORIZONTAL" || orientation == "SYSTEM_SCROLL" ? orientation : "VERTICAL");
    m_vertical->HideControls();
    m_horizontal->HideControls();
    m_systemScroll->HideControls();
    m_selection->Normalize(*this);
}

void ControlsList::FillMessageHandlers() {
    Panel::FillMessageHandlers();
    SetMessageHandler(MT_SELECT_ITEM, &ControlsList::HandleSelectItem);
    SetMessageHandler(MT_SELECT_NEXT_ITEM, &ControlsList::HandleSelectNext);
    SetMessageHandler(MT_SELECT_PREV_ITEM, &ControlsList::HandleSelectPrev);
    SetMessageHandler(MT_ADD_ITEM, &ControlsList::HandleAddItem);
    SetMessageHandler(MT_REMOVE_ITEM, &ControlsList::HandleRemoveItem);
    SetMessageHandler(MT_REMOVE_ALL_ITEMS, &ControlsList::HandleRemoveAll);
    SetMessageHandler(MT_ITEM_PROPERTIES_CHANGE, &ControlsList::HandleChangeProperties);
    SetMessageHandler(MT_SORT_ITEMS, &ControlsList::HandleSort);
    SetMessageHandler(MT_SET_SELECTION_ENABLED, &ControlsList::HandleSelectionEnabled);
    SetMessageHandler(MT_DESELECT_ALL_ITEMS, &ControlsList::HandleDeselectAll);
    SetMessageHandler(MT_SET_ITEMS_MOUSEMOVE_PROCESSING, &ControlsList::HandleMouseMoveProcessing);
    SetMessageHandler(MT_SAVE_SCROLLER_POSITION, &ControlsList::HandleSaveScroller);
    SetMessageHandler(MT_LOAD_SCROLLER_POSITION, &ControlsList::HandleLoadScroller);
}

bool ControlsList::Update(float seconds) {
    const bool result = Panel::Update(seconds);
    UpdateScrollControls();
    // The wheel space carries the hint for the list: its text is copied on each update, and
    // ApplyChanges passes on whether hints are shown.
    if (m_wheelSpace) m_wheelSpace->SetPropertyValueById(Ids().hint, PropertyValue(m_hintText));
    return result;
}

bool ControlsList::ApplyChanges() {
    // The order of the steps below matters. Runtime items must exist before they are dealt into
    // lines, the orientation must be set before ApplyGridSize because the dealing depends on it,
    // and ArrangeItems needs the finished grid.
    const bool result = Panel::ApplyChanges();
    const ListPropertyIds& ids = ListIds();
    if (m_wheelSpace) m_wheelSpace->SetPropertyValueById(Ids().showHint, PropertyValue(GetBool(Ids().showHint)));

    const int runtimeCount = GetInt(ids.runtimeItemsCount);
    if (!GetString(ids.templateName).empty() && runtimeCount != 0) {
        // At most 100 items are made. For a property value of 250 the list gets 100, and the next
        // pass finds 100 items and rebuilds nothing. A value of -3 empties the list and resets the
        // property to 0.
        const int count = std::min(runtimeCount, 100);
        if (count != GetItemsCount()) {
            RemoveAllItems();
            if (count < 1) {
                SetPropertyValueById(ids.runtimeItemsCount, PropertyValue(0));
            } else {
                // The items are added without rearranging each time; one deferred RearrangeItems
                // after the loop covers them all.
                for (int i = 0; i < count; ++i) AddItem(false);
            }
            RearrangeItems(true);
        }
    }

    const int wasHorizontal = m_orientation->IsHorizontal();
    SetOrientation(GetString(ids.panelOrientation));
    if (GetBool(ids.showScrollButtons))
        m_orientation->ShowControls();
    else
        m_orientation->HideControls();
    // A change of direction forces a new deal even when rows and columns stay the same, because
    // RearrangeItems fills the lines differently in each direction.
    ApplyGridSize(wasHorizontal != m_orientation->IsHorizontal());
    ApplyTemplateAsSystem();
    for (Line& line : m_grid)
        for (Item& item : line) item->changed = true;
    ArrangeItems();
    UpdateScrollControls();
    RefreshSelection();
    // RearrangeItems(true) may have run within this very pass, from the runtime items or from
    // ApplyGridSize, so the changed mark is set again at the end. Clearing the flag limits this to
    // one repeat for each deferral.
    if (m_arrangementPending) {
        SetChanged(true, false);
        m_arrangementPending = false;
    }
    return result;
}

void ControlsList::FindHintComponent(const Point& point, VisualComponent*& result) {
    // The search goes straight to the item under the point. When the list is hidden or no item is
    // there, the result keeps the value it came with.
    if (!GetBool(Ids().visible)) return;
    if (ItemType* item = GetItem(ItemAt(point.x, point.y)))
        if (item->itemComponent) item->itemComponent->FindHintComponent(point, result);
}

// ---- item events

void ControlsList::FireItemEvent(int type, ItemType& item, bool withSelectionType) {
    EventActionList actions;
    FillEventActions(type, actions);
    BaseComponent* root = GetRoot();
    // The record may go while an action runs.
    const Item keep = std::make_shared<ItemType>(item);
    for (Action* action : actions) {
        std::vector<Action*>& running = RunningSelectionActions();
        // An action that selects another item would reach itself again through MT_ITEM_SELECTED.
        // The check breaks that loop, and it stands before the parameters are touched so that the
        // running action keeps its own.
        if (withSelectionType && std::find(running.begin(), running.end(), action) != running.end()) continue;
        ActionParameters& parameters = action->GetParameters();
        // The parameters live in the action and still hold those of its previous run.
        parameters.Clear();
        parameters.Add("item_name", PropertyValue(keep->name));
        if (withSelectionType) parameters.Add("selection_type", PropertyValue(SelectionTypeName(m_selectionType)));
        if (action->IsEnabled()) {
            if (withSelectionType) running.push_back(action);
            action->ActionExecute(root, this, keep->itemComponent, nullptr);
            if (withSelectionType) running.erase(std::find(running.begin(), running.end(), action));
        }
        if (withSelectionType) m_selectionType = SELECTION_UNDEFINED;
    }
}

void ControlsList::OnItemSelected(VisualComponent*, ItemType& item) {
    // MT_SET_SELECTION_ENABLED with false sets this flag. It silences the select, double click and
    // deselect events; the mouse, add and remove events do not look at it.
    if (m_eventsSuppressed) return;
    FireItemEvent(MT_ITEM_SELECTED, item, true);
}

void ControlsList::OnItemDoubleClick(VisualComponent*, ItemType& item) {
    if (m_eventsSuppressed) return;
    FireItemEvent(MT_ITEM_DBL_CLICK, item, false);
}

void ControlsList::OnItemDeselected(VisualComponent*, ItemType& item) {
    if (m_eventsSuppressed) return;
    if (m_lastSelected == item.name) m_lastSelected.clear();
    FireItemEvent(MT_ITEM_DESELECTED, item, false);
}

void ControlsList::OnItemMouseMove(VisualComponent*, ItemType& item) { FireItemEvent(MT_ITEM_MOUSEMOVE, item, false); }

void ControlsList::OnItemMouseExit(VisualComponent*, ItemType& item) { FireItemEvent(MT_ITEM_MOUSEEXIT, item, false); }

void ControlsList::OnItemMouseEnter(VisualComponent*, ItemType& item) {
    FireItemEvent(MT_ITEM_MOUSEENTER, item, false);
}

void ControlsList::OnItemAdded(VisualComponent*, ItemType& item) { FireItemEvent(MT_ITEM_ADDED, item, false); }

void ControlsList::OnItemRemoved(VisualComponent*, ItemType& item) {
    // Both names are dropped before the actions run. A kept name could later match a different
    // item, because numbering starts again at "item0" once the grid is empty.
    if (m_lastSelected == item.name) m_lastSelected.clear();
    if (m_hovered == item.name) m_hovered.clear();
    FireItemEvent(MT_ITEM_REMOVED, item, false);
}

// ---- message handlers

bool ControlsList::RefusesItemMessages() const { return GetInt(ListIds().runtimeItemsCount) != 0; }

// The caller's variable is left alone when the result is false, so the handlers test the result
// before they store anything.
bool ControlsList::ReadFlag(const InterfaceMessage& message, bool& flag) {
    // Every sender adds the flag; without it the setting stays as it is.
    if (message.GetParameterCount() == 0) {
        StdLib::ErrorStream() << LOG_PREFIX("GUI") << "Message " << MessageTypeName(message.GetType())
                              << " without its flag: window '" << message.GetTargetWindowName() << "', component '"
                              << message.GetTargetComponentName() << "'" << std::endl;
        return false;
    }
    flag = message.GetParameterValueByIndex(0).GetBool();
    return true;
}

bool ControlsList::HandleSelectItem(const InterfaceMessage& message) {
    // A refused message is answered with true just like a handled one. This goes for all the item
    // handlers below.
    if (RefusesItemMessages()) return true;
    // A value of any type other than bool counts as no autoscroll.
    const PropertyValue& autoscroll = message.GetParameterValueByName("autoscroll");
    // An undefined type marks a selection made by the program, which IsAllowed lets through even
    // when "program_selection_only" is set. A type left over from an earlier selection could be
    // refused there.
    m_selectionType = SELECTION_UNDEFINED;
    SelectItem(ReferenceFromMessage(message), autoscroll.GetType() == VT_BOOL && autoscroll.GetBool(), true);
    return true;
}

bool ControlsList::HandleSelectNext(const InterfaceMessage&) {
    if (RefusesItemMessages()) return true;
    m_selectionType = SELECTION_UNDEFINED;
    SelectItem(NextItemReference(), true, true);
    return true;
}

bool ControlsList::HandleSelectPrev(const InterfaceMessage&) {
    if (RefusesItemMessages()) return true;
    m_selectionType = SELECTION_UNDEFINED;
    SelectItem(PrevItemReference(), true, true);
    return true;
}

bool ControlsList::HandleAddItem(const InterfaceMessage&) {
    if (!RefusesItemMessages()) AddItem(false);
    return true;
}

bool ControlsList::HandleRemoveItem(const InterfaceMessage& message) {
    if (!RefusesItemMessages()) RemoveItem(ReferenceFromMessage(message), true);
    return true;
}

bool ControlsList::HandleRemoveAll(const InterfaceMessage&) {
    if (!RefusesItemMessages()) RemoveAllItems();
    return true;
}

bool ControlsList::HandleChangeProperties(const InterfaceMessage& message) {
    if (!RefusesItemMessages()) ChangeItemProperties(message);
    return true;
}

bool ControlsList::HandleSort(const InterfaceMessage& message) {
    if (RefusesItemMessages()) return true;
    // Without a parameter the sort is deferred to ApplyChanges; a false parameter lays the items
    // out at once.
    const bool deferred = message.GetParameterCount() > 0 ? message.GetParameterValueByIndex(0).GetBool() : true;
    RearrangeItems(deferred);
    return true;
}

bool ControlsList::HandleSelectionEnabled(const InterfaceMessage& message) {
    bool enabled = true;
    // The message says whether events are enabled and the member holds the opposite. A list that
    // refuses item messages does not read the flag, so it logs no error about a missing one
    // either.
    if (!RefusesItemMessages() && ReadFlag(message, enabled)) m_eventsSuppressed = !enabled;
    return true;
}

bool ControlsList::HandleDeselectAll(const InterfaceMessage& message) {
    if (RefusesItemMessages()) return true;
    // With a true first parameter each item goes through the strategy's Deselect, and kInvalidRef
    // means that no item is spared. Otherwise DeselectAllItems clears the flags directly, past the
    // strategy.
    const bool throughStrategy = message.GetParameterCount() > 0 && message.GetParameterValueByIndex(0).GetBool();
    m_selectionType = SELECTION_UNDEFINED;
    if (throughStrategy)
        DeselectAllExcept(kInvalidRef);
    else
        DeselectAllItems();
    return true;
}

bool ControlsList::HandleMouseMoveProcessing(const InterfaceMessage& message) {
    bool processing = true;
    if (!RefusesItemMessages() && ReadFlag(message, processing)) m_mouseMoveProcessing = processing;
    return true;
}

bool ControlsList::HandleSaveScroller(const InterfaceMessage&) {
    if (RefusesItemMessages()) return true;
    // Kept apart from m_firstLine and m_firstPosition, which RearrangeItems sets back to 0, so the
    // saved place outlives a new deal of the grid.
    m_savedLine = m_firstLine;
    m_savedPosition = m_firstPosition;
    return true;
}

bool ControlsList::HandleLoadScroller(const InterfaceMessage&) {
    if (!RefusesItemMessages()) LoadScrollerPosition();
    return true;
}

// ---- items

bool ControlsList::IsValid(ItemRef ref) const {
    // The position is checked against the length of its own line, as lines can differ. Seven items
    // over three columns of a vertical list give lines of 3, 2 and 2, so {0, 2} is valid and {1,
    // 2} is not.
    return !m_grid.empty() && ref.line >= 0 && ref.line < static_cast<int>(m_grid.size()) && ref.position >= 0 &&
           ref.position < static_cast<int>(m_grid[static_cast<size_t>(ref.line)].size());
}

ControlsList::ItemType* ControlsList::GetItem(ItemRef ref) const {
    // Null for a bad reference lets callers pass on kInvalidRef from a failed search without a
    // check of their own.
    if (!IsValid(ref)) return nullptr;
    return m_grid[static_cast<size_t>(ref.line)][static_cast<size_t>(ref.position)].get();
}

ControlsList::ItemRef ControlsList::ReferenceFromMessage(const InterfaceMessage& message) const {
    // A message without parameters means the first item; in an empty grid {0, 0} fails IsValid, so
    // nothing is found.
    if (message.GetParameterCount() == 0 || m_grid.empty()) return {0, 0};
    const PropertyValue& value = message.GetParameterValueByIndex(0);
    if (value.GetType() == VT_STRING) return FindItemByName(value.GetString());
    int index = value.GetInt();
    int line = 0;
    while (line < static_cast<int>(m_grid.size()) &&
           index >= static_cast<int>(m_grid[static_cast<size_t>(line)].size())) {
        index -= static_cast<int>(m_grid[static_cast<size_t>(line)].size());
        ++line;
    }
    if (line >= static_cast<int>(m_grid.size())) return {line, 0};
    return {line, index};
}

// Reads the number behind the four letters of "item": "item12" gives 12. An empty name gives -1
// and sorts first; a name of up to four characters, or one without digits from the fifth character
// on, gives 0.
int ControlsList::NameNumber(const std::string& name) {
    if (name.empty()) return -1;
    if (name.size() <= 4) return 0;
    return std::atoi(name.c_str() + 4);
}

ControlsList::Item ControlsList::CreateItemComponents(const ItemType& record) {
    const ListPropertyIds& ids = ListIds();
    std::string name = record.name;
    // A record that already has a name keeps it and does not advance the counter.
    if (name.empty()) name = "item" + std::to_string(m_itemCounter++);

    VisualComponent* itemComponent = record.itemComponent;
    VisualComponent* selectionComponent = record.selectionComponent;
    if (!itemComponent) {
        if (selectionComponent) StdLib::FatalError("Control list item selection component existing without its item!");
        BaseComponent* made = CreateChild(GetString(ids.templateName), name, true);
        // When no visual component comes out of the template the record is still made, with a null
        // component, so users of itemComponent have to check it.
        itemComponent = made ? made->AsVisual() : nullptr;
        const std::string selectedTemplate = GetString(ids.templateSelected);
        if (!selectedTemplate.empty()) {
            // The item's name with an "s" appended is what RemoveItem uses to delete this overlay,
            // so the two places must agree. The overlay is created after the item; "BOTTOM" swaps
            // the two among the children.
            BaseComponent* overlay = CreateChild(selectedTemplate, name + "s", true);
            selectionComponent = overlay ? overlay->AsVisual() : nullptr;
            if (selectionComponent && itemComponent && Upper(GetString(ids.templatePlace)) == "BOTTOM")
                SwapChildren(name, name + "s");
        }
        // Components that are template instances are left as they are; others get their default
        // properties first and transparency after that, so the defaults cannot undo it.
        for (VisualComponent* component : {itemComponent, selectionComponent}) {
            if (!component || component->IsTemplateInstance()) continue;
            component->ApplyDefaultProperties();
            SetTransparentTree(component, true);
        }
    }
    auto item = std::make_shared<ItemType>();
    item->name = name;
    item->itemComponent = itemComponent;
    item->selectionComponent = selectionComponent;
    // Hidden until ArrangeItems has found out whether the item lies in the visible window.
    SetItemVisible(*item, false);
    return item;
}

void ControlsList::SetItemVisible(ItemType& item, bool visible) {
    for (VisualComponent* component : {item.itemComponent, item.selectionComponent})
        if (component) component->SetPropertyValueById(Ids().visible, PropertyValue(visible));
}

void ControlsList::AddItem(bool rearrange) {
    Item item = CreateItemComponents(ItemType{});
    if (m_grid.empty()) m_grid.emplace_back();
    const int rows = Rows();
    // In a horizontal list with 5 rows the sixth item opens a second line. A vertical list puts
    // each new item on its last line, and RearrangeItems deals the items out to the columns later.
    if (IsHorizontal()) {
        // A line takes "size_rows" items here as the layout and the rearrangement
        // deal them.
        if (static_cast<int>(m_grid.back().size()) >= std::max(rows, 1)) m_grid.emplace_back();
        m_grid.back().push_back(item);
    } else {
        m_grid.back().push_back(item);
        if (static_cast<int>(m_grid.back().size()) > rows) SetItemVisible(*item, false);
    }
    if (static_cast<int>(m_grid.size()) > Columns()) SetItemVisible(*item, false);
    for (VisualComponent* component : {item->itemComponent, item->selectionComponent})
        if (component) component->SetPropertyValueById(Ids().transparent, PropertyValue(true));
    // The record is in the grid by now, so an action can address the item by the name it is given.
    // "last_item_name" still holds the previous item while the actions run.
    OnItemAdded(item->itemComponent, *item);
    SetPropertyValueById(ListIds().lastItemName, PropertyValue(item->name));
    if (item->itemComponent) Application::Instance().LocalizeComponent(item->itemComponent);
    if (rearrange) RearrangeItems(true);
    m_orientation->OnItemsChanged(*this);
}

// A vertical deal leaves empty lines when there are fewer items than columns. Once they are
// dropped, an empty grid means that there are no items, and numbering can start again at 0.
void ControlsList::RemoveEmptyLines() {
    m_grid.erase(std::remove_if(m_grid.begin(), m_grid.end(), [](const Line& line) { return line.empty(); }),
                 m_grid.end());
    if (m_grid.empty()) m_itemCounter = 0;
}

// Colour records are keyed by component address. One left behind would be taken for the record of
// a new component that happens to get the same address.
void ControlsList::ForgetColours(BaseComponent* component) {
    if (!component) return;
    m_colours.erase(component);
    for (BaseComponent* child : component->GetChildren()) ForgetColours(child);
}

void ControlsList::RemoveItem(ItemRef ref, bool rearrange) {
    // Afterwards {0, 0} is a valid reference whenever an item is left, which RemoveAllItems relies
    // on.
    RemoveEmptyLines();
    if (!IsValid(ref)) return;
    // This shared pointer keeps the record, and with it the name used below, alive after the grid
    // has let go of it.
    const Item item = m_grid[static_cast<size_t>(ref.line)][static_cast<size_t>(ref.position)];
    OnItemRemoved(item->itemComponent, *item);
    // The actions may have changed the grid.
    ref = FindItemByName(item->name);
    // The reference is invalid when an action has already taken the item out of the grid; there is
    // nothing to erase then.
    if (IsValid(ref)) {
        Line& line = m_grid[static_cast<size_t>(ref.line)];
        line.erase(line.begin() + ref.position);
        if (ref.position < static_cast<int>(line.size()) && ref.position <= Rows())
            SetItemVisible(*line[static_cast<size_t>(ref.position)], true);
    }
    // This must come before DeleteChild, because ForgetColours walks the component's children.
    ForgetColours(item->itemComponent);
    ForgetColours(item->selectionComponent);
    DeleteChild(item->name);
    DeleteChild(item->name + "s");
    RemoveEmptyLines();
    if (!m_grid.empty() && rearrange) RearrangeItems(true);
    m_orientation->OnItemsChanged(*this);
}

void ControlsList::RemoveAllItems() {
    m_colours.clear();
    while (!m_grid.empty()) {
        const size_t before = GetItemsCount();
        // Removing from the front without rearranging spares a new deal for each item, while each
        // removal still raises MT_ITEM_REMOVED.
        RemoveItem({0, 0}, false);
        // An empty first line is dropped by RemoveItem; anything else must shrink
        // the grid.
        if (static_cast<size_t>(GetItemsCount()) == before && !m_grid.empty()) m_grid.front().pop_front();
    }
    m_itemCounter = 0;
    m_orientation->OnItemsChanged(*this);
}

void ControlsList::RearrangeItems(bool deferred) {
    const int rows = Rows();
    const int columns = Columns();
    // With no rows, no columns or no items, nothing changes, the scroll position included.
    if (rows < 1 || columns < 1 || m_grid.empty()) return;
    std::vector<Item> items;
    for (Line& line : m_grid)
        for (Item& item : line) items.push_back(item);
    // Reading a vertical grid line by line gives 0, 3, 6, 1, 4, 2, 5 for seven items in three
    // columns, so the sort is needed to restore the sequence before a new deal. Being stable, it
    // leaves names with equal numbers in their present order.
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& a, const Item& b) { return NameNumber(a->name) < NameNumber(b->name); });
    m_grid.clear();
    // A horizontal list fills one line after another: seven items with 3 rows give {0, 1, 2}, {3,
    // 4, 5}, {6}. A vertical one deals them round the columns: with 3 columns, {0, 3, 6}, {1, 4},
    // {2, 5}.
    if (IsHorizontal()) {
        for (size_t k = 0; k < items.size(); ++k) {
            if (k % static_cast<size_t>(rows) == 0) m_grid.emplace_back();
            m_grid.back().push_back(items[k]);
        }
    } else {
        m_grid.resize(static_cast<size_t>(columns));
        for (size_t k = 0; k < items.size(); ++k) m_grid[k % static_cast<size_t>(columns)].push_back(items[k]);
    }
    // A new deal moves items to other lines, so the visible window goes back to the start.
    m_firstLine = 0;
    m_firstPosition = 0;
    if (deferred) {
        // ApplyChanges does the layout later and clears this flag; the other branch does the same
        // work at once.
        m_arrangementPending = true;
        SetChanged(true, false);
    } else {
        RefreshSelection();
        ArrangeItems();
        UpdateScrollControls();
    }
}

void ControlsList::ArrangeItems() {
    const int rows = Rows();
    const int columns = Columns();
    if (m_layoutSuspended || m_grid.empty() || rows < 1 || columns < 1) return;
    const PropertyIdSet& ids = Ids();
    const ListPropertyIds& listIds = ListIds();
    int width = 0;
    int height = 0;
    // The first item's size is used for every cell, so the layout expects items of equal size.
    // Without a first component the size counts as 0.
    if (!m_grid.front().empty() && m_grid.front().front()->itemComponent) {
        width = m_grid.front().front()->itemComponent->GetPropertyValue<int>(ids.width);
        height = m_grid.front().front()->itemComponent->GetPropertyValue<int>(ids.height);
    }
    const int border = GetInt(listIds.itemBorder);
    const bool inversed = GetBool(listIds.inversed);
    const int selectedLeft = GetInt(listIds.templateSelectedLeft);
    const int selectedTop = GetInt(listIds.templateSelectedTop);
    for (int i = 0; i < static_cast<int>(m_grid.size()); ++i) {
        const Line& line = m_grid[static_cast<size_t>(i)];
        for (int j = 0; j < static_cast<int>(line.size()); ++j) {
            ItemType& item = *line[static_cast<size_t>(j)];
            // The window spans "columns" lines and "rows" positions from its corner. Items outside
            // it are hidden but still get coordinates, which may be negative.
            const bool visible =
                m_firstLine <= i && i < m_firstLine + columns && m_firstPosition <= j && j < m_firstPosition + rows;
            SetItemVisible(item, visible);
            const int x = (i - m_firstLine) * (width + border);
            // An inversed list counts from the bottom: with 5 rows the first visible position
            // lands in row 4.
            const int row = inversed ? rows - 1 - (j - m_firstPosition) : j - m_firstPosition;
            const int y = row * (height + border);
            if (item.itemComponent) {
                item.itemComponent->SetPropertyValueById(ids.left, PropertyValue(x));
                item.itemComponent->SetPropertyValueById(ids.top, PropertyValue(y));
            }
            if (item.selectionComponent) {
                item.selectionComponent->SetPropertyValueById(ids.left, PropertyValue(x + selectedLeft));
                item.selectionComponent->SetPropertyValueById(ids.top, PropertyValue(y + selectedTop));
            }
        }
    }
    // The list shrinks to what it can show. Three lines of width 100 with a border of 25 give 125
    // * 3 - 25 = 350, the last border being taken off. The first line sets the height because
    // after a deal no line is longer.
    const int lines = std::min(columns, static_cast<int>(m_grid.size()));
    const int positions = std::min(rows, static_cast<int>(m_grid.front().size()));
    SetPropertyValueById(ids.width, PropertyValue((border + width) * lines - border));
    SetPropertyValueById(ids.height, PropertyValue((border + height) * positions - border));
}

void ControlsList::ApplyGridSize(bool force) {
    const int rows = Rows();
    const int columns = Columns();
    // The applied counts remember the last deal, so passes that change neither rows nor columns
    // keep the order and the scroll position.
    if (force || columns != m_appliedColumns || rows != m_appliedRows) {
        m_appliedColumns = columns;
        m_appliedRows = rows;
        RearrangeItems(true);
    }
    if (!GetBool(ListIds().autosize)) return;
    BaseComponent* parent = GetParent();
    if (!parent) return;
    const bool horizontal = IsHorizontal();
    const int extentId = horizontal ? Ids().width : Ids().height;
    const int parentExtent = parent->GetPropertyValue<int>(extentId);
    int itemExtent = 0;
    if (!m_grid.empty() && !m_grid.front().empty() && m_grid.front().front()->itemComponent)
        itemExtent = m_grid.front().front()->itemComponent->GetPropertyValue<int>(extentId);
    const int border = GetInt(ListIds().itemBorder);
    // A parent too small for one item and its border leaves the counts as they are.
    if (parentExtent < border + itemExtent) return;
    // A parent extent of 500 with items of 100 and a border of 25 gives 525 / 125 = 4, less one is
    // 3. The lower limit of 1 keeps a small parent from bringing the count to 0, with which
    // RearrangeItems would do nothing.
    const int n = std::max(1, (parentExtent + border) / (itemExtent + border) - 1);
    // The reference picks the count that follows the parent in this direction. It and the property
    // are set together below, to keep the two equal.
    int& applied = horizontal ? m_appliedColumns : m_appliedRows;
    if (n == applied) return;
    applied = n;
    SetPropertyValueById(horizontal ? ListIds().sizeColumns : ListIds().sizeRows, PropertyValue(n));
    SetPropertyValueById(extentId, PropertyValue(parentExtent));
    RearrangeItems(true);
}

void ControlsList::ApplyTemplateAsSystem() {
    const bool value = GetBool(ListIds().templateAsSystem);
    // Runs on every pass while the property is false, so a selection strategy set in the meantime
    // is put back to NO_SELECTION.
    if (!value) {
        SetPropertyValueById(ListIds().selectionStrategy, PropertyValue(std::string("NO_SELECTION")));
        RefreshSelection();
        ArrangeItems();
    }
    if (m_appliedTemplateAsSystem == static_cast<int>(value)) return;
    m_appliedTemplateAsSystem = static_cast<int>(value);
    // The wheel space gets the opposite of the items' setting, so that one of the two is
    // transparent and the other is not.
    if (m_wheelSpace) m_wheelSpace->SetPropertyValueById(Ids().transparent, PropertyValue(!value));
    for (Line& line : m_grid)
        for (Item& item : line)
            for (VisualComponent* component : {item->itemComponent, item->selectionComponent})
                if (component) component->SetPropertyValueById(Ids().transparent, PropertyValue(value));
}

void ControlsList::DeselectAllItems() {
    for (Line& line : m_grid)
        for (Item& item : line) {
            item->selected = false;
            item->changed = true;
        }
    RefreshSelection();
}

void ControlsList::DeselectAllExcept(ItemRef ref) {
    // The walk goes by index and reads the sizes anew at each step, so it holds no iterator into
    // the grid while the strategy is called.
    for (int i = 0; i < static_cast<int>(m_grid.size()); ++i)
        for (int j = 0; j < static_cast<int>(m_grid[static_cast<size_t>(i)].size()); ++j)
            if (!(ItemRef{i, j} == ref)) m_selection->Deselect(*this, {i, j}, m_selectionType);
    RefreshSelection();
    SetChanged(true, true);
}

// The colour is used as a bit mask: a set bit keeps that bit of a component's own colour and a
// zero bit clears it.
int ControlsList::CurrentMask(const ItemType& item) const {
    return ColourValue(GetString(item.selected ? ListIds().colorSelected : ListIds().colorNotSelected));
}

void ControlsList::RetintTarget(BaseComponent* component, const std::string& property, const std::string& value,
                                int depth) {
    // Links may lead from child to child, and even in a circle, so the walk stops after depth 8;
    // ChangeItemProperties starts it at 1. The null check covers a linked child that FindChild did
    // not find.
    if (!component || depth > 8) return;
    if (property == "color" || property == "font_color") {
        ColourRecord& record = m_colours[component];
        (property == "color" ? record.colour : record.fontColour) = ColourValue(value);
        // When the component belongs to an item directly, the mask follows that item's selection.
        // For a component deeper inside, no item bears its name, and the mask applied to it last
        // is used again.
        const ItemRef owner = FindItemByName(component->GetName());
        const ItemType* item = GetItem(owner);
        TintComponent(component, item ? CurrentMask(*item) : record.mask, true);
        return;
    }
    const auto range = component->GetLinks().equal_range(GetPropertyId(property));
    // One property can be linked to several children, so each link is followed under the name that
    // the property has in that child.
    for (auto link = range.first; link != range.second; ++link) {
        BaseComponent* child = link->second.child ? link->second.child : component->FindChild(link->second.childName);
        RetintTarget(child, link->second.childPropertyName, value, depth + 1);
    }
}

void ControlsList::ChangeItemProperties(const InterfaceMessage& message) {
    if (message.GetParameterCount() == 0) return;
    ItemType* item = GetItem(ReferenceFromMessage(message));
    if (!item || !item->itemComponent) return;
    VisualComponent* component = item->itemComponent;
    // Parameter 0 names the item; the properties to change start at 1.
    for (int i = 1; i < message.GetParameterCount(); ++i) {
        const NamedPropertyValue& parameter = message.GetParameterByIndex(static_cast<unsigned>(i));
        if (HasNamedProperty(component, parameter.name))
            component->SetPropertyValue(parameter.name, parameter.value);
        else if (HasNamedProperty(item->selectionComponent, parameter.name))
            item->selectionComponent->SetPropertyValue(parameter.name, parameter.value);
        // Only text can stand for a colour below, so values of other types are finished once they
        // are set.
        if (parameter.value.GetType() != VT_STRING || parameter.name.empty()) continue;
        if (parameter.name == "color" || parameter.name == "font_color") {
            // The new colour must go into the record as well, or the next change of selection
            // would tint from the old one. The tint is forced because the mask itself has not
            // changed, and it replaces the raw value set above with the masked one.
            ColourRecord& record = m_colours[component];
            (parameter.name == "color" ? record.colour : record.fontColour) = ColourValue(parameter.value.GetString());
            TintComponent(component, CurrentMask(*item), true);
        } else {
            // A property under another name may still feed a colour of some child through a link,
            // so its links are followed down to the components that hold the colour.
            const auto range = component->GetLinks().equal_range(GetPropertyId(parameter.name));
            for (auto link = range.first; link != range.second; ++link) {
                BaseComponent* child =
                    link->second.child ? link->second.child : component->FindChild(link->second.childName);
                RetintTarget(child, link->second.childPropertyName, parameter.value.GetString(), 1);
            }
        }
    }
}

void ControlsList::TintComponent(BaseComponent* component, int mask, bool force) {
    if (!component) return;
    static const int colourId = GetPropertyId("color");
    static const int fontColourId = GetPropertyId("font_color");
    // The record keeps the untinted colours, read before the first tint overwrites the properties.
    // Tinting 0xFFFFFF with 0xFF0000 writes 0xFF0000; a later mask of 0x00FF00 gives 0x00FF00 from
    // the record, but would give 0 from the property.
    auto found = m_colours.find(component);
    const bool firstSight = found == m_colours.end();
    if (firstSight) {
        ColourRecord record;
        if (component->HasProperty(colourId))
            record.colour = ColourValue(component->GetPropertyValue<std::string>(colourId));
        if (component->HasProperty(fontColourId))
            record.fontColour = ColourValue(component->GetPropertyValue<std::string>(fontColourId));
        found = m_colours.emplace(component, record).first;
    }
    ColourRecord& record = found->second;
    if (firstSight || force || mask != record.mask) {
        if (component->HasProperty(colourId))
            component->SetPropertyValueById(colourId,
                                            PropertyValue(Dwcolors::ColorTable::ColorToText(mask & record.colour)));
        if (component->HasProperty(fontColourId))
            component->SetPropertyValueById(fontColourId,
                                            PropertyValue(Dwcolors::ColorTable::ColorToText(mask & record.fontColour)));
        record.mask = mask;
    }
    // Children are visited even when this component needed no write. They are not forced, as each
    // one compares the mask with its own record.
    for (BaseComponent* child : component->GetChildren()) TintComponent(child, mask, false);
}

// The first match in line order wins, and a name that is not there gives kInvalidRef.
ControlsList::ItemRef ControlsList::FindItemByName(const std::string& name) const {
    for (int i = 0; i < static_cast<int>(m_grid.size()); ++i)
        for (int j = 0; j < static_cast<int>(m_grid[static_cast<size_t>(i)].size()); ++j)
            if (m_grid[static_cast<size_t>(i)][static_cast<size_t>(j)]->name == name) return {i, j};
    return kInvalidRef;
}

ControlsList::ItemRef ControlsList::FindItemByTag(const std::string& tag) const {
    for (int i = 0; i < static_cast<int>(m_grid.size()); ++i)
        for (int j = 0; j < static_cast<int>(m_grid[static_cast<size_t>(i)].size()); ++j) {
            // The tag is a property of the item's component and separate from the record's name,
            // so an item without a component cannot be found this way.
            const VisualComponent* component = m_grid[static_cast<size_t>(i)][static_cast<size_t>(j)]->itemComponent;
            if (component && component->GetPropertyValue<std::string>(Ids().tag) == tag) return {i, j};
        }
    return kInvalidRef;
}

bool ControlsList::IsItemSelected(const std::string& name) const {
    const ItemType* item = GetItem(FindItemByName(name));
    return item && item->selected;
}

int ControlsList::GetItemsCount() const {
    int count = 0;
    for (const Line& line : m_grid) count += static_cast<int>(line.size());
    return count;
}

// The strings collected are the components' tags, so they fit FindItemByTag rather than
// FindItemByName. With clearFirst false they are appended, which lets a caller gather several
// lists in one vector.
void ControlsList::GetSelectedItemNames(std::vector<std::string>& out, bool clearFirst) const {
    if (clearFirst) out.clear();
    for (const Line& line : m_grid)
        for (const Item& item : line)
            if (item->selected && item->itemComponent)
                out.push_back(item->itemComponent->GetPropertyValue<std::string>(Ids().tag));
}

bool ControlsList::HasSelectedItems() const {
    for (const Line& line : m_grid)
        for (const Item& item : line)
            if (item->selected) return true;
    return false;
}

ControlsList::ItemRef ControlsList::ItemAt(int x, int y) const {
    // Item positions are relative to the list, so the point is brought into the same terms first.
    const Rect& rect = GetOuterRect();
    x -= rect.x;
    y -= rect.y;
    const PropertyIdSet& ids = Ids();
    // The gap between neighbours is shared out between them. With a border of 25 and a width of
    // 100, the first item reaches to 112 and the next, at 125, begins at 113. Where two areas meet
    // on the same pixel, the earlier item wins. The outer edges of the grid are not widened.
    const int half = GetInt(ListIds().itemBorder) / 2;
    const int lines = static_cast<int>(m_grid.size());
    for (int i = 0; i < lines; ++i) {
        const Line& line = m_grid[static_cast<size_t>(i)];
        const int positions = static_cast<int>(line.size());
        for (int j = 0; j < positions; ++j) {
            const VisualComponent* component = line[static_cast<size_t>(j)]->itemComponent;
            // Items scrolled out of the window keep coordinates, so hidden ones must be passed
            // over here.
            if (!component || !component->GetPropertyValue<bool>(ids.visible)) continue;
            const int left = component->GetPropertyValue<int>(ids.left);
            const int top = component->GetPropertyValue<int>(ids.top);
            const int width = component->GetPropertyValue<int>(ids.width);
            const int height = component->GetPropertyValue<int>(ids.height);
            if (left - (i > 0 ? half : 0) <= x && x <= left + width + (i + 1 < lines ? half : 0) &&
                top - (j > 0 ? half : 0) <= y && y <= top + height + (j + 1 < positions ? half : 0))
                return {i, j};
        }
    }
    return kInvalidRef;
}

int ControlsList::LongestLine() const {
    // Lines are compared one by one because AddItem without a rearrangement can make the last line
    // of a vertical list the longest.
    int longest = 0;
    for (const Line& line : m_grid) longest = std::max(longest, static_cast<int>(line.size()));
    return longest;
}

bool ControlsList::IsAllowed(int selectionType) const {
    // The message handlers set SELECTION_UNDEFINED before they select, so their selections pass;
    // other types are refused while the property is set.
    return selectionType == SELECTION_UNDEFINED || !GetBool(ListIds().programSelectionOnly);
}

bool ControlsList::IsHorizontal() const { return m_orientation->IsHorizontal() != 0; }

ItemIterationStrategy& ControlsList::GetIterationStrategy() const {
    // Cycling applies to a grid of at most one line. With more lines the normal strategy is used
    // even if the property says "CYCLIC".
    if (m_grid.size() <= 1 && GetString(ListIds().iterationStrategy) == "CYCLIC")
        return ItemIterationStrategyCyclic::Instance();
    return ItemIterationStrategyNormal::Instance();
}

}  // namespace GUI
