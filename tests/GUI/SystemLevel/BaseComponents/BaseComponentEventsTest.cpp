/*
 * Checks how a component binds actions to event types, fires them and reacts to messages. Each
 * event type has a slot that holds up to three actions by name; FireEvent runs those of one slot
 * in order and informs the application's spies. ResieveMessage goes the other way: a message
 * changes the component's properties, its actions or its children. The fixture builds a root with
 * one button, and the recording actions write their names into a shared list, which shows what ran
 * and in which order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/GuiTestSupport.h"
#include "GUI/SystemLevel/Messages/InputMessagesSpy.h"
#include "GUI/SystemLevel/Messages/InterfaceMessage.h"

namespace {

using GUI::InterfaceMessage;
using GUI::PropertyValue;
using GuiTest::Make;
using GuiTest::RegisterRecordingAction;
using GuiTest::TestPanel;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kClick = GUI::MT_MOUSELCLICK;

class ComponentEvents : public testing::Test {
protected:
    void SetUp() override {
        // The root is held by a smart pointer, while the button is only a plain pointer into the
        // tree.
        root.reset(Make<TestPanel>("TestPanel", "root"));
        button = Make<TestPanel>("TestPanel", "button");
        root->AddChild(button);
    }
    // Edit mode is a state of the application; left on, it would keep the events of later tests
    // from firing.
    void TearDown() override { GUI::Application::Instance().SetEditMode(false); }

    // A name of its own for each action, since registered actions live as long as the process.
    std::string Unique(const std::string& name) const {
        return name + "_" + testing::UnitTest::GetInstance()->current_test_info()->name();
    }

    std::unique_ptr<TestPanel> root;
    TestPanel* button = nullptr;
    // The recording actions are given a pointer to this list and outlive it. An action of an
    // earlier test must therefore never be fired again, which is a further reason for the unique
    // names.
    std::vector<std::string> runs;
};

TEST_F(ComponentEvents, ThreeActionsRunInTheOrderAdded) {
    auto* first = RegisterRecordingAction(Unique("first"), &runs);
    RegisterRecordingAction(Unique("second"), &runs);
    RegisterRecordingAction(Unique("third"), &runs);
    button->SetEventAction(kClick, Unique("first"), false);
    button->SetEventAction(kClick, Unique("second"), false);
    button->SetEventAction(kClick, Unique("third"), false);
    // Adding a name that the slot already holds changes nothing. Counted again, it would be a
    // fourth action, and that is fatal.
    button->SetEventAction(kClick, Unique("second"), false);
    EXPECT_EQ(3u, button->GetEventActions(kClick)->count);

    EXPECT_TRUE(button->FireEvent(kClick));
    EXPECT_THAT(runs, ElementsAre(Unique("first"), Unique("second"), Unique("third")));
    EXPECT_EQ(root.get(), first->lastRoot);
    // The button sits directly under the root, so root and parent are the same component here.
    EXPECT_EQ(root.get(), first->lastParent);
    EXPECT_EQ(button, first->lastComponent);
}

// None of the names is registered, yet each takes one of the three places. The 11 in the message
// is the number of the event type.
TEST_F(ComponentEvents, AFourthActionInOneSlotIsFatal) {
    GuiTest::Boxes boxes;
    for (const char* name : {"a", "b", "c"}) button->SetEventAction(kClick, Unique(name), false);
    try {
        button->SetEventAction(kClick, Unique("d"), false);
        FAIL() << "no fatal error";
    } catch (const GuiTest::FatalErrorThrown& error) {
        EXPECT_EQ("Cannot add action '" + Unique("d") + "'. Too much actions in event '11'", std::string(error.what()));
    }
}

TEST_F(ComponentEvents, AnUnknownNameFallsBackToTheDefaultActionUntilItIsRegistered) {
    const std::string name = Unique("later");
    button->SetEventAction(kClick, name, false);
    const GUI::ComponentEvent* slot = button->GetEventActions(kClick);
    ASSERT_EQ(1u, slot->count);
    EXPECT_EQ(name, slot->actions[0].name);
    // The slot keeps the name and leaves the pointer null. The name is looked up again on firing,
    // which is why an action registered later is found without being bound anew.
    EXPECT_EQ(nullptr, slot->actions[0].action);
    EXPECT_NE(nullptr, GUI::ActionsManager::Instance().FindRegisteredAction("DefaultAction"));
    EXPECT_EQ(1u, GUI::ActionsManager::Instance().GetMissingNames().count(name));

    EXPECT_TRUE(button->FireEvent(kClick));
    EXPECT_TRUE(runs.empty());
    RegisterRecordingAction(name, &runs);
    button->FireEvent(kClick);
    EXPECT_THAT(runs, ElementsAre(name));
}

TEST_F(ComponentEvents, ReplaceLeavesOnlyTheNewOrdinaryAction) {
    RegisterRecordingAction(Unique("a"), &runs);
    RegisterRecordingAction(Unique("b"), &runs);
    button->SetEventAction(kClick, Unique("a"), false);
    button->SetEventAction(kClick, Unique("x"), false);
    // Replacing clears the whole slot of ordinary actions, the registered "a" as well as the
    // unregistered "x".
    button->SetEventAction(kClick, Unique("b"), true);
    ASSERT_EQ(1u, button->GetEventActions(kClick)->count);
    button->FireEvent(kClick);
    EXPECT_THAT(runs, ElementsAre(Unique("b")));
}

TEST_F(ComponentEvents, AOneShotActionRunsOnceAndReplacesOnlyOneShotActions) {
    RegisterRecordingAction(Unique("keep"), &runs);
    RegisterRecordingAction(Unique("once"), &runs, true);
    RegisterRecordingAction(Unique("once2"), &runs, true);
    button->SetEventAction(kClick, Unique("keep"), false);
    button->SetEventAction(kClick, Unique("once"), false);
    // A one-shot action with the replace flag removes "once" but leaves "keep", so two actions
    // remain. The first firing runs "keep" and "once2", the second only "keep".
    button->SetEventAction(kClick, Unique("once2"), true);
    EXPECT_EQ(2u, button->GetEventActions(kClick)->count);
    button->FireEvent(kClick);
    button->FireEvent(kClick);
    EXPECT_THAT(runs, ElementsAre(Unique("keep"), Unique("once2"), Unique("keep")));
}

TEST_F(ComponentEvents, ADisabledActionIsSkippedButStaysBound) {
    auto* action = RegisterRecordingAction(Unique("off"), &runs);
    action->SetEnabled(false);
    button->SetEventAction(kClick, Unique("off"), false);
    // The result says that the slot has an action, not that one ran: it is true even though the
    // only action is disabled.
    EXPECT_TRUE(button->FireEvent(kClick));
    EXPECT_TRUE(runs.empty());
    action->SetEnabled(true);
    button->FireEvent(kClick);
    EXPECT_EQ(1u, runs.size());
}

class Spy : public GUI::InputMessagesSpy {
public:
    // Notes each message in the order it arrives, so a test can check both the number and the
    // sender.
    int OnMessage(int type, GUI::BaseComponent* component) override {
        seen.emplace_back(type, component);
        return 0;
    }
    std::vector<std::pair<int, GUI::BaseComponent*>> seen;
};

// The application keeps its spies for ever, so the test's spy lives as long as the process.
Spy& TheSpy() {
    static Spy spy;
    return spy;
}

TEST_F(ComponentEvents, FiringTellsTheSpiesExceptInEditMode) {
    Spy& spy = TheSpy();
    spy.types = {kClick};
    // The same spy object serves for the whole process, so anything seen earlier has to go first.
    spy.seen.clear();
    GUI::Application::Instance().AddInputMessagesSpy(&spy, true);
    RegisterRecordingAction(Unique("a"), &runs);
    button->SetEventAction(kClick, Unique("a"), false);

    // Nothing is bound to the right click, so firing it answers false, and the spy, which asks
    // only for the left click, sees nothing.
    EXPECT_FALSE(button->FireEvent(GUI::MT_MOUSERCLICK));
    EXPECT_TRUE(button->FireEvent(kClick));
    ASSERT_EQ(1u, spy.seen.size());
    EXPECT_EQ(kClick, spy.seen[0].first);
    EXPECT_EQ(button, spy.seen[0].second);

    GUI::Application::Instance().SetEditMode(true);
    // In edit mode firing stops before anything happens: the spy's list and the list of runs both
    // stay at one entry.
    EXPECT_FALSE(button->FireEvent(kClick));
    EXPECT_EQ(1u, spy.seen.size());
    EXPECT_EQ(1u, runs.size());
    // The spy stays with the application, so it is switched off here and does not go on listening
    // in later tests.
    spy.active = false;
}

TEST_F(ComponentEvents, FiringWithParametersGivesThemToTheActions) {
    auto* action = RegisterRecordingAction(Unique("p"), &runs);
    button->SetEventAction(GUI::MT_ITEM_SELECTED, Unique("p"), false);
    InterfaceMessage message(GUI::MT_ITEM_SELECTED, "w", "button");
    message.AddParameter("selection_type", PropertyValue("LMB"));
    EXPECT_TRUE(button->FireEventWithParameters(GUI::MT_ITEM_SELECTED, message));
    // The message's parameters have been passed on to the action, where they can still be read
    // after the firing.
    EXPECT_EQ("LMB", action->GetParameters().GetString("selection_type"));
    // No action is bound to this type, so the parameters go nowhere and the answer is false.
    EXPECT_FALSE(button->FireEventWithParameters(GUI::MT_ITEM_CHECK, message));
}

TEST_F(ComponentEvents, DeclaringASlotEmptiesItAndUndeclaredSlotsStillHoldActions) {
    EXPECT_EQ(GUI::MT_PROPERTIES_CHANGE, button->GetEventActions(0)->eventType);
    EXPECT_EQ(kClick, button->GetEventActions(kClick)->eventType);
    // An eventType of -1 marks a slot that was not declared. Binding an action to it works all the
    // same and does not declare it.
    EXPECT_EQ(-1, button->GetEventActions(GUI::MT_DROP)->eventType);
    button->SetEventAction(GUI::MT_DROP, Unique("x"), false);
    EXPECT_EQ(-1, button->GetEventActions(GUI::MT_DROP)->eventType);
    EXPECT_EQ(1u, button->GetEventActions(GUI::MT_DROP)->count);
    button->SetEventAction(kClick, Unique("x"), false);
    // Declaring a slot a second time succeeds but throws out the actions bound to it, so events
    // have to be declared before actions are set.
    EXPECT_TRUE(button->DeclareEvent(kClick));
    EXPECT_EQ(0u, button->GetEventActions(kClick)->count);
    // 55 lies outside the slots: declaring it fails, and asking for it gives null.
    EXPECT_FALSE(button->DeclareEvent(55));
    EXPECT_EQ(nullptr, button->GetEventActions(55));
    button->SetEventAction(55, Unique("x"), false);
    // The action set for 55 has gone nowhere, and MT_DROP still holds its single action, untouched
    // by the new declaration of the click.
    EXPECT_EQ(1u, button->GetEventsCopy()[GUI::MT_DROP].count);
}

TEST_F(ComponentEvents, CollectingTheActionsOfAnUnknownTypeIsAnAssertion) {
    GuiTest::Boxes boxes;
    GUI::EventActionList list;
    // An unknown type is not fatal here: one assertion box appears and the list stays empty.
    button->FillEventActions(60, list);
    EXPECT_EQ(0, list.Size());
    ASSERT_EQ(1, boxes.Count(xPlatform::eBoxKind::Assertion));
    EXPECT_THAT(boxes.All()[0].text, testing::StartsWith("Assert failed, event, "));
}

class ComponentMessages : public ComponentEvents {};

TEST_F(ComponentMessages, APropertiesChangeMessageChangesTheProperties) {
    InterfaceMessage message(GUI::MT_PROPERTIES_CHANGE, "root", "button");
    // The parameter's name is the property to change and its value the new value, so one message
    // can change several properties.
    message.AddParameter("left", PropertyValue(12));
    message.AddParameter("text", PropertyValue("go"));
    EXPECT_TRUE(button->ResieveMessage(message));
    EXPECT_EQ(12, button->GetPropertyValue<int>("left"));
    EXPECT_EQ("go", button->GetPropertyValue<std::string>("text"));
}

TEST_F(ComponentMessages, AMessageTypeWithoutAHandlerIsFatal) {
    GuiTest::Boxes boxes;
    // The left click is a type the button can fire, but it has no handler for it as a message; 54,
    // 55 and -1 end in the same error.
    for (int type : {static_cast<int>(GUI::MT_MOUSELCLICK), 54, 55, -1}) {
        try {
            button->ResieveMessage(InterfaceMessage(type, "", ""));
            ADD_FAILURE() << "no fatal error for " << type;
        } catch (const GuiTest::FatalErrorThrown& error) {
            EXPECT_EQ(std::string("BaseComponent::ResieveMessage() - Класс не подписан на сообщение! Component Class "
                                  "Name = TestPanel тип сообщения: ") +
                          GUI::MessageTypeName(type),
                      error.what());
        }
    }
}

TEST_F(ComponentMessages, AnEventHandlersChangeMessageReplacesTheActions) {
    RegisterRecordingAction(Unique("h"), &runs);
    button->SetEventAction(kClick, Unique("old"), false);
    InterfaceMessage message(GUI::MT_EVENT_HANDLERS_CHANGE, "root", "button");
    // Here the parameter's name is the name of an event type and its value the name of the action.
    // The new action replaces "old" and is not added beside it.
    message.AddParameter("MT_MOUSELCLICK", PropertyValue(Unique("h")));
    // A name that is no event type is skipped, and the message still counts as handled.
    message.AddParameter("MT_NO_SUCH_TYPE", PropertyValue("ignored"));
    EXPECT_TRUE(button->ResieveMessage(message));
    button->FireEvent(kClick);
    EXPECT_THAT(runs, ElementsAre(Unique("h")));

    InterfaceMessage wrong(GUI::MT_EVENT_HANDLERS_CHANGE, "root", "button");
    wrong.AddParameter("MT_MOUSELCLICK", PropertyValue(3));
    // An action name has to be a string, so a number throws and is not converted.
    EXPECT_THROW(button->ResieveMessage(wrong), GUI::bad_get);
}

TEST_F(ComponentMessages, AnAddComponentMessageCreatesChildrenWithTheirDefaults) {
    GuiTest::Boxes boxes;
    // The reference leads to the defaults kept by the application. They are emptied again after
    // the message, so that components made by later tests do not start with this value.
    auto& defaults = GUI::Application::Instance().FindDefaultProperties("PlainComponent");
    defaults = {{"value", PropertyValue(4)}};
    InterfaceMessage message(GUI::MT_ADD_COMPONENT, "root", "root");
    // The parameter's name is the class to create, its value the name of the new child.
    message.AddParameter("PlainComponent", PropertyValue("made"));
    EXPECT_TRUE(root->ResieveMessage(message));
    defaults.clear();
    GUI::BaseComponent* made = root->FindChild("made");
    ASSERT_NE(nullptr, made);
    EXPECT_EQ(4, made->GetPropertyValue<int>("value"));
    EXPECT_FALSE(made->IsCreatedByCode());

    // The message still carries the first parameter, so the second call asks for "made" again
    // along with the class that does not exist.
    message.AddParameter("NoSuchClass", PropertyValue("lost"));
    EXPECT_FALSE(root->ResieveMessage(message));
    EXPECT_EQ(nullptr, root->FindChild("lost"));
}

TEST_F(ComponentMessages, ARemoveComponentMessageDeletesWhatExistsAndSaysWhetherAllDid) {
    InterfaceMessage message(GUI::MT_REMOVE_COMPONENT, "root", "root");
    message.AddParameter("name", PropertyValue("button"));
    // Both parameters have the same name, and the message keeps both, so one message can remove
    // several children.
    message.AddParameter("name", PropertyValue("ghost"));
    // The missing "ghost" makes the answer false but does not stop the removal of "button". The
    // fixture's button pointer must not be used after this call.
    EXPECT_FALSE(root->ResieveMessage(message));
    EXPECT_EQ(nullptr, root->FindChild("button"));
    EXPECT_TRUE(root->GetChildren().empty());
}

}  // namespace
