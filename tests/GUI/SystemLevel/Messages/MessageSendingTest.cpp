/*
 * Checks the free functions that gather property changes for a window and send them as messages. A
 * batch is opened for a window, collects changes for it or for its named components, and delivers
 * what is left when it ends. A spy registered with the application notes each delivery, which
 * makes visible how the changes were grouped and ordered. The last two tests call the functions
 * out of order and look at the logs and assertions.
 */
#include "GUI/SystemLevel/Messages/MessageSending.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GUI/SystemLevel/GuiTestSupport.h"
#include "GUI/SystemLevel/Messages/InputMessagesSpy.h"
#include "GUI/SystemLevel/Messages/MessageTypes.h"

namespace {

using GuiTest::Make;
using GuiTest::TestPanel;
using testing::ElementsAre;

// Records each delivered property change with the window root's "left" at that moment. The spy
// lives as long as the process: the application keeps spies without owning them.
struct BatchSpy : GUI::InputMessagesSpy {
    // Reading the root's "left" here, and not after the batch, shows which window changes had been
    // applied by the time of this delivery.
    int OnMessage(int, GUI::BaseComponent* component) override {
        seen.push_back(component->GetName() + ":" + std::to_string(root->GetPropertyValue<int>("left")));
        return 0;
    }
    // Borrowed from the running test and replaced by each SetUp.
    GUI::BaseComponent* root = nullptr;
    std::vector<std::string> seen;
};

BatchSpy& Spy() {
    // The static runs the lambda once, on first use, so the spy is registered a single time
    // however many tests ask for it.
    static BatchSpy* spy = [] {
        auto* made = new BatchSpy();
        // Limited to property changes, so other messages leave no entries.
        made->types = {GUI::MT_PROPERTIES_CHANGE};
        GUI::Application::Instance().AddInputMessagesSpy(made, false);
        return made;
    }();
    return *spy;
}

class PropertyBatch : public testing::Test {
protected:
    void SetUp() override {
        root = Make<TestPanel>("TestPanel", "BATCHWIN");
        button = Make<TestPanel>("TestPanel", "btn");
        root->AddChild(button);
        // The window is entered in the list of loaded windows by hand, so a batch can find it
        // without any window file.
        GUI::Application::Instance().GetLoadedWindows().Add("BatchWin", root);
        Spy().root = root;
        Spy().seen.clear();
        Spy().active = true;
    }
    void TearDown() override {
        // The spy is switched off first, because its root pointer must not be used once the
        // windows are cleared.
        Spy().active = false;
        // Drops messages a test may have left open, which would otherwise stay on the stack for
        // the next one.
        GUI::Application::Instance().ResetMessageStack();
        GUI::Application::Instance().GetLoadedWindows().Clear();
    }

    TestPanel* root = nullptr;
    TestPanel* button = nullptr;
};

// Four changes become three messages. The change for "btn" closes the window message holding left
// 1; the later left 2 and scale then share a new window message.
TEST_F(PropertyBatch, AComponentChangeSplitsTheWindowMessageInCallOrder) {
    GUI::BeginChangePropertiesForWindow("BATCHWIN");
    GUI::ChangeProperty("left", 1);
    GUI::ChangeProperty("btn", "text", "hi");
    GUI::ChangeProperty("left", 2);
    GUI::ChangeProperty("scale", 0.5f);
    EXPECT_TRUE(GUI::IsChangePropertiesOpen());
    EXPECT_EQ(0, GUI::EndChangeProperties());
    EXPECT_FALSE(GUI::IsChangePropertiesOpen());

    // The window's first change arrived before the button's, the rest after it.
    EXPECT_THAT(Spy().seen, ElementsAre("BATCHWIN:1", "btn:1", "BATCHWIN:2"));
    EXPECT_EQ("hi", button->GetPropertyValue<std::string>("text"));
    EXPECT_EQ(0.5f, root->GetProperty(GUI::GetPropertyId("scale")).GetFloat());
    // The messages opened by the split are closed as well, so nothing stays on the stack.
    EXPECT_EQ(0, GUI::Application::Instance().GetMessageCount());
}

TEST_F(PropertyBatch, TypedFormsWrapTheirValues) {
    GUI::BeginChangePropertiesForWindow("BATCHWIN");
    GUI::ChangeProperty("visible", false);
    GUI::ChangeProperty("left", 7u);
    // The cast gives the null a string type; it is stored as an empty string.
    GUI::ChangeProperty("font", static_cast<const char*>(nullptr));
    GUI::ChangeProperty("btn", "font", std::string("arial"));
    GUI::ChangeProperty("btn", "visible", false);
    GUI::EndChangeProperties();
    EXPECT_FALSE(root->GetPropertyValue<bool>("visible"));
    EXPECT_EQ(7, root->GetPropertyValue<int>("left"));
    EXPECT_EQ("", root->GetPropertyValue<std::string>("font"));
    EXPECT_EQ("arial", button->GetPropertyValue<std::string>("font"));
    EXPECT_FALSE(button->GetPropertyValue<bool>("visible"));
}

TEST_F(PropertyBatch, MisuseIsOnlyLogged) {
    GuiTest::Boxes boxes;
    GuiTest::LogLines errors(1);
    GUI::ChangeProperty("left", 5);
    GUI::ChangeProperty("btn", "left", 5);
    // A change outside a batch is dropped, not applied at once.
    EXPECT_EQ(0, root->GetPropertyValue<int>("left"));
    EXPECT_TRUE(errors.Contains("ERROR: ChangeProperty( left )"));
    // Named with the window of the last batch.
    EXPECT_TRUE(errors.Contains(", btn )"));

    GUI::BeginChangePropertiesForWindow("BATCHWIN");
    // The second begin is refused and the open batch goes on, so the change below still reaches
    // BATCHWIN and not OTHER.
    GUI::BeginChangePropertiesForWindow("OTHER");
    EXPECT_TRUE(errors.Contains("ERROR: BeginChangePropertiesForWindow( BATCHWIN )"));
    GUI::ChangeProperty("left", 3);
    GUI::EndChangeProperties();
    EXPECT_EQ(3, root->GetPropertyValue<int>("left"));
    EXPECT_EQ(0, boxes.Count(xPlatform::eBoxKind::Assertion));
}

TEST_F(PropertyBatch, AnEndWithoutABatchIsLoggedAndStillEndsTheTopMessage) {
    GuiTest::Boxes boxes;
    GuiTest::LogLines errors(1);
    GUI::Application& application = GUI::Application::Instance();
    // This message is opened directly on the application, so no batch is open although the stack
    // has an entry.
    application.BeginMessage("BATCHWIN", "btn", GUI::MT_PROPERTIES_CHANGE);
    application.AddParameter("left", 9);
    EXPECT_EQ(0, GUI::EndChangeProperties());
    EXPECT_TRUE(errors.Contains("ERROR: EndChangeProperties"));
    // The end closed that message all the same, and its change reached the button.
    EXPECT_EQ(9, button->GetPropertyValue<int>("left"));
    EXPECT_EQ(0, boxes.Count(xPlatform::eBoxKind::Assertion));

    // With nothing on the stack the end is an assertion.
    EXPECT_EQ(0, GUI::EndChangeProperties());
    // The earlier count was 0, so this one call raises both: first about the unopened message,
    // then about the empty stack.
    ASSERT_EQ(2, boxes.Count(xPlatform::eBoxKind::Assertion));
    EXPECT_THAT(boxes.All()[0].text, testing::HasSubstr("Trying to close not opened message!"));
    EXPECT_THAT(boxes.All()[1].text, testing::HasSubstr("!messages.empty()"));
}

}  // namespace
