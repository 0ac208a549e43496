// The standard box shown through its functions over the sample interface, answered with keys
// and clicks: the remembered actions run once, and each show replaces all three.
#include "GUI/SystemLevel/Windows/SystemMessage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GUI/StdControls/Button.h"
#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/InterfaceFixture.h"
#include "GUI/SystemLevel/WindowTestSupport.h"
#include "GUI/SystemLevel/Windows/LogicWindowManager.h"
#include "GUI/SystemLevel/Windows/StackWindow.h"

namespace {

using GUI::Application;
using GUI::InputEvent;
using testing::ElementsAre;

// Key codes for Key(): the first answers a question with yes, the second presses OK when the box
// shows a plain message.
constexpr uint32_t Y = 21, N = 49;

// Each test finds the box of the loaded interface in `box`, and the three recording actions write
// their names into `ran` as they run.
class SystemBox : public GuiTest::InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        Start();
        // The box is looked up after Start(). If it is not found, the fatal assertion ends SetUp()
        // and the test body is not run.
        box = GUI::LogicWindowManager::Find("SYSTEM_MSG");
        ASSERT_NE(nullptr, box);
        // Registered once per process: the names are new in each test.
        const std::string suffix = std::to_string(++s_test);
        yes = "box_yes" + suffix;
        no = "box_no" + suffix;
        ok = "box_ok" + suffix;
        for (const std::string* name : {&yes, &no, &ok}) GuiTest::RegisterRecordingAction(*name, &ran);
    }
    bool Property(const char* name) const { return box->GetRootComponent()->GetPropertyValue<bool>(name); }
    std::string Text(const char* name) const {
        return box->GetRootComponent()->GetPropertyValue<std::string>(name);
    }
    // Sends a press and its release through the application, the way real input arrives, instead
    // of calling the box directly.
    void Key(uint32_t code) {
        Application& app = Application::Instance();
        app.ProcessInputEvent(GuiTest::KeyEvent(InputEvent::PRESS, code));
        app.ProcessInputEvent(GuiTest::KeyEvent(InputEvent::RELEASE, code));
    }

    // Static because each test gets a new fixture object: the first test registers "box_yes1", the
    // second "box_yes2". An action keeps the address of the `ran` it was registered with, so a
    // reused name would write into the log of a finished test.
    static int s_test;
    GUI::LogicWindow* box = nullptr;
    std::string yes, no, ok;
    std::vector<std::string> ran;
};

int SystemBox::s_test = 0;

TEST_F(SystemBox, AQuestionWithoutTitleOpensModalAndYesRunsItsActionOnce) {
    GUI::ShowSystemYesNo("Quit?", nullptr, yes.c_str(), no.c_str());
    const GUI::StackWindow::WindowInfo entry = box->GetStackEntry();
    EXPECT_EQ(box, entry.root);
    EXPECT_EQ(1, entry.layer);
    EXPECT_EQ(1, entry.flags);
    box->GetRootComponent()->Update(0.0f);
    EXPECT_FALSE(Property("win_title_visible"));
    EXPECT_EQ("Quit?", Text("win_text"));
    EXPECT_FALSE(Property("but_ok_visible"));
    EXPECT_TRUE(Property("but_yes_visible"));
    EXPECT_TRUE(Property("but_not_visible"));
    EXPECT_TRUE(GUI::IsSystemMessageQuestion());

    Key(Y);
    // Key() sent both a press and a release, yet the action ran once.
    EXPECT_THAT(ran, ElementsAre(yes));
    EXPECT_FALSE(box->IsOpened());
    // Closing empties the box; the remembered actions stay until the next show.
    EXPECT_EQ("", Text("win_text"));
    EXPECT_EQ(yes, GUI::GetSystemMessageActions().yes);
}

TEST_F(SystemBox, ALaterMessageRunsItsOwnOkActionAndNPressesOk) {
    GUI::ShowSystemYesNo("Quit?", "Title", yes.c_str(), no.c_str());
    Key(Y);
    GUI::ShowSystemMessage("Saved", "Done", ok.c_str());
    box->GetRootComponent()->Update(0.0f);
    EXPECT_TRUE(Property("win_title_visible"));
    EXPECT_EQ("Done", Text("win_title_text"));
    EXPECT_TRUE(Property("but_ok_visible"));
    EXPECT_FALSE(GUI::IsSystemMessageQuestion());

    // Drops the yes action logged by the first box, so that what follows shows the OK action
    // alone.
    ran.clear();
    Key(N);
    EXPECT_THAT(ran, ElementsAre(ok));
    EXPECT_FALSE(box->IsOpened());
}

TEST_F(SystemBox, AClickOnNoRunsTheNoActionAndALocalizedBoxAlwaysHasATitle) {
    GUI::ShowSystemYesNo("Quit?", nullptr, yes.c_str(), no.c_str());
    auto* button = dynamic_cast<GUI::Button*>(box->GetRootComponent()->FindChild("but_not"));
    ASSERT_NE(nullptr, button);
    // The click is handed straight to the button, so its point need not lie over it.
    button->EmulateClick(GuiTest::MouseEvent(InputEvent::RELEASE, 0, 0));
    EXPECT_THAT(ran, ElementsAre(no));

    GUI::ShowLocalizedSystemMessage("Plain text", nullptr, ok.c_str());
    box->GetRootComponent()->Update(0.0f);
    // A null title hides the title of a question, as the first test shows, but not that of a
    // localized box.
    EXPECT_TRUE(Property("win_title_visible"));
    EXPECT_EQ("", Text("win_title_text"));
}

TEST_F(SystemBox, ASkinWithoutTheBoxShowsNothingAndKeepsTheActions) {
    GUI::SetSystemMessageActions("keep", nullptr, nullptr);
    // Unloading takes the loaded windows away but not the logic window, so `box` can still be
    // asked below.
    Application::Instance().UnloadWindows();
    GUI::ShowSystemYesNo("Quit?", nullptr, yes.c_str(), no.c_str());
    EXPECT_FALSE(box->IsOpened());
    // The show gives up before it stores its own actions, so those set earlier remain.
    EXPECT_EQ("keep", GUI::GetSystemMessageActions().ok);
}

}  // namespace
