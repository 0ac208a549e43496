/*
 * Exercises a table that ties window names to windows and their root components: filling it past
 * its capacity, looking up by name, and emptying it while a window is open. Add returns an index,
 * and the root and its window then point at each other. The last test goes through the shared
 * Application, whose stack and table must be empty again at the end.
 */
#include "GUI/SystemLevel/BaseManagers/LoadedWindowTable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/Windows/StackWindow.h"
#include "GUI/SystemLevel/Windows/VisualWindow.h"
#include "GUI/SystemLevel/WindowTestSupport.h"
#include "support/RecordingRender.h"

namespace {

GUI::BaseComponent* Root(const std::string& name) { return GuiTest::Make<GUI::BaseComponent>("PlainComponent", name); }

TEST(LoadedWindowTable, TheSixtyFifthWindowIsTheCapacitysFatalError) {
    GuiTest::Boxes boxes;
    GUI::StackWindow stack;
    GUI::LoadedWindowTable table(stack);
    for (int i = 0; i < 64; ++i) EXPECT_EQ(i, table.Add("W" + std::to_string(i), Root("W" + std::to_string(i))));
    // The unique_ptr keeps ownership because the refused Add must not take the component; the null
    // GetWindow below shows that it was not attached either.
    std::unique_ptr<GUI::BaseComponent> extra(Root("W64"));
    EXPECT_THROW(table.Add("W64", extra.get()), GuiTest::FatalErrorThrown);
    EXPECT_THAT(boxes.All().back().text, testing::HasSubstr("StackArray<64>: overflow 65"));
    EXPECT_EQ(nullptr, extra->GetWindow());
    EXPECT_EQ(64, table.Count());
}

TEST(LoadedWindowTable, WindowsAreFoundWithoutRegardToCaseAndCarriedByTheirRoots) {
    GUI::StackWindow stack;
    GUI::LoadedWindowTable table(stack);
    GUI::BaseComponent* root = Root("MENU_MAIN");
    table.Add("MENU_MAIN", root);
    GUI::VisualWindow* window = table.FindWindow("menu_main");
    ASSERT_NE(nullptr, window);
    EXPECT_EQ(root, window->GetRoot());
    EXPECT_EQ(window, root->GetWindow());
    EXPECT_EQ(0, table.IndexOf("Menu_Main"));
    // Lookup takes the whole name: neither an empty name nor the prefix MENU finds MENU_MAIN.
    EXPECT_EQ(nullptr, table.FindWindow(""));
    EXPECT_EQ(-1, table.IndexOf("MENU"));
}

TEST(LoadedWindowTable, EmptyingItClosesTheStackFirst) {
    TestSupport::RecordingRender render;
    std::vector<std::string> log;
    GuiTest::HookWindow* window = nullptr;
    GUI::Application& application = GUI::Application::Instance();
    {
        // Destroying this object at the end of the block empties the table, and the open window
        // must get its lose and close calls then. The window object itself survives and is deleted
        // by the test.
        GuiTest::LoadedWindows loaded;
        loaded.Add(GuiTest::MakeVisual("OPTIONS", 0, 0, 10, 10));
        window = new GuiTest::HookWindow("OPTIONS", &log);
        window->Open(2, 0);
        ASSERT_NE(nullptr, application.FindWindow("options"));
    }
    EXPECT_TRUE(application.GetWindowStack().IsEmpty());
    EXPECT_EQ(nullptr, application.FindWindow("options"));
    EXPECT_THAT(log, testing::ElementsAre("OPTIONS:top", "OPTIONS:open", "OPTIONS:lose", "OPTIONS:close"));
    delete window;
}

}  // namespace
