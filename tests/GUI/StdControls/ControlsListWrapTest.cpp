/*
 * Checks ControlsListWrap, a handle that reaches a list by the names of its window and component.
 * The fixture builds a list of five tagged items and hands the tree over to the loaded windows, so
 * that the application can find it by those names. A spy registered with the application records
 * the list messages delivered, and the tests compare that record with the state of the list
 * itself. The last test is separate and covers the names of the selection types and the checks
 * made on an action's parameters.
 */
#include "GUI/StdControls/ControlsListWrap.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GUI/StdControls/ControlsListFixture.h"
#include "GUI/StdControls/SelectionType.h"
#include "GUI/SystemLevel/Actions/ActionParameters.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/Messages/InputMessagesSpy.h"
#include "GUI/SystemLevel/Messages/InterfaceMessage.h"
#include "GUI/SystemLevel/Messages/MessageTypes.h"
#include "GUI/SystemLevel/WindowTestSupport.h"
#include "GUI/SystemLevel/Windows/VisualWindow.h"

namespace {

// "<type> [<item argument>]" for each list message delivered.
class ListMessageSpy : public GUI::InputMessagesSpy {
public:
    ListMessageSpy() { types = {GUI::MT_ADD_ITEM, GUI::MT_REMOVE_ITEM, GUI::MT_REMOVE_ALL_ITEMS, GUI::MT_SELECT_ITEM}; }
    int OnMessage(int type, GUI::BaseComponent*) override {
        std::string line = GUI::MessageTypeName(type);
        // OnMessage gets only the type and the component, so the arguments are read from the
        // message on top of the application's stack.
        const GUI::InterfaceMessage* message = GUI::Application::Instance().GetTopMessage();
        if (message && message->GetParameterCount() > 0) {
            // The item argument is either an index or a name, and both are written as text, as in
            // "MT_REMOVE_ITEM 4". A message without parameters is logged by its type alone.
            const GUI::PropertyValue& argument = message->GetParameterValueByIndex(0);
            line +=
                " " + (argument.GetType() == GUI::VT_INT ? std::to_string(argument.GetInt()) : argument.GetString());
        }
        if (log) log->push_back(line);
        return 0;
    }
    // Not owned: it points at the vector of the running test. While it is null, deliveries are not
    // recorded.
    std::vector<std::string>* log = nullptr;
};

// The spy lives as long as the application that keeps it.
ListMessageSpy& Spy() {
    static ListMessageSpy spy;
    return spy;
}

class ListHandles : public GuiTest::ControlsListTest {
protected:
    void SetUp() override {
        ControlsListTest::SetUp();
        MakeList({{"size_columns", 1}});
        GuiTest::ControlsListTest::AddItems(5);
        // Tags name items uniquely, as the game gives them.
        for (int i = 0; i < 5; ++i)
            list->GetGrid()[0][static_cast<size_t>(i)]->itemComponent->SetPropertyValue(
                "tag", i == 1 ? "second" : "t" + std::to_string(i));
        // The window goes first, then the loaded windows take over the tree that root owned. The
        // list pointer stays valid because the tree only changes its owner.
        window.reset();
        loaded = std::make_unique<GuiTest::LoadedWindows>();
        loaded->Add(root.release());
        // Recording starts only now, so the five additions above do not appear in what the tests
        // compare.
        Spy().log = &sent;
        GUI::Application::Instance().AddInputMessagesSpy(&Spy(), true);
    }
    void TearDown() override {
        // The spy outlives the test, so it is switched off and its pointer cleared before the
        // vector it writes to is destroyed with the fixture.
        Spy().active = false;
        Spy().log = nullptr;
        // This destroys the tree that the list pointer leads into, so nothing may use the list
        // after it.
        loaded.reset();
        ControlsListTest::TearDown();
    }

    std::unique_ptr<GuiTest::LoadedWindows> loaded;
    std::vector<std::string> sent;
};

TEST_F(ListHandles, SetItemsCountAddsOrRemovesFromTheEnd) {
    struct Case {
        int count;
        std::vector<std::string> sent;
    };
    // The cases share one list and each starts from the count the last one left: 5 to 3, 3 to 5, 5
    // to 0. Removal goes from the highest index down, so index 3 still means the same item after 4
    // has gone. A count of 0 takes one message and not five.
    for (const Case& c : {Case{3, {"MT_REMOVE_ITEM 4", "MT_REMOVE_ITEM 3"}}, Case{5, {"MT_ADD_ITEM", "MT_ADD_ITEM"}},
                          Case{0, {"MT_REMOVE_ALL_ITEMS"}}}) {
        sent.clear();
        EXPECT_TRUE(ControlsListWrap("window", "list", false).SetItemsCount(c.count));
        EXPECT_EQ(c.sent, sent) << c.count;
        EXPECT_EQ(c.count, ControlsListWrap("window", "list", false).GetItemsCount());
    }
}

TEST_F(ListHandles, AMissingListOrANegativeCountSendsNothing) {
    // -1 tells a missing list or window apart from an empty list, whose count is 0.
    EXPECT_EQ(-1, ControlsListWrap("window", "nothing", false).GetItemsCount());
    EXPECT_EQ(-1, ControlsListWrap("NO_WINDOW", "list", false).GetItemsCount());
    EXPECT_FALSE(ControlsListWrap("window", "nothing", false).SetItemsCount(2));
    EXPECT_FALSE(ControlsListWrap("window", "list", false).SetItemsCount(-1));
    EXPECT_FALSE(ControlsListWrap("window", "nothing", false).HasSelectedItems());
    EXPECT_TRUE(ControlsListWrap("window", "nothing", false).GetProperty("size_rows").IsEmpty());
    // Every refusal above happens before a message is sent, including the negative count for a
    // list that exists.
    EXPECT_TRUE(sent.empty());
}

TEST_F(ListHandles, SelectionThroughTheHandle) {
    const ControlsListWrap handle("window", "list", false);
    handle.SetSelectionStrategyRadiogroup();
    // The strategy takes effect when the changes are applied. The radio group then selects item 0
    // by itself, which is why no message for it is in the record.
    list->ApplyChanges();
    EXPECT_TRUE(handle.IsItemSelected(0));
    EXPECT_FALSE(handle.SelectItemByNameFunc("no such tag", false));
    // The lookup goes by tag, but the message carries the item's name: "second" is sent as item1.
    // The unknown tag before it returned false and sent nothing.
    EXPECT_TRUE(handle.SelectItemByNameFunc("second", false));
    EXPECT_TRUE(handle.IsItemSelected(1));
    EXPECT_FALSE(handle.IsItemSelected(0));
    std::vector<std::string> tags;
    // With true the tags are returned and not the item names.
    handle.GetSelectedItemNames(tags, true);
    EXPECT_EQ(std::vector<std::string>{"second"}, tags);
    // Clearing also sends a select message, but a radio group keeps its item, so item 1 is still
    // selected afterwards.
    handle.ClearSelection();
    EXPECT_TRUE(handle.IsItemSelected(1));
    EXPECT_EQ(GUI::ControlsList::SELECTION_UNDEFINED, list->GetSelectionType());
    EXPECT_EQ(5, handle.GetProperty("size_rows").GetInt());
    EXPECT_THAT(sent, testing::ElementsAre("MT_SELECT_ITEM item1", "MT_SELECT_ITEM "));
}

TEST_F(ListHandles, ItemPropertiesChangeBetweenBeginAndEnd) {
    const ControlsListWrap handle("window", "list", true);
    handle.AddItem(false);
    handle.AddItem(true);
    handle.BeginChangeItemProperties(1);
    // The parameter is added through the application and not the handle, so it reaches the item
    // only when it stands between the begin and end calls.
    GUI::Application::Instance().AddParameter("tag", "changed");
    handle.EndChangeItemProperties();
    EXPECT_EQ("changed", Item("item1").itemComponent->GetPropertyValue<std::string>("tag"));
    // Found by the tag that was set just above, so the lookup sees the changed value.
    EXPECT_TRUE(handle.BeginChangeItemPropertiesByName("changed"));
    GUI::Application::Instance().AddParameter("tag", "again");
    handle.EndChangeItemProperties();
    EXPECT_EQ("again", Item("item1").itemComponent->GetPropertyValue<std::string>("tag"));
}

TEST(SelectionTypes, NamesAndTheActionParameter) {
    // The types run from 0 to 3. A number outside that range, on either side, gives an empty name.
    const std::vector<std::string> names = {GUI::SelectionTypeName(0), GUI::SelectionTypeName(1),
                                            GUI::SelectionTypeName(2), GUI::SelectionTypeName(3),
                                            GUI::SelectionTypeName(7), GUI::SelectionTypeName(-1)};
    EXPECT_EQ((std::vector<std::string>{"LMB", "RMB", "DBCLICK", "UNDEFINED", "", ""}), names);
    GUI::ActionParameters parameters;
    // A missing parameter means "not this type" and is no error.
    EXPECT_FALSE(GUI::IsRMBSelection(parameters));
    parameters.Add("selection_type", GUI::PropertyValue("RMB"));
    EXPECT_TRUE(GUI::IsRMBSelection(parameters));
    EXPECT_FALSE(GUI::IsLMBSelection(parameters));
    GUI::ActionParameters wrong;
    // The parameter has to be the name. The number 1 stands for RMB in the table above, yet it
    // throws here and is not converted.
    wrong.Add("selection_type", GUI::PropertyValue(1));
    EXPECT_THROW(GUI::IsRMBSelection(wrong), GUI::bad_get);
}

}  // namespace
