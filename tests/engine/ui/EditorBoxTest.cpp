// The editors' tool windows: a box with its OK and Cancel buttons, the data-definition editor's
// record, and a window toggled by its registered class.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/DebugCapture.h"
#include "engine/dda/Server.h"
#include "engine/ui/Box.h"
#include "engine/ui/DDAEditor.h"
#include "engine/ui/Desktop.h"
#include "engine/ui/WindowToggle.h"

namespace {

// Builds a small tool window and takes it through its life: registered under a class name, made by
// the first toggle, hidden and shown by the next ones, closed by its buttons. Hiding keeps the
// object, and the desktop finds the same window by name. A pressed button comes back to the box as
// a code, which it records and, for OK and Cancel, hands to EndModal, so the result equals the
// code. The steps build on each other and run between Init and Done.
class QuestEditor : public xUi::eBox {
public:
    void Create() override {
        Title("Quests");
        AddButtons(BUTTON_OK | BUTTON_CANCEL);
        AddChild(std::make_unique<xUi::eDDAEditor>("tree"));
    }
    // Other codes are recorded without closing the box. EndModal hides it, ends its modal state
    // and keeps the code as Result.
    void OnNotify(int code) override {
        heard.push_back(code);
        if (code == NOTIFY_OK || code == NOTIFY_CANCEL) EndModal(code);
    }
    std::vector<int> heard;
};

TEST(EditorBox, WindowToggleMakesThenHidesAndShowsTheDialog) {
    xDebug::eCapture capture;
    EXPECT_EQ(xUi::WindowToggle("quest_editor"), nullptr) << "no desktop";
    xUi::Init();
    // Static, so the record outlives the test body that registers it.
    static xUi::eDialogInfo info("quest_editor", [] { return static_cast<xUi::eDialog*>(new QuestEditor); });
    xUi::RegisterDialog(info);

    xUi::eDialog* window = xUi::WindowToggle("quest_editor");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->Visible());
    EXPECT_EQ(xUi::GetDesktop()->GetDialog("quest_editor"), window);
    // The window is returned even when the toggle has just hidden it, so a result that is not null
    // does not mean visible.
    EXPECT_EQ(xUi::WindowToggle("quest_editor"), window);
    EXPECT_FALSE(window->Visible());
    EXPECT_EQ(xUi::WindowToggle("quest_editor"), window);
    EXPECT_TRUE(window->Visible());
    EXPECT_EQ(xUi::WindowToggle("no_such_editor"), nullptr);
    // One error for the toggle before Init, one for the unknown class.
    EXPECT_EQ(capture.Errors().size(), 2u);

    // The box's buttons notify it with 260 and 261.
    auto* box = dynamic_cast<QuestEditor*>(window);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Title(), "Quests");
    // Asking for both buttons again adds nothing: the children stay OK, Cancel and the tree.
    box->AddButtons(3);
    EXPECT_EQ(box->Children().size(), 3u) << "each button once";
    box->Modal(true);
    EXPECT_TRUE(box->Press("ok"));
    EXPECT_EQ(box->heard, std::vector<int>{260});
    EXPECT_EQ(box->Result(), 260);
    EXPECT_FALSE(box->Visible());
    EXPECT_FALSE(box->Modal());
    // A hidden box still takes a press, and the new result replaces 260.
    EXPECT_TRUE(box->Press("cancel"));
    EXPECT_EQ(box->Result(), 261);
    box->GetDialog("ok")->Enable(false);
    EXPECT_FALSE(box->Press("ok")) << "a disabled button";
    EXPECT_FALSE(box->Press("tree")) << "not a button";

    // The data-definition editor keeps what the editors set.
    auto* tree = dynamic_cast<xUi::eDDAEditor*>(box->GetDialog("tree"));
    ASSERT_NE(tree, nullptr);
    xDda::eServer server;
    tree->Setup(&server);
    tree->TreeTurnOnRight(1);
    tree->TreeSortMode(3);
    tree->TreeExpandFolders(0);
    tree->Select({"quests", "q1"}, 4358);
    tree->Refresh();
    EXPECT_EQ(tree->Object(), &server);
    EXPECT_EQ(tree->SortMode(), 3);
    EXPECT_EQ(tree->Selected(), (std::vector<std::string>{"quests", "q1"}));
    // There was one explicit Refresh, so one of the calls before it refreshes as well.
    EXPECT_EQ(tree->Refreshes(), 2);
    // The editor points at the local server itself; Clear nulls that pointer along with the
    // selection.
    tree->Clear();
    EXPECT_EQ(tree->Object(), nullptr);
    EXPECT_TRUE(tree->Selected().empty());
    xUi::Done();
}

}  // namespace
