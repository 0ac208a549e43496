/*
 * Tests logic windows on top of a loaded visual tree, and the registry that makes, finds and
 * releases them. The first group opens one window through the application's stack, feeds it events
 * and reaches its children by name, reading the hook log to see what was called and in which
 * order. The second group registers windows as sets of static functions and follows the registry
 * from registration through InitializeAll to ReleaseAll. The registry, the application and g_order
 * are shared by the whole process, so the fixtures reset or empty them around the tests.
 */
#include "GUI/SystemLevel/Windows/LogicWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GUI/StdControls/MessageBoxDialog.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/Windows/HintWindow.h"
#include "GUI/SystemLevel/Windows/LogicWindowManager.h"
#include "GUI/SystemLevel/Windows/LogicWindowRegistrator.h"
#include "GUI/SystemLevel/WindowTestSupport.h"
#include "support/RecordingRender.h"

namespace {

using GUI::LogicWindowManager;
using GuiTest::HookWindow;
using testing::ElementsAre;
using testing::HasSubstr;

// A loaded window "DIALOG_MAIN" holding a button "check" (a check box), a panel "title" with the
// text "Hello" and a plain visual component "plain".
class Logic : public testing::Test {
protected:
    // Declared first and so destroyed last: the loaded tree, whose panel resolves its colour
    // through this table, is cleared before the table goes.
    GuiTest::ScopedColourTable colours;
    void SetUp() override {
        GUI::VisualComponent* root = GuiTest::MakeVisual("DIALOG_MAIN", 0, 0, 200, 100);
        GuiTest::MakeVisual("check", 0, 0, 20, 20, root, "Button")->SetPropertyValue("checkbox_mode", true);
        GuiTest::MakeVisual("plain", 0, 30, 20, 20, root);
        GUI::BaseComponent* title = GuiTest::Make<GUI::BaseComponent>("TestPanel", "title");
        title->SetPropertyValue("text", "Hello");
        root->AddChild(title);
        loaded.Add(root);
        // Made after the root is loaded, because the window looks for its root by name. The lower
        // case name still finds "DIALOG_MAIN", so this lookup ignores case.
        window = std::make_unique<HookWindow>("dialog_main", &log);
    }
    // Closing runs the hooks, which write to the log through a pointer, so it happens here while
    // the window and the log still exist.
    void TearDown() override { GUI::Application::Instance().CloseAllWindows(); }

    TestSupport::RecordingRender render;
    std::vector<std::string> log;
    std::unique_ptr<HookWindow> window;
    GuiTest::LoadedWindows loaded;
};

// GetName gives the root's spelling, not the one passed in, which is why the log entries in the
// other tests start with "DIALOG_MAIN". A null construction name gives an empty name.
TEST_F(Logic, TheWindowIsNamedAfterItsRootAndWithoutOneAfterItsConstructionName) {
    EXPECT_TRUE(window->IsValid());
    EXPECT_EQ("DIALOG_MAIN", window->GetName());
    const HookWindow missing("NO_SUCH_WINDOW", nullptr);
    EXPECT_FALSE(missing.IsVisualWindow());
    EXPECT_EQ("NO_SUCH_WINDOW", missing.GetName());
    EXPECT_EQ(nullptr, missing.GetRootComponent());
    EXPECT_EQ("", HookWindow(nullptr, nullptr).GetName());
}

// The log is read at the end as one sequence: becoming top comes before the open hook, and losing
// the top comes before the close hook.
TEST_F(Logic, OpeningAndClosingGoThroughTheApplicationsStack) {
    EXPECT_FALSE(window->IsOpened());
    EXPECT_TRUE(window->Open(2, 0));
    EXPECT_TRUE(window->IsOpened());
    EXPECT_TRUE(window->IsTopWindow());
    EXPECT_EQ(2, window->GetStackEntry().layer);
    EXPECT_EQ("DIALOG_MAIN", GUI::Application::Instance().GetTopWindowName());
    EXPECT_EQ(window.get(), GUI::Application::Instance().FindOpenWindow("DIALOG_MAIN"));
    // Unlike the window's own search for its root, finding an open window is case-sensitive.
    EXPECT_EQ(nullptr, GUI::Application::Instance().FindOpenWindow("dialog_main"));
    EXPECT_TRUE(GUI::Application::Instance().IsPointOverTopWindow(GUI::Point{50, 50}));
    // The root covers 200 x 100 from the screen's origin, so x = 250 lies beyond its right edge
    // while (50, 50) is inside.
    EXPECT_FALSE(GUI::Application::Instance().IsPointOverTopWindow(GUI::Point{250, 50}));
    EXPECT_TRUE(window->Close());
    EXPECT_FALSE(window->IsOpened());
    EXPECT_THAT(log, ElementsAre("DIALOG_MAIN:top", "DIALOG_MAIN:open", "DIALOG_MAIN:lose", "DIALOG_MAIN:close"));
    // A null window is refused with false by both calls.
    EXPECT_FALSE(GUI::Application::Instance().OpenWindow(nullptr, 2, 0));
    EXPECT_FALSE(GUI::Application::Instance().CloseWindow(nullptr));
}

// Events go straight to ProcessEvent without opening the window, so the log holds no open or top
// entries, only what OnInput adds. The result is 2 for an event that was taken and 0 for one that
// was not.
TEST_F(Logic, InputTheVisualWindowLeavesGoesToTheWindowsOwnHandler) {
    // A pointer move over the window is the visual window's; a key without actions is not.
    EXPECT_EQ(2, window->ProcessEvent(GuiTest::MouseEvent(GUI::InputEvent::MOVE, 5, 5)));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(0, window->ProcessEvent(GuiTest::KeyEvent(GUI::InputEvent::PRESS, 30)));
    window->takesInput = true;
    EXPECT_EQ(2, window->ProcessEvent(GuiTest::KeyEvent(GUI::InputEvent::PRESS, 30)));
    // One entry for each key press, whether or not the handler took it, and none for the pointer
    // move.
    EXPECT_THAT(log, ElementsAre("DIALOG_MAIN:input", "DIALOG_MAIN:input"));
}

// A name without a component reads as false or as an empty text, and so does a null name for the
// text. "plain" exists but is no check box, so it reads as unchecked.
TEST_F(Logic, ChildrenAreChangedAndReadByName) {
    window->SetChildChecked("check", true);
    EXPECT_TRUE(window->IsChildChecked("check"));
    EXPECT_FALSE(window->IsChildChecked("plain"));
    EXPECT_FALSE(window->IsChildChecked("missing"));

    EXPECT_EQ("Hello", window->GetChildText("title"));
    window->SetChildText("title", "Bye");
    EXPECT_EQ("Bye", window->GetChildText("title"));
    EXPECT_EQ("", window->GetChildText("missing"));
    EXPECT_EQ("", window->GetChildText(nullptr));

    window->SetChildVisible("plain", false);
    window->SetChildActive("plain", false);
    // Read back from the tree itself, to show that the setters changed the component's properties
    // and not just some state of the window.
    const GUI::BaseComponent* plain = GUI::Application::Instance().FindComponent("DIALOG_MAIN", "plain");
    EXPECT_FALSE(plain->GetPropertyValue<bool>("visible"));
    EXPECT_FALSE(plain->GetPropertyValue<bool>("active"));
}

// ---- the registry

std::vector<std::string> g_order;

// Each letter makes a separate set of static functions, so a test can tell registrations apart by
// function address and by the entries in g_order: Recorded<'1'> logs "init 1" and "release 1". Get
// returns null because no window is really made.
template <char Name>
struct Recorded {
    static void Initialize() { g_order.push_back(std::string("init ") + Name); }
    static void Release() { g_order.push_back(std::string("release ") + Name); }
    static GUI::LogicWindow* Get() { return nullptr; }
};

// A fresh registry per test; its windows are released again at the end.
class Registry : public testing::Test {
protected:
    // g_order is global and would otherwise still hold the entries of the test before.
    void SetUp() override {
        LogicWindowManager::ResetForTests();
        g_order.clear();
    }
    void TearDown() override {
        // Tests end in different states: some never initialise the registry and some have already
        // released it, so ReleaseAll runs only when there is something to release.
        if (LogicWindowManager::IsInitialize()) LogicWindowManager::ReleaseAll();
        LogicWindowManager::ResetForTests();
        // The hint window's stand-in panel for the missing skin window.
        GUI::Application::Instance().GetLoadedWindows().Clear();
    }
    // Registers the same functions each time, so that the name and the replace flag are all that
    // differs between calls.
    static void Registrate(const char* name, bool replace) {
        LogicWindowManager::Registrate(name, &Recorded<'X'>::Initialize, &Recorded<'X'>::Release, &Recorded<'X'>::Get,
                                       replace);
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        // Records come in order of registration, which the indexes in the tests rely on: 0 is
        // "HINT", 1 is "SYSTEM_MSG" and 2 is the first window a test adds.
        for (const auto& record : LogicWindowManager::Get().GetRecords()) names.push_back(record.name);
        return names;
    }

    GuiTest::Boxes boxes;
};

TEST_F(Registry, TheLibrarysWindowsMayBeReplacedOnlyByReplacingRegistrations) {
    EXPECT_THAT(Names(), ElementsAre("HINT", "SYSTEM_MSG"));
    Registrate("SYSTEM_MSG", true);
    EXPECT_TRUE(boxes.All().empty());
    // The replacement takes over the existing record at index 1, so the order stays and no third
    // record appears.
    EXPECT_EQ(&Recorded<'X'>::Initialize, LogicWindowManager::Get().GetRecords()[1].initialize);

    // Stored, then reported: after that the name can no longer be replaced.
    Registrate("SYSTEM_MSG", false);
    ASSERT_EQ(1u, boxes.All().size());
    EXPECT_THAT(boxes.All()[0].text, HasSubstr("Failed multiply registered LogicWindow 'SYSTEM_MSG'!"));
    EXPECT_THAT(boxes.All()[0].text, HasSubstr("itFind->replace"));
    EXPECT_FALSE(LogicWindowManager::Get().GetRecords()[1].replace);
    EXPECT_THAT(Names(), ElementsAre("HINT", "SYSTEM_MSG"));
}

// "MAIN_MENU" is first registered with replace false, so the second attempt is reported and the
// functions of 'A' stay. A missing release function alone is accepted, but a record with neither
// initialize nor release is reported and not added.
TEST_F(Registry, AGameWindowRegistersOnceAndTheFirstRecordStays) {
    LogicWindowManager::Registrate("MAIN_MENU", &Recorded<'A'>::Initialize, nullptr, &Recorded<'A'>::Get, false);
    LogicWindowManager::Registrate("MAIN_MENU", &Recorded<'B'>::Initialize, nullptr, &Recorded<'B'>::Get, false);
    EXPECT_THAT(boxes.All().back().text, HasSubstr("Failed multiply registered LogicWindow 'MAIN_MENU'!"));
    EXPECT_EQ(&Recorded<'A'>::Initialize, LogicWindowManager::Get().GetRecords()[2].initialize);
    LogicWindowManager::Registrate("EMPTY", nullptr, nullptr, nullptr, false);
    EXPECT_THAT(boxes.All().back().text, HasSubstr("initialize || release"));
    EXPECT_THAT(Names(), ElementsAre("HINT", "SYSTEM_MSG", "MAIN_MENU"));
}

// Follows the registry through its states. Find reports and returns null before InitializeAll, and
// registration is refused after it. Releasing in reverse lets a later window rely on an earlier
// one for its whole life.
TEST_F(Registry, WindowsAreMadeInOrderReleasedInReverseAndFoundOnlyInBetween) {
    LogicWindowManager::Registrate("FIRST", &Recorded<'1'>::Initialize, &Recorded<'1'>::Release, &Recorded<'1'>::Get,
                                   false);
    LogicWindowManager::Registrate("SECOND", &Recorded<'2'>::Initialize, &Recorded<'2'>::Release, nullptr, false);
    EXPECT_EQ(nullptr, LogicWindowManager::Find("SYSTEM_MSG"));
    EXPECT_THAT(boxes.All().back().text, HasSubstr("IsInitialize()"));

    LogicWindowManager::InitializeAll();
    // The two library windows are initialised as well, but only the Recorded functions write to
    // g_order.
    EXPECT_THAT(g_order, ElementsAre("init 1", "init 2"));
    EXPECT_NE(nullptr, dynamic_cast<GUI::MessageBoxDialog*>(LogicWindowManager::Find("SYSTEM_MSG")));
    auto* hint = dynamic_cast<GUI::HintWindow*>(LogicWindowManager::Find("HINT"));
    ASSERT_NE(nullptr, hint);
    // Initialising the hint window also makes it a listener of the window stack; the end of this
    // test checks that releasing it takes it off again.
    EXPECT_THAT(GUI::Application::Instance().GetWindowStack().GetListeners(), testing::Contains(hint));
    // "SECOND" is registered and initialised but has no get function, so it is reported
    // differently from the unknown name below.
    EXPECT_EQ(nullptr, LogicWindowManager::Find("SECOND"));
    EXPECT_THAT(boxes.All().back().text, HasSubstr("it->get"));
    EXPECT_EQ(nullptr, LogicWindowManager::Find("UNKNOWN"));
    EXPECT_THAT(boxes.All().back().text, HasSubstr("NULL"));
    EXPECT_EQ(nullptr, LogicWindowManager::Find(nullptr));

    LogicWindowManager::Registrate("X", &Recorded<'X'>::Initialize, nullptr, nullptr, false);
    EXPECT_THAT(boxes.All().back().text, HasSubstr("Failed registered LogicWindow 'X'!"));
    // The two library windows plus "FIRST" and "SECOND"; the late "X" was not added.
    EXPECT_EQ(4u, LogicWindowManager::Get().GetRecords().size());

    LogicWindowManager::ReleaseAll();
    EXPECT_THAT(g_order, ElementsAre("init 1", "init 2", "release 2", "release 1"));
    EXPECT_EQ(LogicWindowManager::RS_RELEASED, LogicWindowManager::Get().GetState());
    // The window has been released by now, so the pointer serves only as an address to look for.
    EXPECT_THAT(GUI::Application::Instance().GetWindowStack().GetListeners(), testing::Not(testing::Contains(hint)));
}

// Calls the registrator directly, without the manager. A second WR_Initialize is reported and
// keeps the first window, and WR_Get returns null again after WR_Release.
TEST_F(Registry, ARegistratorMakesOneWindow) {
    using Registrator = GUI::LogicWindowRegistrator<GUI::MessageBoxDialog>;
    Registrator::WR_Initialize();
    GUI::LogicWindow* first = Registrator::WR_Get();
    Registrator::WR_Initialize();
    EXPECT_THAT(boxes.All().back().text, HasSubstr("!WR_singlet"));
    EXPECT_EQ(first, Registrator::WR_Get());
    Registrator::WR_Release();
    EXPECT_EQ(nullptr, Registrator::WR_Get());
}

TEST_F(Registry, TheSystemWindowsLiveFromStartUpToShutDownAndAreReportedMissingOutside) {
    using Message = GUI::LogicWindowRegistrator<GUI::MessageBoxDialog>;
    GuiTest::SetUpInterfaceLibrary();
    // Registered when the registry is made, before anything else can register.
    EXPECT_THAT(Names(), ElementsAre("HINT", "SYSTEM_MSG"));
    // The registry exists but InitializeAll has not run, so there is no window yet: the typed
    // getter returns null and reports the window's name, the source and the function.
    EXPECT_EQ(nullptr, Message::WR_Get());
    const std::string& report = boxes.All().back().text;
    EXPECT_THAT(report, HasSubstr("LogicWindow 'SYSTEM_MSG' does not exist!"));
    EXPECT_THAT(report, HasSubstr("SystemLevel/Windows/ManagerWindows"));
    EXPECT_THAT(report, HasSubstr("GUI::LogicWindowRegistrator<class GUI::MessageBoxDialog>::WR_Get"));
    EXPECT_EQ(nullptr, GUI::HintWindow::Get());
    EXPECT_THAT(boxes.All().back().text, HasSubstr("GUI::LogicWindowRegistrator<class GUI::HintWindow>::Get"));
    EXPECT_THAT(boxes.All().back().text, HasSubstr("LogicWindow 'HINT' does not exist!"));

    // Set up before InitializeAll so that it catches what that call logs: the missing skin window
    // must not produce a line here.
    GuiTest::LogLines errors(1);
    LogicWindowManager::InitializeAll();
    EXPECT_THAT(errors.lines, testing::IsEmpty());
    // Lookup by name and the typed getter must lead to the same object.
    EXPECT_EQ(LogicWindowManager::Find("SYSTEM_MSG"), Message::WR_Get());
    EXPECT_EQ(LogicWindowManager::Find("HINT"), GUI::HintWindow::Get());
    ASSERT_NE(nullptr, GUI::HintWindow::Get());
    // Without a skin window "HINT" a plain panel serves.
    EXPECT_TRUE(GUI::HintWindow::Get()->IsValid());
    EXPECT_EQ("Panel", GUI::HintWindow::Get()->GetRootComponent()->GetClassName());

    LogicWindowManager::ReleaseAll();
    const std::size_t before = boxes.All().size();
    EXPECT_EQ(nullptr, Message::WR_Get());
    Message::WR_Release();
    // One report from WR_Get and one from WR_Release, which finds no window left to release; the
    // checks below look at the second.
    ASSERT_EQ(before + 2, boxes.All().size());
    EXPECT_THAT(boxes.All().back().text, HasSubstr("WR_singlet"));
    EXPECT_THAT(boxes.All().back().text, HasSubstr("GUI::LogicWindowRegistrator<class GUI::MessageBoxDialog>::WR_Release"));
}

}  // namespace
