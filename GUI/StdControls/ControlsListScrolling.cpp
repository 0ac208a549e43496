// The controls list's orientation, scrolling, selection refresh and pointer
// input.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "GUI/StdControls/ControlsList.h"
#include "GUI/StdControls/ControlsListOrientationStrategy.h"
#include "GUI/StdControls/ItemIterationStrategy.h"
#include "GUI/StdControls/ItemSelectionStrategyCheckbox.h"
#include "GUI/StdControls/ItemSelectionStrategyNoSelection.h"
#include "GUI/StdControls/ItemSelectionStrategyRadioOff.h"
#include "GUI/StdControls/ItemSelectionStrategyRadiogroup.h"
#include "GUI/StdControls/ScrollBar.h"
#include "GUI/StdControls/WheelSpacePanel.h"

namespace GUI {
namespace {

// An unrecognised name yields null. RefreshSelection then keeps the current strategy and does not
// record the name, so it tries again on its next run.
std::unique_ptr<ItemSelectionStrategy> MakeSelectionStrategy(const std::string& name) {
    if (name == "NO_SELECTION") return std::make_unique<ItemSelectionStrategyNoSelection>();
    if (name == "CHECKBOX") return std::make_unique<ItemSelectionStrategyCheckbox>();
    if (name == "RADIOGROUP") return std::make_unique<ItemSelectionStrategyRadiogroup>();
    if (name == "RADIO_OFF") return std::make_unique<ItemSelectionStrategyRadioOff>();
    return nullptr;
}

// The flag is written to the component and then to its whole subtree, parent first. Null is
// accepted, so callers need not test for a missing component.
void SetScrolledItemVisible(BaseComponent* component, bool visible) {
    if (!component) return;
    component->SetPropertyValueById(VisualComponent::Ids().visible, PropertyValue(visible));
    for (BaseComponent* child : component->GetChildren()) SetScrolledItemVisible(child, visible);
}

}  // namespace

// The name is stored before it is matched. An unrecognised name therefore becomes the list's
// orientation name while m_orientation goes on pointing at the previous strategy, and setting the
// same name again returns at once.
void ControlsList::SetOrientation(const std::string& name) {
    if (name == m_orientationName) return;
    m_orientationName = name;
    if (name == "VERTICAL") {
        m_systemScroll->Deactivate();
        m_vertical->Activate();
        m_orientation = m_vertical.get();
    } else if (name == "HORIZONTAL") {
        m_systemScroll->Deactivate();
        m_horizontal->Activate();
        m_orientation = m_horizontal.get();
    } else if (name == "SYSTEM_SCROLL") {
        // The vertical and horizontal strategies hold references to the same two button slots, so
        // one Deactivate here stands for both. For the same reason, switching between those two
        // only turns the system scroll off.
        m_vertical->Deactivate();
        m_systemScroll->Activate();
        m_orientation = m_systemScroll.get();
    }
}

void ControlsList::UpdateScrollControls() {
    if (m_wheelSpace) {
        m_wheelSpace->SetPropertyValueById(Ids().width, PropertyValue(GetInt(Ids().width)));
        m_wheelSpace->SetPropertyValueById(Ids().height, PropertyValue(GetInt(Ids().height)));
    }
    // A horizontal list scrolls by whole lines, so its extent is the number of lines. A vertical
    // one scrolls by positions within the lines, so the longest line sets the extent. With 5 lines
    // and 3 columns, 3 < 5 and the controls are shown; with 5 columns they are hidden.
    const bool horizontal = IsHorizontal();
    const int visible = horizontal ? Columns() : Rows();
    const int content = horizontal ? static_cast<int>(m_grid.size()) : LongestLine();
    const bool buttons = GetBool(ListIds().showScrollButtons);
    if (visible < content && buttons)
        m_orientation->ShowControls();
    else
        m_orientation->HideControls();
    // With the buttons switched off they have just been hidden above, so placing them and updating
    // their state is skipped.
    if (!buttons) return;
    m_orientation->LayoutControls(*this);
    GetIterationStrategy().UpdateButtons(*this);
}

void ControlsList::ScrollToPrev(bool updateControls) { Scroll(false, updateControls); }

void ControlsList::ScrollToNext(bool updateControls) { Scroll(true, updateControls); }

// Moves by one step of the iteration strategy, or does nothing when the content already fits.
// Callers that loop over it must expect a call that changes no position.
void ControlsList::Scroll(bool forward, bool updateControls) {
    if (m_grid.empty()) return;
    const int lines = static_cast<int>(m_grid.size());
    if (IsHorizontal()) {
        if (lines < 2 || Columns() >= lines) return;
    } else {
        // Backward the first line must be longer than the rows shown, forward the longest one.
        const int first = static_cast<int>(m_grid.front().size());
        // If the first line holds 4 items and is also the longest, both values are 4 in either
        // direction: 3 visible rows allow the step, 4 rows refuse it.
        const int shortest = forward ? first : LongestLine();
        const int longest = forward ? LongestLine() : first;
        if (shortest < 2 || Rows() >= longest) return;
    }
    // "inversed" swaps the two directions: a backward request on an inversed list compares false
    // with true and so steps forward.
    if (forward != GetBool(ListIds().inversed))
        GetIterationStrategy().StepForward(*this);
    else
        GetIterationStrategy().StepBack(*this);
    // RefreshSelection reads the visible property of the item components, so the items are
    // arranged first. The scroll controls come last and can be skipped by callers that make many
    // steps and update once at the end.
    ArrangeItems();
    RefreshSelection();
    if (updateControls) UpdateScrollControls();
}

// Scrolls from the start so that the item with this number lands near the middle of the visible
// span. It applies only to lists with a single column or a single row.
void ControlsList::AutoScroll(int number) {
    if (!GetBool(ListIds().autoscroll)) return;
    if (Columns() > 1 && Rows() > 1) return;
    const int visible = IsHorizontal() ? Columns() : Rows();
    m_firstLine = 0;
    m_firstPosition = 0;
    // With 4 items visible, number 7 gives 7 + 1 - 2 = 6 steps. Number 0 gives -1, so the loop
    // does not run and the list stays at its start.
    const int steps = number + 1 - visible / 2;
    for (int i = 0; i < steps; ++i) ScrollToNext(false);
    UpdateScrollControls();
}

void ControlsList::SelectItem(ItemRef ref, bool autoscroll, bool markChanged) {
    if (!GetBool(Ids().active) || !IsValid(ref)) return;
    m_selection->Select(*this, ref, m_selectionType);
    if (const ItemType* item = GetItem(ref)) {
        // The numbers are compared around the update of m_lastSelected. Under a strategy that
        // keeps the last selected name they are equal here, so no automatic scrolling follows.
        const int before = NameNumber(m_lastSelected);
        if (!m_selection->KeepsLastSelected()) m_lastSelected = item->name;
        const int after = NameNumber(m_lastSelected);
        // An item without a component counts as not shown, so it can still cause scrolling.
        const bool shown = item->itemComponent && item->itemComponent->GetPropertyValue<bool>(Ids().visible);
        if (autoscroll && after != before && !shown) AutoScroll(after);
    }
    if (markChanged) SetChanged(true, true);
}

namespace {

// The item names in the order of their numbers.
std::vector<std::string> NamesByNumber(const ControlsList::Grid& grid, bool descending) {
    std::vector<std::string> names;
    for (const ControlsList::Line& line : grid)
        for (const ControlsList::Item& item : line) names.push_back(item->name);
    // Comparing numbers puts 10 after 9, where comparing the text would put it before 2. The sort
    // is stable, so names with equal numbers keep their grid order.
    std::stable_sort(names.begin(), names.end(), [descending](const std::string& a, const std::string& b) {
        return descending ? ControlsList::NameNumber(a) > ControlsList::NameNumber(b)
                          : ControlsList::NameNumber(a) < ControlsList::NameNumber(b);
    });
    return names;
}

}  // namespace

// The neighbour of the last selected item in creation order; it stays put at
// either end.
static ControlsList::ItemRef Neighbour(const ControlsList& list, bool descending) {
    // With nothing selected yet, both directions start at the first position of the first line.
    if (list.GetLastSelectedName().empty()) return {0, 0};
    const std::vector<std::string> names = NamesByNumber(list.GetGrid(), descending);
    const auto found = std::find(names.begin(), names.end(), list.GetLastSelectedName());
    // The last selected name may no longer be in the grid, and then there is no neighbour to
    // return.
    if (found == names.end()) return ControlsList::kInvalidRef;
    if (found == names.begin()) return list.FindItemByName(*found);
    // The entry before the found one is the answer in both directions, because the caller picks
    // the sort order. With numbers 0, 1, 2 and 1 selected, ascending order gives 0; descending
    // order is 2, 1, 0 and gives 2.
    return list.FindItemByName(*(found - 1));
}

ControlsList::ItemRef ControlsList::PrevItemReference() const { return Neighbour(*this, false); }

ControlsList::ItemRef ControlsList::NextItemReference() const { return Neighbour(*this, true); }

void ControlsList::LoadScrollerPosition() {
    m_layoutSuspended = true;
    const int length = m_grid.empty() ? 0 : static_cast<int>(m_grid.front().size());
    if (IsHorizontal()) {
        m_firstLine = 0;
        while (m_firstLine < m_savedLine && m_appliedColumns < static_cast<int>(m_grid.size()) - m_firstLine) {
            const int before = m_firstLine;
            ScrollToNext(false);
            // Scroll may refuse to move under its own conditions. Without this test the loop would
            // then never end.
            if (m_firstLine == before) break;
        }
    } else {
        m_firstPosition = 0;
        while (m_firstPosition < m_savedPosition && m_appliedRows < length - m_firstPosition) {
            const int before = m_firstPosition;
            ScrollToNext(false);
            if (m_firstPosition == before) break;
        }
    }
    // The suspension is lifted before SetChanged, so the change is raised with layout allowed
    // again.
    m_layoutSuspended = false;
    SetChanged(true, true);
}

void ControlsList::RefreshSelection() {
    const std::string wanted = GetString(ListIds().selectionStrategy);
    if (wanted != m_selectionName) {
        if (std::unique_ptr<ItemSelectionStrategy> made = MakeSelectionStrategy(wanted)) {
            m_selection = std::move(made);
            // An empty grid has nothing to normalize. Leaving before the name is recorded makes
            // the next refresh build the strategy again and run Normalize once there are items.
            if (m_grid.empty()) return;
            m_selectionName = wanted;
            m_selection->Normalize(*this);
        }
    }
    for (Line& line : m_grid)
        for (Item& item : line) {
            if (!item->changed) continue;
            TintComponent(item->itemComponent, CurrentMask(*item), false);
            // The selection mark follows both the item's selected state and its visibility, so a
            // selected item that is hidden does not leave its mark on screen.
            if (item->itemComponent && item->selectionComponent)
                SetScrolledItemVisible(item->selectionComponent,
                               item->selected && item->itemComponent->GetPropertyValue<bool>(Ids().visible));
            item->changed = false;
        }
}

void ControlsList::OnScrollPositionChanged(ScrollBar& bar) {
    const int position = bar.GetPosition();
    if (position == m_firstPosition) return;
    // Zero steps would never reach ArrangeItems through the loop below, so the return to the top
    // arranges the items itself.
    if (position == 0) {
        m_firstPosition = 0;
        ArrangeItems();
        return;
    }
    // The position is rebuilt from zero with forward steps, in either direction of travel: going
    // from 5 to 3 resets to 0 and steps three times.
    m_firstPosition = 0;
    for (int i = 0; i < position; ++i) ScrollToNext(false);
}

// ---- input

bool ControlsList::ClickItem(const InputEvent& event) {
    // Pending layout work is done before the hit test, so ItemAt answers for the current
    // arrangement.
    UpdateLayout();
    const ItemRef ref = ItemAt(event.x, event.y);
    ItemType* item = GetItem(ref);
    if (!item) return false;
    // A right click calls OnItemSelected directly instead of SelectItem. The selection type is
    // SELECTION_RMB only during that call and is then put back.
    if (event.code & InputEvent::RIGHT_BUTTON) {
        const int saved = m_selectionType;
        m_selectionType = SELECTION_RMB;
        OnItemSelected(item->itemComponent, *item);
        m_selectionType = saved;
    } else {
        // The left button is tested first, so an event with both LEFT_BUTTON and DOUBLE gets
        // SELECTION_LMB. It still reaches the strategy's DoubleClick below, after the ordinary
        // selection.
        if (event.code & InputEvent::LEFT_BUTTON)
            m_selectionType = SELECTION_LMB;
        else if (event.flags & InputEvent::DOUBLE)
            m_selectionType = SELECTION_DBCLICK;
        SelectItem(ref, false, true);
        if ((event.flags & InputEvent::DOUBLE) && GetBool(Ids().active)) m_selection->DoubleClick(*this, ref);
    }
    if (GetBool(ListIds().programSelectionOnly)) m_selectionType = SELECTION_UNDEFINED;
    return true;
}

// The hint is cleared first, so an item with no component or an inactive one shows none. The
// component's own hint wins; otherwise the property named by the list's hint link is used,
// provided it holds a string.
void ControlsList::TakeHint(const ItemType& item) {
    m_hintText.clear();
    const VisualComponent* component = item.itemComponent;
    if (!component || !component->GetPropertyValue<bool>(Ids().active)) return;
    m_hintText = component->GetPropertyValue<std::string>(Ids().hint);
    const std::string link = GetString(ListIds().hintLinkName);
    if (!m_hintText.empty() || link.empty()) return;
    const PropertyValue& value = component->GetProperty(GetPropertyId(link));
    if (value.GetType() == VT_STRING) m_hintText = value.GetString();
}

bool ControlsList::ItemMouseMove(int x, int y) {
    ItemType* item = GetItem(ItemAt(x, y));
    if (!item) return false;
    if (m_mouseMoveProcessing) OnItemMouseMove(item->itemComponent, *item);
    return true;
}

bool ControlsList::CheckMouseExit(int x, int y) {
    if (m_hovered.empty()) return false;
    const ItemType* under = GetItem(ItemAt(x, y));
    if (under && under->name == m_hovered) return false;
    m_hintText.clear();
    // The hovered item is remembered by name and looked up again, so if it has been removed in the
    // meantime the callback is skipped while the hover state is still cleared.
    if (ItemType* item = GetItem(FindItemByName(m_hovered)))
        if (m_mouseMoveProcessing) OnItemMouseExit(item->itemComponent, *item);
    m_hovered.clear();
    return true;
}

bool ControlsList::CheckMouseEnter(int x, int y) {
    ItemType* item = GetItem(ItemAt(x, y));
    if (item) {
        if (item->name == m_hovered) return false;
        // The name is recorded before the callback runs, so a repeated check over the same item
        // returns false and does not announce it twice.
        m_hovered = item->name;
        TakeHint(*item);
        if (m_mouseMoveProcessing) OnItemMouseEnter(item->itemComponent, *item);
        return true;
    }
    if (!m_hovered.empty()) {
        CheckMouseExit(x, y);
        m_hovered.clear();
    }
    return false;
}

int ControlsList::OnMouseDown(const InputEvent& event) { return OnMouseMove(event); }

int ControlsList::OnMouseUp(const InputEvent& event) { return OnMouseMove(event); }

int ControlsList::OnMouseClick(const InputEvent& event) { return ClickItem(event) ? 2 : 0; }

int ControlsList::OnMouseDoubleClick(const InputEvent& event) { return ClickItem(event) ? 2 : 0; }

int ControlsList::OnMouseWheel(int amount) {
    // A negative amount scrolls to the next items and a positive one to the previous. The result
    // is 2 even when the list cannot move any further.
    if (amount == 0) return 0;
    if (amount < 0)
        ScrollToNext(false);
    else
        ScrollToPrev(false);
    m_orientation->OnWheel(*this, amount);
    InputEvent wheel;
    wheel.kind = InputEvent::WHEEL;
    // The wheel event carries the amount in x, so its listeners must not read x as a pointer
    // coordinate.
    wheel.x = amount;
    FireEvent(MT_MOUSEWHEEL, &wheel);
    return 2;
}

int ControlsList::OnMouseMove(const InputEvent& event) {
    const bool moved = ItemMouseMove(event.x, event.y);
    // All three results are computed before they are combined, because a short-circuiting || would
    // skip the hover checks whenever the pointer is over an item. Exit must come before enter:
    // enter overwrites m_hovered, and the item being left would lose its exit callback.
    const bool exited = CheckMouseExit(event.x, event.y);
    const bool entered = CheckMouseEnter(event.x, event.y);
    return moved || exited || entered ? 2 : 0;
}

void ControlsList::OnMouseEnter(const InputEvent& event) { CheckMouseEnter(event.x, event.y); }

void ControlsList::OnMouseExit(const InputEvent& event) { CheckMouseExit(event.x, event.y); }

}  // namespace GUI
