#pragma once
// The interface library's list and grid control, class "ControlsList". Its
// items are made at run time from the skin's template named in "template_name"
// (plus an optional selection overlay from "template_selected"), dealt into a
// grid of lines, and a window of "size_columns" lines by "size_rows" positions
// is shown. Line i is screen column i and position j screen row j whatever the
// orientation; the orientation only decides how items are dealt and which index
// scrolls.
//
// Game code drives a list with item messages (MT_ADD_ITEM, MT_SELECT_ITEM,
// ...), usually through ControlsListWrap, and hears what the user did through
// the actions bound to the list's item events, which get the action parameters
// "item_name" and "selection_type".
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GUI/StdControls/ScrollBarUser.h"
#include "GUI/SystemLevel/BaseComponents/Panel.h"

namespace GUI {

class Button;
class ControlsListOrientationStrategy;
class InterfaceMessage;
class ItemIterationStrategy;
class ItemSelectionStrategy;
class ScrollBar;
class WheelSpacePanel;

class ControlsList : public Panel, public GUIPrivate::ScrollBarUser {
public:
    struct ItemType {
        std::string name;
        bool selected = false;
        // The look must be refreshed.
        bool changed = true;
        // Children of the list, not owned here.
        VisualComponent* itemComponent = nullptr;
        VisualComponent* selectionComponent = nullptr;
    };
    using Item = std::shared_ptr<ItemType>;
    using Line = std::deque<Item>;
    using Grid = std::vector<Line>;

    // (line, position); (-1, -1) addresses nothing.
    struct ItemRef {
        int line = -1;
        int position = -1;
        bool operator==(const ItemRef&) const = default;
    };
    static constexpr ItemRef kInvalidRef{-1, -1};

    // How the current selection request was made.
    enum SelectionType { SELECTION_LMB = 0, SELECTION_RMB = 1, SELECTION_DBCLICK = 2, SELECTION_UNDEFINED = 3 };

    struct ListPropertyIds {
        int panelOrientation, showScrollButtons, templateName, templateSelected, templatePlace;
        int templateSelectedLeft, templateSelectedTop, buttonsBorder, itemBorder, iterationStrategy;
        int selectionStrategy, inversed, autosize, autoscroll, lastItemName, templateAsSystem;
        int colorSelected, colorNotSelected, sizeRows, sizeColumns, runtimeItemsCount, hintLinkName;
        int programSelectionOnly, scrollSpeed;
    };
    static const ListPropertyIds& ListIds();

    ControlsList();
    ~ControlsList() override;

    // ---- component steps
    void ApplyDefaultProperties() override;
    BaseComponent* FirstChild() override;
    BaseComponent* NextChild() override;
    void FillProperties() override;
    void FillEvents() override;
    void FillChildren() override;
    void FillMessageHandlers() override;
    bool Update(float seconds) override;
    bool ApplyChanges() override;
    // Only the item under the point is asked.
    void FindHintComponent(const Point& point, VisualComponent*& result) override;

    // ---- item events (the actions bound to the list's event of that type)
    virtual void OnItemSelected(VisualComponent* component, ItemType& item);
    virtual void OnItemDoubleClick(VisualComponent* component, ItemType& item);
    virtual void OnItemDeselected(VisualComponent* component, ItemType& item);
    virtual void OnItemMouseMove(VisualComponent* component, ItemType& item);
    virtual void OnItemMouseExit(VisualComponent* component, ItemType& item);
    virtual void OnItemMouseEnter(VisualComponent* component, ItemType& item);
    virtual void OnItemAdded(VisualComponent* component, ItemType& item);
    virtual void OnItemRemoved(VisualComponent* component, ItemType& item);
    // The layout of the visible window of the grid, and the list's own size.
    virtual void ArrangeItems();
    // Deals every item into lines anew in the order of creation.
    virtual void RearrangeItems(bool deferred);

    void OnScrollPositionChanged(ScrollBar& bar) override;

    // ---- items
    void AddItem(bool rearrange);
    void RemoveItem(ItemRef ref, bool rearrange);
    void RemoveAllItems();
    void SelectItem(ItemRef ref, bool autoscroll, bool markChanged);
    void DeselectAllItems();
    void DeselectAllExcept(ItemRef ref);
    void ChangeItemProperties(const InterfaceMessage& message);
    void RefreshSelection();
    ItemRef FindItemByName(const std::string& name) const;
    ItemRef FindItemByTag(const std::string& tag) const;
    bool IsItemSelected(const std::string& name) const;
    int GetItemsCount() const;
    // The "tag" of every selected item's component, line by line.
    void GetSelectedItemNames(std::vector<std::string>& out, bool clearFirst) const;
    bool HasSelectedItems() const;
    ItemRef ItemAt(int x, int y) const;
    bool IsValid(ItemRef ref) const;
    ItemType* GetItem(ItemRef ref) const;
    // The item a message's parameter 0 names: a flat index or a name; (0, 0)
    // without one.
    ItemRef ReferenceFromMessage(const InterfaceMessage& message) const;
    // The number after "item" in a name; -1 for the empty name.
    static int NameNumber(const std::string& name);

    // ---- scrolling
    void SetOrientation(const std::string& name);
    void UpdateScrollControls();
    void ScrollToPrev(bool updateControls);
    void ScrollToNext(bool updateControls);
    void AutoScroll(int number);
    ItemRef PrevItemReference() const;
    ItemRef NextItemReference() const;
    void LoadScrollerPosition();

    // ---- input (from the wheel-space panel)
    bool ClickItem(const InputEvent& event);
    bool ItemMouseMove(int x, int y);
    bool CheckMouseExit(int x, int y);
    bool CheckMouseEnter(int x, int y);
    int OnMouseDown(const InputEvent& event) override;
    int OnMouseUp(const InputEvent& event) override;
    int OnMouseClick(const InputEvent& event) override;
    int OnMouseDoubleClick(const InputEvent& event) override;
    int OnMouseWheel(int amount) override;
    int OnMouseMove(const InputEvent& event) override;
    void OnMouseEnter(const InputEvent& event) override;
    void OnMouseExit(const InputEvent& event) override;

    // ---- colour tint
    void TintComponent(BaseComponent* component, int mask, bool force);

    // ---- state the strategies work on
    Grid& GetGrid() { return m_grid; }
    const Grid& GetGrid() const { return m_grid; }
    int GetFirstVisibleLine() const { return m_firstLine; }
    int GetFirstVisiblePosition() const { return m_firstPosition; }
    void SetFirstVisibleLine(int value) { m_firstLine = value; }
    void SetFirstVisiblePosition(int value) { m_firstPosition = value; }
    int GetAppliedColumns() const { return m_appliedColumns; }
    int GetAppliedRows() const { return m_appliedRows; }
    int GetSelectionType() const { return m_selectionType; }
    void SetSelectionType(int type) { m_selectionType = type; }
    bool AreEventsSuppressed() const { return m_eventsSuppressed; }
    void SetEventsSuppressed(bool value) { m_eventsSuppressed = value; }
    bool IsMouseMoveProcessing() const { return m_mouseMoveProcessing; }
    const std::string& GetLastSelectedName() const { return m_lastSelected; }
    const std::string& GetHoveredName() const { return m_hovered; }
    const std::string& GetHintText() const { return m_hintText; }
    // A step of a selection strategy changes the selected flag for the type.
    bool IsAllowed(int selectionType) const;
    bool IsHorizontal() const;
    ControlsListOrientationStrategy* GetOrientation() const { return m_orientation; }
    const std::string& GetOrientationName() const { return m_orientationName; }
    ItemSelectionStrategy* GetSelectionStrategy() const { return m_selection.get(); }
    ItemIterationStrategy& GetIterationStrategy() const;
    int Rows() const { return GetInt(ListIds().sizeRows); }
    int Columns() const { return GetInt(ListIds().sizeColumns); }
    int LongestLine() const;

    // The control slots the orientation strategies fill.
    Button*& PrevButtonSlot() { return m_prevButton; }
    Button*& NextButtonSlot() { return m_nextButton; }
    ScrollBar*& ScrollBarSlot() { return m_scrollBar; }
    Button* GetPrevButton() const { return m_prevButton; }
    Button* GetNextButton() const { return m_nextButton; }
    ScrollBar* GetScrollBar() const { return m_scrollBar; }
    WheelSpacePanel* GetWheelSpace() const { return m_wheelSpace; }

private:
    struct ColourRecord {
        int colour = 0;
        int fontColour = 0;
        int mask = 0;
    };

    // Message handlers.
    bool HandleSelectItem(const InterfaceMessage& message);
    bool HandleSelectNext(const InterfaceMessage& message);
    bool HandleSelectPrev(const InterfaceMessage& message);
    bool HandleAddItem(const InterfaceMessage& message);
    bool HandleRemoveItem(const InterfaceMessage& message);
    bool HandleRemoveAll(const InterfaceMessage& message);
    bool HandleChangeProperties(const InterfaceMessage& message);
    bool HandleSort(const InterfaceMessage& message);
    bool HandleSelectionEnabled(const InterfaceMessage& message);
    bool HandleDeselectAll(const InterfaceMessage& message);
    bool HandleMouseMoveProcessing(const InterfaceMessage& message);
    bool HandleSaveScroller(const InterfaceMessage& message);
    bool HandleLoadScroller(const InterfaceMessage& message);
    bool RefusesItemMessages() const;
    // The message's flag (parameter 0); false, reported, when the sender left it out.
    static bool ReadFlag(const InterfaceMessage& message, bool& flag);
    void Scroll(bool forward, bool updateControls);

    Item CreateItemComponents(const ItemType& record);
    void RemoveEmptyLines();
    void SetItemVisible(ItemType& item, bool visible);
    void FireItemEvent(int type, ItemType& item, bool withSelectionType);
    void ApplyGridSize(bool force);
    void ApplyTemplateAsSystem();
    void ForgetColours(BaseComponent* component);
    void RetintTarget(BaseComponent* component, const std::string& property, const std::string& value, int depth);
    int CurrentMask(const ItemType& item) const;
    void TakeHint(const ItemType& item);

    Grid m_grid;
    int m_selectionType = SELECTION_UNDEFINED;
    int m_itemCounter = 0;
    std::unique_ptr<ItemSelectionStrategy> m_selection;
    std::string m_selectionName;
    std::unique_ptr<ControlsListOrientationStrategy> m_vertical;
    std::unique_ptr<ControlsListOrientationStrategy> m_horizontal;
    std::unique_ptr<ControlsListOrientationStrategy> m_systemScroll;
    ControlsListOrientationStrategy* m_orientation = nullptr;
    std::string m_orientationName;
    Button* m_prevButton = nullptr;
    Button* m_nextButton = nullptr;
    ScrollBar* m_scrollBar = nullptr;
    WheelSpacePanel* m_wheelSpace = nullptr;
    int m_firstLine = 0;
    int m_firstPosition = 0;
    int m_savedLine = 0;
    int m_savedPosition = 0;
    int m_appliedColumns = 0;
    int m_appliedRows = 0;
    std::string m_lastSelected;
    std::string m_hovered;
    std::string m_hintText;
    bool m_eventsSuppressed = false;
    bool m_mouseMoveProcessing = true;
    // -1 unset, else 0 or 1.
    int m_appliedTemplateAsSystem = -1;
    std::map<const BaseComponent*, ColourRecord> m_colours;
    bool m_layoutSuspended = false;
    bool m_arrangementPending = false;
    int m_childCursor = -1;
};

}  // namespace GUI
