/*
 * Sets up a ControlsList under the root and records the item events it raises as lines of text.
 * One logging action per event type is registered for the whole run, and a static pointer directs
 * them all to the log of the running test. Tests fill the list by messages sent through the
 * application, as a program would, and read its grid back as item names.
 */
#include "GUI/StdControls/ControlsListFixture.h"

#include "GUI/StdControls/ItemIterationStrategyCyclic.h"
#include "GUI/StdControls/ItemIterationStrategyNormal.h"
#include "GUI/SystemLevel/Actions/Action.h"
#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/GuiTestSupport.h"
#include "GUI/SystemLevel/Messages/MessageTypes.h"
#include "GUI/SystemLevel/WindowTestSupport.h"

namespace GuiTest {
namespace {

// Records "<label> <item_name>[ <selection_type>]" into the running test's log.
class ItemEventLog : public GUI::Action {
public:
    ItemEventLog(std::string name, std::string label) : Action(true), m_label(std::move(label)) {
        m_name = std::move(name);
    }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override {
        // Without a running test there is no log, and events are dropped.
        if (!log) return;
        std::string line = m_label + " " + GetParameters().GetString("item_name");
        // The type is added only for events that carry it: an item "a" gives "enter a" without
        // one, and a third word with one.
        if (const GUI::PropertyValue* type = GetParameters().Find("selection_type")) line += " " + type->GetString();
        log->push_back(line);
    }
    // Static because the registered actions outlive each test, while the log belongs to one test
    // at a time.
    static std::vector<std::string>* log;

private:
    std::string m_label;
};

std::vector<std::string>* ItemEventLog::log = nullptr;

// Registration and MakeList both walk this table, so an event type added here is registered and
// attached to the list without further changes.
const std::vector<std::pair<int, std::string>>& LoggedEvents() {
    static const std::vector<std::pair<int, std::string>> events = {
        {GUI::MT_ITEM_SELECTED, "selected"}, {GUI::MT_ITEM_DESELECTED, "deselected"},
        {GUI::MT_ITEM_DBL_CLICK, "double"},  {GUI::MT_ITEM_REMOVED, "removed"},
        {GUI::MT_ITEM_MOUSEENTER, "enter"},  {GUI::MT_ITEM_MOUSEEXIT, "exit"},
    };
    return events;
}

std::string ActionName(const std::string& label) { return "ControlsListTestLog_" + label; }

}  // namespace

void ControlsListTest::SetUp() {
    WindowControlTest::SetUp();
    // The iteration strategies keep state beyond a single test, so both are reset before a list is
    // made.
    GUI::ItemIterationStrategyNormal::ResetForTests();
    GUI::ItemIterationStrategyCyclic::ResetForTests();
    // The initialiser of a function's static runs once per process, so later tests reuse the
    // actions instead of registering the same names again.
    static const bool registered = [] {
        for (const auto& [type, label] : LoggedEvents())
            GUI::ActionsManager::Instance().RegisterAction(new ItemEventLog(ActionName(label), label));
        return true;
    }();
    (void)registered;
    ItemEventLog::log = &events;
}

void ControlsListTest::TearDown() {
    // Cleared before the base takes the controls down, so events raised by that are not logged.
    ItemEventLog::log = nullptr;
    WindowControlTest::TearDown();
}

GUI::ControlsList* ControlsListTest::MakeList(const Properties& properties) {
    list = Make<GUI::ControlsList>("ControlsList", "list");
    root->AddChild(list);
    for (const auto& [type, label] : LoggedEvents()) list->SetEventAction(type, ActionName(label), false);
    // A default set before the caller's properties, so that a "template_name" among them replaces
    // it.
    list->SetPropertyValue("template_name", "Panel");
    for (const GUI::NamedPropertyValue& property : properties) list->SetPropertyValue(property.name, property.value);
    list->ApplyChanges();
    return list;
}

// The parameters belong to the message opened by BeginMessage, so they must be added before
// EndMessage closes it.
void ControlsListTest::Send(int type, const Properties& parameters) {
    GUI::Application& application = GUI::Application::Instance();
    application.BeginMessage(list, type);
    for (const GUI::NamedPropertyValue& parameter : parameters)
        application.AddParameter(parameter.name, parameter.value);
    application.EndMessage();
}

void ControlsListTest::AddItems(int n) {
    for (int i = 0; i < n; ++i) Send(GUI::MT_ADD_ITEM);
}

// Resizes the items now in the grid, then applies the changes once for all of them. Items added
// later keep their own size, so call this after AddItems.
void ControlsListTest::SizeItems(int width, int height) {
    for (GUI::ControlsList::Line& line : list->GetGrid())
        for (GUI::ControlsList::Item& item : line) {
            item->itemComponent->SetPropertyValue("width", width);
            item->itemComponent->SetPropertyValue("height", height);
        }
    list->ApplyChanges();
}

// Keeps the grid's shape: two items in the first line and one in the second give {{"a", "b"},
// {"c"}}.
std::vector<std::vector<std::string>> ControlsListTest::Lines() const {
    std::vector<std::vector<std::string>> lines;
    for (const GUI::ControlsList::Line& line : list->GetGrid()) {
        lines.emplace_back();
        for (const GUI::ControlsList::Item& item : line) lines.back().push_back(item->name);
    }
    return lines;
}

// The name must be in the list, since the answer is a reference; a missing one is reported by
// name.
GUI::ControlsList::ItemType& ControlsListTest::Item(const std::string& name) const {
    GUI::ControlsList::ItemType* item = list->GetItem(list->FindItemByName(name));
    EXPECT_NE(nullptr, item) << name;
    return *item;
}

// Reads the component's own property, so nothing has to be drawn first.
bool ControlsListTest::Visible(const std::string& name) const {
    return Item(name).itemComponent->GetPropertyValue<bool>("visible");
}

}  // namespace GuiTest
