/*
 * Drives a ControlsList in a window by messages, properties, mouse events and direct calls, then
 * checks its grid, selection flags, scroll position and recorded item events. A test makes the
 * list and adds items by message; where the layout matters it sorts them into lines and gives them
 * a size, which also applies the list's changes. Only then does it click or scroll, because
 * positions on screen and the scroll limit depend on those steps. Two derived fixtures prepare
 * such a list, one for clicks and one for scrolling. Tests that go through several cases delete
 * the list after each one and make a new one.
 */
#include "GUI/StdControls/ControlsList.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GUI/StdControls/Button.h"
#include "GUI/StdControls/ControlsListFixture.h"
#include "GUI/StdControls/ScrollBar.h"
#include "GUI/StdControls/WheelSpacePanel.h"
#include "GUI/SystemLevel/GuiTestSupport.h"
#include "GUI/SystemLevel/Messages/MessageTypes.h"
#include "GUI/SystemLevel/WindowTestSupport.h"
#include "GUI/SystemLevel/Windows/VisualWindow.h"

namespace {

using GUI::InputEvent;
using GUI::PropertyValue;
using Names = std::vector<std::vector<std::string>>;

class ControlsLists : public GuiTest::ControlsListTest {};

// ---- arrangement

TEST_F(ControlsLists, AddedItemsGoToTheLastLineAndThoseBeyondTheRowsHide) {
    // Nothing is sorted here, so all three items stay in one line, which may hold more than
    // size_rows. Rows 0 and 1 show, and item2 in row 2 exists but is hidden.
    MakeList({{"size_rows", 2}});
    AddItems(3);
    EXPECT_EQ((Names{{"item0", "item1", "item2"}}), Lines());
    EXPECT_FALSE(Visible("item2"));
    EXPECT_EQ("item2", list->GetPropertyValue<std::string>("last_item_name"));
}

TEST_F(ControlsLists, SortingDealsItemsByOrientation) {
    struct Case {
        const char* orientation;
        Names lines;
    };
    for (const Case& c : {Case{"VERTICAL", {{"item0", "item2", "item4"}, {"item1", "item3"}}},
                          Case{"HORIZONTAL", {{"item0", "item1"}, {"item2", "item3"}, {"item4"}}}}) {
        MakeList({{"panel_orientation", c.orientation}, {"size_columns", 2}, {"size_rows", 2}});
        AddItems(5);
        Send(GUI::MT_SORT_ITEMS, {{"", false}});
        EXPECT_EQ(c.lines, Lines()) << c.orientation;
        // The next MakeList puts another "list" into the same root, so this one has to go first.
        // The pointer must not be used again until MakeList has set it.
        root->DeleteChild(list);
    }
}

TEST_F(ControlsLists, HorizontalAdditionsStartALineWhenTheLastHoldsTheRows) {
    // No sort is needed in this orientation: an addition opens a new line once the last one holds
    // size_rows items, so five items give lines of 2, 2 and 1.
    MakeList({{"panel_orientation", "HORIZONTAL"}, {"size_rows", 2}});
    AddItems(5);
    EXPECT_EQ((Names{{"item0", "item1"}, {"item2", "item3"}, {"item4"}}), Lines());
}

TEST_F(ControlsLists, RemovingByIndexOrNameAndTheCounterStartsAgainOnceEmpty) {
    MakeList({{"size_columns", 1}});
    AddItems(3);
    // The valid indexes are 0 to 2. The message is ignored, and the events compared at the end
    // show that no removal was told for it.
    Send(GUI::MT_REMOVE_ITEM, {{"", 3}});  // one past the last: nothing
    EXPECT_EQ(3, list->GetItemsCount());
    Send(GUI::MT_REMOVE_ITEM, {{"", "item1"}});
    // An integer argument is an index into the present items and a string is an item name. With
    // item1 gone, index 0 is still item0, which leaves item2.
    Send(GUI::MT_REMOVE_ITEM, {{"", 0}});
    EXPECT_EQ((Names{{"item2"}}), Lines());
    EXPECT_EQ(nullptr, list->FindChild("item1"));
    Send(GUI::MT_REMOVE_ITEM, {{"", 0}});
    // The number in a name comes from a counter and not from the item count. It starts again only
    // because the list became empty; otherwise this item would be item3.
    AddItems(1);
    EXPECT_EQ((Names{{"item0"}}), Lines());
    EXPECT_THAT(events, testing::ElementsAre("removed item1", "removed item0", "removed item2"));
}

TEST_F(ControlsLists, RuntimeItemsAreCappedAndANegativeCountIsReset) {
    struct Case {
        int count;
        int items;
        int stored;
    };
    // The cap limits the items made but not the property: 250 makes 100 items and still reads 250.
    // A negative count makes none, and the property itself is written back as 0.
    for (const Case& c : {Case{250, 100, 250}, Case{3, 3, 3}, Case{-3, 0, 0}}) {
        MakeList({{"runtime_items_count", c.count}});
        EXPECT_EQ(c.items, list->GetItemsCount()) << c.count;
        EXPECT_EQ(c.stored, list->GetPropertyValue<int>("runtime_items_count")) << c.count;
        root->DeleteChild(list);
    }
    // A list that makes its own items refuses item messages.
    MakeList({{"runtime_items_count", 2}});
    // If the addition were accepted the count would be 3, and if the removal were accepted it
    // would be 0, so a count of 2 shows that both were refused.
    AddItems(1);
    Send(GUI::MT_REMOVE_ALL_ITEMS);
    EXPECT_EQ(2, list->GetItemsCount());
}

TEST_F(ControlsLists, TheSelectionComponentGoesBeforeTheItemWhenPlacedAtTheBottom) {
    for (const char* place : {"TOP", "bottom"}) {
        // With template_selected set, each item gets a second component, named after the item with
        // an "s" added. The place decides which of the two comes first among the list's children.
        MakeList({{"template_selected", "Panel"}, {"template_place", place}});
        AddItems(1);
        const auto& children = list->GetChildren();
        const int item = list->FindChild("item0")->GetIndexInParent();
        const int overlay = list->FindChild("item0s")->GetIndexInParent();
        EXPECT_EQ(std::string(place) == "TOP", item < overlay) << place;
        // Both components stand at the end of the children, side by side: the lower index is size
        // - 2, so the other can only be size - 1.
        EXPECT_EQ(children.size() - 2, static_cast<size_t>(std::min(item, overlay)));
        root->DeleteChild(list);
    }
}

TEST_F(ControlsLists, TheLayoutPlacesTheVisibleWindowAndSizesTheList) {
    MakeList({{"size_rows", 2}, {"size_columns", 2}, {"item_border", 4}});
    AddItems(5);
    Send(GUI::MT_SORT_ITEMS, {{"", false}});
    // Two columns of 20 with a border of 4 between them make a width of 20 + 4 + 20 = 44, and two
    // rows of 10 make a height of 10 + 4 + 10 = 24. The hidden third row is left out, or the
    // height would be 38.
    SizeItems(20, 10);
    // Lines [0, 2, 4] and [1, 3]: rows 0 and 1 show.
    EXPECT_EQ(44, list->GetPropertyValue<int>("width"));
    EXPECT_EQ(24, list->GetPropertyValue<int>("height"));
    const GUI::VisualComponent* item3 = Item("item3").itemComponent;
    EXPECT_EQ(24, item3->GetPropertyValue<int>("left"));
    EXPECT_EQ(14, item3->GetPropertyValue<int>("top"));
    EXPECT_FALSE(Visible("item4"));
}

TEST_F(ControlsLists, AParameterOfTheWrongTypeIsReportedAndTheMessageDropped) {
    // The capture has to exist before the message is sent, since the error is logged while the
    // list handles it.
    GuiTest::LogLines errors(1);
    MakeList({});
    AddItems(1);
    // The sort message takes a bool, and a string is not converted to one.
    Send(GUI::MT_SORT_ITEMS, {{"", "yes"}});
    EXPECT_TRUE(errors.Contains("MT_SORT_ITEMS")) << testing::PrintToString(errors.lines);
    // The rejected message must not stop the list from handling later ones, so a second addition
    // still counts.
    AddItems(1);
    EXPECT_EQ(2, list->GetItemsCount());
}

// ---- selection

// Items of 40 x 20 in one column, touching; the list in the window at (0, 0).
class ListClicks : public GuiTest::ControlsListTest {
protected:
    // With no border, item i covers y from 20 * i to 20 * i + 19, so the tests' clicks at y 5, 25
    // and 45 hit item0, item1 and item2. The window is made once the items have these sizes.
    void Make(const char* strategy, int items) {
        MakeList({{"selection_strategy", strategy}, {"size_columns", 1}, {"item_border", 0}});
        AddItems(items);
        SizeItems(40, 20);
        MakeWindow();
    }
    // The events without the hover ones the presses cause.
    std::vector<std::string> Selections() const {
        // Each event begins with its kind. rfind with position 0 can match only at the very start,
        // so an item name that contains "enter" would not be dropped.
        std::vector<std::string> kept;
        for (const std::string& event : events)
            if (event.rfind("enter", 0) != 0 && event.rfind("exit", 0) != 0) kept.push_back(event);
        return kept;
    }
    // Sends the press and the release at the same point, both through the window, so the window
    // finds the item under the pointer as it would for real input. A frame runs before the caller
    // checks anything.
    void Click(int x, int y, uint32_t button = InputEvent::LEFT_BUTTON) {
        window->ProcessEvent(GuiTest::MouseEvent(InputEvent::PRESS, x, y, button));
        window->ProcessEvent(GuiTest::MouseEvent(InputEvent::RELEASE, x, y, button));
        Frame();
    }
};

TEST_F(ListClicks, CheckboxClicksToggleAndARightClickOnlyTellsTheActions) {
    Make("CHECKBOX", 2);
    Click(10, 25);
    EXPECT_TRUE(Item("item1").selected);
    Click(10, 25);
    EXPECT_FALSE(Item("item1").selected);
    // A right click raises a "selected" event although the flag stays false, so this event alone
    // does not prove that the item is selected.
    Click(10, 5, InputEvent::RIGHT_BUTTON);
    EXPECT_FALSE(Item("item0").selected);
    EXPECT_THAT(Selections(), testing::ElementsAre("selected item1 LMB", "deselected item1", "selected item0 RMB"));
}

TEST_F(ListClicks, ProgramSelectionOnlyRaisesEventsButKeepsTheFlags) {
    Make("CHECKBOX", 2);
    // From here a click still raises its event but leaves the flag alone, while a selection by
    // message sets it. The message has no mouse button behind it, so its event carries UNDEFINED.
    list->SetPropertyValue("program_selection_only", true);
    Click(10, 5);
    EXPECT_FALSE(Item("item0").selected);
    Send(GUI::MT_SELECT_ITEM, {{"", 0}});
    EXPECT_TRUE(Item("item0").selected);
    EXPECT_THAT(Selections(), testing::ElementsAre("selected item0 LMB", "selected item0 UNDEFINED"));
}

TEST_F(ListClicks, SelectionShowsAsTintAndOverlay) {
    MakeList({{"selection_strategy", "CHECKBOX"}, {"template_selected", "Panel"}});
    AddItems(1);
    // The unnamed parameter picks the item and the named ones are what changes. The colour given
    // here shows on the component only while the item is selected; until then it reads as opaque
    // black.
    Send(GUI::MT_ITEM_PROPERTIES_CHANGE, {{"", 0}, {"color", "white"}});
    list->ApplyChanges();
    const GUI::ControlsList::ItemType& item = Item("item0");
    EXPECT_EQ("ff000000", item.itemComponent->GetPropertyValue<std::string>("color"));
    EXPECT_FALSE(item.selectionComponent->GetPropertyValue<bool>("visible"));
    Send(GUI::MT_SELECT_ITEM, {{"", "item0"}});
    list->ApplyChanges();
    EXPECT_EQ("ffffffff", item.itemComponent->GetPropertyValue<std::string>("color"));
    EXPECT_TRUE(item.selectionComponent->GetPropertyValue<bool>("visible"));
}

TEST_F(ListClicks, ARadioGroupSelectsTheFirstItemAndKeepsOne) {
    Make("RADIOGROUP", 3);
    EXPECT_TRUE(Item("item0").selected);
    // y 45 lies in item2, which covers 40 to 59. Selecting it takes the flag from item0, which the
    // list had selected by itself without a click.
    Click(10, 45);
    EXPECT_FALSE(Item("item0").selected);
    EXPECT_TRUE(Item("item2").selected);
    EXPECT_TRUE(list->HasSelectedItems());
}

TEST_F(ListClicks, NextAndPreviousFollowTheCreationOrderAndStopAtTheEnds) {
    Make("CHECKBOX", 3);
    // Nothing is selected yet, so the step to the next item lands on the first one.
    Send(GUI::MT_SELECT_NEXT_ITEM);
    EXPECT_EQ("item0", list->GetLastSelectedName());
    EXPECT_TRUE(Item("item0").selected);
    // item0 stays selected when the strategy changes, so the steps below start from it: item1,
    // item2, item2 again at the end, then back to item1.
    list->SetPropertyValue("selection_strategy", "RADIOGROUP");
    list->ApplyChanges();
    std::vector<std::string> seen;
    for (int type :
         {GUI::MT_SELECT_NEXT_ITEM, GUI::MT_SELECT_NEXT_ITEM, GUI::MT_SELECT_NEXT_ITEM, GUI::MT_SELECT_PREV_ITEM}) {
        Send(type);
        seen.push_back(list->GetLastSelectedName());
    }
    EXPECT_EQ((std::vector<std::string>{"item1", "item2", "item2", "item1"}), seen);
}

TEST_F(ListClicks, DisabledSelectionRaisesNoEventsAndAMissingFlagChangesNothing) {
    Make("CHECKBOX", 1);
    // The flag turns off the events and not the selection: the click still selects item0, but
    // nobody is told.
    Send(GUI::MT_SET_SELECTION_ENABLED, {{"", false}});
    Click(10, 5);
    EXPECT_TRUE(Item("item0").selected);
    EXPECT_TRUE(Selections().empty());
    GuiTest::LogLines errors(1);
    // Without its flag the message is reported and the earlier setting stays, so events are still
    // suppressed.
    Send(GUI::MT_SET_SELECTION_ENABLED);
    EXPECT_TRUE(list->AreEventsSuppressed());
    EXPECT_TRUE(errors.Contains("MT_SET_SELECTION_ENABLED without its flag"));
    Send(GUI::MT_SET_SELECTION_ENABLED, {{"", true}});
    // item0 was selected silently, so the first event after events are turned on again is a
    // deselection.
    Click(10, 5);
    EXPECT_THAT(Selections(), testing::ElementsAre("deselected item0"));
}

TEST_F(ListClicks, HoverTellsEnterAndExitAndTakesTheHint) {
    Make("NO_SELECTION", 2);
    Item("item1").itemComponent->SetPropertyValue("hint", "second");
    window->ProcessEvent(GuiTest::MouseEvent(InputEvent::MOVE, 10, 25));
    EXPECT_EQ("second", list->GetHintText());
    // Moving from one item to the next tells the exit of the old one before the entry of the new
    // one.
    window->ProcessEvent(GuiTest::MouseEvent(InputEvent::MOVE, 10, 5));
    EXPECT_THAT(events, testing::ElementsAre("enter item1", "exit item1", "enter item0"));
}

// ---- scrolling

// One line of 8 items, 5 rows shown.
class ListScrolling : public GuiTest::ControlsListTest {
protected:
    // The sort deals the items into the given columns. With n items in a line and 5 rows, the
    // furthest first visible position is n - 5, which is 3 for the default 8 items.
    void Make(const char* iteration, int items = 8, int columns = 1) {
        MakeList({{"iteration_strategy", iteration}, {"size_columns", columns}, {"size_rows", 5}});
        AddItems(items);
        Send(GUI::MT_SORT_ITEMS, {{"", false}});
        SizeItems(40, 20);
    }
    bool Active(GUI::Button* button) const { return button->GetPropertyValue<bool>("active"); }
};

TEST_F(ListScrolling, NormalSteppingStopsAtTheEndAndDisablesTheNextButton) {
    Make("NORMAL");
    std::vector<int> positions;
    for (int i = 0; i < 7; ++i) {
        list->ScrollToNext(true);
        positions.push_back(list->GetFirstVisiblePosition());
    }
    // The position stops at 8 - 5 = 3, and the four steps after that change nothing.
    EXPECT_EQ((std::vector<int>{1, 2, 3, 3, 3, 3, 3}), positions);
    EXPECT_FALSE(Active(list->GetNextButton()));
    EXPECT_TRUE(Active(list->GetPrevButton()));
    EXPECT_TRUE(Visible("item7"));
    // At position 3 the rows show item3 to item7.
    EXPECT_FALSE(Visible("item2"));
    // The steps refused at the end are not stored up, so one step back moves from 3 to 2 at once.
    list->ScrollToPrev(true);
    EXPECT_EQ(2, list->GetFirstVisiblePosition());
}

TEST_F(ListScrolling, CyclicSteppingRotatesASingleLine) {
    Make("CYCLIC");
    // A cyclic step moves the first item to the end of the line and leaves the first visible
    // position at 0.
    list->ScrollToNext(true);
    EXPECT_EQ((Names{{"item1", "item2", "item3", "item4", "item5", "item6", "item7", "item0"}}), Lines());
    list->ScrollToPrev(true);
    list->ScrollToPrev(true);
    // One step on and two back make one step back in all, which brings the last item to the front.
    EXPECT_EQ("item7", Lines()[0][0]);
    EXPECT_EQ(0, list->GetFirstVisiblePosition());
    // A rotating line has no end, so neither button is ever disabled here.
    EXPECT_TRUE(Active(list->GetNextButton()));
    EXPECT_TRUE(Active(list->GetPrevButton()));
}

TEST_F(ListScrolling, TwoLinesNeverRotate) {
    // 14 items in two columns make 7 per line, still more than the 5 rows. A cyclic list with two
    // lines moves its visible position as a normal one does and keeps the items in place.
    Make("CYCLIC", 14, 2);
    list->ScrollToNext(true);
    EXPECT_EQ("item0", Lines()[0][0]);
    EXPECT_EQ(1, list->GetFirstVisiblePosition());
}

TEST_F(ListScrolling, TheScrollButtonsRunTheScrollActionsAndInversedSwapsThem) {
    Make("NORMAL");
    list->GetNextButton()->FireEvent(GUI::MT_MOUSELCLICK);
    EXPECT_EQ(1, list->GetFirstVisiblePosition());
    // With the flag set the previous button scrolls forward, from 1 to 2.
    list->SetPropertyValue("inversed", true);
    list->GetPrevButton()->FireEvent(GUI::MT_MOUSELCLICK);
    EXPECT_EQ(2, list->GetFirstVisiblePosition());
}

TEST_F(ListScrolling, TheWheelScrollsTheList) {
    Make("NORMAL");
    // The panel passes the wheel on to the list. A negative delta scrolls forward, and 2 is the
    // answer for a wheel move that was taken.
    EXPECT_EQ(2, list->GetWheelSpace()->OnMouseWheel(-1));
    EXPECT_EQ(1, list->GetFirstVisiblePosition());
    // A delta of zero has no direction, so it is not taken and the position stays.
    EXPECT_EQ(0, list->OnMouseWheel(0));
    list->OnMouseWheel(1);
    EXPECT_EQ(0, list->GetFirstVisiblePosition());
}

TEST_F(ListScrolling, AutoScrollBringsTheItemToTheMiddle) {
    Make("NORMAL", 12);
    list->SetPropertyValue("autoscroll", true);
    list->AutoScroll(7);
    EXPECT_EQ(6, list->GetFirstVisiblePosition());
    // A programmatic selection of a hidden item scrolls to it.
    Send(GUI::MT_SORT_ITEMS, {{"", false}});
    // Position 6 showed item6 to item10, with item9 among them, so this check also proves that the
    // sort moved the list back.
    EXPECT_FALSE(Visible("item9"));
    // Position 7 shows item7 to item11 with item9 in the middle row. It is also the furthest
    // position, 12 - 5.
    Send(GUI::MT_SELECT_ITEM, {{"", 9}, {"autoscroll", true}});
    EXPECT_EQ(7, list->GetFirstVisiblePosition());
}

TEST_F(ListScrolling, SavedPositionsComeBack) {
    Make("NORMAL");
    list->ScrollToNext(true);
    list->ScrollToNext(true);
    // The position saved is 2. The two steps back bring the list to 0, so the final 2 can only
    // come from the load.
    Send(GUI::MT_SAVE_SCROLLER_POSITION);
    list->ScrollToPrev(true);
    list->ScrollToPrev(true);
    Send(GUI::MT_LOAD_SCROLLER_POSITION);
    EXPECT_EQ(2, list->GetFirstVisiblePosition());
}

TEST_F(ListScrolling, TheSystemScrollBarMovesTheFirstVisiblePosition) {
    MakeList({{"panel_orientation", "SYSTEM_SCROLL"},
              {"size_columns", 1},
              {"size_rows", 5},
              {"iteration_strategy", "NORMAL"}});
    AddItems(8);
    Send(GUI::MT_SORT_ITEMS, {{"", false}});
    SizeItems(40, 20);
    ASSERT_NE(nullptr, list->GetScrollBar());
    // The bar's size is its highest position and not the item count: 8 items less 5 rows leave 3.
    EXPECT_EQ(3, list->GetScrollBar()->GetPropertyValue<int>("size"));
    list->GetScrollBar()->SetPosition(2);
    EXPECT_EQ(2, list->GetFirstVisiblePosition());
    list->GetScrollBar()->SetPosition(0);
    EXPECT_EQ(0, list->GetFirstVisiblePosition());
    EXPECT_TRUE(Visible("item0"));
}

}  // namespace
